// Loads one XML file into a property tree.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <string>

class CKVXXmlReader {
public:
    explicit CKVXXmlReader(const char* fileName);
    virtual ~CKVXXmlReader() = default;

    // Parses the file (comments dropped, element text trimmed). On a parse
    // error, fills *error, shows the text in an error message box and
    // answers false.
    bool Read(std::string* error);

    boost::property_tree::ptree tree;
    std::string fileName;
};
