// The Win32 subset the plug-in calls, with the platform's names, values and
// signatures. Paths given to these functions are Windows paths
// ("Z:\tmp\x"); they are converted at the system boundary.
#pragma once

#include "platform/win32/Types.h"
#include "platform/win32/Messages.h"
#include "platform/win32/ControlMessages.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Styles.h"
#include "platform/win32/Windows.h"
#include "platform/win32/ModuleFunctions.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Resources.h"
#include "platform/win32/FileFunctions.h"
