// The Ethernet form on the example description: what it shows and stores,
// when its controls can be edited, the channel's kernel objects and the
// network buffer count the host receives.
#include "lpc18/views/EtherView.h"

#include "framework/PluginApi.h"
#include "lpc18/document/EtherRecord.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelEther.h"
#include "tests/lpc18/views/PeripheralFormTest.h"

#include <climits>

namespace {

const std::vector<std::string> kEther0Added{"add 14 ETHER0 external", "add 0 rx external", "add 0 phy external",
                                            "add 2 event external", "add 4 rx external"};
const std::vector<std::string> kEther0Removed{"remove 14 ETHER0 external", "remove 0 rx external",
                                              "remove 0 phy external", "remove 2 event external",
                                              "remove 4 rx external"};

const int kChannelControls[] = {IDC_ED_INTLVL,      IDC_SPIN_INTLVL, IDC_ED_PHYID,    IDC_SPIN_PHYID,
                                IDC_CB_MII,         IDC_CB_PHY_MODE, IDC_CB_FILTER_MODE, IDC_CB_CHECKSUM,
                                IDC_ED_TX_BUFFER,   IDC_SPIN_TX_BUFFER, IDC_ED_RX_BUFFER, IDC_SPIN_RX_BUFFER};

class EtherViewTest : public PeripheralFormTest {
protected:
    EtherRecord& Ether() { return Configs().ethers.at(0); }
    WEMEL::CVRTWemelElement* Descriptor(const char* parameter, const char* control)
    {
        return WEMEL::FindDescriptor(Settings().etherSettings.FindChild("Ethernet0"), parameter, control);
    }
    // The values of the network buffer count requests since the last call.
    std::vector<std::intptr_t> TakeBufferCounts()
    {
        std::vector<std::intptr_t> counts;
        for (const HostParamRequest& request : m_frame.ParamRequests()) {
            if (request.name == "CFG_PYLO_NETBUF_CNT_ADD" && request.pluginKind == PluginNetStack &&
                request.mode == 1)
                counts.push_back(request.setValue);
        }
        m_frame.ClearRecords();
        return counts;
    }
    void ExpectChannelControlsEnabled(bool enabled)
    {
        for (const int id : kChannelControls)
            EXPECT_EQ(Enabled(id), enabled) << "control " << id;
        EXPECT_TRUE(Enabled(IDC_ED_INTNO));
    }
};

TEST_F(EtherViewTest, LoadShowsTheRecordAndAnnouncesTheChannelObjects)
{
    CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    for (const bool use : {true, false}) {
        SCOPED_TRACE(use ? "used" : "unused");
        EtherRecord& ether = Ether();
        ether.use = use;
        ether.intLevel = 96;
        ether.phyId = 3;
        ether.mii = 0;
        ether.phyMode = 1;     // the description's default item has value 0
        ether.filterMode = 2;
        ether.checksum = 1;
        ether.txBuffers = 8;
        ether.rxBuffers = 16;
        Show();

        EXPECT_EQ(TakeEvents(), use ? kEther0Added : kEther0Removed);
        EXPECT_FALSE(Visible(IDC_CHK_USE));
        EXPECT_EQ(Checked(IDC_CHK_USE), use);
        EXPECT_EQ(Text(IDC_ED_INTNO), "21");
        EXPECT_EQ(Text(IDC_ED_INTLVL), "96");
        EXPECT_EQ(Range(IDC_SPIN_INTLVL), std::make_pair(32, 224));
        EXPECT_EQ(Text(IDC_ED_PHYID), "3");
        EXPECT_EQ(Range(IDC_SPIN_PHYID), std::make_pair(0, 31));
        EXPECT_EQ(Items(IDC_CB_MII), (std::vector<std::string>{"MII", "RMII"}));
        EXPECT_EQ(Selection(IDC_CB_MII), 0);
        EXPECT_EQ(Selection(IDC_CB_PHY_MODE), 1);
        EXPECT_EQ(Selection(IDC_CB_FILTER_MODE), 2);
        EXPECT_EQ(Selection(IDC_CB_CHECKSUM), 1);
        EXPECT_EQ(Text(IDC_ED_TX_BUFFER), "8");
        EXPECT_EQ(Text(IDC_ED_RX_BUFFER), "16");
        EXPECT_EQ(Range(IDC_SPIN_RX_BUFFER), std::make_pair(1, 32));
        ExpectChannelControlsEnabled(use);

        // Storing without a change keeps every value and reports the
        // receive buffers of the used channels only.
        view->StoreToConfigs();
        EXPECT_EQ(Ether().phyMode, 1);
        EXPECT_EQ(Ether().filterMode, 2);
        EXPECT_EQ(Ether().checksum, 1);
        EXPECT_EQ(Ether().rxBuffers, 16);
        EXPECT_EQ(Ether().use, use);
        EXPECT_EQ(TakeBufferCounts(), std::vector<std::intptr_t>{use ? 16 : 0});
        EXPECT_TRUE(TakeEvents().empty());
    }
}

// A record value that no item carries leaves the description's default
// item selected; storing then writes that item's value.
TEST_F(EtherViewTest, ValuesMatchingNoItemKeepTheDescriptionDefault)
{
    Ether().use = true;
    Ether().mii = 7;
    Ether().phyMode = 9;
    Ether().filterMode = -1;
    Ether().checksum = 5;
    CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    EXPECT_EQ(Selection(IDC_CB_MII), 1);
    EXPECT_EQ(Selection(IDC_CB_PHY_MODE), 0);
    EXPECT_EQ(Selection(IDC_CB_FILTER_MODE), 1);
    EXPECT_EQ(Selection(IDC_CB_CHECKSUM), 0);
    view->StoreToConfigs();
    EXPECT_EQ(Ether().mii, 1);
    EXPECT_EQ(Ether().phyMode, 0);
    EXPECT_EQ(Ether().filterMode, 1);
    EXPECT_EQ(Ether().checksum, 0);

    Pick(IDC_CB_PHY_MODE, 4);
    view->StoreToConfigs();
    EXPECT_EQ(Ether().phyMode, 4);
}

// A combo box that offers no choice (its descriptor missing, or listing no
// item) stores nothing: its field keeps a value other than the placeholder's.
TEST_F(EtherViewTest, ComboOfferingNoChoiceKeepsItsField)
{
    const struct {
        const char* parameter;
        const char* control;
        int EtherRecord::*field;
        int value;
    } combos[] = {
        {"CFG_MII", "IDC_CB_MII", &EtherRecord::mii, 1},
        {"CFG_PHYMODE", "IDC_CB_PHY_MODE", &EtherRecord::phyMode, 3},
        {"CFG_FILTERMODE", "IDC_CB_FILTER_MODE", &EtherRecord::filterMode, 2},
        {"CFG_CHECKSUM", "IDC_CB_CHECKSUM", &EtherRecord::checksum, 1},
    };
    for (const bool missing : {true, false}) {
        for (const auto& c : combos) {
            SCOPED_TRACE(std::string(c.control) + (missing ? " missing" : " listing no item"));
            m_app.GetFormManager().DestroyAllForms();
            m_document->Reset();
            m_app.LoadCurrentDescription();
            if (missing) {
                Settings().etherSettings.FindChild("Ethernet0")->FindChild(c.parameter)->children.erase(c.control);
            } else {
                WEMEL::CVRTWemelComboBox* list = Descriptor(c.parameter, c.control)->AsComboBox();
                list->items = {{"", "0"}};
                list->placeholder = true;
            }
            Ether().use = true;
            Ether().*c.field = c.value;
            CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
            view->StoreToConfigs();
            EXPECT_EQ(Ether().*c.field, c.value);
        }
    }
}

// The item of the stored value is shown, also when an item listed before it
// begins with its text.
TEST_F(EtherViewTest, ComboShowsTheItemOfItsValueBeforeALongerText)
{
    Descriptor("CFG_PHYMODE", "IDC_CB_PHY_MODE")->AsComboBox()->items = {{"10 half", "4"}, {"10", "3"}};
    Ether().use = true;
    Ether().phyMode = 3;
    CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    EXPECT_EQ(Selection(IDC_CB_PHY_MODE), 1);
    view->StoreToConfigs();
    EXPECT_EQ(Ether().phyMode, 3);
}

TEST_F(EtherViewTest, StoreReadsTheEditsAsSignedNumbers)
{
    const struct {
        const char* text;
        int stored;
    } cases[] = {
        {"12ab", 12}, {"", 0}, {" 7 ", 7}, {"x1", 0}, {"-2", -2}, {"99999999999", INT_MAX},
    };
    Ether().use = true;
    CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const int id : {IDC_ED_INTLVL, IDC_ED_PHYID, IDC_ED_TX_BUFFER, IDC_ED_RX_BUFFER})
            Paste(id, c.text);
        view->StoreToConfigs();
        EXPECT_EQ(Ether().intLevel, c.stored);
        EXPECT_EQ(Ether().phyId, c.stored);
        EXPECT_EQ(Ether().txBuffers, c.stored);
        EXPECT_EQ(Ether().rxBuffers, c.stored);
        EXPECT_EQ(TakeBufferCounts(), std::vector<std::intptr_t>{c.stored});
    }
}

