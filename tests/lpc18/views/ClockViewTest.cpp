// The clock form and its five pages inside an application object whose host
// frame is the host double, worked as a person works them through the
// platform's user simulation; what reaches the clock record and when.
#include "lpc18/views/ClockView.h"

#include "lpc18/document/ClockArithmetic.h"
#include "platform/controls/CMFCButton.h"
#include "platform/headless/ControlDump.h"
#include "platform/headless/UserSimulation.h"
#include "platform/win32/ModuleFunctions.h"
#include "platform/win32/Text.h"
#include "tests/lpc18/ExampleProject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

enum Tab { kInput, kPll, kDivider, kOutput, kEmc };

class ClockViewTest : public ExampleProjectTest {
protected:
    void SetUp() override
    {
        ExampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        GUI::CVRTpFormManager& manager = m_app.GetFormManager();
        manager.SetFrameWnd(&m_frame);
        m_context = FormContext{m_document, 0};
        m_view = dynamic_cast<CClockView*>(manager.AddForm(&m_context, "clock", RUNTIME_CLASS(CClockView), 1, 1));
        ASSERT_NE(m_view, nullptr);
        Show();
    }

    void TearDown() override
    {
        m_app.GetFormManager().DestroyAllForms();
        ExampleProjectTest::TearDown();
    }

    // The host shows the form (its initial update runs again).
    void Show() { m_app.GetFormManager().ShowForm(0); }
    void UseDescription(const char* fixture)
    {
        m_document->Reset();
        ASSERT_TRUE(m_document->LoadDescription(
            WinPathFromSystem((std::string(ORV_VIEWS_FIXTURES) + "/" + fixture).c_str()).c_str()));
    }

    HWND Sheet() const { return m_view->GetSheet().GetSafeHwnd(); }
    // A control of the form or of the active page.
    HWND Item(int id) const
    {
        const HWND item = OrvFindControl(m_view->GetSafeHwnd(), id);
        EXPECT_NE(item, nullptr) << "control " << id;
        return item;
    }
    std::string Text(int id) const
    {
        char buffer[256] = {};
        GetWindowTextA(Item(id), buffer, sizeof buffer);
        return OrvCp932ToUtf8(buffer);
    }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Visible(int id) const { return (GetWindowLongPtrA(Item(id), GWL_STYLE) & WS_VISIBLE) != 0; }
    bool Checked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    int Selection(int id) const { return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)); }
    int Items(int id) const { return static_cast<int>(SendMessageA(Item(id), CB_GETCOUNT, 0, 0)); }
    std::vector<std::string> ItemTexts(int id) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Items(id); ++i) {
            char buffer[256] = {};
            SendMessageA(Item(id), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            texts.push_back(buffer);
        }
        return texts;
    }

    void PickTab(int index) { ASSERT_EQ(OrvUserSelectTab(Sheet(), index), OrvUserResult::Done) << index; }
    void Click(int id) { ASSERT_EQ(OrvUserClick(Item(id)), OrvUserResult::Done) << id; }
    void Pick(int id, int item) { ASSERT_EQ(OrvUserSelectItem(Item(id), item), OrvUserResult::Done) << id; }
    // Replaces the text as a paste does (one EN_CHANGE).
    void Paste(int id, const char* text) { ASSERT_EQ(OrvUserSetText(Item(id), text), OrvUserResult::Done) << id; }
    void Type(int id, const char* text) { ASSERT_EQ(OrvUserType(Item(id), text), OrvUserResult::Done) << id; }
    // The focus leaves whatever control has it.
    void Leave() { OrvUserFocus(Sheet()); }

    ClockRecord& Clock() { return Configs().clock; }
    WEMEL::CVRTWemelElement* ClockCategory() { return Settings().FindChild("Clock"); }

    FormContext m_context{nullptr, 0};
    CClockView* m_view = nullptr;
};

std::string Hz(std::uint64_t value)
{
    return std::to_string(value);
}

// ------------------------------------------------------------ sheet, pages

