// The dispatch-trace form on a trace description whose timers count from 1:
// the timer list cut to the chip's timers, the timer routine the host
// receives, the buffer count held to its range, and a description applied
// on the first show of each road only.
#include "lpc18/views/DspLogView.h"

#include "lpc18/document/DspLogRecord.h"
#include "tests/lpc18/views/PeripheralFormTest.h"

namespace {

const std::vector<std::string> kWithdrawn{"remove 15 TIM1", "remove 15 TIM2", "remove 15 TIM3", "remove 15 TIM4"};

// Every trace routine withdrawn, then the one of timer added.
std::vector<std::string> Announced(int timer)
{
    std::vector<std::string> events = kWithdrawn;
    events.push_back("add 15 TIM" + std::to_string(timer) + " external");
    return events;
}

std::vector<std::string> Twice(const std::vector<std::string>& events)
{
    std::vector<std::string> both = events;
    both.insert(both.end(), events.begin(), events.end());
    return both;
}

class DspLogViewTest : public PeripheralFormTest {
protected:
    void SetUp() override
    {
        PeripheralFormTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Settings().dspLogSettings.Load(WinPathFromSystem(ORV_VIEWS_FIXTURES "/TimerTrace.wemel")));
        DspLogRecord& trace = Trace();
        trace.timerCount = 4;
        trace.use = true;
        trace.timer = 1;
        trace.mode = 1;
        trace.bufferCount = 20;
        trace.startAtOsStart = true;
    }

    DspLogRecord& Trace() { return Configs().dspLog; }
    CDspLogView* AddTraceForm() { return AddForm<CDspLogView>(RUNTIME_CLASS(CDspLogView), 0); }
};

TEST_F(DspLogViewTest, LoadShowsTheRecordAndAnnouncesTheTimerRoutine)
{
    Trace().timer = 4;
    Trace().mode = 2;
    AddTraceForm();
    Show();
    // Once for the timer's selection, once for the load.
    EXPECT_EQ(TakeEvents(), Twice(Announced(4)));
    EXPECT_TRUE(Checked(IDC_CHK_LOG));
    EXPECT_EQ(Items(IDC_CB_LOG_TMR), (std::vector<std::string>{"TIM1", "TIM2", "TIM3", "TIM4"}));
    EXPECT_EQ(Selection(IDC_CB_LOG_TMR), 3);
    EXPECT_EQ(Text(IDC_ED_LOG_INTNO), "54");
    EXPECT_EQ(Selection(IDC_CB_LOG_MODE), 1);
    EXPECT_EQ(Text(IDC_ED_LOG_CNT), "20");
    EXPECT_EQ(Range(IDC_SPIN_LOG_CNT), std::make_pair(1, 100));
    EXPECT_TRUE(Checked(IDC_CHK_LOG_STA));
    for (const int id : {IDC_CB_LOG_TMR, IDC_ED_LOG_INTNO, IDC_CB_LOG_MODE, IDC_ED_LOG_CNT, IDC_CHK_LOG_STA})
        EXPECT_TRUE(Enabled(id)) << "control " << id;
    EXPECT_FALSE(Enabled(IDC_SPIN_LOG_CNT));
}

// Only timers 1 to the timer count stay, and what is dropped stays dropped
// while the form lives.
TEST_F(DspLogViewTest, TimerItemsBeyondTheTimerCountAreDroppedForGood)
{
    Trace().timerCount = 2;
    Trace().timer = 2;
    AddTraceForm();
    EXPECT_EQ(Items(IDC_CB_LOG_TMR), (std::vector<std::string>{"TIM1", "TIM2"}));
    EXPECT_EQ(Selection(IDC_CB_LOG_TMR), 1);
    EXPECT_EQ(Text(IDC_ED_LOG_INTNO), "52");

    Trace().timerCount = 4;
    Show();
    EXPECT_EQ(Items(IDC_CB_LOG_TMR), (std::vector<std::string>{"TIM1", "TIM2"}));
}

