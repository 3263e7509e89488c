// The pin configuration form on the example description: its sheet of port,
// CLK, USB and I2C pages worked as a person would, the pin detail dialog run
// through a dialog driver, and the pin words the pages write.
#include "lpc18/views/PinCfgView.h"

#include "lpc18/views/PinCfgModeEdit.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelSfs.h"
#include "tests/lpc18/views/PinFormTest.h"

#include <cstdint>
#include <functional>

namespace {

// Works the pin configuration form through its tabs, combos and detail buttons, and compares the
// words in the shared configuration. SetUp adds and shows the form, which creates page 0; another
// page gets its window when Tab first reaches it, so tests set words and descriptions before that
// or bring the page up again. Function, USB and I2C choices reach the words at Store, whereas the
// detail dialog changes its pin's word as soon as it closes with OK. That dialog is modal, so a
// driver from Detail must be installed before the button is clicked.
class PinCfgViewTest : public PinFormTest {
protected:
    void SetUp() override
    {
        PinFormTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the form is added.
        if (HasFatalFailure())
            return;
        m_pins = AddForm<CPinCfgView>(RUNTIME_CLASS(CPinCfgView));
        ASSERT_NE(m_pins, nullptr);
    }

    SfsPinBlock& Words() { return Configs().io.sfs; }
    // Works for pages not yet shown too: the page object exists, and its window handle stays null
    // until the tab is first picked.
    CPropertyPage& Page(int index) { return *m_pins->GetSheet().GetPage(index); }

    // What the pin detail dialog showed, and what the driver did with it.
    struct DetailRun {
        int runs = 0;
        UINT templateId = 0;
        std::string title;
        // Stays -1 if the dialog was not a CPinCfgModeEdit, a number no 8-bit value can match.
        int value = -1;
        HINSTANCE resources = nullptr;
        std::string cancel;
    };
    // A driver that records the dialog, lets act work its controls, then
    // clicks button (IDOK or IDCANCEL).
    OrvDialogDriver Detail(DetailRun& run, std::function<void(CWnd&)> act, int button)
    {
        // The driver holds run by reference but copies act and button, so a DetailRun must be
        // declared before the scope that installs the driver. Everything is recorded before act
        // runs, so value is the one the dialog opened with.
        return [&run, act, button](CWnd& dialog, UINT templateId) -> INT_PTR {
            ++run.runs;
            run.templateId = templateId;
            run.title = TextOf(dialog.GetSafeHwnd());
            run.resources = AfxGetResourceHandle();
            run.cancel = TextOf(dialog.GetDlgItem(IDCANCEL)->GetSafeHwnd());
            if (auto* edit = dynamic_cast<CPinCfgModeEdit*>(&dialog))
                run.value = edit->m_value;
            // An empty act leaves the controls as they were loaded.
            if (act)
                act(dialog);
            OrvUserClick(dialog.GetDlgItem(button)->GetSafeHwnd());
            return IDCANCEL;   // answered only when the click did not end the dialog
        };
    }
    static HWND DialogItem(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); }

    CPinCfgView* m_pins = nullptr;
};

TEST_F(PinCfgViewTest, TabsAreTitledAndPagesCreatedWhenFirstShown)
{
    const std::vector<std::string> expected = {"P0_n", "P1_n", "P2_n", "P3_n", "P4_n", "P5_n", "P6_n",
                                               "P7_n", "P8_n", "P9_n", "PA_n", "PB_n", "PC_n", "PD_n",
                                               "PE_n", "PF_n", "CLKn", "USB1_DP/USB1_DM", "I2C-bus"};
    EXPECT_EQ(TabTitles(), expected);
    EXPECT_NE(Page(0).GetSafeHwnd(), nullptr);
    // Page 0 is left out because showing the form has already created it.
    for (int i = 1; i < 19; ++i)
        EXPECT_EQ(Page(i).GetSafeHwnd(), nullptr) << "page " << i;

    Tab(18);
    EXPECT_NE(Page(18).GetSafeHwnd(), nullptr);
    EXPECT_EQ(Page(17).GetSafeHwnd(), nullptr);
    // The sheet stands over the placeholder, 7 pixels further left.
    RECT placeholder{}, sheet{};
    GetWindowRect(GetDlgItem(m_pins->GetSafeHwnd(), IDC_ST_SHEET), &placeholder);
    GetWindowRect(Sheet(), &sheet);
    EXPECT_EQ(sheet.left, placeholder.left - 7);
    EXPECT_EQ(sheet.top, placeholder.top);
    EXPECT_EQ(sheet.right - sheet.left, placeholder.right - placeholder.left);
}

