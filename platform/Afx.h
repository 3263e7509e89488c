// The MFC subset the plug-in calls: strings, objects, windows, frames,
// extension modules, exceptions and message boxes.
#pragma once

#include "platform/AfxModule.h"
#include "platform/CException.h"
#include "platform/CFrameWnd.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/CWnd.h"
#include "platform/Win32.h"

// A message box owned by the application's main window; the caption is the
// executable's file stem. help is ignored.
ORV_PLATFORM_API int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT help = 0);
// The same with string id of the resource search (AfxFindResourceHandle).
ORV_PLATFORM_API int AfxMessageBox(UINT id, UINT type = MB_OK, UINT help = (UINT)-1);
