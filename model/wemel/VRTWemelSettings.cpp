/*
 * Loads a description file and hands its root element to Read, which subclasses override to build
 * their tree.
 */
#include "model/wemel/VRTWemelSettings.h"

#include "util/XmlReader.h"

namespace WEMEL {

void CVRTWemelSettings::Read(const boost::property_tree::ptree&, CVRTWemelElement* parent)
{
    this->parent = parent;
}

bool CVRTWemelSettings::Load(const std::string& path)
{
    try {
        CKVXXmlReader reader(path.c_str());
        std::string error;
        if (!reader.Read(&error))
            return false;
        Clear();
        name = reader.tree.get<std::string>("Settings.Identity.<xmlattr>.fileversion", "");
        // front needs a tree that is not empty. With the base Read, parent ends up pointing at
        // this object itself, not null.
        if (!reader.tree.empty())
            Read(reader.tree.front().second, this);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace WEMEL
