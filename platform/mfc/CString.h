// CString: the platform's 8-bit string class (bytes, no code page of its own).
#pragma once

#include <cstdarg>
#include <string>

#include "platform/win32/Win32.h"

class ORV_PLATFORM_API CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const char* text);            // null gives the empty string
    CString(const char* text, int length);
    CString(const std::string& text) : m_text(text) {}
    CString(char ch, int repeat = 1);
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(const std::string& text);
    CString& operator=(char ch);

    LPCSTR GetString() const { return m_text.c_str(); }
    operator LPCSTR() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    char GetAt(int index) const;          // index must be within the string
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(const std::string& text);
    CString& operator+=(char ch);
    void Append(const char* text, int length);
    void AppendChar(char ch) { m_text.push_back(ch); }

    // Byte-wise comparison; < 0, 0 or > 0.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    // Index of the first occurrence at or after start; -1 when none.
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Insert(int index, const char* text);
    int Insert(int index, char ch);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& MakeUpper();                 // ASCII letters only
    CString& MakeLower();

    // printf formatting, also with the 64-bit size prefix "I64" (%I64u,
    // %I64d, %I64x, %I64X) and "I32". Strings are passed as const char*.
    void Format(const char* format, ...);
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...);
    void AppendFormatV(const char* format, va_list args);

    // String id of the current resource module (AfxGetResourceHandle), or
    // of the extension modules linked with CDynLinkLibrary. FALSE (and the
    // string unchanged) when no module has it.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE instance, UINT id);

    // A writable buffer of at least minLength characters (plus terminator);
    // ReleaseBuffer(-1) takes the length up to the first terminator.
    LPSTR GetBuffer(int minLength);
    LPSTR GetBuffer();
    LPSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

private:
    std::string m_text;
};

ORV_PLATFORM_API CString operator+(const CString& a, const CString& b);
ORV_PLATFORM_API CString operator+(const CString& a, const char* b);
ORV_PLATFORM_API CString operator+(const char* a, const CString& b);
ORV_PLATFORM_API CString operator+(const CString& a, char b);
ORV_PLATFORM_API CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
