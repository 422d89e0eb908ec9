#pragma once

#include "model/objects/ChildObject.h"

/// A named channel for data between programs on two computers.
class CApplication final : public ChildObject<IApplication, IOrvixApplication> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Name(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP Create() noexcept override { return Forward(&IOrvixApplication::CreateApplication); }
  STDMETHODIMP Delete() noexcept override { return Forward(&IOrvixApplication::DeleteApplication); }
  STDMETHODIMP get_Streams(IApplicationStreamCollection** result) noexcept override {
    return Forward(&IOrvixApplication::get_ApplicationStreams, result);
  }
  STDMETHODIMP get_ConnectableUsers(IUserCollection** result) noexcept override {
    return Forward(&IOrvixApplication::get_ApplicationConnectableUsers, result);
  }
  STDMETHODIMP get_ConnectingUsers(IUserCollection** result) noexcept override {
    return Forward(&IOrvixApplication::get_ApplicationConnectingUsers, result);
  }
  STDMETHODIMP Connect(BSTR username, VARIANT_BOOL waitConnected) noexcept override {
    return Forward(&IOrvixApplication::ConnectApplicationUser, username, waitConnected);
  }
  STDMETHODIMP get_SendingStreams(IApplicationStreamCollection** result) noexcept override {
    return Forward(&IOrvixApplication::get_ApplicationSendingStreams, result);
  }
  STDMETHODIMP get_ReceivedStreams(IApplicationStreamCollection** result) noexcept override {
    return Forward(&IOrvixApplication::get_ApplicationReceivedStreams, result);
  }
  STDMETHODIMP SendDatagram(BSTR text, IApplicationStreamCollection* streams) noexcept override;
};
