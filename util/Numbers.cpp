#include "util/Numbers.h"

#include <cstring>
#include <sstream>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

template <typename T>
T ReadNumber(const std::string& text)
{
    std::istringstream stream(text);
    if (text.compare(0, 2, "0x") == 0 && IsHexNumber(text.c_str()))
        stream >> std::hex;
    T value = 0;
    stream >> value;
    return stream.fail() ? T(0) : value;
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
