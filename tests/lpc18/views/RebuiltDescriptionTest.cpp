// The core, UART and Ethernet forms of an earlier road shown again after a
// road whose description lacks their descriptors, or their whole element:
// every control reads as on a form created on the current road.
#include "lpc18/document/UartRecord.h"
#include "lpc18/views/Cm3CoreView.h"
#include "lpc18/views/EtherView.h"
#include "lpc18/views/UartView.h"
#include "model/wemel/VRTWemelElement.h"
#include "platform/headless/ControlDump.h"
#include "tests/lpc18/views/PeripheralFormTest.h"

namespace {

// Every parameter below element loses its control descriptors.
void DropDescriptors(WEMEL::CVRTWemelElement& element)
{
    for (auto& entry : element.children) {
        if (entry.second->AsParameter())
            entry.second->children.clear();
        else
            DropDescriptors(*entry.second);
    }
}

// The part of the description that holds element.
WEMEL::CVRTWemelElement& OwnerOf(CLpc18Settings& settings, const std::string& element)
{
    if (element == "Ethernet0")
        return settings.etherSettings;
    return settings;
}

class RebuiltDescriptionTest : public PeripheralFormTest {
protected:
    UartRecord& Uart(std::size_t index) { return Configs().uarts.at(index); }
};

TEST_F(RebuiltDescriptionTest, FormOfAnEarlierRoadShowsWhatTheCurrentDescriptionLacksAsANewForm)
{
    const struct {
        CRuntimeClass* viewClass;
        const char* element;
    } forms[] = {
        {RUNTIME_CLASS(CCm3CoreView), "Core"},
        {RUNTIME_CLASS(CUartView), "UART0"},
        {RUNTIME_CLASS(CEtherView), "Ethernet0"},
    };
    for (const auto& form : forms) {
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(std::string(form.element) + (whole ? " missing" : " without descriptors"));
            m_app.GetFormManager().DestroyAllForms();
            m_document->Reset();
            m_app.LoadCurrentDescription();
            AddForm<GUI::CVRTpFormView>(form.viewClass, 0);

            m_document->Reset();
            m_app.LoadCurrentDescription();
            WEMEL::CVRTWemelElement& owner = OwnerOf(Settings(), form.element);
            ASSERT_NE(owner.FindChild(form.element), nullptr);
            if (whole)
                owner.children.erase(form.element);
            else
                DropDescriptors(*owner.FindChild(form.element));
            Show();
            const std::string earlier = OrvDumpControls(m_view->GetSafeHwnd());

            AddForm<GUI::CVRTpFormView>(form.viewClass, 0);
            EXPECT_EQ(earlier, OrvDumpControls(m_view->GetSafeHwnd()));
        }
    }
}

// The controls made anew are the form's own: the device id refuses what its
// set lacks, the check boxes reach their handlers, and a store reads them.
TEST_F(RebuiltDescriptionTest, ControlsMadeAnewWorkAsTheFormsOwn)
{
    CUartView* view = AddForm<CUartView>(RUNTIME_CLASS(CUartView), 0);
    m_document->Reset();
    m_app.LoadCurrentDescription();
    Uart(0).use = true;
    Uart(0).deviceId = "";
    Show();
    TakeEvents();
    Type(IDC_ED_DEVID, "UART_0 #-x");
    EXPECT_EQ(Text(IDC_ED_DEVID), "UART_0-x");
    Click(IDC_CHK_FIFO);
    EXPECT_FALSE(Enabled(IDC_CMB_RTRG));
    Click(IDC_CHK_USE);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"remove 1 tx external", "remove 1 rx external", "remove 14 UART0 external"}));
    view->StoreToConfigs();
    EXPECT_EQ(Uart(0).deviceId, "UART_0-x");
    EXPECT_FALSE(Uart(0).fifo);
    EXPECT_FALSE(Uart(0).use);
}

} // namespace