TEST_F(ClockViewTest, SheetOverThePlaceholderWithItsFiveTabs)
{
    const HWND tabs = GetDlgItem(Sheet(), AFX_IDC_TAB_CONTROL);
    ASSERT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 5);
    const char* titles[] = {"Clock input", "PLL", "Divider", "Clock output", "EMC Clock"};
    for (int i = 0; i < 5; ++i) {
        char buffer[64] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(buffer, titles[i]);
    }

    RECT placeholder{}, sheet{};
    m_view->GetDlgItem(IDC_ST_CLOCK_SHEET)->GetWindowRect(&placeholder);
    m_view->GetSheet().GetWindowRect(&sheet);
    EXPECT_EQ(sheet.left, placeholder.left - 7);
    EXPECT_EQ(sheet.top, placeholder.top);
    EXPECT_EQ(sheet.right - sheet.left, placeholder.right - placeholder.left);
    EXPECT_EQ(sheet.bottom - sheet.top, placeholder.bottom - placeholder.top);
    EXPECT_EQ(m_view->GetSheet().GetExStyle() & WS_EX_CONTROLPARENT, DWORD{WS_EX_CONTROLPARENT});

    // A second show builds nothing again.
    Show();
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 5);
}

// Only pages whose tab was shown read or write the record; leaving a tab
// stores that page before the next one loads.
TEST_F(ClockViewTest, PagesWorkTheRecordOnlyOnceTheirTabWasShown)
{
    EXPECT_TRUE(m_view->GetInputPage().IsReady());
    EXPECT_FALSE(m_view->GetPllPage().IsInitialised());
    Clock().pll1.m = 7;
    Clock().idiv[2].divider = 9;
    Clock().emcDiv = 2;
    Paste(IDC_EDIT_EXT, "24000000");
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().extFreq, 24000000u);
    EXPECT_EQ(Clock().pll1.m, 7);
    EXPECT_EQ(Clock().idiv[2].divider, 9);
    EXPECT_EQ(Clock().emcDiv, 2);

    // The typed crystal reaches the PLL page's load through the switch.
    Paste(IDC_EDIT_EXT, "20000000");
    Clock().pll1 = PllRecord{true, ClockSourceCrystal, 2, 9};
    PickTab(kPll);
    EXPECT_TRUE(m_view->GetPllPage().IsReady());
    EXPECT_EQ(Clock().extFreq, 20000000u);
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), Hz(20000000 / 2 * 9));
    EXPECT_EQ(Clock().pll1.outFreq, 90000000u);
    EXPECT_FALSE(m_view->GetDividerPage().IsInitialised());
}

TEST_F(ClockViewTest, PageActivatedWhileNotEnabledHasEveryControlDisabled)
{
    m_view->GetPllPage().SetPageEnabled(FALSE);
    PickTab(kPll);
    for (int id : {IDC_CHK_PLLCLKEN0, IDC_CMB_PLLCLKSEL0, IDC_EDIT_MSEL0, IDC_CHK_PLLCLKEN1, IDC_EDIT_NSEL1,
                   IDC_ST_PLL1_OUT})
        EXPECT_FALSE(Enabled(id)) << id;

    // The form's show enables every page again and reruns its rules.
    Clock().pll0.enable = false;
    Show();
    EXPECT_TRUE(Enabled(IDC_CHK_PLLCLKEN0));
    EXPECT_FALSE(Enabled(IDC_CMB_PLLCLKSEL0));
    EXPECT_TRUE(Enabled(IDC_ST_PLL0_OUT));
}

// Every show recomputes the whole tree from the record, pages untouched.
TEST_F(ClockViewTest, ShowRecomputesTheWholeTree)
{
    Clock().Reset();
    Clock().pll0.source = ClockSourceCrystal;
    Clock().extFreq = 10000000;
    Clock().idiv[1].source = ClockSourcePll0;
    Clock().idiv[1].divider = 4;
    Clock().outClk[5].source = ClockSourceIdivB;
    Show();
    EXPECT_EQ(Clock().pll0.outFreq, 400000000u);
    EXPECT_EQ(Clock().pll1.outFreq, 96000000u);
    EXPECT_EQ(Clock().idiv[1].outFreq, 100000000u);
    EXPECT_EQ(Clock().outClk[5].freq, 100000000u);
    EXPECT_EQ(Clock().outClk[1].freq, 400000000u);
}

