#include "tests/support/TypeLibrary.h"

#include <stdexcept>

#include "platform/Bstr.h"
#include "platform/Scope.h"
#include "platform/Utf8.h"
#include "tests/support/Dll.h"

namespace Testing {

ComPtr<ITypeLib> TypeLibrary() {
  static const auto library = [] {
    ComPtr<ITypeLib> loaded;
    if (FAILED(LoadTypeLibEx(BesideProgram(L"OrvixAuto.dll").c_str(), REGKIND_NONE, &loaded))) {
      throw std::runtime_error("The type library does not load");
    }
    return loaded;
  }();
  return library;
}

std::map<std::string, GUID> TypesOf(TYPEKIND kind, WORD flags) {
  const auto library = TypeLibrary();
  std::map<std::string, GUID> types;
  for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
    ComPtr<ITypeInfo> type;
    library->GetTypeInfo(index, &type);
    const TYPEATTR attributes = AttributesOf(*type.Get());
    if (attributes.typekind == kind && (attributes.wTypeFlags & flags) == flags) {
      types.emplace(NameOf(*type.Get()), attributes.guid);
    }
  }
  return types;
}

std::string NameOf(ITypeInfo& type, MEMBERID member) {
  Platform::CBstr name;
  type.GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr);
  return Platform::ToUtf8(name.View());
}

TYPEATTR AttributesOf(ITypeInfo& type) {
  TYPEATTR* attributes = nullptr;
  if (FAILED(type.GetTypeAttr(&attributes))) throw std::runtime_error("A type has no attributes");
  const Platform::CScopeExit release([&] { type.ReleaseTypeAttr(attributes); });
  return *attributes;
}

}  // namespace Testing
