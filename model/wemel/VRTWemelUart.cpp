/*
 * Reads two kinds of UART node: a channel sorts its children into semaphores, interrupt routines
 * and factory-made elements, while the common node takes only its driver. A channel's Read does
 * not empty its lists, so a second Read without Clear appends to them.
 */
#include "model/wemel/VRTWemelUart.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelUart::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        if (child.first == "Semaphore")
            Kernel::ReadKernelObject(semaphores, child.second);
        else if (child.first == "Isr")
            Kernel::ReadKernelObject(isrs, child.second);
        else
            ReadFactoryChild(child.first, child.second);
    }
}

// This override replaces the category's Clear, so the base must be called explicitly or its own
// state would stay.
void CVRTWemelUart::Clear()
{
    isrs.clear();
    semaphores.clear();
    CVRTWemelCategory::Clear();
}

void CVRTWemelUartCommon::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        if (child.first == "Driver")
            driver.Read(child.second);
    }
}

void CVRTWemelUartCommon::Clear()
{
    driver.Clear();
    CVRTWemelCategory::Clear();
}

} // namespace WEMEL