// ------------------------------------------------------------- input page

TEST_F(ClockViewTest, InputPageShowsLow32BitsAndStoresThemWithHighBitsClear)
{
    Clock().extFreq = 0x100000000ull + 12000000;
    Clock().useExt = true;
    Clock().use32k = false;
    Clock().useEnetRx = true;
    Clock().enetRxFreq = 50000000;
    Clock().useGp = false;
    Show();
    EXPECT_EQ(Text(IDC_ST_IRC_FREQ), "12000000");
    EXPECT_EQ(Text(IDC_ST_OSC32K_FREQ), "32768");
    EXPECT_EQ(Text(IDC_EDIT_EXT), "12000000");
    EXPECT_TRUE(Enabled(IDC_EDIT_ENET_RX_CLK));
    EXPECT_FALSE(Enabled(IDC_EDIT_GP_CLKIN));
    EXPECT_FALSE(Enabled(IDC_SPIN_GP_CLKIN));

    // The crystal check governs the bypass combo with its edit and spin.
    Pick(IDC_CB_USE_OSC, 1);
    Click(IDC_CHK_OSC_EXT);
    for (int id : {IDC_EDIT_EXT, IDC_SPIN_EXT, IDC_CB_USE_OSC})
        EXPECT_FALSE(Enabled(id)) << id;
    Click(IDC_CHK_OSC_32K);
    EXPECT_TRUE(Enabled(IDC_EDIT_ENET_RX_CLK));

    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().extFreq, 12000000u);
    EXPECT_FALSE(Clock().useExt);
    EXPECT_TRUE(Clock().use32k);
    EXPECT_EQ(Clock().extBypass, 1);
    EXPECT_EQ(Clock().ircFreq, 12000000u);
    EXPECT_EQ(Clock().freq32k, 32768u);
}

// Leaving a frequency edit brings it into its descriptor's bounds; typing
// validates nothing.
TEST_F(ClockViewTest, InputFrequencyIsCorrectedWhenFocusLeaves)
{
    const struct {
        const char* typed;
        const char* corrected;
    } cases[] = {
        {"30000000", "25000000"}, {"999", "1000000"}, {"0024000000", "24000000"}, {"", "1000000"},
    };
    Clock().useExt = true;
    Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Paste(IDC_EDIT_EXT, c.typed);
        EXPECT_EQ(Text(IDC_EDIT_EXT), c.typed);
        Leave();
        EXPECT_EQ(Text(IDC_EDIT_EXT), c.corrected);
    }
}

// ------------------------------------------------------------- PLL page

TEST_F(ClockViewTest, PllOutputsFollowTypedValues)
{
    Clock().Reset();
    Clock().extFreq = 25000000;
    Show();
    PickTab(kPll);
    EXPECT_EQ(Text(IDC_ST_PLL0_OUT), "480000000");   // IRC x 2 x 20
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "96000000");    // IRC / 3 x 24

    // The list's fifth item is the crystal: the division truncates first.
    Click(IDC_CHK_PLLCLKEN1);
    Pick(IDC_CMB_PLLCLKSEL1, 4);
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "199999992");
    EXPECT_EQ(Clock().pll1.source, ClockSourceIrc);   // settings wait for a store
    // An empty M recomputes nothing; each typed digit recomputes the PLLs,
    // the dividers and the base clocks.
    Clock().outClk[4].source = ClockSourcePll1;
    Paste(IDC_EDIT_MSEL1, "");
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "199999992");
    Type(IDC_EDIT_MSEL1, "1");
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "8333333");
    Type(IDC_EDIT_MSEL1, "2");
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "99999996");
    EXPECT_EQ(Clock().outClk[4].freq, 99999996u);

    Click(IDC_CHK_PLLCLKEN0);
    Paste(IDC_EDIT_MSEL0, "40");
    EXPECT_EQ(Text(IDC_ST_PLL0_OUT), "960000000");
    EXPECT_EQ(Clock().outClk[1].freq, 960000000u);

    // A disabled PLL keeps its output computed and shown.
    Click(IDC_CHK_PLLCLKEN1);
    EXPECT_FALSE(Enabled(IDC_CMB_PLLCLKSEL1));
    EXPECT_FALSE(Enabled(IDC_EDIT_NSEL1));
    EXPECT_FALSE(Enabled(IDC_SPIN_MSEL1));
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "99999996");

    m_view->StoreToConfigs();
    EXPECT_FALSE(Clock().pll1.enable);
    EXPECT_EQ(Clock().pll1.source, ClockSourceCrystal);
    EXPECT_EQ(Clock().pll1.n, 3);
    EXPECT_EQ(Clock().pll1.m, 12);
    EXPECT_EQ(Clock().pll0.m, 40);
    EXPECT_EQ(Clock().pll0.n, 3);
}

