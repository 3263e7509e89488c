#include "util/Cp932.h"

#include "platform/win32/Mbstring.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <iterator>

namespace {

// Owns one iconv conversion descriptor.
class CIconvDescriptor {
public:
    CIconvDescriptor(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconvDescriptor()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    CIconvDescriptor(const CIconvDescriptor&) = delete;
    CIconvDescriptor& operator=(const CIconvDescriptor&) = delete;

    // iconv_open reports failure as -1 cast to the descriptor type, not as null.
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

} // namespace

std::size_t Utf8SequenceLength(const unsigned char* text, std::size_t left)
{
    const unsigned char lead = text[0];
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || text[1] < low || text[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF)
            return 0;
    }
    return length;
}

namespace {

// Length of the code page 932 character at text: 2 for a lead byte followed
// by a trail byte, else 1.
std::size_t Cp932SequenceLength(const unsigned char* text, std::size_t left)
{
    return left >= 2 && _ismbblead(text[0]) && _ismbbtrail(text[1]) ? 2 : 1;
}

// Converts the whole text; where the converter stops (an unmappable
// character or malformed input), one "?" stands for the sequence whose
// length sequenceLength gives (at least 1 byte), and conversion goes on.
std::string ConvertReplacing(const CIconvDescriptor& converter, const std::string& text,
                             std::size_t (*sequenceLength)(const unsigned char*, std::size_t))
{
    std::string result;
    char buffer[256];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t done = iconv(converter.Get(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        result.append(buffer, out - buffer);
        if (done != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        // EILSEQ or EINVAL: an unmappable character or malformed input.
        const size_t length = sequenceLength(reinterpret_cast<const unsigned char*>(in), inLeft);
        const size_t skip = length == 0 ? 1 : length;
        result += '?';
        in += skip;
        inLeft -= skip;
        iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
    }
    return result;
}

// ASCII is the same in both encodings; most texts are, so they skip the
// converter.
bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsAscii(c); });
}

} // namespace

std::string Utf8ToCp932(const std::string& utf8)
{
    if (IsAscii(utf8))
        return utf8;
    CIconvDescriptor converter("CP932", "UTF-8");
    if (!converter.IsOpen())
        return utf8;
    return ConvertReplacing(converter, utf8, Utf8SequenceLength);
}

std::string Cp932ToUtf8(const std::string& cp932)
{
    if (IsAscii(cp932))
        return cp932;
    CIconvDescriptor converter("UTF-8", "CP932");
    if (converter.IsOpen())
        return ConvertReplacing(converter, cp932, Cp932SequenceLength);
    std::string replaced = cp932;
    for (char& c : replaced) {
        if (!IsAscii(c))
            c = '?';
    }
    return replaced;
}

bool IsWellFormedUtf8(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(bytes + at, text.size() - at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool IsCp932EncodingName(const std::string& name)
{
    static const char* const kNames[] = {"shift_jis", "shift-jis",   "sjis",         "x-sjis",
                                         "ms_kanji",  "csshiftjis",  "windows-31j",  "cswindows31j",
                                         "cp932",     "ms932",       "windows-932",  "x-ms-cp932"};
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return std::find(std::begin(kNames), std::end(kNames), lower) != std::end(kNames);
}
