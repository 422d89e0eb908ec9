#include "tests/model/objects/Vtable.h"

#include <gtest/gtest.h>

#include <span>

#include "platform/Bstr.h"
#include "platform/Module.h"
#include "platform/Utf8.h"
#include "tests/support/Dll.h"

namespace Testing {
namespace {

/// The description of a dual interface's methods rather than of its dispatch members.
ComPtr<ITypeInfo> FindInterface(const std::string& name) {
  ComPtr<ITypeLib> library;
  ComPtr<ITypeInfo> dispatch, methods;
  std::wstring wideName = Platform::FromUtf8(name);
  MEMBERID member;
  USHORT found = 1;
  HREFTYPE reference;
  if (FAILED(LoadTypeLibEx(Platform::ModulePath(Dll()).c_str(), REGKIND_NONE, &library)) ||
      FAILED(library->FindName(wideName.data(), 0, &dispatch, &member, &found)) || found == 0 ||
      FAILED(dispatch->GetRefTypeOfImplType(-1, &reference)) || FAILED(dispatch->GetRefTypeInfo(reference, &methods))) {
    throw std::runtime_error("The type library has no " + name);
  }
  return methods;
}

Slot::Parameter KindOf(const ELEMDESC& parameter) {
  if (parameter.paramdesc.wParamFlags & PARAMFLAG_FOUT) return Slot::kOutput;
  if (parameter.tdesc.vt == VT_BSTR) return Slot::kText;
  if (parameter.tdesc.vt != VT_PTR) return Slot::kNumber;
  return parameter.paramdesc.wParamFlags & PARAMFLAG_FOPT ? Slot::kOptionalObject : Slot::kUsers;
}

Slot ReadSlot(ITypeInfo& info, UINT index) {
  FUNCDESC* function = nullptr;
  Platform::CBstr name;
  info.GetFuncDesc(index, &function);
  info.GetDocumentation(function->memid, name.Put(), nullptr, nullptr, nullptr);
  const char* prefix = function->invkind == INVOKE_FUNC          ? ""
                       : function->invkind == INVOKE_PROPERTYGET ? "get_"
                                                                 : "put_";
  Slot slot{prefix + Platform::ToUtf8(name.View()), function->oVft, {}};
  for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
    slot.parameters.push_back(KindOf(parameter));
  }
  info.ReleaseFuncDesc(function);
  return slot;
}

}  // namespace

CVtable::CVtable(IUnknown* object, const std::string& interfaceName) {
  const ComPtr<ITypeInfo> info = FindInterface(interfaceName);
  TYPEATTR* attributes = nullptr;
  info->GetTypeAttr(&attributes);
  m_iid = attributes->guid;
  for (UINT i = 0; i < attributes->cFuncs; ++i) m_slots.push_back(ReadSlot(*info.Get(), i));
  info->ReleaseTypeAttr(attributes);
  if (FAILED(object->QueryInterface(m_iid, reinterpret_cast<void**>(m_object.GetAddressOf())))) {
    throw std::runtime_error("The object has no " + interfaceName);
  }
}

HRESULT CVtable::Invoke(const Slot& slot, unsigned missing, unsigned empty) const {
  constexpr LONGLONG kUnwritten = 0x5555'5555'5555'5555;
  const Platform::CBstr one(L"1"), nothing(L"");
  const auto users = CreateInstance<IUserCollection>(CLSID_UserCollection);
  LONGLONG output = kUnwritten;

  // Every argument takes one word of the stack.
  std::vector<VARIANT> arguments(slot.parameters.size());
  std::vector<VARTYPE> types(arguments.size(), VT_I4);
  std::vector<VARIANT*> pointers;
  for (size_t i = 0; i < arguments.size(); ++i) {
    VARIANT& argument = *pointers.emplace_back(&arguments[i]);
    if (missing >> i & 1 && slot.parameters[i] != Slot::kNumber) continue;
    switch (slot.parameters[i]) {
      case Slot::kNumber: argument.lVal = 1; break;
      case Slot::kText: argument.bstrVal = (empty >> i & 1 ? nothing : one).Get(); break;
      case Slot::kUsers: argument.punkVal = users.Get(); break;
      case Slot::kOptionalObject: break;
      case Slot::kOutput: argument.byref = &output; break;
    }
  }
  VARIANT result{};
  EXPECT_EQ(DispCallFunc(m_object.Get(), slot.offset, CC_STDCALL, VT_ERROR, types.size(), types.data(), pointers.data(),
                         &result),
            S_OK);
  EXPECT_TRUE(SUCCEEDED(result.scode) || output == kUnwritten) << slot.name << " wrote its output and failed";
  return result.scode;
}

}  // namespace Testing