// A divider of 0 never divides: typed, it waits for the focus to leave; from
// the record, it gives no clock.
TEST_F(ClockViewTest, PllDividerOfZeroNeverFaults)
{
    Clock().pll1 = PllRecord{true, ClockSourceIrc, 0, 15};
    Show();
    PickTab(kPll);
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "0");
    EXPECT_EQ(Clock().pll1.outFreq, 0u);

    Paste(IDC_EDIT_NSEL1, "2");
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), Hz(12000000 / 2 * 15));
    Paste(IDC_EDIT_NSEL1, "0");
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), Hz(12000000 / 2 * 15));
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_NSEL1), "1");
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), Hz(12000000 * 15));
}

// ------------------------------------------------------------ divider page

TEST_F(ClockViewTest, DividerOutputsFollowTypedValuesRowByRow)
{
    Clock().Reset();
    Show();
    PickTab(kDivider);
    for (int id : {IDC_ST_IDIVA_FREQ, IDC_ST_IDIVB_FREQ, IDC_ST_IDIVC_FREQ, IDC_ST_IDIVD_FREQ, IDC_ST_IDIVE_FREQ})
        EXPECT_EQ(Text(id), "12000000") << id;

    // IDIVB (row 1) fed by IDIVA sees its new output.
    Paste(IDC_EDIT_IDIVA, "4");
    EXPECT_EQ(Text(IDC_ST_IDIVA_FREQ), "3000000");
    Pick(IDC_CMB_IDIVB_CLKSEL, 8);   // IDIVA
    EXPECT_EQ(Text(IDC_ST_IDIVB_FREQ), "3000000");
    EXPECT_EQ(Clock().idiv[1].outFreq, 3000000u);
    EXPECT_EQ(Clock().idiv[1].source, ClockSourceIrc);

    // A typed 0 waits for the focus to leave, which brings it into bounds.
    Paste(IDC_EDIT_IDIVB, "0");
    EXPECT_EQ(Text(IDC_ST_IDIVB_FREQ), "3000000");
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_IDIVB), "1");
    Paste(IDC_EDIT_IDIVB, "300");
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_IDIVB), "16");
    EXPECT_EQ(Text(IDC_ST_IDIVB_FREQ), "187500");

    // Unused rows stay computed.
    Click(IDC_CHK_IDIVB);
    EXPECT_FALSE(Enabled(IDC_CMB_IDIVB_CLKSEL));
    EXPECT_FALSE(Enabled(IDC_EDIT_IDIVB));
    EXPECT_FALSE(Enabled(IDC_SPIN_IDIVB));
    EXPECT_EQ(Text(IDC_ST_IDIVB_FREQ), "187500");

    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().idiv[0].divider, 4);
    EXPECT_EQ(Clock().idiv[1].divider, 16);
    EXPECT_EQ(Clock().idiv[1].source, ClockSourceIdivA);
    EXPECT_FALSE(Clock().idiv[1].use);
}

