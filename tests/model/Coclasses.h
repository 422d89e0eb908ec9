#pragma once

#include "platform/Win32.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bstr.h"
#include "platform/Module.h"
#include "tests/support/Dll.h"

namespace Testing {

/// A class as the type library describes it.
struct Coclass {
  std::wstring name;
  CLSID clsid;
  IID firstInterface;
};

inline GUID GuidOf(ITypeInfo& info) {
  TYPEATTR* attributes = nullptr;
  if (FAILED(info.GetTypeAttr(&attributes))) throw std::runtime_error("A type has no attributes");
  const GUID guid = attributes->guid;
  info.ReleaseTypeAttr(attributes);
  return guid;
}

/// The classes of the DLL's type library.
inline std::vector<Coclass> Coclasses() {
  ComPtr<ITypeLib> library;
  if (FAILED(LoadTypeLibEx(Platform::ModulePath(Dll()).c_str(), REGKIND_NONE, &library))) {
    throw std::runtime_error("The type library does not load");
  }
  std::vector<Coclass> classes;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    TYPEKIND kind{};
    if (FAILED(library->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS) continue;
    ComPtr<ITypeInfo> info, first;
    HREFTYPE reference = 0;
    Platform::CBstr name;
    library->GetDocumentation(i, name.Put(), nullptr, nullptr, nullptr);
    library->GetTypeInfo(i, &info);
    info->GetRefTypeOfImplType(0, &reference);
    info->GetRefTypeInfo(reference, &first);
    classes.push_back({std::wstring(name.View()), GuidOf(*info.Get()), GuidOf(*first.Get())});
  }
  return classes;
}

}  // namespace Testing