// A description that fixes the channel's use shows the channel read-only; a
// disabled descriptor disables its own controls only.
TEST_F(EtherViewTest, DisabledDescriptorsDisableTheirControls)
{
    Ether().use = true;
    Descriptor("CFG_ETHER_USE", "IDC_CHK_USE")->AsCheckBox()->enable = false;
    AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    EXPECT_FALSE(Enabled(IDC_CHK_USE));
    ExpectChannelControlsEnabled(false);

    Descriptor("CFG_ETHER_USE", "IDC_CHK_USE")->AsCheckBox()->enable = true;
    Descriptor("CFG_PHYMODE", "IDC_CB_PHY_MODE")->AsComboBox()->enable = false;
    Show();
    EXPECT_TRUE(Enabled(IDC_CHK_USE));
    for (const int id : kChannelControls)
        EXPECT_EQ(Enabled(id), id != IDC_CB_PHY_MODE) << "control " << id;
}

// A control without a descriptor is disabled while the channel is unused
// and editable again once it is used.
TEST_F(EtherViewTest, ControlWithoutDescriptorFollowsTheUseFlag)
{
    Settings().etherSettings.FindChild("Ethernet0")->children.erase("CFG_PHYID");
    AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    EXPECT_FALSE(Enabled(IDC_ED_PHYID));
    Ether().use = true;
    Show();
    ExpectChannelControlsEnabled(true);
}

