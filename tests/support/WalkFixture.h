#pragma once

#include "platform/Bstr.h"
#include "tests/support/Member.h"
#include "tests/support/RootFixture.h"
#include "tests/support/ScopedRegistryValue.h"

namespace Testing {

/// The reply of a client that does whatever it is told, and in which every list holds one item and every value is 2.
std::string ObligingAnswer(const std::string& command);

/// The whole object model, found by following the type library from a root that is attached to such a client.
class WalkFixture : public RootFixture {
 protected:
  void SetUp() override;

  /// Calls a member. If that is one of the root's own, it then puts the root's settings back.
  HRESULT Invoke(const CMember& member, const Arguments& arguments, ComPtr<IDispatch>* result = nullptr);

  Arguments Plausible() const { return {m_text.Get(), &objects}; }

  Objects objects;               // To pass: the root under each described interface, and one of each kind of child.
  std::vector<CMember> members;  // Of each of those interfaces.

 private:
  void Reach(const ComPtr<IDispatch>& object);
  void ResetSettings();

  Platform::CBstr m_text{L"2"};
  // Starting and stopping the client must find no program to run.
  CScopedRegistryValue m_notInstalled{HKEY_CURRENT_USER, LR"(Software\Orvix\Phone)", L"OrvixPath", std::nullopt};
};

}  // namespace Testing
