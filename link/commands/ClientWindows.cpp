// The client's user interface: its dialogs, its window, its buttons and its looks.
#include "link/Errors.h"
#include "link/OrvixApi.h"
#include "link/Values.h"

namespace OrvixLink {

// Both blanks go out, also around empty parameters, so the second parameter always follows the first: the first may
// hold no white space. The second is the last on the line and goes out as it is. A line that `Act` will refuse causes
// no attach.
HRESULT COrvixApi::OpenDialog(Text window, Text first, Text second) {
  const CLine command{L"OPEN ", Word(window), L" ", Word(first), L" ", Rest(second)};
  if (command.IsSound()) RETURN_IF_FAILED(AllowClientForeground());
  return Act(command, {L"OPEN ", Word(window)});
}

HRESULT COrvixApi::OpenProfile() { return OpenDialog(L"PROFILE", {}, {}); }

HRESULT COrvixApi::OpenUserInfo(Text user) { return OpenDialog(L"USERINFO", user, {}); }

HRESULT COrvixApi::OpenConference() { return OpenDialog(L"CONFERENCE", {}, {}); }

HRESULT COrvixApi::OpenSearch() { return OpenDialog(L"SEARCH", {}, {}); }

HRESULT COrvixApi::OpenOptions(Text page) { return OpenDialog(L"OPTIONS", page, {}); }

HRESULT COrvixApi::OpenCallHistory() { return OpenDialog(L"CALLHISTORY", {}, {}); }

HRESULT COrvixApi::OpenContacts() { return OpenDialog(L"CONTACTS", {}, {}); }

HRESULT COrvixApi::OpenLiveTab() { return OpenDialog(L"LIVETAB", {}, {}); }

HRESULT COrvixApi::OpenDialpad() { return OpenDialog(L"DIALPAD", {}, {}); }

HRESULT COrvixApi::OpenSendContacts(Text user) { return OpenDialog(L"SENDCONTACTS", user, {}); }

HRESULT COrvixApi::OpenBlockedUsers() { return OpenDialog(L"BLOCKEDUSERS", {}, {}); }

HRESULT COrvixApi::OpenImportContacts() { return OpenDialog(L"IMPORTCONTACTS", {}, {}); }

HRESULT COrvixApi::OpenGettingStarted() { return OpenDialog(L"GETTINGSTARTED", {}, {}); }

HRESULT COrvixApi::OpenAuthorization(Text user) { return OpenDialog(L"AUTHORIZATION", user, {}); }

HRESULT COrvixApi::OpenVideoTest() { return OpenDialog(L"VIDEOTEST", {}, {}); }

HRESULT COrvixApi::OpenAddAFriend(Text user) { return OpenDialog(L"ADDAFRIEND", user, {}); }

HRESULT COrvixApi::OpenIm(Text user, Text text) { return OpenDialog(L"IM", user, text); }

HRESULT COrvixApi::OpenSms(Text smsId) { return OpenDialog(L"SMS", smsId, {}); }

HRESULT COrvixApi::OpenFileTransfer(Text user, Text folder) {
  CLine command{L"OPEN FILETRANSFER ", Word(user)};
  if (!folder.empty()) command.Append({L" IN ", Rest(folder)});
  return Act(command, {L"OPEN FILETRANSFER"});
}

HRESULT COrvixApi::Focus() {
  RETURN_IF_FAILED(AllowClientForeground());
  return Act({L"FOCUS"});
}

HRESULT COrvixApi::Minimize() {
  EnsureAttached();  // A failure shows below, in either form.
  if (!m_clientVersion.IsBelowText(L"1.3.0.42")) return Act({L"MINIMIZE"});

  const DWORD process = GetClientProcessId();
  if (process == 0) return OnError(kNotAttached);
  EnumWindows(MinimizeClientWindowProc, static_cast<LPARAM>(process));
  return S_OK;
}

HRESULT COrvixApi::BtnPressed(Text key) { return Act({L"BTN_PRESSED ", Word(key)}, {L"BTN_PRESSED "}); }

HRESULT COrvixApi::BtnReleased(Text key) { return Act({L"BTN_RELEASED ", Word(key)}, {L"BTN_RELEASED "}); }

HRESULT COrvixApi::Name(Text program) { return Act({L"NAME ", Rest(program)}, {L"NAME"}); }

HRESULT COrvixApi::ResetIdleTimer() { return Act({L"RESETIDLETIMER"}); }

HRESULT COrvixApi::GetOrvixVersion(std::wstring& value) { return GetVariable(L"ORVIXVERSION", value); }

HRESULT COrvixApi::GetWallpaper(std::wstring& value) { return GetVariable(L"WALLPAPER", value); }

HRESULT COrvixApi::SetWallpaper(Text value) { return SetVariable(L"WALLPAPER", value); }

HRESULT COrvixApi::GetSilentMode(bool& on) { return ReadAs(IsOn, on, &COrvixApi::GetVariable, L"SILENT_MODE"); }

HRESULT COrvixApi::SetSilentMode(bool on) { return SetVariable(L"SILENT_MODE", OnOrOff(on)); }

HRESULT COrvixApi::GetUiLanguage(std::wstring& value) { return GetVariable(L"UI_LANGUAGE", value); }

HRESULT COrvixApi::SetUiLanguage(Text value) { return SetVariable(L"UI_LANGUAGE", value); }

}  // namespace OrvixLink
