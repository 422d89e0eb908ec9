// The built DLL, which lies beside the test programs.
#pragma once

#include "platform/Win32.h"

#include <string>

#include "OrvixAuto.h"

namespace Testing {

/// The full path of a file in the folder of the running program.
std::wstring BesideProgram(Text name);

/// The DLL, loaded on first use and kept for the life of the program.
HMODULE Dll();

HRESULT DllGetClassObject(REFCLSID clsid, ComPtr<IClassFactory>& factory);
HRESULT DllCanUnloadNow();

/// Registers the DLL for all users, unless this program has done so already, and removes that when the program ends.
/// Throws when it fails.
void RegisterDll();

/// Creates an object through the DLL's class object, which needs no registration. Throws when that fails.
ComPtr<IUnknown> CreateInstance(REFCLSID clsid);

template <class Interface>
ComPtr<Interface> CreateInstance(REFCLSID clsid) {
  ComPtr<Interface> object;
  CreateInstance(clsid).As(&object);
  return object;
}

}  // namespace Testing
