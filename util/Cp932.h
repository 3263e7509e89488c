// UTF-8 and code page 932 (Shift_JIS with the Windows extensions).
#pragma once

#include <cstddef>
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

// Converts code page 932 text to UTF-8. The answer is always well-formed
// UTF-8: a byte that does not begin a valid code page 932 character (an
// undefined single byte, a lead byte without its trail byte) gives one "?".
// When the converter cannot be opened at all, bytes above 0x7F become "?".
std::string Cp932ToUtf8(const std::string& cp932);

// Length of the well-formed UTF-8 sequence (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF) at text, of which left bytes may be
// read; 0 when none begins there. left must be at least 1.
std::size_t Utf8SequenceLength(const unsigned char* text, std::size_t left);

bool IsWellFormedUtf8(const std::string& text);

// True when name (case aside) is one of the names under which XML files and
// iconv declare Shift_JIS or code page 932, such as "Shift_JIS", "SJIS",
// "Windows-31J" and "CP932".
bool IsCp932EncodingName(const std::string& name);
