// The user who is signed in: status, privileges, profile and avatar.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"

namespace OrvixLink {

HRESULT COrvixApi::GetCurrentUserHandle(std::wstring& value) { return GetVariable(L"CURRENTUSERHANDLE", value); }

HRESULT COrvixApi::GetUserStatusText(std::wstring& value) { return GetVariable(L"USERSTATUS", value); }

HRESULT COrvixApi::GetUserStatus(TUserStatus& value) {
  return ReadAs(ParseUserStatus, value, &COrvixApi::GetUserStatusText);
}

HRESULT COrvixApi::SetUserStatus(TUserStatus status) {
  if (WordOf(status).empty()) return E_INVALIDARG;
  return SetVariable(L"USERSTATUS", WordOf(status));
}

HRESULT COrvixApi::GetConnStatusText(std::wstring& value) { return GetVariable(L"CONNSTATUS", value); }

HRESULT COrvixApi::GetConnStatus(TConnectionStatus& value) {
  return ReadAs(ParseConnectionStatus, value, &COrvixApi::GetConnStatusText);
}

HRESULT COrvixApi::GetPrivilege(Text name, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetVariable, Concat({L"PRIVILEGE ", name}));
}

HRESULT COrvixApi::GetProfile(Text property, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(4));
  return GetVariable(Concat({L"PROFILE ", property}), value);
}

HRESULT COrvixApi::SetProfile(Text property, Text value) { return WriteVariable(L"PROFILE ", property, value); }

// The client saves the avatar to the file.
HRESULT COrvixApi::GetAvatar(Text file, Text number) {
  return Act({L"GET AVATAR ", Word(number), L" ", Rest(file)}, {L"AVATAR ", Word(number)});
}

HRESULT COrvixApi::SetAvatar(Text file, Text number) { return WriteVariable(L"AVATAR ", number, file); }

}  // namespace OrvixLink
