// Root of the element tree of one description file.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

class CVRTWemelSettings : public CVRTWemelElement {
public:
    CVRTWemelSettings* AsSettings() override { return this; }
    // Stores parent only; subclasses read their root structure.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // The file version text of the last Load.
    const std::string& GetName() const override { return name; }
    // Parses the file at path, then Clear (the subclass's own), the version
    // text from "Settings.Identity.<xmlattr>.fileversion" (empty when absent)
    // and Read of the root element. When the file cannot be read or parsed
    // the reader has shown its message, the tree stays as it was and the
    // answer is false. A document without elements loads as an empty tree.
    // An exception while reading (out of memory) ends the reading, keeps what
    // was read and answers false.
    virtual bool Load(const std::string& path);

    std::string name;
};

} // namespace WEMEL
