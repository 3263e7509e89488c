/*
 * Gives std::string an interface with int positions and counts, where null text mostly counts as
 * empty and bad ranges are clamped or answered with -1. GetAt and SetAt are the exception and
 * throw. The formatting methods share one helper that translates the format, measures the result
 * and then writes it. Lengths come from m_text, so embedded zero bytes count, although Compare and
 * ReleaseBuffer(-1) stop at the first one.
 */
#include "platform/mfc/CString.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/mfc/AfxModule.h"
#include "platform/win32/Module.h"

namespace {

// The format with the size prefixes "I64" and "I32" turned into their
// printf equivalents ("ll" and none); everything else unchanged.
std::string TranslateFormat(const char* format) {
    // Only the part up to the size prefix is parsed; the conversion letter is copied by the next
    // pass as ordinary text. "%08I64X" becomes "%08llX", "%I32d" becomes "%d" and "%Iu" becomes
    // "%zu".
    std::string out;
    for (const char* p = format; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        out += *p++;
        // "%%" is copied as a pair, otherwise its second sign would open a conversion and "%%I64"
        // would be altered.
        if (*p == '%') {
            out += *p++;
            continue;
        }
        while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) out += *p++;
        while (*p != '\0' && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '*')) out += *p++;
        if (*p == '.') {
            out += *p++;
            while (*p != '\0' && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '*')) out += *p++;
        }
        // The longer prefixes are tested before the lone "I", which would otherwise turn "%I64d"
        // into "%z64d".
        if (std::strncmp(p, "I64", 3) == 0) {
            out += "ll";
            p += 3;
        } else if (std::strncmp(p, "I32", 3) == 0) {
            p += 3;
        } else if (*p == 'I') {
            out += 'z';
            ++p;
        }
    }
    return out;
}

std::string FormatToString(const char* format, va_list args) {
    if (format == nullptr) return std::string();
    const std::string translated = TranslateFormat(format);
    // Measuring uses up an argument list, so it works on a copy and leaves args intact for the
    // writing pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, translated.c_str(), copy);
    va_end(copy);
    // A formatting error (negative) and an empty result both give the empty string.
    if (length <= 0) return std::string();
    // The extra byte takes the terminator that vsnprintf writes; the returned string leaves it
    // out.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), translated.c_str(), args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// A fixed set, independent of the locale.
bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

} // namespace

CString::CString(const char* text) : m_text(text != nullptr ? text : "") {}

// Copies exactly length bytes, zeros included, so text must have that many readable; a length of 0
// or less gives the empty string.
CString::CString(const char* text, int length) {
    if (text != nullptr && length > 0) m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat) {
    if (repeat > 0) m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString& CString::operator=(const char* text) {
    m_text = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator=(const std::string& text) {
    m_text = text;
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

// at() throws std::out_of_range for an index outside the text. A negative index becomes a huge
// unsigned value and throws too.
char CString::GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }

void CString::SetAt(int index, char ch) { m_text.at(static_cast<std::size_t>(index)) = ch; }

CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text != nullptr) m_text += text;
    return *this;
}

CString& CString::operator+=(const std::string& text) {
    m_text += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

void CString::Append(const char* text, int length) {
    if (text != nullptr && length > 0) m_text.append(text, static_cast<std::size_t>(length));
}

// Stops at the first zero byte, whereas operator== on two CStrings compares their full contents.
int CString::Compare(const char* text) const { return std::strcmp(m_text.c_str(), text != nullptr ? text : ""); }

int CString::CompareNoCase(const char* text) const {
    return strcasecmp(m_text.c_str(), text != nullptr ? text : "");
}

// "abc".Left(5) gives "abc" and Left(-1) the empty string.
CString CString::Left(int count) const {
    return CString(m_text.substr(0, static_cast<std::size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // first is limited before count, whose upper bound depends on it: "abcdef".Mid(4, 10) becomes
    // first 4, count 2, giving "ef".
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<std::size_t>(GetLength() - count)));
}

int CString::Find(char ch, int start) const {
    // start may equal the length: a search there finds no character, but the text overload finds
    // an empty text at that position.
    if (start < 0 || start > GetLength()) return -1;
    const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const {
    if (text == nullptr || start < 0 || start > GetLength()) return -1;
    const std::size_t at = m_text.find(text, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    const std::size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    // An empty search text matches at every position, and with an empty replacement the loop below
    // would never advance.
    if (oldText == nullptr || *oldText == '\0') return 0;
    const std::string from(oldText);
    const std::string to(newText != nullptr ? newText : "");
    int count = 0;
    std::size_t at = 0;
    while ((at = m_text.find(from, at)) != std::string::npos) {
        m_text.replace(at, from.size(), to);
        // Skips the inserted text so it is not searched again: replacing "a" by "aa" in "aba"
        // gives "aabaa" and a count of 2.
        at += to.size();
        ++count;
    }
    return count;
}

int CString::Insert(int index, const char* text) {
    // A negative index inserts at the front, one past the end appends. Null text changes nothing,
    // but the length is still returned.
    index = Clamp(index, 0, GetLength());
    if (text != nullptr) m_text.insert(static_cast<std::size_t>(index), text);
    return GetLength();
}

int CString::Insert(int index, char ch) {
    index = Clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

// Returns the new length: "abcdef" with Delete(4, 10) loses "ef" and answers 4.
int CString::Delete(int index, int count) {
    index = Clamp(index, 0, GetLength());
    count = Clamp(count, 0, GetLength() - index);
    m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

// Trimming the right end first leaves fewer characters to shift when the left end is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
    std::size_t first = 0;
    while (first < m_text.size() && IsSpace(m_text[first])) ++first;
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_text.empty() && IsSpace(m_text.back())) m_text.pop_back();
    return *this;
}

CString& CString::MakeUpper() {
    for (char& ch : m_text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower() {
    for (char& ch : m_text) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// The result is complete before m_text is replaced, so an argument may point into this same
// string.
void CString::FormatV(const char* format, va_list args) { m_text = FormatToString(format, args); }

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

// When formatting fails, nothing is appended.
void CString::AppendFormatV(const char* format, va_list args) { m_text += FormatToString(format, args); }

BOOL CString::LoadString(UINT id) {
    return LoadString(AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_STRING), id);
}

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
    const OrvResourceString* entry = OrvFindString(instance, id);
    if (entry == nullptr) return FALSE;
    // Takes the entry's stated length instead of looking for a terminator, so zero bytes inside
    // the text survive.
    m_text.assign(entry->text, entry->length);
    return TRUE;
}

// Growing changes the length at once: "abc" after GetBuffer(100) reports 100, padded with zeros,
// until ReleaseBuffer() cuts it to the text written. Changing the string may invalidate the
// pointer.
LPSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(static_cast<std::size_t>(minLength));
    return &m_text[0];
}

LPSTR CString::GetBuffer() { return &m_text[0]; }

// Unlike GetBuffer this also shortens the text; a negative length counts as 0.
LPSTR CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        m_text.resize(std::strlen(m_text.c_str()));
    } else if (newLength <= GetLength()) {
        m_text.resize(static_cast<std::size_t>(newLength));
    }
}

CString operator+(const CString& a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

// The copy is extended by operator+=, which skips null, so a null b yields just a.
CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b) {
    CString result(a);
    result += b;
    return result;
}

// Starts from the one-character constructor, whose repeat count defaults to 1.
CString operator+(char a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}
