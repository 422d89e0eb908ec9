#pragma once

#include "link/Values.h"
#include "model/objects/ChildObject.h"

/// An application's connection to one user, known by the application's name and a handle.
class CApplicationStream final : public ChildObject<IApplicationStream, IOrvixApplication, 2> {
 public:
  CApplicationStream() = default;
  CApplicationStream(IUnknown* root, Text application, const OrvixLink::StreamItem& stream)
      : ChildObject(root, application, stream.handle), m_dataLength(stream.dataLength) {}

  STDMETHODIMP get_ApplicationName(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP get_Handle(BSTR* result) noexcept override { return TextId(result, 1); }
  STDMETHODIMP Read(BSTR* result) noexcept override {
    return Forward(&IOrvixApplication::ReadApplicationStream, result);
  }
  STDMETHODIMP Write(BSTR text) noexcept override { return Forward(&IOrvixApplication::WriteApplicationStream, text); }
  STDMETHODIMP SendDatagram(BSTR text) noexcept override {
    return Forward(&IOrvixApplication::SendApplicationDatagram, text);
  }
  STDMETHODIMP get_DataLength(LONG* result) noexcept override { return Platform::Output(m_dataLength, result); }
  STDMETHODIMP Disconnect() noexcept override { return Forward(&IOrvixApplication::DisconnectApplicationUser); }
  STDMETHODIMP get_PartnerHandle(BSTR* result) noexcept override {
    return Platform::OutputText(OrvixLink::PartnerOfStream(m_ids[1].View()), result);
  }

 private:
  LONG m_dataLength = 0;  // As it was when the stream was listed.
};
