// Loading of the small TinyXML files of the framework (plug-in and chip
// description files) and their shared error text.
#pragma once

#include <string>

class TiXmlDocument;

// Element nesting deeper than this is refused before parsing: the parser
// recurses once per level and would run out of stack on a hostile file.
constexpr int kMaxXmlNesting = 256;

// Reads the file at path (a backslash path) and parses it into doc with the
// parser's own newline handling. On failure answers false and sets error to
// the text of XmlErrorText: the parser's error for a file that cannot be
// opened or parsed, or a refusal naming the position where the nesting limit
// was passed.
bool LoadXmlDocument(TiXmlDocument& doc, const std::string& path, std::string& error);

// "XMLException Error at file \"<path>\", line <line>, column <column>\n   Message: <message>"
std::string XmlErrorText(const std::string& path, int line, int column, const std::string& message);

// XmlErrorText from the document's error state (its row and column count from
// 1, and are 0 when the file could not be opened).
std::string XmlErrorText(const TiXmlDocument& doc, const std::string& path);
