#include "lpc18/document/EtherSettings.h"

CEtherSettings::CEtherSettings() = default;
CEtherSettings::~CEtherSettings() = default;

void CEtherSettings::Read(const boost::property_tree::ptree&, WEMEL::CVRTWemelElement* parent)
{
    this->parent = parent;
}

WEMEL::CVRTWemelEther* CEtherSettings::FindEther(int) const { return nullptr; }
EtherRecord CEtherSettings::GetEtherDefaults(int) const { return EtherRecord(); }
CPU::CVRTDeviceDriver CEtherSettings::GetEtherDriver(int) const { return {}; }
std::vector<Kernel::Tersa::CVRTIsr> CEtherSettings::GetEtherIsrs(int) const { return {}; }
std::vector<Kernel::Tersa::CVRTTask> CEtherSettings::GetEtherTasks(int) const { return {}; }
std::vector<Kernel::Tersa::CVRTEventFlag> CEtherSettings::GetEtherEventFlags(int) const { return {}; }
std::vector<Kernel::Tersa::CVRTMailbox> CEtherSettings::GetEtherMailboxes(int) const { return {}; }