// A record timer that no item carries: no selection, the interrupt number
// as it was, and the routine of the form's current timer (0 at first: none)
// announced; a store then writes -1.
TEST_F(DspLogViewTest, RecordTimerWithoutItemSelectsNothing)
{
    Trace().timerCount = 2;
    Trace().timer = 3;
    CDspLogView* view = AddTraceForm();
    Show();
    EXPECT_EQ(TakeEvents(), kWithdrawn);
    EXPECT_EQ(Selection(IDC_CB_LOG_TMR), -1);
    EXPECT_EQ(Text(IDC_ED_LOG_INTNO), "");
    view->StoreToConfigs();
    EXPECT_EQ(Trace().timer, -1);
}

// Picking a timer announces its routine at once and shows its interrupt
// number; the record keeps its timer until a store.
TEST_F(DspLogViewTest, TimerPickIsAnnouncedBeforeItIsStored)
{
    CDspLogView* view = AddTraceForm();
    Pick(IDC_CB_LOG_TMR, 2);
    EXPECT_EQ(TakeEvents(), Announced(3));
    EXPECT_EQ(Text(IDC_ED_LOG_INTNO), "53");
    EXPECT_EQ(Trace().timer, 1);
    view->StoreToConfigs();
    EXPECT_EQ(Trace().timer, 3);
    EXPECT_TRUE(TakeEvents().empty());
}

// The use check withdraws or announces at once and stores the flag at
// once; the spin keeps the state its descriptor gave it.
TEST_F(DspLogViewTest, UseClickAnnouncesAndStoresAtOnce)
{
    AddTraceForm();
    Click(IDC_CHK_LOG);
    EXPECT_EQ(TakeEvents(), kWithdrawn);
    EXPECT_FALSE(Trace().use);
    for (const int id : {IDC_CB_LOG_TMR, IDC_ED_LOG_INTNO, IDC_CB_LOG_MODE, IDC_ED_LOG_CNT, IDC_CHK_LOG_STA})
        EXPECT_FALSE(Enabled(id)) << "control " << id;
    EXPECT_FALSE(Enabled(IDC_SPIN_LOG_CNT));

    Click(IDC_CHK_LOG);
    EXPECT_EQ(TakeEvents(), Announced(1));
    EXPECT_TRUE(Trace().use);
    EXPECT_TRUE(Enabled(IDC_CB_LOG_TMR));
    EXPECT_FALSE(Enabled(IDC_SPIN_LOG_CNT));
}

// The count is stored on every change of its text and held to the spin's
// range when the edit loses the focus.
TEST_F(DspLogViewTest, BufferCountIsHeldToItsRangeOnKillFocus)
{
    const struct {
        const char* typed;
        bool paste;
        const char* shown;
        int stored;
    } cases[] = {
        {"500", false, "100", 100}, {"0", false, "1", 1},   {"42", false, "42", 42},
        {"abc", true, "1", 1},      {"7x", true, "7", 7},   {"", true, "1", 1},
    };
    AddTraceForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Paste(IDC_ED_LOG_CNT, "");
        if (c.paste)
            Paste(IDC_ED_LOG_CNT, c.typed);
        else
            Type(IDC_ED_LOG_CNT, c.typed);
        Focus(IDC_CHK_LOG_STA);
        EXPECT_EQ(Text(IDC_ED_LOG_CNT), c.shown);
        EXPECT_EQ(Trace().bufferCount, c.stored);
    }
    EXPECT_TRUE(TakeEvents().empty());
}

// What a change or the host's store writes is held to the range at once;
// the text stays as typed until the focus leaves.
TEST_F(DspLogViewTest, BufferCountIsStoredWithinItsRange)
{
    CDspLogView* view = AddTraceForm();
    for (const char* pasted : {"2147483648", "-5"}) {
        SCOPED_TRACE(pasted);
        Paste(IDC_ED_LOG_CNT, pasted);
        EXPECT_EQ(Text(IDC_ED_LOG_CNT), pasted);
        const int held = pasted[0] == '-' ? 1 : 100;
        EXPECT_EQ(Trace().bufferCount, held);
        Trace().bufferCount = 0;
        view->StoreToConfigs();
        EXPECT_EQ(Trace().bufferCount, held);
    }
}