TEST_F(PinCfgViewTest, PagesNeverShownKeepTheirWords)
{
    // These words hold bits that a shown page would change, such as bit 3 of the USB word, so a
    // store by a page never shown would be noticed.
    Words().pins[2][0] = 0xABCDE;
    Words().i2c0 = 0xFFFFFFFF;
    Words().usb = 0xFF;
    Words().clk[0] = 0x1234567;
    Store();
    EXPECT_EQ(Words().pins[2][0], 0xABCDEu);
    EXPECT_EQ(Words().i2c0, 0xFFFFFFFFu);
    EXPECT_EQ(Words().usb, 0xFFu);
    EXPECT_EQ(Words().clk[0], 0x1234567u);
}

TEST_F(PinCfgViewTest, FunctionComboWritesOnlyTheModeBits)
{
    Words().pins[1][0] = 0xF2;
    Words().pins[1][1] = 0xF4;   // mode 4: no item of P1_1 carries it
    Tab(1);
    EXPECT_EQ(Text(IDC_ST_PIN0 + 1), "1");
    // Item 2 is shown because its value matches mode 2, not because of its position: item 3 below
    // carries value 5.
    EXPECT_EQ(Selection(IDC_CMB_FUNC0), 2);
    EXPECT_EQ(Selection(IDC_CMB_FUNC0 + 1), 0);
    EXPECT_EQ(Words().pins[1][1], 0xF4u);   // shown as the first item, unchanged until stored

    Pick(IDC_CMB_FUNC0, 3);   // "5: SSP0_SSEL"
    Store();
    EXPECT_EQ(Words().pins[1][0], 0xF5u);
    // The first item, shown in place of the unmatched mode 4, has value 0, so the store turns 0xF4
    // into 0xF0 and keeps the upper bits.
    EXPECT_EQ(Words().pins[1][1], 0xF0u);
}

TEST_F(PinCfgViewTest, ShowingTheFormAgainReloadsEveryCreatedPage)
{
    Tab(1);
    Words().pins[0][1] = 0x40 | 6;   // "6: ENET_TX_EN", item 4 of P0_1
    Words().pins[1][0] = 0x40 | 5;   // "5: SSP0_SSEL", item 3 of P1_0
    Show();
    // Page 0 is created but not active, and Selection looks on the active page, so its combo is
    // reached through the page's own window.
    EXPECT_EQ(SendMessageA(GetDlgItem(Page(0).GetSafeHwnd(), IDC_CMB_FUNC0 + 1), CB_GETCURSEL, 0, 0), 4);
    EXPECT_EQ(Selection(IDC_CMB_FUNC0), 3);
}

TEST_F(PinCfgViewTest, RowsAndRightColumnFollowThePortsPinCount)
{
    struct Case {
        int port;
        int pins;
    };
    // Ports 4 and 15 stand on either side of the limit: 11 pins fit the left column, and the
    // twelfth brings up the right one with its headings and separator.
    for (const Case& c : {Case{4, 11}, Case{15, 12}, Case{0, 2}, Case{1, 21}}) {
        Tab(c.port);
        for (int n = 0; n < CPagePinCfgSfsp::kRows; ++n) {
            const bool shown = n < c.pins;
            EXPECT_EQ(Visible(IDC_ST_PIN0 + n), shown) << "port " << c.port << " row " << n;
            EXPECT_EQ(Visible(IDC_CMB_FUNC0 + n), shown) << "port " << c.port << " row " << n;
            EXPECT_EQ(Visible(IDC_BTN_DETAIL0 + n), shown) << "port " << c.port << " row " << n;
        }
        const bool right = c.pins >= 12;
        EXPECT_EQ(Visible(IDC_ST_FUNC_RIGHT), right) << "port " << c.port;
        EXPECT_EQ(Visible(IDC_ST_DETAIL_RIGHT), right) << "port " << c.port;
        EXPECT_EQ(Visible(IDC_ST_SEPARATOR), right) << "port " << c.port;
        EXPECT_TRUE(Visible(IDC_ST_FUNC_LEFT));
    }
}

