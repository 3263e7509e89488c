// Exceptions in the platform's manner: thrown as pointers, caught as
// CException*, released with Delete().
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win32/Win32.h"

class ORV_PLATFORM_API CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // autoDelete: Delete() frees the object (it was allocated with new).
    explicit CException(BOOL autoDelete = TRUE);
    ~CException() override;

    // Copies the message (cut to maxLength - 1 characters); FALSE when the
    // exception has none.
    virtual BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext = nullptr) const;
    // Shows the message in a message box (messageId's string when there is
    // none) and answers the box's answer.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    // Frees an auto-delete exception; does nothing for the others.
    void Delete();

protected:
    BOOL m_bAutoDelete;
};

class ORV_PLATFORM_API CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    explicit CInvalidArgException(BOOL autoDelete = TRUE);
    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext = nullptr) const override;
};

class ORV_PLATFORM_API CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    explicit CNotSupportedException(BOOL autoDelete = TRUE);
    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext = nullptr) const override;
};

// A failure the user was already told about (a data-exchange validation
// failure); its handlers show nothing more.
class ORV_PLATFORM_API CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    explicit CUserException(BOOL autoDelete = TRUE);
};

// Throws the process's one CNotSupportedException / CUserException (not
// auto-delete).
[[noreturn]] ORV_PLATFORM_API void AfxThrowNotSupportedException();
[[noreturn]] ORV_PLATFORM_API void AfxThrowUserException();

// Throws the process's one CInvalidArgException (not auto-delete, so a
// handler's Delete() is harmless).
[[noreturn]] ORV_PLATFORM_API void AfxThrowInvalidArgException();
