#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "tests/support/TypeLibrary.h"

namespace Testing {

/// A class as the type library describes it.
struct Coclass {
  std::wstring name;
  CLSID clsid;
  IID firstInterface;
};

/// The classes of the DLL's type library.
inline std::vector<Coclass> Coclasses() {
  std::vector<Coclass> classes;
  for (const auto& [name, clsid] : TypesOf(TKIND_COCLASS)) {
    ComPtr<ITypeInfo> info, first;
    HREFTYPE reference = 0;
    TypeLibrary()->GetTypeInfoOfGuid(clsid, &info);
    info->GetRefTypeOfImplType(0, &reference);
    info->GetRefTypeInfo(reference, &first);
    classes.push_back({Platform::FromUtf8(name), clsid, AttributesOf(*first.Get()).guid});
  }
  return classes;
}

}  // namespace Testing
