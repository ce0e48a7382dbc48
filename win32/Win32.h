// The one way to <windows.h>. It takes back the macros that turn ordinary words into their A or W form, so those
// words are free as names of our own, and a call to Windows always says which form it means.
#pragma once

#include <windows.h>

// The macros of <commctrl.h> and <commdlg.h> send their messages through this one.
#define SNDMSG ::SendMessageA

#undef CopyFile
#undef CreateDialog
#undef CreateDirectory
#undef CreateFile
#undef CreateFont
#undef CreateFontIndirect
#undef DefWindowProc
#undef DeleteFile
#undef DispatchMessage
#undef DrawText
#undef FindResource
#undef FormatMessage
#undef GetClassName
#undef GetCurrentDirectory
#undef GetCurrentTime
#undef GetDlgItemText
#undef GetFileAttributes
#undef GetFullPathName
#undef GetMessage
#undef GetObject
#undef GetTempFileName
#undef GetTempPath
#undef GetWindowText
#undef GetWindowTextLength
#undef IsDialogMessage
#undef LoadBitmap
#undef LoadCursor
#undef LoadIcon
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef MoveFile
#undef PostMessage
#undef RemoveDirectory
#undef SendDlgItemMessage
#undef SendMessage
#undef SetCurrentDirectory
#undef SetDlgItemText
#undef SetWindowText
#undef TextOut
