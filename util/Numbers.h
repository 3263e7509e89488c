// Numeric texts of the description and project files: "0x" hexadecimal or
// decimal.
#pragma once

#include <cstdint>
#include <string>

// True when text, after an optional lower-case "0x" prefix (taken only when
// more characters follow it), is made of hexadecimal digits only. Null and
// empty texts are false.
bool IsHexNumber(const char* text);

// The numeric-text rule: hexadecimal when text begins with "0x" and passes
// IsHexNumber as a whole, decimal otherwise. Leading white space is skipped
// and reading stops at the first character that cannot continue the number.
// Text without a number, or a number outside the signed 32-bit range, gives 0.
long ParseNumberText(const std::string& text);

// The same rule into an unsigned 32-bit value: a negative number, like any
// number outside the range, gives 0.
std::uint32_t ParseUnsignedNumberText(const std::string& text);

// value in decimal: "-" before a negative number, no leading zeros, blanks
// or separators.
std::string IntToDecimalString(int value);
