// The UART form on the example description: a person's edits, what the form
// stores, and the channel's kernel objects the host receives.
#include "lpc18/views/UartView.h"

#include "lpc18/views/DspLogView.h"
#include "lpc18/views/EtherView.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/ModuleFunctions.h"
#include "tests/lpc18/views/PeripheralFormTest.h"

#include <climits>

namespace {

const std::vector<std::string> kUart1Added{"add 1 tx external", "add 1 rx external", "add 14 UART1 external"};
const std::vector<std::string> kUart1Removed{"remove 1 tx external", "remove 1 rx external",
                                             "remove 14 UART1 external"};

// The controls that follow the use check (the trigger combo also needs
// FIFO).
const int kUseControls[] = {IDC_ED_DEVID,  IDC_ED_INTLVL,    IDC_SPIN_INTLVL,   IDC_ED_BUFSZ_TX,
                            IDC_SPIN_BUFSZ_TX, IDC_ED_BUFSZ_RX, IDC_SPIN_BUFSZ_RX, IDC_ED_XOFF_LVL,
                            IDC_SPIN_XOFF_LVL, IDC_ED_XON_LVL, IDC_SPIN_XON_LVL,  IDC_CHK_FIFO};
const int kDisplays[] = {IDC_ED_INTNO, IDC_ED_TX_SEMID, IDC_ED_RX_SEMID};

class UartViewTest : public PeripheralFormTest {
protected:
    UartRecord& Uart(int index) { return Configs().uarts.at(static_cast<std::size_t>(index)); }
};

// Every load shows the record over the description's ranges and lists and
// announces the channel's semaphores and routine (used) or withdraws them.
TEST_F(UartViewTest, LoadShowsTheRecordAndAnnouncesTheChannelObjects)
{
    AddForm<CUartView>(RUNTIME_CLASS(CUartView), 1);
    for (const bool use : {true, false}) {
        SCOPED_TRACE(use ? "used" : "unused");
        UartRecord& uart = Uart(1);
        uart.use = use;
        uart.deviceId = "console";
        uart.intLevel = 96;
        uart.txBufSize = 512;
        uart.rxBufSize = 1024;
        uart.xoff = 700;
        uart.xon = 100;
        uart.fifo = true;
        uart.rxTrigger = 14;
        Show();

        EXPECT_EQ(TakeEvents(), use ? kUart1Added : kUart1Removed);
        EXPECT_EQ(Text(IDC_GRP_FORM), "UART1");
        EXPECT_EQ(Checked(IDC_CHK_USE), use);
        EXPECT_TRUE(Enabled(IDC_CHK_USE));
        EXPECT_EQ(Text(IDC_ED_INTNO), "41");
        EXPECT_EQ(Text(IDC_ED_TX_SEMID), "ID_SEM_UART1_TX");
        EXPECT_EQ(Text(IDC_ED_RX_SEMID), "ID_SEM_UART1_RX");
        EXPECT_EQ(Text(IDC_ED_DEVID), "console");
        EXPECT_EQ(Text(IDC_ED_INTLVL), "96");
        EXPECT_EQ(Range(IDC_SPIN_INTLVL), std::make_pair(32, 224));
        EXPECT_EQ(Text(IDC_ED_BUFSZ_TX), "512");
        EXPECT_EQ(Text(IDC_ED_BUFSZ_RX), "1024");
        EXPECT_EQ(Range(IDC_SPIN_BUFSZ_RX), std::make_pair(16, 4096));
        EXPECT_EQ(Text(IDC_ED_XOFF_LVL), "700");
        EXPECT_EQ(Text(IDC_ED_XON_LVL), "100");
        EXPECT_EQ(Range(IDC_SPIN_XON_LVL), std::make_pair(0, 4094));
        EXPECT_TRUE(Checked(IDC_CHK_FIFO));
        EXPECT_EQ(Items(IDC_CMB_RTRG), (std::vector<std::string>{"1 文字", "4 文字", "8 文字", "14 文字"}));
        EXPECT_EQ(Selection(IDC_CMB_RTRG), 3);
        for (const int id : kUseControls)
            EXPECT_EQ(Enabled(id), use) << "control " << id;
        EXPECT_EQ(Enabled(IDC_CMB_RTRG), use);
        for (const int id : kDisplays)
            EXPECT_TRUE(Enabled(id)) << "control " << id;
    }
}

TEST_F(UartViewTest, TriggerLevelMatchingNoItemSelectsTheFirstItem)
{
    Uart(0).use = true;
    Uart(0).rxTrigger = 5;
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 0);
    EXPECT_EQ(Selection(IDC_CMB_RTRG), 0);
    view->StoreToConfigs();
    EXPECT_EQ(Uart(0).rxTrigger, 1);

