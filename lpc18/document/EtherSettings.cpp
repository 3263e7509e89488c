/*
 * Reads the Ethernet description into a tree and derives each channel's defaults, driver and
 * kernel objects from it. CreateElement gives Ethernet categories the class that FindEther later
 * casts to, and ChannelName supplies both the lookup key and the default record name, so the two
 * stay in step. Every getter looks its channel up anew and keeps no state between calls.
 */
#include "lpc18/document/EtherSettings.h"

#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/WemelAttributes.h"
#include "model/wemel/WemelFactory.h"

#include <cstdio>

using boost::property_tree::ptree;
using WEMEL::CVRTWemelElement;

namespace {

std::string ChannelName(int channel)
{
    // The longest result takes 20 bytes: 8 letters, 11 characters for the lowest int and the
    // terminator.
    char name[32];
    std::snprintf(name, sizeof name, "Ethernet%d", channel);
    return name;
}

std::unique_ptr<CVRTWemelElement> CreateElement(const std::string& tag, const ptree& node)
{
    // A prefix test, because the channel number follows: "Ethernet0" and "Ethernet12" both match,
    // a name of fewer than eight characters does not.
    if (tag == "Category" && WEMEL::ReadTextAttribute(node, "name", "").compare(0, 8, "Ethernet") == 0)
        return std::make_unique<WEMEL::CVRTWemelEther>();
    return WEMEL::CreateWemelElement(tag);
}

} // namespace

CEtherSettings::CEtherSettings() = default;
CEtherSettings::~CEtherSettings() = default;

void CEtherSettings::Read(const ptree& node, CVRTWemelElement* parent)
{
    ReadDescriptionRoot(node, *this, parent, CreateElement);
}

WEMEL::CVRTWemelEther* CEtherSettings::FindEther(int channel) const
{
    return dynamic_cast<WEMEL::CVRTWemelEther*>(FindChild(ChannelName(channel)));
}

EtherRecord CEtherSettings::GetEtherDefaults(int channel) const
{
    EtherRecord record;
    // Set before the early return, so that a channel without an element still gets its name, for
    // example "Ethernet1" for channel 1, next to the record's own defaults such as interrupt level
    // 224.
    record.name = ChannelName(channel);
    const WEMEL::CVRTWemelEther* element = FindEther(channel);
    if (!element)
        return record;
    // Finds a control below its parameter in this channel's element. It captures the pointer, so
    // it is set up only after the null check.
    auto d = [element](const char* parameter, const char* control) {
        return WEMEL::FindDescriptor(element, parameter, control);
    };
    TakeCheckBox(d("CFG_ETHER_USE", "IDC_CHK_USE"), record.use);
    TakeSpinBox(d("CFG_INTLVL", "IDC_ED_INTLVL"), record.intLevel);
    TakeSpinBox(d("CFG_PHYID", "IDC_ED_PHYID"), record.phyId);
    TakeComboBox(d("CFG_MII", "IDC_CB_MII"), record.mii);
    TakeComboBox(d("CFG_PHYMODE", "IDC_CB_PHY_MODE"), record.phyMode);
    TakeComboBox(d("CFG_FILTERMODE", "IDC_CB_FILTER_MODE"), record.filterMode);
    TakeComboBox(d("CFG_CHECKSUM", "IDC_CB_CHECKSUM"), record.checksum);
    TakeSpinBox(d("CFG_TXBUFFER", "IDC_ED_TX_BUFFER"), record.txBuffers);
    TakeSpinBox(d("CFG_RXBUFFER", "IDC_ED_RX_BUFFER"), record.rxBuffers);
    return record;
}

CPU::CVRTDeviceDriver CEtherSettings::GetEtherDriver(int channel) const
{
    CPU::CVRTDeviceDriver driver;
    if (const WEMEL::CVRTWemelEther* element = FindEther(channel))
        driver.Copy(element->driver);
    return driver;
}

std::vector<Kernel::Tersa::CVRTIsr> CEtherSettings::GetEtherIsrs(int channel) const
{
    const WEMEL::CVRTWemelEther* element = FindEther(channel);
    // The result is a new vector either way, so changing it leaves the element's list alone; the
    // getters below work alike.
    return element ? element->isrs : std::vector<Kernel::Tersa::CVRTIsr>();
}

std::vector<Kernel::Tersa::CVRTTask> CEtherSettings::GetEtherTasks(int channel) const
{
    const WEMEL::CVRTWemelEther* element = FindEther(channel);
    return element ? element->tasks : std::vector<Kernel::Tersa::CVRTTask>();
}

std::vector<Kernel::Tersa::CVRTEventFlag> CEtherSettings::GetEtherEventFlags(int channel) const
{
    const WEMEL::CVRTWemelEther* element = FindEther(channel);
    return element ? element->eventFlags : std::vector<Kernel::Tersa::CVRTEventFlag>();
}

std::vector<Kernel::Tersa::CVRTMailbox> CEtherSettings::GetEtherMailboxes(int channel) const
{
    const WEMEL::CVRTWemelEther* element = FindEther(channel);
    return element ? element->mailboxes : std::vector<Kernel::Tersa::CVRTMailbox>();
}
