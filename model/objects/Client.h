#pragma once

#include "model/objects/ChildObject.h"

/// The client's program and its user interface.
class CClient final : public ChildObject<IClient, IOrvixClient, 0> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP Start(VARIANT_BOOL minimized, VARIANT_BOOL nosplash) noexcept override {
    return Forward(&IOrvixClient::Start, minimized, nosplash);
  }
  STDMETHODIMP Minimize() noexcept override { return Forward(&IOrvixClient::Minimize); }
  STDMETHODIMP Shutdown() noexcept override { return Forward(&IOrvixClient::Shutdown); }
  STDMETHODIMP get_IsRunning(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixClient::get_IsRunning, result);
  }
  STDMETHODIMP OpenProfileDialog() noexcept override { return Forward(&IOrvixClient::OpenProfileDialog); }
  STDMETHODIMP OpenUserInfoDialog(BSTR username) noexcept override {
    return Forward(&IOrvixClient::OpenUserInfoDialog, username);
  }
  STDMETHODIMP OpenConferenceDialog() noexcept override { return Forward(&IOrvixClient::OpenConferenceDialog); }
  STDMETHODIMP OpenSearchDialog() noexcept override { return Forward(&IOrvixClient::OpenSearchDialog); }
  STDMETHODIMP OpenOptionsDialog(BSTR page) noexcept override {
    return Forward(&IOrvixClient::OpenOptionsDialog, page);
  }
  STDMETHODIMP OpenCallHistoryTab() noexcept override { return Forward(&IOrvixClient::OpenCallHistoryTab); }
  STDMETHODIMP OpenContactsTab() noexcept override { return Forward(&IOrvixClient::OpenContactsTab); }
  STDMETHODIMP OpenDialpadTab() noexcept override { return Forward(&IOrvixClient::OpenDialpadTab); }
  STDMETHODIMP OpenSendContactsDialog(BSTR username) noexcept override {
    return Forward(&IOrvixClient::OpenSendContactsDialog, username);
  }
  STDMETHODIMP OpenBlockedUsersDialog() noexcept override { return Forward(&IOrvixClient::OpenBlockedUsersDialog); }
  STDMETHODIMP OpenImportContactsWizard() noexcept override { return Forward(&IOrvixClient::OpenImportContactsWizard); }
  STDMETHODIMP OpenGettingStartedWizard() noexcept override { return Forward(&IOrvixClient::OpenGettingStartedWizard); }
  STDMETHODIMP OpenAuthorizationDialog(BSTR username) noexcept override {
    return Forward(&IOrvixClient::OpenAuthorizationDialog, username);
  }
  STDMETHODIMP OpenDialog(BSTR name, BSTR param1, BSTR param2) noexcept override {
    return Forward(&IOrvixClient::OpenDialog, name, param1, param2);
  }
  STDMETHODIMP OpenVideoTestDialog() noexcept override { return Forward(&IOrvixClient::OpenVideoTestDialog); }
  STDMETHODIMP OpenAddContactDialog(BSTR username) noexcept override {
    return Forward(&IOrvixClient::OpenAddContactDialog, username);
  }
  STDMETHODIMP OpenMessageDialog(BSTR username, BSTR text) noexcept override {
    return Forward(&IOrvixClient::OpenMessageDialog, username, text);
  }
  STDMETHODIMP OpenFileTransferDialog(BSTR user, BSTR folder) noexcept override {
    return Forward(&IOrvixClient::OpenFileTransferDialog, user, folder);
  }
  STDMETHODIMP Focus() noexcept override { return Forward(&IOrvixClient::Focus); }
  STDMETHODIMP ButtonPressed(BSTR key) noexcept override { return Forward(&IOrvixClient::ButtonPressed, key); }
  STDMETHODIMP ButtonReleased(BSTR key) noexcept override { return Forward(&IOrvixClient::ButtonReleased, key); }
  STDMETHODIMP OpenSmsDialog(BSTR smsId) noexcept override { return Forward(&IOrvixClient::OpenSmsDialog, smsId); }
  STDMETHODIMP CreateEvent(BSTR eventId, BSTR caption, BSTR hint, IPluginEvent** result) noexcept override;
  STDMETHODIMP CreateMenuItem(BSTR menuItemId, TPluginContext pluginContext, BSTR captionText, BSTR hintText,
                              BSTR iconPath, VARIANT_BOOL enabled, TPluginContactType contactType,
                              VARIANT_BOOL multipleContacts, IPluginMenuItem** result) noexcept override;
  STDMETHODIMP get_Wallpaper(BSTR* result) noexcept override { return Forward(&IOrvixClient::get_Wallpaper, result); }
  STDMETHODIMP put_Wallpaper(BSTR value) noexcept override { return Forward(&IOrvixClient::put_Wallpaper, value); }
  STDMETHODIMP OpenLiveTab() noexcept override { return Forward(&IOrvixClient::OpenLiveTab); }
};
