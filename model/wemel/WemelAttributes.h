// The attribute value rules shared by every description reader.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace WEMEL {

// The value of attribute name of node as written, or null when absent.
const boost::property_tree::ptree* FindAttribute(const boost::property_tree::ptree& node,
                                                 const char* name);

// Text attribute: the value as written; fallback only when absent (a present
// but empty attribute gives the empty text).
std::string ReadTextAttribute(const boost::property_tree::ptree& node, const char* name,
                              const char* fallback);

// Flag attribute: true only for the text "true" exactly; fallback is the
// text taken when the attribute is absent.
bool ReadFlagAttribute(const boost::property_tree::ptree& node, const char* name,
                       const char* fallback);

// Integer attribute: a signed 32-bit decimal number with optional blanks
// around it and one sign; any other text counts as absent.
int ReadIntegerAttribute(const boost::property_tree::ptree& node, const char* name, int fallback);

// Numeric text attribute ("0x" hexadecimal or decimal) into unsigned 32 bits;
// fallback is the text taken when the attribute is absent.
std::uint32_t ReadUnsignedNumericAttribute(const boost::property_tree::ptree& node,
                                           const char* name, const char* fallback);

// Appends the text of every child of node tagged exactly "file", in document
// order (empty texts too). The list is not emptied first.
void ReadFileList(std::vector<std::string>& list, const boost::property_tree::ptree& node);

} // namespace WEMEL
