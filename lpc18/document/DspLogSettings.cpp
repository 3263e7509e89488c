/*
 * Turns the dispatch-trace description into a tree of elements and answers questions from it. Read
 * builds the tree through CreateElement, which has to give the matching category its special
 * class, because FindDspLog accepts no other. The getters all start from FindDspLog and hand out
 * records, copies or numbers, so callers never hold the element through them and get default
 * results when it is absent.
 */
#include "lpc18/document/DspLogSettings.h"

#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/WemelAttributes.h"
#include "model/wemel/WemelFactory.h"
#include "util/Numbers.h"

using boost::property_tree::ptree;
using WEMEL::CVRTWemelElement;

namespace {

std::unique_ptr<CVRTWemelElement> CreateElement(const std::string& tag, const ptree& node)
{
    // Only the first six characters count: "DSPLOG2" matches too, while a shorter or missing name
    // goes on to the factory.
    if (tag == "Category" && WEMEL::ReadTextAttribute(node, "name", "").compare(0, 6, "DSPLOG") == 0)
        return std::make_unique<WEMEL::CWemelDspLog>();
    return WEMEL::CreateWemelElement(tag);
}

} // namespace

CDspLogSettings::CDspLogSettings() = default;
CDspLogSettings::~CDspLogSettings() = default;

void CDspLogSettings::Read(const ptree& node, CVRTWemelElement* parent)
{
    ReadDescriptionRoot(node, *this, parent, CreateElement);
}

WEMEL::CWemelDspLog* CDspLogSettings::FindDspLog() const
{
    return dynamic_cast<WEMEL::CWemelDspLog*>(FindChild("DSPLOG"));
}

DspLogRecord CDspLogSettings::GetDspLogDefaults(int timerCount) const
{
    DspLogRecord record;
    record.timerCount = timerCount;
    record.name = "DSPLOG";
    const WEMEL::CWemelDspLog* element = FindDspLog();
    if (!element)
        return record;
    for (const auto& child : element->children) {
        CVRTWemelElement& parameter = *child.second;
        // A parameter without children has no controls to take a default from; its value is plain
        // text, which GetParamValue reads.
        if (!parameter.AsParameter() || parameter.children.empty())
            continue;
        const std::string& name = child.first;
        if (name == "CFG_LPC18_DSPLOG_USE")
            TakeCheckBox(parameter.FindChild("IDC_CHK_LOG"), record.use);
        else if (name == "CFG_LPC18_DSPLOG_STA")
            TakeCheckBox(parameter.FindChild("IDC_CHK_LOG_STA"), record.startAtOsStart);
        else if (name == "CFG_LPC18_DSPLOG_TMR")
            TakeComboBox(parameter.FindChild("IDC_CB_LOG_TMR"), record.timer);
        else if (name == "CFG_LPC18_DSPLOG_MODE")
            TakeComboBox(parameter.FindChild("IDC_CB_LOG_MODE"), record.mode);
        else if (name == "CFG_LPC18_DSPLOG_CNT")
            TakeSpinBox(parameter.FindChild("IDC_ED_LOG_CNT"), record.bufferCount);
    }
    return record;
}

CPU::CVRTDeviceDriver CDspLogSettings::GetDspLogDriver() const
{
    CPU::CVRTDeviceDriver driver;
    if (const WEMEL::CWemelDspLog* element = FindDspLog())
        driver.Copy(element->driver);
    return driver;
}

std::vector<Kernel::Tersa::CVRTNonKnlIsr> CDspLogSettings::GetDspLogIsrs() const
{
    const WEMEL::CWemelDspLog* element = FindDspLog();
    // Both branches yield a separate vector, so the caller can add or remove entries without
    // changing the description.
    return element ? element->nonKnlIsrs : std::vector<Kernel::Tersa::CVRTNonKnlIsr>();
}

int CDspLogSettings::GetParamValue(const std::string& name) const
{
    const WEMEL::CWemelDspLog* element = FindDspLog();
    const CVRTWemelElement* parameter = element ? element->FindChild(name) : nullptr;
    // Children mean that controls describe the value instead of text. A result of 0 can therefore
    // mean absent, not a plain number, or a written 0.
    if (!parameter || !parameter->children.empty())
        return 0;
    return static_cast<int>(ParseElementData(*parameter));
}
