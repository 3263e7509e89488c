// Loads one XML file into a property tree.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <string>

// The property-tree parser recurses once per element level (and so does the
// conversion into the tree): a document nested deeper than this is refused
// before it is parsed, so that no input can overflow the stack.
constexpr int kXmlReaderMaxNesting = 256;

// The offset of the "<" of the first start tag in text that opens a level
// beyond limit, following the parser's own reading of the text; npos when
// there is none. Every reading of project and description files through the
// property-tree parser checks its text with it first.
std::string::size_type FindExcessXmlNesting(const std::string& text, int limit = kXmlReaderMaxNesting);

// The encoding that the XML declaration at the start of text (after a
// UTF-8 byte order mark, if any) names, as written; empty when the text
// begins with no declaration or the declaration names none.
std::string DeclaredXmlEncoding(const std::string& text);

class CKVXXmlReader {
public:
    explicit CKVXXmlReader(const char* fileName);
    virtual ~CKVXXmlReader() = default;

    // Parses the file (comments dropped, element text trimmed) and keeps the
    // encoding its declaration names, which the tree does not hold. On a
    // parse error, fills *error, shows the text in an error message box and
    // answers false.
    bool Read(std::string* error);

    boost::property_tree::ptree tree;
    std::string fileName;
    std::string encoding;  // DeclaredXmlEncoding of the file read
};
