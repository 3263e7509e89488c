// The MFC subset the plug-in calls: strings, objects, windows, frames,
// message maps, dialogs, form views, property sheets, data exchange,
// extension modules, exceptions and message boxes.
#pragma once

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFormView.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CMFCPropertySheet.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win32/Win32.h"

// A message box owned by the application's main window; the caption is the
// executable's file stem. help is ignored.
ORV_PLATFORM_API int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT help = 0);
// The same with string id of the resource search (AfxFindResourceHandle).
ORV_PLATFORM_API int AfxMessageBox(UINT id, UINT type = MB_OK, UINT help = (UINT)-1);
