// Chat messages: their properties, sending and searching them.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"
#include "platform/Scope.h"

namespace OrvixLink {

HRESULT COrvixApi::GetChatMessageProperty(Text messageId, Text property, std::wstring& value) {
  return ReadProperty(L"CHATMESSAGE", messageId, property, value);
}

HRESULT COrvixApi::GetChatMessageTimestamp(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"TIMESTAMP", value);
}

HRESULT COrvixApi::GetChatMessageFromHandle(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"FROM_HANDLE", value);
}

HRESULT COrvixApi::GetChatMessageFromDispName(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"FROM_DISPNAME", value);
}

HRESULT COrvixApi::GetChatMessageBody(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"BODY", value);
}

HRESULT COrvixApi::GetChatMessageChatName(Text messageId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatMessageProperty(messageId, L"CHATNAME", value);
}

HRESULT COrvixApi::GetChatMessageUsers(Text messageId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatMessageProperty(messageId, L"USERS", value);
}

HRESULT COrvixApi::GetChatMessageIsEditableText(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"IS_EDITABLE", value);
}

HRESULT COrvixApi::GetChatMessageIsEditable(Text messageId, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetChatMessageIsEditableText, messageId);
}

HRESULT COrvixApi::GetChatMessageEditedBy(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"EDITED_BY", value);
}

HRESULT COrvixApi::GetChatMessageEditedTimestamp(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"EDITED_TIMESTAMP", value);
}

HRESULT COrvixApi::GetChatMessageOptions(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"OPTIONS", value);
}

HRESULT COrvixApi::GetChatMessageGuid(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"GUID", value);
}

HRESULT COrvixApi::GetChatMessageTypeText(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"TYPE", value);
}

HRESULT COrvixApi::GetChatMessageType(Text messageId, TChatMessageType& value) {
  return ReadAs(ParseChatMessageType, value, &COrvixApi::GetChatMessageTypeText, messageId);
}

HRESULT COrvixApi::GetChatMessageStatusText(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"STATUS", value);
}

HRESULT COrvixApi::GetChatMessageStatus(Text messageId, TChatMessageStatus& value) {
  return ReadAs(ParseChatMessageStatus, value, &COrvixApi::GetChatMessageStatusText, messageId);
}

HRESULT COrvixApi::GetChatMessageLeaveReasonText(Text messageId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatMessageProperty(messageId, L"LEAVEREASON", value);
}

HRESULT COrvixApi::GetChatMessageLeaveReason(Text messageId, TChatLeaveReason& value) {
  return ReadAs(ParseChatLeaveReason, value, &COrvixApi::GetChatMessageLeaveReasonText, messageId);
}

HRESULT COrvixApi::GetChatMessageRoleText(Text messageId, std::wstring& value) {
  return GetChatMessageProperty(messageId, L"ROLE", value);
}

HRESULT COrvixApi::GetChatMessageRole(Text messageId, TChatMemberRole& value) {
  return ReadAs(ParseChatMemberRole, value, &COrvixApi::GetChatMessageRoleText, messageId);
}

HRESULT COrvixApi::SetChatMessageProperty(Text messageId, Text property, Text value) {
  return WriteProperty(L"CHATMESSAGE", messageId, property, Rest(value));
}

HRESULT COrvixApi::SetChatMessageBody(Text messageId, Text body) {
  return SetChatMessageProperty(messageId, L"BODY", body);
}

HRESULT COrvixApi::SetChatMessageSeen(Text messageId) {
  return Act({L"SET CHATMESSAGE ", Word(messageId), L" SEEN"}, {L"CHATMESSAGE ", Word(messageId), L" STATUS READ"});
}

HRESULT COrvixApi::SendChatMessage(Text chatName, Text text, std::wstring& messageId) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return AskAs(FirstWord, messageId, {L"CHATMESSAGE ", Word(chatName), L" ", Rest(text)}, {L"CHATMESSAGE"});
}

HRESULT COrvixApi::SendMessage(Text user, Text text, std::wstring& messageId) {
  const CLine command{L"MESSAGE ", Word(ToLower(user)), L" ", Rest(text)};
  if (m_protocol < 3) return AskAs(FirstWord, messageId, command, {L"MESSAGE"});
  const Platform::CScopedValue withoutId(m_commandId, false);
  return AskAs(FirstWord, messageId, command, {L"CHATMESSAGE"});
}

HRESULT COrvixApi::SearchMessageList(Text search, Text target, std::wstring& list) {
  return SearchList(search, target, {m_protocol < 3 ? L"MESSAGES " : L"CHATMESSAGES "}, list);
}

HRESULT COrvixApi::SearchChatMessages(Text target, std::wstring& list) {
  return SearchMessageList(L"CHATMESSAGES", target, list);
}

HRESULT COrvixApi::SearchMissedChatMessages(std::wstring& list) {
  return SearchMessageList(L"MISSEDCHATMESSAGES", {}, list);
}

}  // namespace OrvixLink