// A ten-digit divider is the unsigned 32-bit number it reads as, also while
// it is typed: PLL0 at 4.8 GHz into IDIVA. Stored, the document's tree
// divides by the same number, and the page loads it back as typed.
TEST_F(ClockViewTest, DividerIsReadAsAnUnsignedNumber)
{
    Clock().Reset();
    Clock().pll0.m = 200;
    Clock().idiv[0].source = ClockSourcePll0;
    Show();
    PickTab(kDivider);
    const struct {
        const char* divider;
        const char* shown;
    } cases[] = {{"2147483647", "2"}, {"2147483648", "2"}, {"4294967295", "1"}};
    for (const auto& c : cases) {
        Paste(IDC_EDIT_IDIVA, c.divider);
        EXPECT_EQ(Text(IDC_ST_IDIVA_FREQ), c.shown) << c.divider;
        m_view->StoreToConfigs();
        EXPECT_EQ(Hz(Clock().idiv[0].outFreq), c.shown) << c.divider;
        ComputeClockTree(Clock());
        EXPECT_EQ(Hz(Clock().idiv[0].outFreq), c.shown) << c.divider;
        Show();
        EXPECT_EQ(Text(IDC_EDIT_IDIVA), c.divider);
        EXPECT_EQ(Text(IDC_ST_IDIVA_FREQ), c.shown) << c.divider;
    }
}

// ------------------------------------------------------------- output page

TEST_F(ClockViewTest, OutputScreensShowAllBaseClocksAndStoreTheScreenLeft)
{
    Clock().Reset();
    Show();
    PickTab(kOutput);
    CPageClockOutput& page = m_view->GetOutputPage();
    EXPECT_FALSE(Enabled(IDC_BTN_PREV_SCREEN));
    EXPECT_EQ(Text(IDC_CHK_OUTCLK_USE4), "OUTCLK_4_CTRL");
    EXPECT_EQ(Text(IDC_ST_OUTCLK_NAME4), "BASE_M3_CLK");
    EXPECT_EQ(Text(IDC_ST_OUTCLK_FREQ1), "480000000");   // PLL0

    // Base clock 4 takes PLL1 (item 7), then the next screen is shown.
    Pick(IDC_CMB_OUTCLK_SEL4, 7);
    EXPECT_EQ(Text(IDC_ST_OUTCLK_FREQ4), "96000000");
    EXPECT_EQ(Clock().outClk[4].source, ClockSourceIrc);
    Click(IDC_BTN_NEXT_SCREEN);
    EXPECT_EQ(page.GetScreen(), 1);
    EXPECT_EQ(Clock().outClk[4].source, ClockSourcePll1);
    EXPECT_EQ(Text(IDC_CHK_OUTCLK_USE0), "OUTCLK_8_CTRL");

    Click(IDC_BTN_NEXT_SCREEN);
    Click(IDC_BTN_NEXT_SCREEN);
    EXPECT_EQ(page.GetScreen(), 3);
    EXPECT_FALSE(Enabled(IDC_BTN_NEXT_SCREEN));
    EXPECT_TRUE(Enabled(IDC_BTN_PREV_SCREEN));
    const int captions[] = {IDC_CHK_OUTCLK_USE0, IDC_CHK_OUTCLK_USE1, IDC_CHK_OUTCLK_USE2, IDC_CHK_OUTCLK_USE3};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Text(captions[r]), "OUTCLK_" + std::to_string(24 + r) + "_CTRL");
    for (int id : {IDC_CHK_OUTCLK_USE4, IDC_ST_OUTCLK_NAME5, IDC_CMB_OUTCLK_SEL6, IDC_ST_OUTCLK_FREQ7,
                   IDC_ST_OUTCLK_UNIT7, IDC_ST_OUTCLK_LINE4})
        EXPECT_FALSE(Visible(id)) << id;

    // The form's store writes only the screen shown; the screen is kept
    // across tab switches.
    Clock().outClk[4].source = ClockSourceIdivE;
    EXPECT_TRUE(Checked(IDC_CHK_OUTCLK_USE1));
    Click(IDC_CHK_OUTCLK_USE1);
    m_view->StoreToConfigs();
    EXPECT_FALSE(Clock().outClk[25].use);
    EXPECT_EQ(Clock().outClk[4].source, ClockSourceIdivE);
    PickTab(kEmc);
    PickTab(kOutput);
    EXPECT_EQ(page.GetScreen(), 3);
}

