// The texts of the host's part of a project, written as the UTF-8 that the
// saved file declares.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// Converts every element name, text, attribute name and value of tree to
// UTF-8. A declared encoding (DeclaredXmlEncoding) that iconv knows and that
// holds ASCII as ASCII is read as such, a name of Shift_JIS as code page 932
// (as the plug-in reads such files). For any other declaration, or none,
// each text that is not well-formed UTF-8 is read as code page 932, as the
// plug-in reads such texts, and the others stay as they are. A byte that
// does not convert becomes "?".
void ConvertTextsToUtf8(boost::property_tree::ptree& tree, const std::string& declaredEncoding);
