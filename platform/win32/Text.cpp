/*
 * Converts text between code page 932 and UTF-8 through iconv, passing over bytes that cannot be
 * converted instead of stopping. An OrvIconv owns one descriptor from construction to destruction,
 * and Convert resets its shift state before each text. The two free functions each reuse one
 * static converter and return whatever could be converted.
 */
#include "platform/win32/Text.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

iconv_t Descriptor(void* cd) { return static_cast<iconv_t>(cd); }

// iconv_open reports failure with -1, not with null.
const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);

} // namespace

OrvIconv::OrvIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}

OrvIconv::~OrvIconv() {
    if (IsValid()) iconv_close(Descriptor(m_cd));
}

bool OrvIconv::IsValid() const { return Descriptor(m_cd) != kInvalid; }

bool OrvIconv::Convert(const std::string& in, std::string* out, const char* replacement) const {
    if (out == nullptr) return false;
    out->clear();
    if (!IsValid()) return false;
    iconv(Descriptor(m_cd), nullptr, nullptr, nullptr, nullptr);
    bool clean = true;
    // iconv wants a non-const source pointer, hence the copy.
    std::string input(in);
    char* source = &input[0];
    std::size_t left = input.size();
    char buffer[1024];
    while (left > 0) {
        char* target = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t n = iconv(Descriptor(m_cd), &source, &left, &target, &room);
        out->append(buffer, static_cast<std::size_t>(target - buffer));
        if (n == static_cast<std::size_t>(-1)) {
            // The output is already saved and source has moved on, so the loop resumes with an
            // empty buffer.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (cut sequence at the end): skip one byte.
            clean = false;
            if (replacement != nullptr) out->append(replacement);
            // For UTF-8 input of a, 0xFF, b, the a is kept, 0xFF is skipped and b converts
            // normally; the answer is false.
            ++source;
            --left;
            iconv(Descriptor(m_cd), nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* target = buffer;
    std::size_t room = sizeof buffer;
    // Without a source, iconv writes the closing shift sequence, if the target encoding has one.
    iconv(Descriptor(m_cd), nullptr, nullptr, &target, &room);
    out->append(buffer, static_cast<std::size_t>(target - buffer));
    return clean;
}

std::string OrvCp932ToUtf8(const std::string& text) {
    static const OrvIconv converter("UTF-8", "CP932");
    std::string out;
    converter.Convert(text, &out);
    return out;
}

std::string OrvUtf8ToCp932(const std::string& text) {
    static const OrvIconv converter("CP932", "UTF-8");
    std::string out;
    converter.Convert(text, &out);
    return out;
}
