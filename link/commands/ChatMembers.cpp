// Chat members: their properties and their roles.
#include "link/OrvixApi.h"
#include "link/Values.h"
#include "link/Words.h"

namespace OrvixLink {

HRESULT COrvixApi::GetChatMemberProperty(Text memberId, Text property, std::wstring& value) {
  return ReadProperty(L"CHATMEMBER", memberId, property, value);
}

HRESULT COrvixApi::GetChatMemberIdentity(Text memberId, std::wstring& value) {
  return GetChatMemberProperty(memberId, L"IDENTITY", value);
}

HRESULT COrvixApi::GetChatMemberChatName(Text memberId, std::wstring& value) {
  return GetChatMemberProperty(memberId, L"CHATNAME", value);
}

HRESULT COrvixApi::GetChatMemberRoleText(Text memberId, std::wstring& value) {
  return GetChatMemberProperty(memberId, L"ROLE", value);
}

HRESULT COrvixApi::GetChatMemberRole(Text memberId, TChatMemberRole& value) {
  return ReadAs(ParseChatMemberRole, value, &COrvixApi::GetChatMemberRoleText, memberId);
}

HRESULT COrvixApi::GetChatMemberIsActive(Text memberId, bool& value) {
  return ReadAs(IsExactlyTrue, value, &COrvixApi::GetChatMemberProperty, memberId, L"IS_ACTIVE");
}

HRESULT COrvixApi::AlterChatMemberSetRoleTo(Text memberId, TChatMemberRole role) {
  if (role < chatMemberRoleMaster || role > chatMemberRoleListener) return E_INVALIDARG;
  return Act({L"ALTER CHATMEMBER ", Word(memberId), L" SETROLETO ", Word(WordOf(role))},
             {L"ALTER CHATMEMBER SETROLETO"});
}

HRESULT COrvixApi::AlterChatMemberCanSetRoleTo(Text memberId, TChatMemberRole role, bool& can) {
  if (WordOf(role).empty()) return E_INVALIDARG;
  return AskAs(IsExactlyTrue, can, {L"ALTER CHATMEMBER ", Word(memberId), L" CANSETROLETO ", Word(WordOf(role))},
               {L"ALTER CHATMEMBER CANSETROLETO "});
}

}  // namespace OrvixLink
