/*
 * Sorts the children of an Ethernet category by tag into one driver, five lists of kernel objects
 * and, for other tags, the element tree. The objects in the lists are not tree children, so
 * FindChild does not see them. Read adds to the lists without emptying them, so call Clear before
 * reading the same object again.
 */
#include "model/wemel/VRTWemelEther.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelEther::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        const std::string& tag = child.first;
        // There is one driver member, so a second Driver node is read into the same object.
        if (tag == "Driver")
            driver.Read(child.second);
        else if (tag == "Isr")
            Kernel::ReadKernelObject(isrs, child.second);
        else if (tag == "Task")
            Kernel::ReadKernelObject(tasks, child.second);
        else if (tag == "EventFlag")
            Kernel::ReadKernelObject(eventFlags, child.second);
        else if (tag == "Mailbox")
            Kernel::ReadKernelObject(mailboxes, child.second);
        else if (tag == "Semaphore")
            Kernel::ReadKernelObject(semaphores, child.second);
        else
            ReadFactoryChild(tag, child.second);
    }
}

void CVRTWemelEther::Clear()
{
    isrs.clear();
    tasks.clear();
    eventFlags.clear();
    mailboxes.clear();
    semaphores.clear();
    driver.Clear();
    CVRTWemelCategory::Clear();
}

} // namespace WEMEL