// The network stack switches every channel on (filter mode 2): the next show
// reflects it and a store keeps it.
TEST_F(EtherViewTest, NetworkStackSwitchingEthernetOnIsShownAndKept)
{
    ASSERT_FALSE(Ether().use);
    CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    ASSERT_EQ(m_document->GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 1, 1, nullptr), 1);
    EXPECT_EQ(TakeEvents(), kEther0Added);
    Show();
    EXPECT_EQ(TakeEvents(), kEther0Added);
    EXPECT_TRUE(Checked(IDC_CHK_USE));
    EXPECT_EQ(Selection(IDC_CB_FILTER_MODE), 2);
    ExpectChannelControlsEnabled(true);
    view->StoreToConfigs();
    EXPECT_EQ(Ether().filterMode, 2);
    EXPECT_TRUE(Ether().use);
    EXPECT_EQ(TakeBufferCounts(), std::vector<std::intptr_t>{4});
}

// A project file with fewer Ethernet elements than the chip has channels:
// the channel without record is shown as unused with the description's
// defaults, its objects are withdrawn, and a store makes up no record.
TEST_F(EtherViewTest, ChannelWithoutRecordIsShownUnusedAndStoresNothing)
{
    Descriptor("CFG_ETHER_USE", "IDC_CHK_USE")->AsCheckBox()->check = true;
    Configs().ethers.clear();
    CEtherView* view = AddForm<CEtherView>(RUNTIME_CLASS(CEtherView), 0);
    Show();
    EXPECT_EQ(TakeEvents(), kEther0Removed);
    EXPECT_FALSE(Checked(IDC_CHK_USE));
    ExpectChannelControlsEnabled(false);
    EXPECT_EQ(Text(IDC_ED_INTLVL), "160");
    EXPECT_EQ(Selection(IDC_CB_MII), 1);
    view->StoreToConfigs();
    EXPECT_TRUE(Configs().ethers.empty());
    EXPECT_EQ(TakeBufferCounts(), std::vector<std::intptr_t>{0});
}

} // namespace
