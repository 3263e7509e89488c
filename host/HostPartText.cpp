#include "host/HostPartText.h"

#include "platform/win32/Text.h"
#include "util/Cp932.h"

#include <functional>

#include <strings.h>

namespace {

using boost::property_tree::ptree;

// The iconv name to read a declared encoding with; "" for UTF-8, which is
// read text by text.
std::string ConverterName(const std::string& declared)
{
    if (IsCp932EncodingName(declared))
        return "CP932";
    const bool utf8 = declared.empty() || strcasecmp(declared.c_str(), "utf-8") == 0 ||
                      strcasecmp(declared.c_str(), "utf8") == 0;
    return utf8 ? std::string() : declared;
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
