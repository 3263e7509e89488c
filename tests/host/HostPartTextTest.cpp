// The host's part of a project as the saved file declares it: UTF-8.
#include "host/HostPartText.h"
#include "util/XmlReader.h"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using boost::property_tree::ptree;

// The comment, an attribute value and an element name of a host part after
// the conversion, in UTF-8.
struct Texts {
    std::string comment;
    std::string folder;
    std::string tag;
};

Texts Converted(const std::string& declaration, const std::string& comment, const std::string& folder,
                const std::string& tag)
{
    const std::string file = declaration + "<OrvProject><Project folder=\"" + folder + "\"><Comment>" + comment +
                             "</Comment><" + tag + "/></Project></OrvProject>";
    std::istringstream in(file);
    ptree tree;
    boost::property_tree::read_xml(in, tree, boost::property_tree::xml_parser::trim_whitespace);
    ConvertTextsToUtf8(tree, DeclaredXmlEncoding(file));
    const ptree& project = tree.get_child("OrvProject.Project");
    Texts texts{project.get<std::string>("Comment"), project.get<std::string>("<xmlattr>.folder"), ""};
    for (const auto& child : project) {
        if (child.first != "<xmlattr>" && child.first != "Comment")
            texts.tag = child.first;
    }
    return texts;
}

const std::string kSampleCp932 = "\x83\x54\x83\x93\x83\x76\x83\x8B\x95\x5C\x8E\xA6"; // サンプル表示
const std::string kHalfWidthCp932 = "\xC3\xBD\xC4";                                     // ﾃｽﾄ, also UTF-8 "ý" and a byte

TEST(ConvertTextsToUtf8, ReadsTheDeclaredEncodingElseEachTextByWhatItHolds)
{
    const struct {
        const char* name;
        std::string declaration, comment, folder, tag;
        Texts expected;
    } cases[] = {
        // A name of Shift_JIS reads as code page 932: backslash and tilde
        // stay, 81 60 is the full-width tilde.
        {"Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", kSampleCp932, "C:\\orv~1\x81\x60",
         "\x95\x5C", {"サンプル表示", "C:\\orv~1～", "表"}},
        {"windows-31j", "<?xml version='1.0' encoding='windows-31j'?>", kHalfWidthCp932, "x", "a",
         {"ﾃｽﾄ", "x", "a"}},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "caf\xE9", "x", "a", {"café", "x", "a"}},
        // Otherwise each text on its own: code page 932 unless it is
        // well-formed UTF-8.
        {"utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", kSampleCp932, "C:\\サンプル", "\x95\x5C",
         {"サンプル表示", "C:\\サンプル", "表"}},
        {"utf-8 already", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "サンプル表示", kHalfWidthCp932.substr(0, 2),
         "a", {"サンプル表示", "ý", "a"}},
        {"no declaration", "", kSampleCp932, "x", "a", {"サンプル表示", "x", "a"}},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?>", kSampleCp932, "サンプル", "a",
         {"サンプル表示", "サンプル", "a"}},
        {"UTF-16 over bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>", kSampleCp932, "x", "a",
         {"サンプル表示", "x", "a"}},
        {"lead byte alone", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "a\x83", "x", "a", {"a?", "x", "a"}},
    };
    for (const auto& c : cases) {
        const Texts texts = Converted(c.declaration, c.comment, c.folder, c.tag);
        EXPECT_EQ(texts.comment, c.expected.comment) << c.name;
        EXPECT_EQ(texts.folder, c.expected.folder) << c.name;
        EXPECT_EQ(texts.tag, c.expected.tag) << c.name;
    }
}

} // namespace
