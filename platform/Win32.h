// The Windows and COM declarations, without the macros that would rename our members.
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef CreateEvent
#undef GetClassInfo
#undef PostMessage
#undef SendMessage

#include <ocidl.h>
#include <ole2.h>
#include <olectl.h>
#include <wrl/client.h>

#include <string_view>

using Microsoft::WRL::ComPtr;

/// Text that is lent for the duration of a call. It need not end in a NUL.
using Text = std::wstring_view;
