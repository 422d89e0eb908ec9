// Chats: their properties, the searches, the actions on them, and making and opening one.
#include "platform/Win32.h"

#include <shellapi.h>

#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"
#include "platform/Utf8.h"

namespace OrvixLink {
namespace {

std::wstring PercentEncoded(Text handle) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~+";
  constexpr Text kHexDigits = L"0123456789ABCDEF";
  std::wstring encoded;
  for (const char byte : Platform::ToUtf8(handle)) {
    const auto code = static_cast<unsigned char>(byte);
    if (kPlain.find(byte) != std::string_view::npos) {
      encoded += code;
    } else {
      encoded += {L'%', kHexDigits[code / 16], kHexDigits[code % 16]};
    }
  }
  return encoded;
}

std::wstring ChatLink(Text members) {
  std::vector<std::wstring> handles;
  for (const Text handle : SplitIds(members)) handles.push_back(PercentEncoded(handle));
  return Concat({L"orvix:", Join(handles, L";"), L"?chat"});
}

}  // namespace

HRESULT COrvixApi::GetChatProperty(Text name, Text property, std::wstring& value) {
  return ReadProperty(L"CHAT", name, property, value);
}

HRESULT COrvixApi::GetChatFriendlyName(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"FRIENDLYNAME", value);
}

HRESULT COrvixApi::GetChatActiveMembers(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"ACTIVEMEMBERS", value);
}

HRESULT COrvixApi::GetChatTopic(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"TOPIC", value);
}

HRESULT COrvixApi::GetChatTopicXML(Text name, std::wstring& value) { return GetChatProperty(name, L"TOPICXML", value); }

HRESULT COrvixApi::GetChatMembers(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"MEMBERS", value);
}

HRESULT COrvixApi::GetChatPosters(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"POSTERS", value);
}

HRESULT COrvixApi::GetChatChatMessages(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetChatProperty(name, L"CHATMESSAGES", value);
}

HRESULT COrvixApi::GetChatRecentChatMessages(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetChatProperty(name, L"RECENTCHATMESSAGES", value);
}

HRESULT COrvixApi::GetChatAdder(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"ADDER", value);
}

HRESULT COrvixApi::GetChatTimestamp(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"TIMESTAMP", value);
}

HRESULT COrvixApi::GetChatStatusText(Text name, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return GetChatProperty(name, L"STATUS", value);
}

HRESULT COrvixApi::GetChatStatus(Text name, TChatStatus& value) {
  return ReadAs(ParseChatStatus, value, &COrvixApi::GetChatStatusText, name);
}

HRESULT COrvixApi::GetChatMyRoleText(Text name, std::wstring& value) { return GetChatProperty(name, L"MYROLE", value); }

HRESULT COrvixApi::GetChatMyRole(Text name, TChatMemberRole& value) {
  return ReadAs(ParseChatMemberRole, value, &COrvixApi::GetChatMyRoleText, name);
}

HRESULT COrvixApi::GetChatTypeText(Text name, std::wstring& value) { return GetChatProperty(name, L"TYPE", value); }

HRESULT COrvixApi::GetChatType(Text name, TChatType& value) {
  return ReadAs(ParseChatType, value, &COrvixApi::GetChatTypeText, name);
}

HRESULT COrvixApi::GetChatMyStatusText(Text name, std::wstring& value) {
  return GetChatProperty(name, L"MYSTATUS", value);
}

HRESULT COrvixApi::GetChatMyStatus(Text name, TChatMyStatus& value) {
  return ReadAs(ParseChatMyStatus, value, &COrvixApi::GetChatMyStatusText, name);
}

HRESULT COrvixApi::GetChatBookmarked(Text name, std::wstring& value) {
  return GetChatProperty(name, L"BOOKMARKED", value);
}

HRESULT COrvixApi::GetChatMemberObjects(Text name, std::wstring& value) {
  return GetChatProperty(name, L"MEMBEROBJECTS", value);
}

HRESULT COrvixApi::GetChatBlob(Text name, std::wstring& value) { return GetChatProperty(name, L"BLOB", value); }

HRESULT COrvixApi::GetChatOptions(Text name, std::wstring& value) { return GetChatProperty(name, L"OPTIONS", value); }

HRESULT COrvixApi::GetChatPasswordHint(Text name, std::wstring& value) {
  return GetChatProperty(name, L"PASSWORDHINT", value);
}

HRESULT COrvixApi::GetChatGuidelines(Text name, std::wstring& value) {
  return GetChatProperty(name, L"GUIDELINES", value);
}

HRESULT COrvixApi::GetChatDescription(Text name, std::wstring& value) {
  return GetChatProperty(name, L"DESCRIPTION", value);
}

HRESULT COrvixApi::GetChatDialogPartner(Text name, std::wstring& value) {
  return GetChatProperty(name, L"DIALOG_PARTNER", value);
}

HRESULT COrvixApi::GetChatActivityTimestamp(Text name, std::wstring& value) {
  return GetChatProperty(name, L"ACTIVITY_TIMESTAMP", value);
}

HRESULT COrvixApi::GetChatApplicants(Text name, std::wstring& value) {
  return GetChatProperty(name, L"APPLICANTS", value);
}

HRESULT COrvixApi::SearchChats(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(3));
  return Ask({L"SEARCH CHATS"}, {L"CHATS "}, list);
}

HRESULT COrvixApi::SearchActiveChats(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH ACTIVECHATS"}, {L"CHATS "}, list);
}

HRESULT COrvixApi::SearchMissedChats(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH MISSEDCHATS"}, {L"CHATS "}, list);
}

HRESULT COrvixApi::SearchRecentChats(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH RECENTCHATS"}, {L"CHATS "}, list);
}

