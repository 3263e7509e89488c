/*
 * Gives exceptions their message texts and throws shared ones by address. ReportError asks the
 * virtual GetErrorMessage for a text, then falls back to a string id and last to a general
 * sentence. The thrown objects are function-local statics with auto-delete off, so Delete leaves
 * them intact for the next throw.
 */
#include "platform/mfc/CException.h"

#include <algorithm>
#include <cstring>

#include "platform/mfc/Afx.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

CException::~CException() = default;

// CUserException inherits this version, so ReportError on one shows the string of messageId or the
// general sentence.
BOOL CException::GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    if (buffer != nullptr && maxLength > 0) buffer[0] = '\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
    char message[512];
    if (GetErrorMessage(message, sizeof message)) return AfxMessageBox(message, type);
    if (messageId != 0) return AfxMessageBox(messageId, type);
    return AfxMessageBox("An unknown error has occurred.", type);
}

void CException::Delete() {
    // An auto-delete exception is gone after this, so the handler must not touch its pointer
    // again.
    if (m_bAutoDelete) delete this;
}

CInvalidArgException::CInvalidArgException(BOOL autoDelete) : CException(autoDelete) {}

namespace {

BOOL CopyMessage(const char* text, LPSTR buffer, UINT maxLength, PUINT helpContext) {
    if (helpContext != nullptr) *helpContext = 0;
    // Zero must be caught before the subtraction below, where an unsigned maxLength - 1 would wrap
    // around.
    if (buffer == nullptr || maxLength == 0) return FALSE;
    // With maxLength 8, seven characters are copied, "An inva", and the eighth byte holds the
    // terminator.
    const std::size_t n = std::min<std::size_t>(std::strlen(text), maxLength - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return TRUE;
}

} // namespace

BOOL CInvalidArgException::GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext) const {
    return CopyMessage("An invalid argument was encountered.", buffer, maxLength, helpContext);
}

CNotSupportedException::CNotSupportedException(BOOL autoDelete) : CException(autoDelete) {}

BOOL CNotSupportedException::GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext) const {
    return CopyMessage("An unsupported operation was attempted.", buffer, maxLength, helpContext);
}

CUserException::CUserException(BOOL autoDelete) : CException(autoDelete) {}

void AfxThrowNotSupportedException() {
    static CNotSupportedException exception(FALSE);
    throw &exception;
}

void AfxThrowUserException() {
    static CUserException exception(FALSE);
    throw &exception;
}

void AfxThrowInvalidArgException() {
    static CInvalidArgException exception(FALSE);
    throw &exception;
}
