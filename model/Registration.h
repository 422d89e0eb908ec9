// Registration of the classes and the type library, from the scripts among a module's resources.
#pragma once

#include "platform/Win32.h"

enum class RegistrationScope { kAllUsers, kCurrentUser };

/// All users for an administrator, otherwise the current one.
RegistrationScope CallersRegistrationScope() noexcept;

/// Both do all that they can, and give the first failure.
HRESULT RegisterServer(HMODULE module, RegistrationScope scope) noexcept;
HRESULT UnregisterServer(HMODULE module, RegistrationScope scope) noexcept;
