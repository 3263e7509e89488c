// Multibyte character tests and case mappings of code page 932. A
// character is a single byte (0x00-0xFF) or a double-byte code with the
// lead byte in the high and the trail byte in the low byte (0x8260).
#pragma once

#include "platform/win32/Types.h"

extern "C" {

// Nonzero for a printable character: 0x20-0x7E, the half-width katakana
// 0xA1-0xDF, or a lead byte (0x81-0x9F, 0xE0-0xFC) with a valid trail byte
// (0x40-0x7E, 0x80-0xFC). Values above 0xFFFF (a sign-extended byte such as
// 0xFFFFFF83) are not printable.
ORV_PLATFORM_API int _ismbcprint(unsigned int c);
// Upper and lower case of the ASCII letters and of the full-width Latin
// letters (0x8260-0x8279 and 0x8281-0x829A); every other value unchanged.
ORV_PLATFORM_API unsigned int _mbctoupper(unsigned int c);
ORV_PLATFORM_API unsigned int _mbctolower(unsigned int c);

// Nonzero for a lead byte and a trail byte of a double-byte character.
ORV_PLATFORM_API int _ismbblead(unsigned int c);
ORV_PLATFORM_API int _ismbbtrail(unsigned int c);

} // extern "C"
