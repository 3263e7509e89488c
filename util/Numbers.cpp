#include "util/Numbers.h"

#include <cstring>
#include <limits>
#include <sstream>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads wider than T so that a number outside T's range (a negative one for
// an unsigned T included) is seen as such and gives 0.
template <typename T>
T ReadNumber(const std::string& text)
{
    std::istringstream stream(text);
    if (text.compare(0, 2, "0x") == 0 && IsHexNumber(text.c_str()))
        stream >> std::hex;
    long long value = 0;
    stream >> value;
    if (stream.fail() || value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max()))
        return T(0);
    return static_cast<T>(value);
}

} // namespace

bool IsHexNumber(const char* text)
{
    if (text == nullptr || *text == '\0')
        return false;
    if (std::strlen(text) > 2 && text[0] == '0' && text[1] == 'x')
        text += 2;
    for (; *text != '\0'; ++text) {
        if (!IsHexDigit(*text))
            return false;
    }
    return true;
}

long ParseNumberText(const std::string& text)
{
    return ReadNumber<std::int32_t>(text);
}

std::uint32_t ParseUnsignedNumberText(const std::string& text)
{
    return ReadNumber<std::uint32_t>(text);
}

std::string IntToDecimalString(int value)
{
    return std::to_string(value);
}
