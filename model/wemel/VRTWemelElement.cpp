#include "model/wemel/VRTWemelElement.h"

#include "model/wemel/WemelFactory.h"
#include "util/Cp932.h"
#include "util/Numbers.h"

namespace WEMEL {

CVRTWemelElement::~CVRTWemelElement() = default;

void CVRTWemelElement::Clear()
{
    // Runs before the map frees the children, so their overrides can still empty their own
    // members.
    for (auto& child : children)
        child.second->Clear();
    children.clear();
}

bool CVRTWemelElement::AddChild(const std::string& name, std::unique_ptr<CVRTWemelElement> element)
{
    if (!element)
        return false;
    return children.emplace(name, std::move(element)).second;
}

CVRTWemelElement* CVRTWemelElement::FindChild(const std::string& name) const
{
    const auto found = children.find(name);
    return found == children.end() ? nullptr : found->second.get();
}

int CVRTWemelElement::GetDataAsInteger() const
{
    // The cast to int turns the upper half of the unsigned range negative: 4294967295 comes back
    // as -1.
    return static_cast<int>(ParseUnsignedNumberText(data));
}

std::string CVRTWemelElement::GetDataAsText() const
{
    return Utf8ToCp932(data);
}

void CVRTWemelElement::ReadFactoryChild(const std::string& tag,
                                        const boost::property_tree::ptree& node)
{
    if (std::unique_ptr<CVRTWemelElement> element = CreateWemelElement(tag))
        ReadAndAddChild(std::move(element), node);
}

void CVRTWemelElement::ReadAndAddChild(std::unique_ptr<CVRTWemelElement> element,
                                       const boost::property_tree::ptree& node)
{
    // Read must come first, because the element learns its name there.
    element->Read(node, this);
    // A copy, since GetName returns a reference into the element, which AddChild frees when the
    // name is taken.
    const std::string name = element->GetName();
    AddChild(name, std::move(element));
}

CVRTWemelElement* FindDescriptor(const CVRTWemelElement* element, const std::string& parameterName,
                                 const std::string& controlName)
{
    if (element == nullptr)
        return nullptr;
    try {
        const CVRTWemelElement* parameter = element->FindChild(parameterName);
        return parameter == nullptr ? nullptr : parameter->FindChild(controlName);
    } catch (...) {
        return nullptr;
    }
}

} // namespace WEMEL

long ParseElementData(const WEMEL::CVRTWemelElement& element)
{
    return ParseNumberText(element.data);
}