TEST_F(PinCfgViewTest, CategoriesWithMorePinsThanWordsShowOnlyTheRowsTheWordsHold)
{
    // Both counts are raised beyond what the word block holds. The pages must stop at the words,
    // or the extra rows would read and write past them.
    Settings().ioSettings.FindSfsPort(1)->pinCount = 25;
    Settings().ioSettings.FindSfsClk()->pinCount = 6;
    Words().clk[3] = 0x40;
    Tab(1);
    EXPECT_TRUE(Visible(IDC_CMB_FUNC0 + 20));
    Tab(16);
    EXPECT_TRUE(Visible(IDC_CMB_FUNC0 + 3));
    EXPECT_FALSE(Visible(IDC_CMB_FUNC0 + 4));
    EXPECT_FALSE(Visible(IDC_BTN_DETAIL0 + 5));
    Store();
    EXPECT_EQ(Words().clk[3], 0x40u);
}

TEST_F(PinCfgViewTest, PinWithoutElementOrFunctionListIsNeitherUsableNorStored)
{
    WEMEL::CWemelSfs* port0 = Settings().ioSettings.FindSfsPort(0);
    ASSERT_NE(port0, nullptr);
    // Pin 0 loses its whole element, while pin 1 keeps its element but loses the function combo.
    // Both must end in the same disabled row.
    port0->children.erase("CFG_P_0");
    WEMEL::CWemelPin* pin1 = WEMEL::FindPin(port0, 1);
    ASSERT_NE(pin1, nullptr);
    pin1->children.erase("IDC_CMB_FUNC1");
    Words().pins[0][0] = 0xF3;
    Words().pins[0][1] = 0xF3;
    // Page 0 has stood since SetUp with the full description, so it is left and picked again to
    // take up the change.
    Tab(1);
    Tab(0);
    for (int n : {0, 1}) {
        EXPECT_TRUE(Visible(IDC_CMB_FUNC0 + n)) << n;
        EXPECT_FALSE(Enabled(IDC_CMB_FUNC0 + n)) << n;
        EXPECT_FALSE(Enabled(IDC_BTN_DETAIL0 + n)) << n;
    }
    Store();
    EXPECT_EQ(Words().pins[0][0], 0xF3u);
    EXPECT_EQ(Words().pins[0][1], 0xF3u);
}

TEST_F(PinCfgViewTest, DetailDialogOkReplacesBits3To9AndCancelKeepsTheWord)
{
    // The same edits are made in both rounds, so the button alone decides whether the word
    // changes.
    for (const int button : {IDCANCEL, IDOK}) {
        Words().pins[1][1] = 0xC3A;
        Tab(1);
        DetailRun run;
        // Value bits 0-6 := 0x12: pull resistors 2, slow slew rate, input
        // buffer off, input filter off.
        DialogDriverScope scope(Detail(
            run,
            [](CWnd& dialog) {
                OrvUserSelectItem(DialogItem(dialog, IDC_CMB_RESISTOR), 2);
                OrvUserSelectItem(DialogItem(dialog, IDC_CMB_EHS), 0);
                OrvUserClick(DialogItem(dialog, IDC_CHK_ZIF));
            },
            button));
        const HINSTANCE before = AfxGetResourceHandle();
        Click(IDC_BTN_DETAIL0 + 1);
        ASSERT_EQ(run.runs, 1);
        EXPECT_EQ(run.templateId, static_cast<UINT>(IDD_PIN_DETAIL));
        EXPECT_EQ(run.title, "P1_1");
        EXPECT_EQ(run.value, 0x87);   // bit 7 carries word bit 10
        EXPECT_EQ(AfxGetResourceHandle(), before);
        // With OK, 0xC3A loses bits 3 to 9 and becomes 0xC02, then gains 0x12 << 3 = 0x90, which
        // makes 0xC92. Mode 2 and bits 10 and 11 are kept.
        EXPECT_EQ(Words().pins[1][1], button == IDOK ? 0xC92u : 0xC3Au);
        // Leaves the page so that Tab(1) in the next round activates it afresh with the reset
        // word.
        Tab(0);
    }
}

