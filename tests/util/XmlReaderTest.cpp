/*
 * Writes small XML files to a temporary folder, reads them with CKVXXmlReader and checks the tree,
 * the error text and the message boxes that result. The fixture's Read copies the tree out,
 * because the reader itself ends with the call, and a recorder collects the boxes that failed
 * reads show. Much of the file concerns the limit of 256 nested elements and which markup counts
 * towards it. The last tests cover the encoding named in the XML declaration.
 */
#include "util/XmlReader.h"

#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nested(2) gives "<e><e>x</e></e>". The innermost text adds no level unless it contains elements
// itself.
std::string Nested(int levels, const std::string& innermost = "x")
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<e>";
    text += innermost;
    for (int i = 0; i < levels; ++i)
        text += "</e>";
    return text;
}

// Depth of the chain of "e" children below the tree's root.
int ChainDepth(const boost::property_tree::ptree& tree)
{
    // Walks down by pointer without copying any subtree and stops at the first node without an "e"
    // child. The tree of Nested(3) gives 3; elements of other names are not followed.
    int depth = 0;
    const boost::property_tree::ptree* node = &tree;
    while (const auto child = node->get_child_optional("e")) {
        node = &*child;
        ++depth;
    }
    return depth;
}

class XmlReaderTest : public ::testing::Test {
protected:
    // Reads the file; answers the reader's result and keeps the error text.
    bool Read(const std::string& path)
    {
        // The tree is copied after a failed read as well, which lets tests check that nothing
        // partial is left in it.
        CKVXXmlReader reader(path.c_str());
        const bool ok = reader.Read(&error);
        tree = reader.tree;
        return ok;
    }

    TempFolder folder;
    OrvMessageBoxRecorder boxes;
    std::string error;
    boost::property_tree::ptree tree;
};

TEST_F(XmlReaderTest, ReadsWithoutCommentsAndWithTrimmedText)
{
    const std::string path = folder.Write("ok.xml",
                                          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                          "<!-- top -->\n"
                                          "<root>\n"
                                          "  <item name=\"  a  b \">\n"
                                          "     one\n\t two   three  <!-- inner -->\n"
                                          "  </item>\n"
                                          "</root>\n");
    ASSERT_TRUE(Read(path));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(boxes.Calls().empty());
    // Only root appears at the top: neither the declaration nor the comment leaves a node.
    EXPECT_EQ(tree.size(), 1u);
    // Text is trimmed and each run of blanks, tabs and line ends shrinks to one space, but the
    // attribute value keeps its blanks.
    EXPECT_EQ(tree.get<std::string>("root.item"), "one two three");
    EXPECT_EQ(tree.get<std::string>("root.item.<xmlattr>.name"), "  a  b ");
    EXPECT_FALSE(tree.get_child("root.item").get_child_optional("<xmlcomment>"));
}

TEST_F(XmlReaderTest, MissingFileIsTheParsersOpenErrorAtLineZero)
{
    const std::string path = folder.WinPath("absent.xml");
    EXPECT_FALSE(Read(path));
    // Nothing has been parsed when the file cannot be opened, so the line is given as 0. The box
    // shows the same text the caller receives.
    const std::string expected = "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file";
    EXPECT_EQ(error, expected);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, expected);
    EXPECT_EQ(boxes.Calls()[0].owner, nullptr);
    EXPECT_EQ(boxes.Calls()[0].type, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(XmlReaderTest, MalformedFileGivesTheParsersLineAndMessage)
{
    const std::string path = folder.Write("bad.xml", "<root>\n  <a/>\n  <b x=1/>\n</root>\n");
    EXPECT_FALSE(Read(path));
    // Lines count from 1, and the value without quotes stands on the third.
    const std::string expected = "XMLException Error at file \"" + path + "\", line 3\n  Message: expected ' or \"";
    EXPECT_EQ(error, expected);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, expected);
}

