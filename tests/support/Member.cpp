#include "tests/support/Member.h"

#include <span>
#include <stdexcept>

#include "platform/Scope.h"
#include "platform/Variant.h"
#include "tests/support/TypeLibrary.h"

namespace Testing {
namespace {

ComPtr<ITypeInfo> Referenced(ITypeInfo& owner, HREFTYPE reference) {
  ComPtr<ITypeInfo> type;
  if (FAILED(owner.GetRefTypeInfo(reference, &type))) throw std::runtime_error("A type is not described");
  return type;
}

ComPtr<ITypeInfo> TypeOf(IDispatch* object) {
  ComPtr<ITypeInfo> type;
  if (FAILED(object->GetTypeInfo(0, LOCALE_INVARIANT, &type))) throw std::runtime_error("An object has no type");
  return type;
}

/// A dual interface has two descriptions. This one has the results as parameters, and no inherited members.
ComPtr<ITypeInfo> VtableSide(const ComPtr<ITypeInfo>& dual) {
  HREFTYPE other = 0;
  if (AttributesOf(*dual.Get()).typekind == TKIND_INTERFACE) return dual;
  dual->GetRefTypeOfImplType(static_cast<UINT>(-1), &other);
  return Referenced(*dual.Get(), other);
}

}  // namespace

std::string InterfaceOf(IDispatch* object) { return NameOf(*TypeOf(object).Get()); }

CMember::Parameter::Parameter(ITypeInfo& owner, const ELEMDESC& element)
    : output(element.paramdesc.wParamFlags & PARAMFLAG_FOUT), optional(element.paramdesc.wParamFlags & PARAMFLAG_FOPT) {
  const TYPEDESC* description = &element.tdesc;
  while (description->vt == VT_PTR) description = description->lptdesc;
  type = description->vt;
  if (type != VT_USERDEFINED) return;
  const auto named = Referenced(owner, description->hreftype);
  type = AttributesOf(*named.Get()).wTypeFlags & TYPEFLAG_FDUAL ? VT_DISPATCH : VT_I4;
  if (type == VT_DISPATCH) interfaceName = NameOf(*named.Get());
}

std::vector<CMember> CMember::AllOf(IDispatch* object) {
  const auto type = VtableSide(TypeOf(object));
  std::vector<CMember> members(AttributesOf(*type.Get()).cFuncs);
  for (UINT index = 0; CMember & member : members) {
    FUNCDESC* function = nullptr;
    type->GetFuncDesc(index++, &function);
    const Platform::CScopeExit release([&] { type->ReleaseFuncDesc(function); });
    const char* prefix = function->invkind == INVOKE_FUNC          ? ""
                         : function->invkind == INVOKE_PROPERTYGET ? "get_"
                                                                   : "put_";
    member.m_object = object;
    member.m_interface = NameOf(*type.Get());
    member.m_name = prefix + NameOf(*type.Get(), function->memid);
    member.m_vtableOffset = function->oVft;
    for (const ELEMDESC& element : std::span(function->lprgelemdescParam, function->cParams)) {
      member.m_parameters.emplace_back(*type.Get(), element);
    }
  }
  return members;
}

HRESULT CMember::Invoke(const Arguments& arguments, ComPtr<IDispatch>* result) const {
  Platform::CVariant output;
  std::vector<VARIANT> values;
  for (const Parameter& parameter : m_parameters) {
    VARIANT& value = values.emplace_back();
    if (parameter.output) {
      output.vt = parameter.type;
      value.byref = arguments.output ? &output.llVal : nullptr;
    } else if (parameter.type == VT_BSTR) {
      value.bstrVal = arguments.text;
    } else if (parameter.type == VT_BOOL) {
      value.boolVal = arguments.flag;
    } else if (parameter.type == VT_I4 || parameter.type == VT_I2) {
      value.lVal = arguments.number;
    } else if (parameter.type != VT_DISPATCH) {
      throw std::runtime_error(FullName() + " has a new kind of parameter");
    } else if (const auto known = arguments.objects->find(parameter.interfaceName); known != arguments.objects->end()) {
      value.pdispVal = known->second.Get();
    }
  }
  const HRESULT code = Invoke(std::move(values));
  if (result && output.vt == VT_DISPATCH) *result = output.pdispVal;
  return code;
}

HRESULT CMember::Invoke(std::vector<VARIANT> values) const {
  std::vector<VARTYPE> types(values.size(), VT_I4);  // Each of them is one word on the stack.
  std::vector<VARIANT*> pointers;
  for (VARIANT& value : values) pointers.push_back(&value);
  VARIANT code{};
  if (FAILED(DispCallFunc(m_object.Get(), m_vtableOffset, CC_STDCALL, VT_ERROR, values.size(), types.data(),
                          pointers.data(), &code))) {
    throw std::runtime_error(FullName() + " cannot be called");
  }
  return code.scode;
}

}  // namespace Testing
