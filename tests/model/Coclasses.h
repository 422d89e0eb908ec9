#pragma once

#include "platform/Win32.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/Bstr.h"
#include "platform/Module.h"
#include "tests/support/Dll.h"

namespace Testing {

/// The classes of the DLL's type library, by name.
inline std::map<std::wstring, CLSID> Coclasses() {
  ComPtr<ITypeLib> library;
  if (FAILED(LoadTypeLibEx(Platform::ModulePath(Dll()).c_str(), REGKIND_NONE, &library))) {
    throw std::runtime_error("The type library does not load");
  }
  std::map<std::wstring, CLSID> classes;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    ComPtr<ITypeInfo> info;
    TYPEATTR* attributes = nullptr;
    Platform::CBstr name;
    library->GetTypeInfo(i, &info);
    library->GetDocumentation(i, name.Put(), nullptr, nullptr, nullptr);
    info->GetTypeAttr(&attributes);
    if (attributes->typekind == TKIND_COCLASS) classes.emplace(name.View(), attributes->guid);
    info->ReleaseTypeAttr(attributes);
  }
  return classes;
}

}  // namespace Testing
