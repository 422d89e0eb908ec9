#pragma once

#include "platform/Win32.h"

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// One object for each dual interface, by the interface's name.
using Objects = std::map<std::string, ComPtr<IDispatch>>;

/// What to pass for each kind of parameter. The defaults get past the argument checks of every member.
struct Arguments {
  BSTR text;
  const Objects* objects;  // An interface that is not among them is passed as null.
  LONG number = 1;         // Enumerations too.
  VARIANT_BOOL flag = VARIANT_TRUE;
  bool output = true;  // Otherwise the pointer for the result is null.
};

/// One method of a live object as the type library describes it, to be called through the vtable.
class CMember {
 public:
  struct Parameter {
    Parameter(ITypeInfo& owner, const ELEMDESC& element);

    bool output;
    bool optional;
    VARTYPE type;  // Without its pointers; VT_I4 for an enumeration, VT_DISPATCH for a dual interface.
    std::string interfaceName;
  };

  /// Every member of the dual interface that `object` points to.
  static std::vector<CMember> AllOf(IDispatch* object);

  const std::string& Interface() const { return m_interface; }
  const std::string& Name() const { return m_name; }  // As in C++: "get_Timeout".
  std::string FullName() const { return m_interface + '.' + m_name; }
  const std::vector<Parameter>& Parameters() const { return m_parameters; }

  /// The dual interface that it gives; empty when it gives none.
  std::string ResultInterface() const { return HasOutput() ? m_parameters.back().interfaceName : ""; }
  bool HasOutput() const { return !m_parameters.empty() && m_parameters.back().output; }

  /// The object that the call gives, if it gives one, goes to `result`.
  HRESULT Invoke(const Arguments& arguments, ComPtr<IDispatch>* result = nullptr) const;

  /// The same with each argument spelled out.
  HRESULT Invoke(std::vector<VARIANT> values) const;

 private:
  ComPtr<IDispatch> m_object;
  std::string m_interface;
  std::string m_name;
  SHORT m_vtableOffset = 0;
  std::vector<Parameter> m_parameters;
};

/// The name of the interface that an object's type information describes.
std::string InterfaceOf(IDispatch* object);

}  // namespace Testing