// Loading writes nothing back: a count beyond the range (1 to 100) or below
// it stays as the record has it through the first load and every later
// show; a person's change then stores it held to the range.
TEST_F(DspLogViewTest, LoadKeepsACountBeyondItsRange)
{
    for (const int count : {99999, 0}) {
        SCOPED_TRACE(count);
        m_app.GetFormManager().DestroyAllForms();
        Trace().bufferCount = count;
        AddTraceForm();
        EXPECT_EQ(Trace().bufferCount, count);
        Show();
        EXPECT_EQ(Text(IDC_ED_LOG_CNT), std::to_string(count));
        EXPECT_EQ(Trace().bufferCount, count);
        Paste(IDC_ED_LOG_CNT, "500");
        EXPECT_EQ(Trace().bufferCount, 100);
    }
}

TEST_F(DspLogViewTest, StoreWritesTheControls)
{
    CDspLogView* view = AddTraceForm();
    Pick(IDC_CB_LOG_TMR, 3);
    Pick(IDC_CB_LOG_MODE, 1);
    Paste(IDC_ED_LOG_CNT, " 64 ");
    Click(IDC_CHK_LOG_STA);
    TakeEvents();
    EXPECT_EQ(Trace().mode, 1);
    EXPECT_TRUE(Trace().startAtOsStart);
    view->StoreToConfigs();
    EXPECT_TRUE(Trace().use);
    EXPECT_EQ(Trace().timer, 4);
    EXPECT_EQ(Trace().mode, 2);
    EXPECT_EQ(Trace().bufferCount, 64);
    EXPECT_FALSE(Trace().startAtOsStart);
    EXPECT_TRUE(TakeEvents().empty());
}

// Later shows of one road only reload (the timer items above); a road that
// rebuilds the description under the form makes the next show apply the
// current one, as on a form created on that road.
TEST_F(DspLogViewTest, DescriptionRebuiltByARoadIsAppliedAtTheNextShow)
{
    AddTraceForm();
    Show();
    TakeEvents();

    m_document->Reset();
    m_app.LoadCurrentDescription();   // the example's trace: TIM0 to TIM3
    Trace().use = true;
    Trace().timer = 2;
    Trace().timerCount = 4;
    Trace().startAtOsStart = true;
    EXPECT_TRUE(TakeEvents().empty());   // the road touches no form
    Show();
    EXPECT_TRUE(Checked(IDC_CHK_LOG));
    EXPECT_TRUE(Checked(IDC_CHK_LOG_STA));
    EXPECT_EQ(Items(IDC_CB_LOG_TMR), (std::vector<std::string>{"TIM0", "TIM1", "TIM2", "TIM3"}));
    EXPECT_EQ(Selection(IDC_CB_LOG_TMR), 2);
    EXPECT_EQ(Items(IDC_CB_LOG_MODE).size(), 2u);
    EXPECT_EQ(Range(IDC_SPIN_LOG_CNT), std::make_pair(1, 4096));
    const std::vector<std::string> example{"remove 15 TIM0", "remove 15 TIM1", "remove 15 TIM2", "remove 15 TIM3",
                                           "add 15 TIM2 external"};
    EXPECT_EQ(TakeEvents(), Twice(example));
}

// Without a "DSPLOG" element the lists stay empty and nothing is announced;
// a store keeps the record's timer and mode, for which the form offers no
// choice.
TEST_F(DspLogViewTest, WithoutTraceElementTheListsStayEmpty)
{
    Settings().dspLogSettings.Clear();
    CDspLogView* view = AddTraceForm();
    Show();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Items(IDC_CB_LOG_TMR).empty());
    EXPECT_TRUE(Items(IDC_CB_LOG_MODE).empty());
    EXPECT_TRUE(Checked(IDC_CHK_LOG));
    view->StoreToConfigs();
    EXPECT_EQ(Trace().timer, 1);
    EXPECT_EQ(Trace().mode, 1);
    EXPECT_EQ(Trace().bufferCount, 20);
}

} // namespace