    Pick(IDC_CMB_RTRG, 2);
    view->StoreToConfigs();
    EXPECT_EQ(Uart(0).rxTrigger, 8);
}

// The item of the stored value is shown, also when an item listed before it
// begins with its text; a store without a change keeps the value.
TEST_F(UartViewTest, TriggerLevelShowsItsOwnItemBeforeALongerText)
{
    auto* trigger = WEMEL::FindDescriptor(Settings().FindChild("UART0"), "CFG_RTRG", "IDC_CMB_RTRG")->AsComboBox();
    ASSERT_NE(trigger, nullptr);
    trigger->items = {{"14", "14"}, {"1", "1"}};
    Uart(0).use = true;
    Uart(0).rxTrigger = 1;
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 0);
    EXPECT_EQ(Selection(IDC_CMB_RTRG), 1);
    view->StoreToConfigs();
    EXPECT_EQ(Uart(0).rxTrigger, 1);
}

// Typed characters outside the device id's set beep and are dropped; a
// paste is taken as it comes and stored without surrounding blanks.
TEST_F(UartViewTest, DeviceIdRefusesTypedCharactersOutsideItsSet)
{
    Uart(0).use = true;
    Uart(0).deviceId = "";
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 0);
    OrvResetBeepCount();
    Type(IDC_ED_DEVID, "UART_0 #-x");
    EXPECT_EQ(Text(IDC_ED_DEVID), "UART_0-x");
    EXPECT_EQ(OrvGetBeepCount(), 2);

    OrvResetBeepCount();
    Paste(IDC_ED_DEVID, "  dev id#1\t");
    EXPECT_EQ(Text(IDC_ED_DEVID), "  dev id#1\t");
    EXPECT_EQ(OrvGetBeepCount(), 0);
    view->StoreToConfigs();
    EXPECT_EQ(Uart(0).deviceId, "dev id#1");
}

TEST_F(UartViewTest, UseClickAnnouncesAtOnceWithoutStoring)
{
    Uart(1).use = true;
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 1);
    Click(IDC_CHK_USE);
    EXPECT_EQ(TakeEvents(), kUart1Removed);
    EXPECT_TRUE(Uart(1).use);
    for (const int id : kUseControls)
        EXPECT_FALSE(Enabled(id)) << "control " << id;
    EXPECT_FALSE(Enabled(IDC_CMB_RTRG));

    Click(IDC_CHK_USE);
    EXPECT_EQ(TakeEvents(), kUart1Added);
    Click(IDC_CHK_USE);
    TakeEvents();
    view->StoreToConfigs();
    EXPECT_FALSE(Uart(1).use);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UartViewTest, TriggerComboNeedsUseAndFifo)
{
    const struct {
        bool use, fifo;
        int click;                // control clicked after the load, 0: none
        bool fifoEnabled, comboEnabled;
    } cases[] = {
        {true, true, 0, true, true},
        {true, true, IDC_CHK_FIFO, true, false},
        {true, false, 0, true, false},
        {true, false, IDC_CHK_FIFO, true, true},
        {false, false, IDC_CHK_USE, true, false},
        {false, true, IDC_CHK_USE, true, true},
        {false, true, 0, false, false},
    };
    AddForm<CUartView>(RUNTIME_CLASS(CUartView), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "use " << c.use << " fifo " << c.fifo << " click " << c.click);
        Uart(0).use = c.use;
        Uart(0).fifo = c.fifo;
        Show();
        if (c.click)
            Click(c.click);
        EXPECT_EQ(Enabled(IDC_CHK_FIFO), c.fifoEnabled);
        EXPECT_EQ(Enabled(IDC_CMB_RTRG), c.comboEnabled);
    }
}

TEST_F(UartViewTest, StoreReadsTheEditsAsSignedNumbers)
{
    const struct {
        const char* text;
        int stored;
    } cases[] = {
        {"12ab", 12}, {"", 0}, {" 96\t", 96}, {"abc", 0}, {"-3", -3}, {"1 2", 1}, {"99999999999", INT_MAX},
    };
    Uart(2).use = true;
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const int id : {IDC_ED_INTLVL, IDC_ED_BUFSZ_TX, IDC_ED_BUFSZ_RX, IDC_ED_XOFF_LVL, IDC_ED_XON_LVL})
            Paste(id, c.text);
        view->StoreToConfigs();
        const UartRecord& uart = Uart(2);
        EXPECT_EQ(uart.intLevel, c.stored);
        EXPECT_EQ(uart.txBufSize, c.stored);
        EXPECT_EQ(uart.rxBufSize, c.stored);
        EXPECT_EQ(uart.xoff, c.stored);
        EXPECT_EQ(uart.xon, c.stored);
    }
    EXPECT_TRUE(TakeEvents().empty());
}

