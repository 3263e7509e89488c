/*
 * Converts text piece by piece through a fixed buffer, putting "?" where iconv stops at input it
 * cannot convert. The descriptor class closes the converter on every return, and the sequence
 * check decides how many bytes one "?" stands for.
 */
#include "util/Cp932.h"

#include <cerrno>
#include <iconv.h>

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

// Length of the well-formed UTF-8 sequence at text (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when there is none.
size_t Utf8SequenceLength(const unsigned char* text, size_t left)
{
    const unsigned char lead = text[0];
    size_t length;
    // Four leads narrow the second byte: E0 and F0 to exclude overlong forms, ED to exclude
    // surrogates, F4 to stay within U+10FFFF. For example, ED A0 is refused because A0 is above
    // 9F.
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
    // The length is tested first so that a sequence cut off at the end is not read past its last
    // byte.
    if (left < length || text[1] < low || text[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string Utf8ToCp932(const std::string& utf8)
{
    CIconvDescriptor converter("CP932", "UTF-8");
    if (!converter.IsOpen())
        return utf8;

    std::string result;
    char buffer[256];
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t done = iconv(converter.Get(), &in, &inLeft, &out, &outLeft);
        // Saved at once, because the append below may allocate and change errno.
        const int error = errno;
        result.append(buffer, out - buffer);
        // A full buffer is no error: its bytes are already appended, and iconv has moved the input
        // forward, so the loop goes on from there.
        if (done != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        // EILSEQ or EINVAL: an unmappable character or malformed input.
        const size_t length =
            Utf8SequenceLength(reinterpret_cast<const unsigned char*>(in), inLeft);
        // The two bytes C3 A9, a valid character without a CP932 form, give one "?"; the cut
        // sequence E3 81 gives two. Skipping at least one byte guarantees that the loop ends.
        const size_t skip = length == 0 ? 1 : length;
        result += '?';
        in += skip;
        inLeft -= skip;
        iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
    }
    return result;
}
