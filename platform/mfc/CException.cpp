#include "platform/mfc/CException.h"

#include <algorithm>
#include <cstring>

#include "platform/mfc/Afx.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

CException::~CException() = default;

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
    if (m_bAutoDelete) delete this;
}

CInvalidArgException::CInvalidArgException(BOOL autoDelete) : CException(autoDelete) {}

BOOL CInvalidArgException::GetErrorMessage(LPSTR buffer, UINT maxLength, PUINT helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    if (buffer == nullptr || maxLength == 0) return FALSE;
    const char text[] = "An invalid argument was encountered.";
    const std::size_t n = std::min<std::size_t>(sizeof text - 1, maxLength - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return TRUE;
}

void AfxThrowInvalidArgException() {
    static CInvalidArgException exception(FALSE);
    throw &exception;
}
