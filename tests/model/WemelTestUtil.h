// Builds property trees from XML text as the description reader does.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <sstream>
#include <string>

namespace modeltest {

// The whole document, parsed with the reader's options.
inline boost::property_tree::ptree ParseXml(const std::string& xml)
{
    namespace xp = boost::property_tree::xml_parser;
    boost::property_tree::ptree tree;
    std::istringstream stream(xml);
    xp::read_xml(stream, tree, xp::no_comments | xp::trim_whitespace);
    return tree;
}

// Holds a parsed document and hands out its root element.
struct Doc {
    explicit Doc(const std::string& xml) : tree(ParseXml(xml)) {}
    const boost::property_tree::ptree& Root() const { return tree.front().second; }
    boost::property_tree::ptree tree;
};

// Reads element (a description element) from the root of xml, no parent.
template <typename T>
void ReadElementFrom(T& element, const std::string& xml)
{
    const Doc doc(xml);
    element.Read(doc.Root(), nullptr);
}

} // namespace modeltest
