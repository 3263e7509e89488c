// The description markup element tree: the abstract element and its lookups.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace WEMEL {

class CVRTWemelSettings;
class CVRTWemelCategory;
class CVRTWemelParameter;
class CVRTWemelSpinBox;
class CVRTWemelTextBox;
class CVRTWemelRadioButton;
class CVRTWemelCheckBox;
class CVRTWemelComboBox;
class CVRTWemelRange;
class CVRTWemelOther;

// Abstract base of every element of a description tree. An element owns its
// children; each child is keyed by its own name, unique within one element.
class CVRTWemelElement {
public:
    using ChildMap = std::unordered_map<std::string, std::unique_ptr<CVRTWemelElement>>;

    CVRTWemelElement() = default;
    CVRTWemelElement(const CVRTWemelElement&) = delete;
    CVRTWemelElement& operator=(const CVRTWemelElement&) = delete;
    virtual ~CVRTWemelElement();

    // Each query answers the element as the class it names, or null.
    virtual CVRTWemelSettings* AsSettings() { return nullptr; }
    virtual CVRTWemelCategory* AsCategory() { return nullptr; }
    virtual CVRTWemelParameter* AsParameter() { return nullptr; }
    virtual CVRTWemelSpinBox* AsSpinBox() { return nullptr; }
    virtual CVRTWemelTextBox* AsTextBox() { return nullptr; }
    virtual CVRTWemelRadioButton* AsRadioButton() { return nullptr; }
    virtual CVRTWemelCheckBox* AsCheckBox() { return nullptr; }
    virtual CVRTWemelComboBox* AsComboBox() { return nullptr; }
    virtual CVRTWemelRange* AsRange() { return nullptr; }
    virtual CVRTWemelOther* AsOther() { return nullptr; }

    // Clears and frees every child. Name and data stay.
    virtual void Clear();
    // Reads the element from its node of the parsed description. Never
    // throws for anything in the markup.
    virtual void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) = 0;
    virtual const std::string& GetName() const = 0;
    // Takes element over as the child called name. When the name is taken,
    // the element already there stays, element is freed and the answer is
    // false: the first element of a name wins.
    virtual bool AddChild(const std::string& name, std::unique_ptr<CVRTWemelElement> element);

    // The child of exactly that name (case-sensitive), or null.
    CVRTWemelElement* FindChild(const std::string& name) const;
    // data read as numeric text into an unsigned 32-bit value.
    int GetDataAsInteger() const;
    // data as the project values hold a text: the description's UTF-8
    // converted to code page 932.
    std::string GetDataAsText() const;

    CVRTWemelElement* parent = nullptr; // not owning
    ChildMap children;
    std::string data;

protected:
    // The factory part of the container read loop: makes the element that
    // tag names (skipping tags the factory does not make), reads it from node
    // with this element as parent and adds it under its own name.
    void ReadFactoryChild(const std::string& tag, const boost::property_tree::ptree& node);
    // Reads element from node with this element as parent and adds it.
    void ReadAndAddChild(std::unique_ptr<CVRTWemelElement> element,
                         const boost::property_tree::ptree& node);
};

// FindChild of parameterName on element, then FindChild of controlName on
// what was found; null when either is absent or element is null.
CVRTWemelElement* FindDescriptor(const CVRTWemelElement* element, const std::string& parameterName,
                                 const std::string& controlName);

} // namespace WEMEL

// The data text of an element by the numeric-text rule (util/Numbers.h).
long ParseElementData(const WEMEL::CVRTWemelElement& element);