TEST_F(PinCfgViewTest, DetailDialogComesFromThePluginResourceModule)
{
    // The host's language is not the built-in one: the plug-in resource
    // module is the satellite, while the host's handle stays current.
    const HMODULE satellite = LoadLibraryA(WinPathFromSystem(ORV_SATELLITE_1033).c_str());
    ASSERT_NE(satellite, nullptr);
    const HINSTANCE own = PluginExtensionModule.hResource;
    PluginExtensionModule.hResource = satellite;
    const HINSTANCE before = AfxGetResourceHandle();
    Tab(1);
    DetailRun run;
    DialogDriverScope scope(Detail(run, nullptr, IDCANCEL));
    Click(IDC_BTN_DETAIL0);
    // Not an ASSERT, because returning here would skip the lines below that put the module handle
    // back and free the satellite.
    EXPECT_EQ(run.runs, 1);
    // Taken while the dialog was open: the satellite is the current resource module just for that
    // time, and the earlier handle is back afterwards.
    EXPECT_EQ(run.resources, satellite);
    EXPECT_EQ(run.cancel, "Cancel");
    EXPECT_EQ(AfxGetResourceHandle(), before);
    // Put back before FreeLibrary, so that the global never names an unloaded module.
    PluginExtensionModule.hResource = own;
    FreeLibrary(satellite);
}

TEST_F(PinCfgViewTest, DetailDialogShowsAndStoresTheElectricalBits)
{
    struct Case {
        int pin;                              // of port 1
        std::uint32_t word;
        std::vector<std::string> shown;       // resistor, slew rate, EZI, filter, drive
        std::function<void(CWnd&)> act;
        std::uint32_t stored;
    };
    // Reads the controls in the order of Case::shown. A checked filter box means the filter is on,
    // which is a clear ZIF bit.
    const auto show = [](CWnd& dialog) {
        const auto combo = [&dialog](int id) {
            return std::to_string(SendMessageA(DialogItem(dialog, id), CB_GETCURSEL, 0, 0));
        };
        const auto check = [&dialog](int id) {
            return std::to_string(SendMessageA(DialogItem(dialog, id), BM_GETCHECK, 0, 0));
        };
        return std::vector<std::string>{combo(IDC_CMB_RESISTOR), combo(IDC_CMB_EHS), check(IDC_CHK_EZI),
                                        check(IDC_CHK_ZIF), combo(IDC_CMB_EHD)};
    };
    const Case cases[] = {
        // Value 0x10: every option off, filter off; OK gives 0x10 again.
        {0, 0x10u << 3, {"0", "0", "0", "0", "0"}, nullptr, 0x10u << 3},
        // Value 0x48 on a high-drive pin: buffer and filter on, drive 2;
        // turning the filter off gives 0x58.
        {17, 0x48u << 3, {"0", "0", "1", "1", "2"},
         [](CWnd& dialog) { OrvUserClick(DialogItem(dialog, IDC_CHK_ZIF)); }, 0x58u << 3},
        // Bit 7 (word bit 10) passes through whatever the controls show.
        {0, 0x90u << 3, {"0", "0", "0", "0", "0"},
         [](CWnd& dialog) { OrvUserClick(DialogItem(dialog, IDC_CHK_EZI)); }, 0x98u << 3},
    };
    Tab(1);
    for (const Case& c : cases) {
        // The page is already up when the word changes, so the dialog must read the word at the
        // click and not a copy from when the page was loaded.
        Words().pins[1][c.pin] = c.word;
        std::vector<std::string> shown;
        DetailRun run;
        DialogDriverScope scope(Detail(
            run,
            [&](CWnd& dialog) {
                // Read before act, so that shown holds the loaded state and not the edited one.
                shown = show(dialog);
                if (c.act)
                    c.act(dialog);
            },
            IDOK));
        Click(IDC_BTN_DETAIL0 + c.pin);
        EXPECT_EQ(shown, c.shown) << "pin " << c.pin;
        EXPECT_EQ(Words().pins[1][c.pin], c.stored) << "pin " << c.pin;
    }
}