// A base clock without source descriptor: its row's combo keeps what it
// showed on the screen before, and the store keeps the record's source.
TEST_F(ClockViewTest, OutputRowWithoutSourceDescriptorKeepsItsCombo)
{
    WEMEL::CVRTWemelElement* select = ClockCategory()->FindChild("CFG_LPC18_CLOCK_OUTCLK8_CLKSEL");
    ASSERT_NE(select, nullptr);
    select->children.erase("IDC_CMB_CLKSEL8");
    Clock().outClk[8].source = ClockSourceCrystal;
    PickTab(kOutput);
    const std::vector<std::string> base0 = ItemTexts(IDC_CMB_OUTCLK_SEL0);
    ASSERT_FALSE(base0.empty());
    Click(IDC_BTN_NEXT_SCREEN);
    EXPECT_EQ(ItemTexts(IDC_CMB_OUTCLK_SEL0), base0);
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().outClk[8].source, ClockSourceCrystal);
}

// A base clock whose use descriptor is disabled shows no frequency, gets 0 Hz
// and stays disabled whatever its check.
TEST_F(ClockViewTest, DisabledBaseClockHasNoFrequency)
{
    Clock().outClk[2].use = true;
    Clock().outClk[2].source = ClockSourceIrc;
    Show();
    PickTab(kOutput);
    EXPECT_EQ(Text(IDC_ST_OUTCLK_NAME2), "RESERVED_0x064");
    EXPECT_TRUE(Checked(IDC_CHK_OUTCLK_USE2));
    EXPECT_FALSE(Enabled(IDC_CHK_OUTCLK_USE2));
    EXPECT_FALSE(Enabled(IDC_CMB_OUTCLK_SEL2));
    EXPECT_EQ(Text(IDC_ST_OUTCLK_FREQ2), "");
    EXPECT_EQ(Clock().outClk[2].freq, 0u);
}

TEST_F(ClockViewTest, ScreenButtonsCarryTheirImagesAndTheSatellitesCaptions)
{
    PickTab(kOutput);
    for (int id : {IDC_BTN_PREV_SCREEN, IDC_BTN_NEXT_SCREEN}) {
        const auto* button = dynamic_cast<CMFCButton*>(CWnd::FromHandlePermanent(Item(id)));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_NE(button->GetImage(), nullptr) << id;
        EXPECT_EQ(button->GetTextColor(), RGB(0, 0, 255)) << id;
    }
    EXPECT_EQ(Text(IDC_BTN_PREV_SCREEN), "前ページ");

    const HMODULE satellite = LoadLibraryA(WinPathFromSystem(ORV_SATELLITE_1033).c_str());
    ASSERT_NE(satellite, nullptr);
    AfxSetResourceHandle(satellite);
    CWnd* view = m_app.GetFormManager().AddForm(&m_context, "clock", RUNTIME_CLASS(CClockView), 1, 1);
    ASSERT_NE(view, nullptr);
    m_view = dynamic_cast<CClockView*>(view);
    m_app.GetFormManager().ShowForm(1);
    PickTab(kOutput);
    EXPECT_EQ(Text(IDC_BTN_PREV_SCREEN), "Previous");
    EXPECT_EQ(Text(IDC_BTN_NEXT_SCREEN), "Next");
    m_app.GetFormManager().DestroyAllForms();
    AfxSetResourceHandle(nullptr);
    FreeLibrary(satellite);
}

// ------------------------------------------------------------ EMC page

