// Code page 932 <-> UTF-8 on iconv, for the host's terminal output.
#pragma once

#include <string>

#include "platform/win32/Win32.h"

// An iconv conversion descriptor, closed with the object.
class ORV_PLATFORM_API OrvIconv {
public:
    // iconv names, e.g. OrvIconv("UTF-8", "CP932").
    OrvIconv(const char* to, const char* from);
    ~OrvIconv();
    OrvIconv(const OrvIconv&) = delete;
    OrvIconv& operator=(const OrvIconv&) = delete;

    bool IsValid() const;
    // Converts the whole input; a byte sequence that cannot be converted
    // becomes replacement (and the answer is false).
    bool Convert(const std::string& in, std::string* out, const char* replacement = "?") const;

private:
    void* m_cd;
};

ORV_PLATFORM_API std::string OrvCp932ToUtf8(const std::string& text);
ORV_PLATFORM_API std::string OrvUtf8ToCp932(const std::string& text);