// A project file with fewer UART elements than the chip has channels: the
// form of a channel without record shows the description's defaults
// read-only, withdraws the channel's objects and stores nothing; once the
// project holds the record again the form edits it.
TEST_F(UartViewTest, ChannelWithoutRecordIsShownReadOnlyAndStoresNothing)
{
    Configs().uarts.resize(1);
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 1);
    Show();
    EXPECT_EQ(TakeEvents(), kUart1Removed);
    EXPECT_FALSE(Checked(IDC_CHK_USE));
    EXPECT_FALSE(Enabled(IDC_CHK_USE));
    for (const int id : kUseControls)
        EXPECT_FALSE(Enabled(id)) << "control " << id;
    EXPECT_EQ(Text(IDC_ED_DEVID), "DID_UART1");
    EXPECT_EQ(Text(IDC_ED_INTLVL), "192");
    EXPECT_EQ(Text(IDC_ED_INTNO), "41");
    EXPECT_EQ(Selection(IDC_CMB_RTRG), 2);

    EXPECT_EQ(OrvUserClick(Item(IDC_CHK_USE)), OrvUserResult::Ignored);
    view->StoreToConfigs();
    EXPECT_EQ(Configs().uarts.size(), 1u);
    EXPECT_TRUE(TakeEvents().empty());

    UartRecord record;
    record.use = true;
    record.deviceId = "restored";
    Configs().uarts.push_back(record);
    Show();
    EXPECT_EQ(TakeEvents(), kUart1Added);
    EXPECT_TRUE(Enabled(IDC_CHK_USE));
    EXPECT_TRUE(Enabled(IDC_ED_DEVID));
    EXPECT_EQ(Text(IDC_ED_DEVID), "restored");
}

// The description's device id, shown for a channel without record, is the
// code page 932 text a project value would hold.
TEST_F(UartViewTest, ChannelWithoutRecordShowsTheDescriptionsJapaneseDeviceId)
{
    Configs().uarts.resize(1);
    WEMEL::CVRTWemelElement* uart = Settings().FindChild("UART1");
    ASSERT_NE(uart, nullptr);
    uart->FindChild("CFG_DEVID")->data = "ポート１";
    AddForm<CUartView>(RUNTIME_CLASS(CUartView), 1);
    EXPECT_EQ(Text(IDC_ED_DEVID), "ポート１");
}

// The form outlives a road that rebuilds the description: each show and
// each store works on the description of the latest road.
TEST_F(UartViewTest, FormFollowsTheDescriptionOfTheLatestRoad)
{
    Uart(0).use = true;
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 0);
    m_document->Reset();
    view->StoreToConfigs();
    Show();
    EXPECT_FALSE(Checked(IDC_CHK_USE));
    EXPECT_FALSE(Enabled(IDC_CHK_USE));
    EXPECT_TRUE(TakeEvents().empty());

    m_app.LoadCurrentDescription();
    Uart(0).use = true;
    Uart(0).rxTrigger = 4;
    Show();
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"add 1 tx external", "add 1 rx external", "add 14 UART0 external"}));
    EXPECT_EQ(Selection(IDC_CMB_RTRG), 1);
    view->StoreToConfigs();
    EXPECT_EQ(Uart(0).rxTrigger, 4);
}

// A satellite carries the templates of the three forms in its language.
TEST_F(UartViewTest, SatelliteTemplatesCarryTheirLanguage)
{
    const HMODULE satellite = LoadLibraryA(WinPathFromSystem(ORV_SATELLITE_1033).c_str());
    ASSERT_NE(satellite, nullptr);
    AfxSetResourceHandle(satellite);
    const struct {
        CRuntimeClass* viewClass;
        int id;
        const char* text;
    } cases[] = {
        {RUNTIME_CLASS(CUartView), IDC_CHK_USE, "Use"},
        {RUNTIME_CLASS(CUartView), IDC_CHK_FIFO, "FIFO"},
        {RUNTIME_CLASS(CEtherView), IDC_CHK_USE, "Use"},
        {RUNTIME_CLASS(CDspLogView), IDC_GRP_FORM, "Dispatch trace"},
        {RUNTIME_CLASS(CDspLogView), IDC_CHK_LOG_STA, "Start tracing when the OS starts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AddForm<GUI::CVRTpFormView>(c.viewClass, 0);
        EXPECT_EQ(Text(c.id), c.text);
    }
    m_app.GetFormManager().DestroyAllForms();
    AfxSetResourceHandle(nullptr);
    FreeLibrary(satellite);
}

} // namespace
