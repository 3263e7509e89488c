#include "lpc18/document/DspLogSettings.h"

CDspLogSettings::CDspLogSettings() = default;
CDspLogSettings::~CDspLogSettings() = default;

void CDspLogSettings::Read(const boost::property_tree::ptree&, WEMEL::CVRTWemelElement* parent)
{
    this->parent = parent;
}

WEMEL::CWemelDspLog* CDspLogSettings::FindDspLog() const { return nullptr; }
DspLogRecord CDspLogSettings::GetDspLogDefaults(int) const { return DspLogRecord(); }
CPU::CVRTDeviceDriver CDspLogSettings::GetDspLogDriver() const { return {}; }
std::vector<Kernel::Tersa::CVRTNonKnlIsr> CDspLogSettings::GetDspLogIsrs() const { return {}; }
int CDspLogSettings::GetParamValue(const std::string&) const { return 0; }