TEST_F(PinCfgViewTest, PinTypeWithoutPinModeOpensTheDialogWithEmptyLists)
{
    WEMEL::CWemelPin* pin = WEMEL::FindPin(Settings().ioSettings.FindSfsPort(1), 0);
    ASSERT_NE(pin, nullptr);
    pin->type = "UNDESCRIBED";
    Words().pins[1][0] = 0x7FA;
    Tab(1);
    // Starts at -1 so that an empty list, which counts 0, differs from a dialog that never ran.
    int items = -1;
    DetailRun run;
    DialogDriverScope scope(Detail(
        run,
        [&items](CWnd& dialog) {
            items = static_cast<int>(SendMessageA(DialogItem(dialog, IDC_CMB_RESISTOR), CB_GETCOUNT, 0, 0));
            OrvUserClick(DialogItem(dialog, IDC_CHK_EZI));   // the buffer off: EZI (word bit 6) clears
        },
        IDOK));
    Click(IDC_BTN_DETAIL0);
    ASSERT_EQ(run.runs, 1);
    EXPECT_EQ(items, 0);
    // The word loses just 0x40: 0x7FA - 0x40 = 0x7BA. The empty lists have no selection to write,
    // so the set resistor, slew rate and drive bits stay as they were.
    EXPECT_EQ(Words().pins[1][0], 0x7BAu);
}

TEST_F(PinCfgViewTest, ClkPageShowsFourPinsAndItsDetailEditsOnlyBits3To9)
{
    // All bits from 10 upwards are set, so an edit that reached beyond bits 3 to 9 would show in
    // the result.
    Words().clk[2] = 0xFFFFFC3A;
    Tab(16);
    for (int n = 0; n < CPagePinCfgSfsp::kRows; ++n)
        EXPECT_EQ(Visible(IDC_CMB_FUNC0 + n), n < 4) << "row " << n;
    EXPECT_FALSE(Visible(IDC_ST_FUNC_RIGHT));
    EXPECT_FALSE(Visible(IDC_ST_SEPARATOR));
    EXPECT_EQ(Selection(IDC_CMB_FUNC0 + 2), 0);   // mode 2: no CLK2 item carries it

    DetailRun run;
    DialogDriverScope scope(Detail(
        run,
        [](CWnd& dialog) {
            OrvUserSelectItem(DialogItem(dialog, IDC_CMB_RESISTOR), 2);
            OrvUserSelectItem(DialogItem(dialog, IDC_CMB_EHS), 0);
            OrvUserClick(DialogItem(dialog, IDC_CHK_ZIF));
        },
        IDOK));
    Click(IDC_BTN_DETAIL0 + 2);
    EXPECT_EQ(run.title, "CLK2");
    // The low part goes from 0xC3A to 0xC92 as for a port pin. Mode 2 survives although the combo
    // shows its first item, because the dialog does not store the function.
    EXPECT_EQ(Words().clk[2], 0xFFFFFC92u);

    Pick(IDC_CMB_FUNC0 + 2, 3);   // "5: EMC_CLK23"
    Store();
    EXPECT_EQ(Words().clk[2], 0xFFFFFC95u);
}

TEST_F(PinCfgViewTest, UsbPageRebuildsTheWordFromItsOptions)
{
    Words().usb = 0x3F;
    Tab(17);
    EXPECT_EQ(Selection(IDC_CMB_USB_AIM), 1);
    EXPECT_EQ(Selection(IDC_CMB_USB_ESEA), 0);   // its items list 1 before 0
    Store();
    // Bit 3 belongs to none of the five options, so the rebuilt word drops it: 0x3F becomes 0x37.
    EXPECT_EQ(Words().usb, 0x37u);

    Pick(IDC_CMB_USB_VBUS, 0);
    Pick(IDC_CMB_USB_ESEA, 1);
    Store();
    // VBUS item 0 clears 0x20, and ESEA item 1, whose value is 0, clears 0x02: 0x37 - 0x22 = 0x15.
    EXPECT_EQ(Words().usb, 0x15u);
}

