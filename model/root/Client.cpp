// IOrvixClient.
#include "model/root/Shapes.h"

HRESULT COrvix::Start(VARIANT_BOOL minimized, VARIANT_BOOL nosplash) noexcept {
  return Run(kAccount, &COrvixApi::StartClient, minimized, nosplash);
}

HRESULT COrvix::Minimize() noexcept { return Run(kAccount, &COrvixApi::Minimize); }

HRESULT COrvix::Shutdown() noexcept { return Run(kAccount, &COrvixApi::ShutdownClient); }

HRESULT COrvix::get_IsRunning(VARIANT_BOOL* result) noexcept {
  return Serve(kAccount, {result}, [&] { return Platform::OutputFlag(IsClientRunning(), result); });
}

HRESULT COrvix::OpenProfileDialog() noexcept { return Run(kAccount, &COrvixApi::OpenProfile); }

HRESULT COrvix::OpenUserInfoDialog(BSTR username) noexcept { return Run(kAccount, &COrvixApi::OpenUserInfo, username); }

HRESULT COrvix::OpenConferenceDialog() noexcept { return Run(kAccount, &COrvixApi::OpenConference); }

HRESULT COrvix::OpenSearchDialog() noexcept { return Run(kAccount, &COrvixApi::OpenSearch); }

HRESULT COrvix::OpenOptionsDialog(BSTR page) noexcept { return Run(kAccount, &COrvixApi::OpenOptions, page); }

HRESULT COrvix::OpenCallHistoryTab() noexcept { return Run(kAccount, &COrvixApi::OpenCallHistory); }

HRESULT COrvix::OpenContactsTab() noexcept { return Run(kAccount, &COrvixApi::OpenContacts); }

HRESULT COrvix::OpenDialpadTab() noexcept { return Run(kAccount, &COrvixApi::OpenDialpad); }

HRESULT COrvix::OpenSendContactsDialog(BSTR username) noexcept {
  return Run(kAccount, &COrvixApi::OpenSendContacts, OrEmpty{username});
}

HRESULT COrvix::OpenBlockedUsersDialog() noexcept { return Run(kAccount, &COrvixApi::OpenBlockedUsers); }

HRESULT COrvix::OpenImportContactsWizard() noexcept { return Run(kAccount, &COrvixApi::OpenImportContacts); }

HRESULT COrvix::OpenGettingStartedWizard() noexcept { return Run(kAccount, &COrvixApi::OpenGettingStarted); }

HRESULT COrvix::OpenAuthorizationDialog(BSTR username) noexcept {
  return Run(kAccount, &COrvixApi::OpenAuthorization, OrEmpty{username});
}

HRESULT COrvix::OpenDialog(BSTR name, BSTR param1, BSTR param2) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::OpenDialog, name, OrEmpty{param1}, OrEmpty{param2});
}

HRESULT COrvix::OpenVideoTestDialog() noexcept { return Run(kAccount, &COrvixApi::OpenVideoTest); }

HRESULT COrvix::OpenAddContactDialog(BSTR username) noexcept {
  return Run(kAccount, &COrvixApi::OpenAddAFriend, OrEmpty{username});
}

HRESULT COrvix::OpenMessageDialog(BSTR username, BSTR text) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::OpenIm, username, OrEmpty{text});
}

HRESULT COrvix::OpenFileTransferDialog(BSTR user, BSTR folder) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::OpenFileTransfer, user, folder);
}

HRESULT COrvix::Focus() noexcept { return Run(kAccount, &COrvixApi::Focus); }

HRESULT COrvix::ButtonPressed(BSTR key) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::BtnPressed, key);
}

HRESULT COrvix::ButtonReleased(BSTR key) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::BtnReleased, key);
}

HRESULT COrvix::OpenSmsDialog(BSTR smsId) noexcept { return Run(kAccount, &COrvixApi::OpenSms, OrEmpty{smsId}); }

HRESULT COrvix::get_Wallpaper(BSTR* result) noexcept { return Read(kAccount, &COrvixApi::GetWallpaper, result); }

HRESULT COrvix::put_Wallpaper(BSTR value) noexcept { return Run(kAccount, &COrvixApi::SetWallpaper, value); }

HRESULT COrvix::OpenLiveTab() noexcept { return Run(kAccount, &COrvixApi::OpenLiveTab); }
