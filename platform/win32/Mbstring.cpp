/*
 * Classifies bytes and characters of code page 932 and maps the case of Latin letters by range
 * arithmetic alone, without a locale or any state.
 */
#include "platform/win32/Mbstring.h"

namespace {

bool IsLead(unsigned int c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsTrail(unsigned int c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Full-width Latin letters: A-Z at 0x8260-0x8279, a-z at 0x8281-0x829A.
const unsigned int kWideUpperA = 0x8260;
const unsigned int kWideLowerA = 0x8281;
const unsigned int kLetters = 26;

} // namespace

extern "C" {

int _ismbblead(unsigned int c) { return IsLead(c) ? 1 : 0; }
int _ismbbtrail(unsigned int c) { return IsTrail(c) ? 1 : 0; }

int _ismbcprint(unsigned int c) {
    if (c <= 0xFF) return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xDF) ? 1 : 0;
    if (c > 0xFFFF) return 0;
    // 0x8260 splits into lead 0x82 and trail 0x60 and passes; 0x827F fails because 0x7F is no
    // trail byte.
    return IsLead(c >> 8) && IsTrail(c & 0xFF) ? 1 : 0;
}

unsigned int _mbctoupper(unsigned int c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    // The offset into the alphabet is kept: 0x829A - 0x8281 = 25 gives 0x8279.
    if (c >= kWideLowerA && c < kWideLowerA + kLetters) return c - kWideLowerA + kWideUpperA;
    return c;
}

unsigned int _mbctolower(unsigned int c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    if (c >= kWideUpperA && c < kWideUpperA + kLetters) return c - kWideUpperA + kWideLowerA;
    return c;
}

} // extern "C"