TEST_F(PinCfgViewTest, I2cFilterTimeFollowsTheFilterCheckBox)
{
    // The filter bit is inverted: set means off, and the box is then unchecked. SCL uses bit 7 and
    // SDA bit 15, so SDA starts with its filter on.
    Words().i2c0 = 0x80;   // SCL filter off
    Tab(18);
    EXPECT_FALSE(Checked(IDC_CHK_SCL_ZIF));
    EXPECT_FALSE(Enabled(IDC_CMB_SCL_EFP));
    EXPECT_TRUE(Checked(IDC_CHK_SDA_ZIF));
    EXPECT_TRUE(Enabled(IDC_CMB_SDA_EFP));

    Click(IDC_CHK_SCL_ZIF);
    EXPECT_TRUE(Enabled(IDC_CMB_SCL_EFP));
    Click(IDC_CHK_SDA_ZIF);
    EXPECT_FALSE(Enabled(IDC_CMB_SDA_EFP));
    Store();
    // The two clicks swap the lines: SCL's bit 7 is cleared and SDA's bit 15 is set.
    EXPECT_EQ(Words().i2c0, 0x8000u);
}

TEST_F(PinCfgViewTest, I2cStoreWritesOnlyTheDescribedBits)
{
    // Each line's byte is 0x72, whose set bits 1, 4, 5 and 6 belong to no option; the upper half
    // of the word belongs to neither line.
    Words().i2c0 = 0xFFFF7272;   // filters on; bits outside the table set
    Tab(18);
    for (int id : {IDC_CMB_SCL_EHD, IDC_CMB_SDA_EHD})
        Pick(id, 1);   // Fast-mode Plus
    for (int id : {IDC_CHK_SCL_EZI, IDC_CHK_SDA_EZI})
        Click(id);
    for (int id : {IDC_CMB_SCL_EFP, IDC_CMB_SDA_EFP})
        Pick(id, 0);   // 50 ns
    Store();
    // Each byte is built from drive 0x04 and receiver 0x08, with filter time and filter-off bit 0.
    // Nothing else of the old word is carried over.
    EXPECT_EQ(Words().i2c0, 0x0C0Cu);
}

// A combo box that offers no choice (its descriptor missing, or listing no
// item) keeps its bits: USB ESEA without descriptor, SCL EHD listing none.
TEST_F(PinCfgViewTest, UsbAndI2cOptionsWithoutChoiceKeepTheirBits)
{
    CLpc18IOSettings& io = Settings().ioSettings;
    WEMEL::CWemelPin* usb = WEMEL::FindPinByKey("CFG_USB", io.FindSfsUsb());
    WEMEL::CWemelPin* i2c = WEMEL::FindPinByKey("CFG_I2C0", io.FindSfsI2c());
    ASSERT_TRUE(usb && i2c);
    // The descriptions are changed before pages 17 and 18 are first shown, so both load without
    // the choice.
    usb->FindChild("CFG_USB_ESEA")->children.erase("IDC_CMB_USB_ESEA");
    WEMEL::CVRTWemelComboBox* drive = WEMEL::FindDescriptor(i2c, "CFG_SCL_EHD", "IDC_CMB_SCL_EHD")->AsComboBox();
    ASSERT_NE(drive, nullptr);
    // A lone placeholder item still has the value 0. Storing it as a real choice would clear SCL's
    // drive bit, 0x04.
    drive->items = {{"", "0"}};
    drive->placeholder = true;
    Words().usb = 0x02;
    Words().i2c0 = 0x0004;   // SCL Fast-mode Plus, both filters on
    // Both pages must have been shown, since a page never shown would keep its word anyway and
    // prove nothing.
    Tab(17);
    Tab(18);
    Store();
    EXPECT_EQ(Words().usb, 0x02u);
    EXPECT_EQ(Words().i2c0, 0x0004u);
}

} // namespace
