#include "host/HostPartText.h"

#include "platform/win32/Text.h"
#include "util/Cp932.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

using boost::property_tree::ptree;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The iconv name to read a declared encoding with; "" for UTF-8, which is
// read text by text.
std::string ConverterName(const std::string& declared)
{
    const std::string name = Lower(declared);
    if (name.empty() || name == "utf-8" || name == "utf8")
        return std::string();
    static const char* const kCp932Names[] = {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji",
                                              "csshiftjis", "windows-31j", "cswindows31j", "cp932", "ms932"};
    for (const char* cp932 : kCp932Names) {
        if (name == cp932)
            return "CP932";
    }
    return declared;
}

// Whether the markup of a file that the parser read byte by byte reads the
// same through converter: not so for UTF-16 and the like.
bool HoldsMarkupAsAscii(const OrvIconv& converter)
{
    static const std::string kMarkup = "<?xml version=\"1.0\" encoding='x'?></a>";
    std::string converted;
    return converter.IsValid() && converter.Convert(kMarkup, &converted) && converted == kMarkup;
}

ptree Converted(const ptree& node, const std::function<std::string(const std::string&)>& convert)
{
    ptree result(convert(node.data()));
    for (const auto& child : node)
        result.push_back(ptree::value_type(convert(child.first), Converted(child.second, convert)));
    return result;
}

} // namespace

std::string DeclaredXmlEncoding(const std::string& text)
{
    static const std::string kStart = "<?xml";
    if (text.compare(0, kStart.size(), kStart) != 0 || text.size() == kStart.size() ||
        !IsXmlSpace(text[kStart.size()]))
        return std::string();
    const std::string declaration = text.substr(0, text.find("?>"));
    std::string::size_type at = declaration.find("encoding");
    if (at == std::string::npos || !IsXmlSpace(declaration[at - 1]))
        return std::string();
    at += 8;
    while (at < declaration.size() && IsXmlSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || declaration[at] != '=')
        return std::string();
    ++at;
    while (at < declaration.size() && IsXmlSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return std::string();
    const std::string::size_type end = declaration.find(declaration[at], at + 1);
    return end == std::string::npos ? std::string() : declaration.substr(at + 1, end - at - 1);
}

void ConvertTextsToUtf8(ptree& tree, const std::string& declaredEncoding)
{
    const std::string name = ConverterName(declaredEncoding);
    if (!name.empty()) {
        const OrvIconv declared("UTF-8", name.c_str());
        if (HoldsMarkupAsAscii(declared)) {
            tree = Converted(tree, [&](const std::string& text) {
                std::string utf8;
                declared.Convert(text, &utf8);
                return utf8;
            });
            return;
        }
    }
    tree = Converted(tree, [](const std::string& text) { return IsWellFormedUtf8(text) ? text : Cp932ToUtf8(text); });
}
