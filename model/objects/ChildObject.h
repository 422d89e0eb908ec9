#pragma once

#include "platform/Win32.h"

#include <array>
#include <tuple>

#include "link/Text.h"
#include "platform/AutomationObject.h"
#include "platform/Bstr.h"

#include "OrvixAuto.h"

/// What stands for one object of the client. It keeps no data but the `kIds` texts that name that object, and passes
/// every member on to the root's `Parent` interface. One that is made through its class object has neither.
template <class Interface, class Parent, size_t kIds = 1, class Base = Platform::CAutomationObject<Interface>>
class ChildObject : public Base {
 public:
  ChildObject() = default;

  template <class... Ids>
  explicit ChildObject(IUnknown* root, const Ids&... ids)
      : m_parent(Platform::Query<Parent>(root)), m_ids{Platform::CBstr(ids)...} {
    static_assert(sizeof...(ids) == kIds);
  }

 protected:
  /// Calls a method of the parent with the ids and then the arguments, which that method checks.
  template <class Method, class... Arguments>
  HRESULT Forward(Method method, Arguments... arguments) noexcept {
    if (!m_parent) return E_FAIL;
    const auto alive = this->KeepAlive();
    return std::apply([&](const auto&... ids) { return (m_parent.Get()->*method)(ids.Get()..., arguments...); }, m_ids);
  }

  /// Runs a member that takes several steps, any of which may raise events.
  template <class Steps>
  HRESULT InSteps(Steps steps) noexcept {
    const auto alive = this->KeepAlive();
    return Platform::Barrier(steps);
  }

  HRESULT TextId(BSTR* id, size_t index = 0) const noexcept { return m_ids[index].CopyTo(id); }

  HRESULT NumericId(LONG* id, size_t index = 0) const noexcept {
    return Platform::Barrier([&] { return Platform::Output(OrvixLink::ToNumber(m_ids[index].View()), id); });
  }

  ComPtr<Parent> m_parent;
  std::array<Platform::CBstr, kIds> m_ids;
};