TEST_F(XmlReaderTest, NullErrorPointerStillShowsTheBox)
{
    // A caller may pass null if it does not want the text; the user still sees the box.
    CKVXXmlReader reader(folder.WinPath("absent.xml").c_str());
    EXPECT_FALSE(reader.Read(nullptr));
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(XmlReaderTest, FolderIsAReadError)
{
    // An empty name gives the path of the folder itself. Only the line number and the start of the
    // message are compared.
    EXPECT_FALSE(Read(folder.WinPath("")));
    EXPECT_NE(error.find(", line 0\n  Message: "), std::string::npos) << error;
}

TEST_F(XmlReaderTest, EmptyAndBinaryFilesDoNotCrash)
{
    // An empty file counts as a successful read with an empty tree.
    EXPECT_TRUE(Read(folder.Write("empty.xml", "")));
    EXPECT_TRUE(tree.empty());
    // The length is passed because the content holds a zero byte, at which a plain literal would
    // be cut off.
    EXPECT_FALSE(Read(folder.Write("binary.xml", std::string("\x01\x02<\xff\0<a>", 8))));
    // The one box belongs to the binary file; the empty one was read without any.
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(XmlReaderTest, ReadsTheDeepestAllowedNesting)
{
    ASSERT_TRUE(Read(folder.Write("256.xml", Nested(256))));
    EXPECT_EQ(ChainDepth(tree), 256);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(XmlReaderTest, RefusesDeeperNestingThroughTheParseErrorPath)
{
    const std::string path = folder.Write("257.xml", "<e>\n" + Nested(256));
    EXPECT_FALSE(Read(path));
    EXPECT_EQ(error, "XMLException Error at file \"" + path +
                         "\", line 2\n  Message: elements nested deeper than 256 levels");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, error);
    EXPECT_TRUE(tree.empty());
}

TEST_F(XmlReaderTest, RefusesAVeryDeepDocumentInsteadOfOverflowingTheStack)
{
    EXPECT_FALSE(Read(folder.Write("deep.xml", Nested(100000))));
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
    // Unclosed, and with attributes and self-closed siblings on the way.
    std::string unclosed;
    // Each round adds exactly one level. The ">" and "/>" inside the attribute values must not be
    // taken for the end of the tag, and "<s/>" closes itself.
    for (int i = 0; i < 100000; ++i)
        unclosed += "<e a='>' b=\"/>\"><s/>";
    EXPECT_FALSE(Read(folder.Write("unclosed.xml", unclosed)));
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
}

TEST_F(XmlReaderTest, MarkupInsideCommentsSectionsAndValuesDoesNotCount)
{
    std::string tags;
    // 300 is above the limit, so counting the tags in even one of the hiding places below would
    // make the read fail.
    for (int i = 0; i < 300; ++i)
        tags += "<e>";
    const std::string innermost = "<!--" + tags + "--><![CDATA[" + tags + "]]><?pi " + tags + "?>" +
                                  "<s v=\"" + tags + "\" w='" + tags + "'/>";
    // The 255 elements and the "<s>" inside them reach exactly 256 levels, so a single tag counted
    // by mistake would be refused.
    const std::string text = "<!DOCTYPE e [ <!ENTITY x \"" + tags + "\"> ]>\n" + Nested(255, innermost);
    ASSERT_TRUE(Read(folder.Write("hidden.xml", text))) << error;
    EXPECT_EQ(ChainDepth(tree), 255);
}

TEST_F(XmlReaderTest, SiblingsAndEndTagsKeepTheDepth)
{
    // Many elements in sequence, each nested 200 deep: the depth is counted
    // per path, not per document.
    std::string text = "<root>";
    // With root, each group reaches level 201. If end tags did not lower the count, the second
    // group would already pass 256.
    for (int i = 0; i < 50; ++i)
        text += Nested(200) + "<s/>";
    text += "</root>";
    EXPECT_TRUE(Read(folder.Write("wide.xml", text))) << error;
}

TEST_F(XmlReaderTest, KeepsTheEncodingTheDeclarationNames)
{
    const struct {
        const char* name;
        std::string start;
        const char* encoding;
    } cases[] = {
        {"double quotes", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "Shift_JIS"},
        {"single quotes and blanks", "<?xml version='1.0'\n  encoding = 'utf-8' standalone='yes' ?>", "utf-8"},
        {"after a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "UTF-8"},
        {"no encoding", "<?xml version=\"1.0\"?>", ""},
        {"no declaration", "", ""},
        {"a processing instruction of another name", "<?xml-stylesheet encoding=\"sjis\"?>", ""},
        {"not at the start", "\n<?xml version=\"1.0\" encoding=\"sjis\"?>", ""},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("declared.xml", c.start + "<root/>");
        // The reader is used directly because the fixture's Read does not keep the encoding. All
        // cases share one file name, and each write replaces the file before it.
        CKVXXmlReader reader(path.c_str());
        EXPECT_TRUE(reader.Read(nullptr)) << c.name;
        EXPECT_EQ(reader.encoding, c.encoding) << c.name;
    }
}

TEST(DeclaredXmlEncoding, IsTheEncodingOfTheDeclarationAtTheStart)
{
    // A byte order mark may precede the declaration, but a blank may not. The name is returned in
    // the case it was written in. An unquoted value, a declaration cut short and an "encoding"
    // found after the declaration all give none.
    const struct {
        const char* text;
        const char* encoding;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>", "Shift_JIS"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", "UTF-8"},
        {"<?xml version='1.0' encoding = 'utf-8' ?>\n<a/>", "utf-8"},
        {"<?xml version=\"1.0\"\n\tencoding=\"windows-31j\"?><a/>", "windows-31j"},
        {"<?xml version=\"1.0\"?><!-- encoding=\"x\" --><a/>", ""},
        {"<?xml version=\"1.0\" encoding=\"\"?><a/>", ""},
        {"<?xml version=\"1.0\" encoding=x?><a/>", ""},
        {" <?xml version=\"1.0\" encoding=\"x\"?><a/>", ""},
        {"<?xml-stylesheet encoding=\"x\"?><a/>", ""},
        {"<a encoding=\"x\"/>", ""},
        {"<?xml", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclaredXmlEncoding(c.text), c.encoding) << c.text;
}

} // namespace
