#pragma once

#include "platform/Win32.h"

#include "link/OrvixCommand.h"
#include "platform/AutomationObject.h"
#include "platform/Bstr.h"
#include "platform/ObjectSafety.h"
#include "platform/Variant.h"

#include "OrvixAuto.h"

/// A command record for scripts: one to send raw, or the copy that an event carries.
class CCommand final : public Platform::CAutomationObject<ICommand, Platform::CObjectSafety>,
                       public OrvixLink::COrvixCommand {
 public:
  CCommand() = default;
  explicit CCommand(const COrvixCommand& record) : COrvixCommand(record) {}

  STDMETHODIMP get_Id(LONG* id) noexcept override { return Platform::Output(GetId(), id); }
  STDMETHODIMP put_Id(LONG id) noexcept override { return Put(&CCommand::SetId, id); }
  STDMETHODIMP get_Timeout(LONG* timeout) noexcept override { return Platform::Output(GetTimeout(), timeout); }
  STDMETHODIMP put_Timeout(LONG timeout) noexcept override { return Put(&CCommand::SetTimeout, timeout); }
  STDMETHODIMP get_Blocking(VARIANT_BOOL* on) noexcept override { return Platform::OutputFlag(GetBlocking(), on); }
  STDMETHODIMP put_Blocking(VARIANT_BOOL on) noexcept override {
    return Put(&CCommand::SetBlocking, Platform::IsTrue(on));
  }
  STDMETHODIMP get_Command(BSTR* text) noexcept override { return Platform::OutputText(GetCommand(), text); }
  STDMETHODIMP put_Command(BSTR text) noexcept override { return Put(&CCommand::SetCommand, Platform::TextOf(text)); }
  STDMETHODIMP get_Reply(BSTR* text) noexcept override { return Platform::OutputText(GetReply(), text); }
  STDMETHODIMP put_Reply(BSTR text) noexcept override { return Put(&CCommand::SetReply, Platform::TextOf(text)); }
  STDMETHODIMP get_Expected(BSTR* text) noexcept override { return Platform::OutputText(GetExpected(), text); }
  STDMETHODIMP put_Expected(BSTR text) noexcept override { return Put(&CCommand::SetExpected, Platform::TextOf(text)); }

 private:
  template <class Setter, class Value>
  HRESULT Put(Setter set, Value value) noexcept {
    return Platform::Barrier([&] { (this->*set)(value); });
  }
};