TEST_F(ClockViewTest, EmcDividerStoresTheItemValue)
{
    Clock().emcDiv = 1;
    Show();
    PickTab(kEmc);
    EXPECT_EQ(Items(IDC_CMB_EMCDIV), 2);
    EXPECT_EQ(Selection(IDC_CMB_EMCDIV), 0);
    Pick(IDC_CMB_EMCDIV, 1);
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().emcDiv, 2);

    // A value no item carries leaves the selection as it was.
    Clock().emcDiv = 7;
    Show();
    EXPECT_EQ(Selection(IDC_CMB_EMCDIV), 1);
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().emcDiv, 2);
}

// --------------------------------------------- a description lacking parts

TEST_F(ClockViewTest, MissingDescriptorsTakeTheirFallbacks)
{
    UseDescription("SparseClock.wemel");
    m_app.GetFormManager().DestroyAllForms();
    m_view = dynamic_cast<CClockView*>(
        m_app.GetFormManager().AddForm(&m_context, "clock", RUNTIME_CLASS(CClockView), 1, 1));
    ASSERT_NE(m_view, nullptr);
    Show();

    // Input: statics without a range keep the template's text; the bypass
    // without its descriptor keeps the record's value.
    EXPECT_EQ(Text(IDC_ST_IRC_FREQ), "100000000");
    EXPECT_EQ(Text(IDC_ST_OSC32K_FREQ), "32000");
    Clock().extBypass = 1;
    Paste(IDC_EDIT_EXT, "1234567");
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_EXT), "1235000");
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().extBypass, 1);

    // PLL: a source without combo keeps the record's source, with which the
    // output is computed; N's default of 0 gives no clock.
    Clock().pll0.source = ClockSourceCrystal;
    Clock().pll1 = PllRecord{true, ClockSourceIrc, 0, 24};
    PickTab(kPll);
    EXPECT_EQ(Items(IDC_CMB_PLLCLKSEL0), 0);
    EXPECT_EQ(Text(IDC_ST_PLL0_OUT), Hz(1235000ull * 2 * Clock().pll0.m));
    EXPECT_EQ(Text(IDC_ST_PLL1_OUT), "0");
    Paste(IDC_EDIT_NSEL1, "0");
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_NSEL1), "0");
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().pll0.source, ClockSourceCrystal);
    EXPECT_EQ(Clock().pll1.n, 0);
    EXPECT_EQ(Clock().pll1.outFreq, 0u);

    // Divider: a step of 0 keeps the bounded value; a divider of 0 gives 0.
    PickTab(kDivider);
    Paste(IDC_EDIT_IDIVA, "5");
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_IDIVA), "5");
    Paste(IDC_EDIT_IDIVA, "0");
    Leave();
    EXPECT_EQ(Text(IDC_EDIT_IDIVA), "0");
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().idiv[0].divider, 0);
    EXPECT_EQ(Clock().idiv[0].outFreq, 0u);
    EXPECT_EQ(Text(IDC_ST_IDIVA_FREQ), "0");

    // Output: a base clock without use descriptor is an ordinary enabled
    // one; one without element keeps the row's label; without a source
    // combo the record's source (PLL1, giving no clock) is kept.
    Clock().outClk[0].source = ClockSourcePll1;
    PickTab(kOutput);
    EXPECT_EQ(Text(IDC_ST_OUTCLK_NAME0), "NO_USE_DESCRIPTOR");
    EXPECT_TRUE(Enabled(IDC_CHK_OUTCLK_USE0));
    EXPECT_EQ(Text(IDC_ST_OUTCLK_FREQ0), "0");
    EXPECT_EQ(Text(IDC_ST_OUTCLK_NAME1), "BASE_CLK");
    EXPECT_EQ(Text(IDC_ST_OUTCLK_FREQ2), "");
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().outClk[0].source, ClockSourcePll1);

    // EMC: the item carrying the value is selected, not the first whose
    // text begins with its text.
    Clock().emcDiv = 1;
    PickTab(kEmc);
    EXPECT_EQ(Selection(IDC_CMB_EMCDIV), 1);
    m_view->StoreToConfigs();
    EXPECT_EQ(Clock().emcDiv, 1);
}

} // namespace
