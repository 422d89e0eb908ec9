#pragma once

#include "platform/Win32.h"

#include "platform/AutomationObject.h"
#include "platform/Bstr.h"

#include "OrvixAuto.h"

/// One text that has arrived on a call channel.
class CCallChannelMessage final : public Platform::CAutomationObject<ICallChannelMessage> {
 public:
  CCallChannelMessage() = default;
  explicit CCallChannelMessage(BSTR text) : m_text(Platform::CBstr::CopyOf(text)) {}

  STDMETHODIMP get_Text(BSTR* result) noexcept override { return m_text.CopyTo(result); }
  STDMETHODIMP put_Text(BSTR value) noexcept override {
    return Platform::Barrier([&] { m_text = Platform::CBstr::CopyOf(value); });
  }

 private:
  Platform::CBstr m_text;
};
