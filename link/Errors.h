// The failures of the link. Each passes the error hook, `COrvixWindow::OnError`, on its way out.
#pragma once

#include "platform/Win32.h"

namespace OrvixLink {

inline constexpr HRESULT kNotAttached = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x200);
inline constexpr HRESULT kWaitTimeout = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x201);
inline constexpr HRESULT kWaitFailed = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x202);
inline constexpr HRESULT kProtocolError = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x203);
inline constexpr HRESULT kConnectionRefused = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x204);
inline constexpr HRESULT kProtocolTooOld = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x205);
inline constexpr HRESULT kProcessNotCreated = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x206);
inline constexpr HRESULT kNotInstalled = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x207);

/// The client answered with something else where a number belongs. This one is the system's code, and returned bare.
inline constexpr HRESULT kMalformedValue = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_WIN32, ERROR_INVALID_DATA);

}  // namespace OrvixLink
