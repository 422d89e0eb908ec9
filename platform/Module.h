// The DLL this code is linked into: its identity, its resources and the lock that keeps it loaded.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Platform {

HINSTANCE ModuleInstance() noexcept;

/// The full path of the module's file; empty when Windows does not tell.
std::wstring ModulePath(HMODULE module = ModuleInstance());

/// The bytes of a resource, valid while the module is loaded; none when it is missing.
std::span<const std::byte> ModuleResource(const wchar_t* type, UINT id, HMODULE module = ModuleInstance()) noexcept;

/// Appends the numbers of the resources of a type. It fails when there are none.
HRESULT ListModuleResources(const wchar_t* type, std::vector<UINT>& ids, HMODULE module = ModuleInstance()) noexcept;

/// An entry of the string table, valid while the module is loaded; empty when it is missing.
Text ModuleString(UINT id) noexcept;

/// Loads the type library from the module itself, so it needs no registration.
HRESULT LoadModuleTypeLibrary(ComPtr<ITypeLib>& library) noexcept;

void LockModule() noexcept;
void UnlockModule() noexcept;
bool IsModuleLocked() noexcept;

}  // namespace Platform
