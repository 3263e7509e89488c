/*
 * Checks a byte string class by literal results: construction, printf-style formatting,
 * substrings, searching and editing, comparison and direct buffer access. The tests share no
 * state, but within a test the edits build on each other, so a changed step alters the values
 * expected after it. Counts and positions out of range and null pointers are passed on purpose;
 * they are expected to be clamped or taken as empty.
 */
#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

TEST(CString, ConstructionKeepsEveryByte)
{
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_EQ(CString("abc", 2), "ab");
    EXPECT_TRUE(CString("abc", -1).IsEmpty());
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_TRUE(CString('x', 0).IsEmpty());

    // Code page 932 bytes (with a 0x5C trail byte) are kept as they are.
    const char sjis[] = "\x95\x5c\x8e\xa6";
    const CString text(sjis);
    EXPECT_EQ(text.GetLength(), 4);
    EXPECT_EQ(std::strcmp(text.GetString(), sjis), 0);
    // Length and search go by bytes, not characters: the second byte of the first character is
    // 0x5C and is found as a backslash.
    EXPECT_EQ(text.Find('\\'), 1);
}

TEST(CString, FormatTakesThePlatformSizePrefixes)
{
    CString text;
    text.Format("%s=%d", "count", 42);
    EXPECT_EQ(text, "count=42");
    text.Format("%I64u|%I64d|%I64X|%I32d|%Iu", std::uint64_t{18446744073709551615u}, std::int64_t{-5},
                std::uint64_t{0xABCDEF0123u}, 7, std::size_t{9});
    EXPECT_EQ(text, "18446744073709551615|-5|ABCDEF0123|7|9");
    text.Format("%5.1f%%|%-3s|%03d", 2.5, "a", 7);
    EXPECT_EQ(text, "  2.5%|a  |007");
    text.AppendFormat(" and %lu", 4294967295ul);
    EXPECT_EQ(text, "  2.5%|a  |007 and 4294967295");
    // A text longer than any fixed buffer.
    text.Format("%s", std::string(5000, 'y').c_str());
    EXPECT_EQ(text.GetLength(), 5000);
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, SubstringsClampToTheString)
{
    const CString text("abcdef");
    EXPECT_EQ(text.Left(2), "ab");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Left(99), "abcdef");
    EXPECT_EQ(text.Mid(4), "ef");
    EXPECT_EQ(text.Mid(1, 2), "bc");
    EXPECT_EQ(text.Mid(5, 9), "f");
    EXPECT_EQ(text.Mid(9), "");
    // A negative start counts as 0 and does not shorten the count, so two characters come back.
    EXPECT_EQ(text.Mid(-3, 2), "ab");
    EXPECT_EQ(text.Right(2), "ef");
    EXPECT_EQ(text.Right(99), "abcdef");
    EXPECT_EQ(text.Right(-1), "");
}

TEST(CString, SearchAndEdit)
{
    CString text("a.b.c");
    EXPECT_EQ(text.Find('.'), 1);
    // The search begins at index 2, skips the dot at 1 and finds the one at 3. A start past the
    // end finds nothing.
    EXPECT_EQ(text.Find('.', 2), 3);
    EXPECT_EQ(text.Find('.', 9), -1);
    EXPECT_EQ(text.Find("b.c"), 2);
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.ReverseFind('.'), 3);
    EXPECT_EQ(text.ReverseFind('x'), -1);

    EXPECT_EQ(text.Replace('.', '\\'), 2);
    EXPECT_EQ(text, "a\\b\\c");
    EXPECT_EQ(text.Replace("\\", "::"), 2);
    EXPECT_EQ(text, "a::b::c");
    // An empty search text matches nowhere, so nothing is replaced.
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text.Replace("::", ""), 2);
    EXPECT_EQ(text, "abc");

    // Insert and Delete return the new length. Insert past the end appends, and Delete(3, 99)
    // removes only the one character left.
    EXPECT_EQ(text.Insert(1, "XY"), 5);
    EXPECT_EQ(text, "aXYbc");
    EXPECT_EQ(text.Insert(99, '!'), 6);
    EXPECT_EQ(text, "aXYbc!");
    EXPECT_EQ(text.Delete(1, 2), 4);
    EXPECT_EQ(text, "abc!");
    EXPECT_EQ(text.Delete(3, 99), 3);
    EXPECT_EQ(text, "abc");

    text = " \t mixed Case \r\n";
    EXPECT_EQ(text.Trim(), "mixed Case");
    EXPECT_EQ(text.MakeUpper(), "MIXED CASE");
    EXPECT_EQ(text.MakeLower(), "mixed case");
    text.SetAt(0, 'M');
    EXPECT_EQ(text.GetAt(0), 'M');
    EXPECT_EQ(text[1], 'i');
}

TEST(CString, ComparisonAndConcatenation)
{
    const CString a("abc");
    EXPECT_EQ(a.Compare("abc"), 0);
    EXPECT_LT(a.Compare("abd"), 0);
    // Null sorts before "abc", as an empty string would.
    EXPECT_GT(a.Compare(nullptr), 0);
    EXPECT_EQ(a.CompareNoCase("ABC"), 0);
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != CString("ab"));
    EXPECT_TRUE(CString("ab") < a);

    CString sum = a + "-" + CString("d") + 'e';
    EXPECT_EQ(sum, "abc-de");
    EXPECT_EQ('>' + a, ">abc");
    // Null adds nothing, and Append with a count of 2 takes only "gh".
    sum += static_cast<const char*>(nullptr);
    sum += std::string("f");
    sum.Append("ghij", 2);
    sum.AppendChar('!');
    EXPECT_EQ(sum, "abc-defgh!");
    sum.Empty();
    EXPECT_TRUE(sum.IsEmpty());
}

TEST(CString, BufferAccess)
{
    CString text("ab");
    char* buffer = text.GetBuffer(10);
    std::strcpy(buffer, "written");
    // After direct writes the length must be set again; without an argument it is measured up to
    // the null.
    text.ReleaseBuffer();
    EXPECT_EQ(text, "written");
    EXPECT_EQ(text.GetLength(), 7);

    buffer = text.GetBufferSetLength(3);
    buffer[0] = 'X';
    // The buffer held "wri" and now "Xri"; the given length 2 cuts it to "Xr".
    text.ReleaseBuffer(2);
    EXPECT_EQ(text, "Xr");
}

} // namespace
