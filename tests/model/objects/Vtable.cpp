/*
 * Calls the methods of an object's dual interface with arguments made to order, some of them null
 * or empty. The constructor asks the object for the named interface and turns its members into
 * slots, with a kind for each parameter. Invoke then builds one argument per kind, calls the
 * member and checks that a failure has not touched the output.
 */
#include "tests/model/objects/Vtable.h"

#include <gtest/gtest.h>

#include "platform/Bstr.h"
#include "tests/support/Dll.h"
#include "tests/support/TypeLibrary.h"

namespace Testing {
namespace {

Slot::Parameter KindOf(const CMember::Parameter& parameter) {
  // Being an output is asked first, so an output is kOutput whatever its type.
  if (parameter.output) return Slot::kOutput;
  if (parameter.type == VT_BSTR) return Slot::kText;
  if (parameter.type != VT_DISPATCH) return Slot::kNumber;
  return parameter.optional ? Slot::kOptionalObject : Slot::kUsers;
}

}  // namespace

CVtable::CVtable(IUnknown* object, const std::string& interfaceName)
    : m_iid(TypesOf(TKIND_DISPATCH).at(interfaceName)) {
  ComPtr<IDispatch> side;
  if (FAILED(object->QueryInterface(m_iid, reinterpret_cast<void**>(side.GetAddressOf())))) {
    throw std::runtime_error("The object has no " + interfaceName);
  }
  for (const CMember& member : CMember::AllOf(side.Get())) {
    Slot& slot = m_slots.emplace_back(Slot{member.Name(), member, {}});
    for (const CMember::Parameter& parameter : member.Parameters()) slot.parameters.push_back(KindOf(parameter));
  }
}

HRESULT CVtable::Invoke(const Slot& slot, unsigned missing, unsigned empty) const {
  constexpr LONGLONG kUnwritten = 0x5555'5555'5555'5555;
  // These locals own what the arguments point to and must outlive the call; a VARIANT in the
  // vector releases nothing by itself.
  const Platform::CBstr one(L"1"), nothing(L"");
  const auto users = CreateInstance<IUserCollection>(CLSID_UserCollection);
  LONGLONG output = kUnwritten;

  std::vector<VARIANT> arguments(slot.parameters.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    VARIANT& argument = arguments[i];
    // A number has no null, so its bit is passed over and it stays 1. With missing = 5, arguments
    // 0 and 2 are left as the zeroed VARIANT that the vector made, which is a null pointer.
    if (missing >> i & 1 && slot.parameters[i] != Slot::kNumber) continue;
    switch (slot.parameters[i]) {
      case Slot::kNumber: argument.lVal = 1; break;
      case Slot::kText: argument.bstrVal = (empty >> i & 1 ? nothing : one).Get(); break;
      case Slot::kUsers: argument.punkVal = users.Get(); break;
      case Slot::kOptionalObject: break;
      case Slot::kOutput: argument.byref = &output; break;
    }
  }
  const HRESULT result = slot.member.Invoke(std::move(arguments));
  EXPECT_TRUE(SUCCEEDED(result) || output == kUnwritten) << slot.name << " wrote its output and failed";
  return result;
}

}  // namespace Testing