HRESULT COrvixApi::SearchBookmarkedChats(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH BOOKMARKEDCHATS"}, {L"CHATS "}, list);
}

HRESULT COrvixApi::ClearChatHistory() {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"CLEAR CHATHISTORY"});
}

HRESULT COrvixApi::AlterChatSetTopic(Text name, Text topic) {
  return Act({L"ALTER CHAT ", Word(name), L" SETTOPIC ", Rest(topic)}, {L"ALTER CHAT SETTOPIC"});
}

HRESULT COrvixApi::AlterChatSetTopicXML(Text name, Text topic) {
  return Act({L"ALTER CHAT ", Word(name), L" SETTOPICXML ", Rest(topic)}, {L"ALTER CHAT SETTOPICXML"});
}

HRESULT COrvixApi::AlterChatAddMembers(Text name, Text users) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER CHAT ", Word(name), L" ADDMEMBERS ", Rest(users)}, {L"ALTER CHAT ADDMEMBERS"});
}

HRESULT COrvixApi::AlterChatLeave(Text name) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER CHAT ", Word(name), L" LEAVE"}, {L"ALTER CHAT LEAVE"});
}

HRESULT COrvixApi::AlterChatBookmark(Text name) {
  return Act({L"ALTER CHAT ", Word(name), L" BOOKMARK"}, {L"ALTER CHAT BOOKMARK"});
}

HRESULT COrvixApi::AlterChatUnbookmark(Text name) {
  return Act({L"ALTER CHAT ", Word(name), L" UNBOOKMARK"}, {L"ALTER CHAT UNBOOKMARK"});
}

HRESULT COrvixApi::AlterChatSetOptions(Text name, Text options) {
  return Act({L"ALTER CHAT ", Word(name), L" SETOPTIONS ", Rest(options)}, {L"ALTER CHAT ", Word(name)});
}

HRESULT COrvixApi::AlterChatSetPassword(Text name, Text password, Text hint) {
  return Act({L"ALTER CHAT ", Word(name), L" SETPASSWORD ", Password(password), L" ", Rest(hint)},
             {L"ALTER CHAT SETPASSWORD"});
}

HRESULT COrvixApi::AlterChatSetGuidelines(Text name, Text text) {
  return Act({L"ALTER CHAT ", Word(name), L" SETGUIDELINES ", Rest(text)}, {L"ALTER CHAT SETGUIDELINES"});
}

HRESULT COrvixApi::AlterChatSetDescription(Text name, Text text) {
  return Act({L"ALTER CHAT ", Word(name), L" SETDESCRIPTION ", Rest(text)}, {L"ALTER CHAT SETDESCRIPTION"});
}

HRESULT COrvixApi::AlterChatJoin(Text name) {
  return Act({L"ALTER CHAT ", Word(name), L" JOIN"}, {L"ALTER CHAT JOIN"});
}

HRESULT COrvixApi::AlterChatKick(Text name, Text users) {
  return Act({L"ALTER CHAT ", Word(name), L" KICK ", Rest(users)}, {L"ALTER CHAT KICK"});
}

HRESULT COrvixApi::AlterChatKickBan(Text name, Text users) {
  return Act({L"ALTER CHAT ", Word(name), L" KICKBAN ", Rest(users)}, {L"ALTER CHAT KICKBAN"});
}

HRESULT COrvixApi::AlterChatDisband(Text name) {
  return Act({L"ALTER CHAT ", Word(name), L" DISBAND"}, {L"ALTER CHAT DISBAND"});
}

HRESULT COrvixApi::AlterChatEnterPassword(Text name, Text password) {
  return Act({L"ALTER CHAT ", Word(name), L" ENTERPASSWORD ", Rest(password)}, {L"ALTER CHAT ENTERPASSWORD"});
}

HRESULT COrvixApi::AlterChatClearRecentMessages(Text name) {
  return Act({L"ALTER CHAT ", Word(name), L" CLEARRECENTMESSAGES "}, {L"ALTER CHAT CLEARRECENTMESSAGES"});
}

HRESULT COrvixApi::AlterChatAcceptAdd(Text name) {
  return Act({L"ALTER CHAT ", Word(name), L" ACCEPTADD"}, {L"ALTER CHAT ACCEPTADD"});
}

HRESULT COrvixApi::AlterChatSetAlertString(Text name, Text text) {
  return Act({L"ALTER CHAT ", Word(name), L" SETALERTSTRING =", Rest(text)}, {L"ALTER CHAT SETALERTSTRING"});
}

HRESULT COrvixApi::CreateChat(Text users, std::wstring& name) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return AskAs(FirstWord, name, {L"CHAT CREATE ", Rest(ToLower(users))}, {L"CHAT "});
}

HRESULT COrvixApi::FindChatUsingBlob(Text blob, std::wstring& name) {
  return AskAs(FirstWord, name, {L"CHAT FINDUSINGBLOB ", Rest(blob)}, {L"CHAT "});
}

HRESULT COrvixApi::CreateChatUsingBlob(Text blob, std::wstring& name) {
  return AskAs(FirstWord, name, {L"CHAT CREATEUSINGBLOB ", Rest(blob)}, {L"CHAT "});
}

HRESULT COrvixApi::OpenChat(Text name) {
  // This one release of the client opens a chat only through a link that names its members.
  if (m_clientVersion.IsEqualText(L"2.5.0.113")) {
    std::wstring members;
    RETURN_IF_FAILED(GetChatMembers(name, members));
    ShellExecuteW(nullptr, L"open", ChatLink(members).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return S_OK;
  }
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"OPEN CHAT ", Word(name)});
}

}  // namespace OrvixLink
