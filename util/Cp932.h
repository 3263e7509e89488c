// UTF-8 to code page 932 (Shift_JIS with the Windows extensions).
#pragma once

#include <string>

// Converts UTF-8 text to code page 932 with glibc iconv ("CP932").
// Nothing is dropped silently and the call never fails:
// - a well-formed UTF-8 character that code page 932 cannot represent gives
//   one "?" in its place;
// - a byte that does not begin a well-formed UTF-8 sequence (stray
//   continuation byte, overlong form, surrogate, truncated sequence) gives
//   one "?" per such byte.
// When the converter cannot be opened at all, the text is answered unchanged.
std::string Utf8ToCp932(const std::string& utf8);
