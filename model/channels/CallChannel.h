#pragma once

#include "platform/Win32.h"

#include "platform/AutomationObject.h"

#include "OrvixAuto.h"

/// An application stream as a text channel, with the call that it belongs to if there is one.
class CCallChannel final : public Platform::CAutomationObject<ICallChannel> {
 public:
  CCallChannel() = default;
  CCallChannel(ICallChannelManager* manager, IApplicationStream* stream, ICall* call, TCallChannelType type) noexcept
      : m_manager(manager), m_stream(stream), m_call(call), m_type(type) {}

  STDMETHODIMP get_Type(TCallChannelType* result) noexcept override { return Platform::Output(m_type, result); }
  STDMETHODIMP put_Type(TCallChannelType value) noexcept override {
    m_type = value;
    return S_OK;
  }
  STDMETHODIMP SendTextMessage(BSTR text) noexcept override {
    if (!m_stream) return E_FAIL;
    const auto alive = KeepAlive();
    return m_type == cctReliable ? m_stream->Write(text) : m_stream->SendDatagram(text);
  }
  STDMETHODIMP get_Stream(IApplicationStream** result) noexcept override { return HandOut(m_stream, result); }
  STDMETHODIMP get_Manager(ICallChannelManager** result) noexcept override { return HandOut(m_manager, result); }
  STDMETHODIMP get_Call(ICall** result) noexcept override { return HandOut(m_call, result); }

 private:
  template <class Interface>
  static HRESULT HandOut(const ComPtr<Interface>& object, Interface** out) noexcept {
    RETURN_IF_FAILED(Platform::Output(nullptr, out));
    return object ? object.CopyTo(out) : E_FAIL;
  }

  ComPtr<ICallChannelManager> m_manager;
  ComPtr<IApplicationStream> m_stream;
  ComPtr<ICall> m_call;
  TCallChannelType m_type = cctDatagram;
};
