// Description markup elements: the input is parsed as XML and every child
// of its root is made by the factory and read, as a container reads them.
#include "model/wemel/WemelFactory.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    boost::property_tree::ptree tree;
    try {
        boost::property_tree::read_xml(stream, tree);
    } catch (const std::exception&) {
        return 0;
    }
    std::unique_ptr<WEMEL::CVRTWemelElement> root = WEMEL::CreateWemelElement("Category");
    if (root)
        for (const auto& top : tree)
            root->Read(top.second, nullptr);
    return 0;
}
