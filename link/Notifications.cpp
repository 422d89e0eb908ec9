// The handlers, which turn a notification line into its callback. None refuses a line: a missing word is empty, an
// unknown one is -1 or false, and a line that does not fit its pattern is dropped.
#include "link/OrvixApi.h"
#include "link/Pattern.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"

namespace OrvixLink {
namespace {

// Most lines read "KIND id PROPERTY value".
Text Id(Text line) noexcept { return WordAt(line, 2); }
Text Value(Text line) noexcept { return WordAt(line, 4); }
Text WholeValue(Text line) noexcept { return Trim(AfterWord(line, 3)); }

/// The words of the value, joined by single blanks.
std::wstring ValueList(Text line) {
  std::vector<Text> words;
  Tokenize(AfterWord(line, 3), words, kWhiteSpace);
  return Join(words, L" ");
}

}  // namespace

void COrvixApi::HandleConnStatus(Text line) {
  const TConnectionStatus status = ParseConnectionStatus(WordAt(line, 2));
  OnConnectionStatus(status);
  // A client that has gone altogether is noticed by the command thread.
  if (status == kLoggedOut && IsClientRunning() && CommandThread()) CommandThread()->SetStatus(apiAttachNotAvailable);
}

void COrvixApi::HandleUserStatus(Text line) { OnUserStatus(ParseUserStatus(WordAt(line, 2))); }
void COrvixApi::HandleCallHistoryChanged(Text /*line*/) { OnCallHistory(); }
void COrvixApi::HandleImHistoryChanged(Text /*line*/) { OnMessageHistory(); }
void COrvixApi::HandleMute(Text line) { OnMute(IsOn(WordAt(line, 2))); }
void COrvixApi::HandleAutoAway(Text line) { OnAutoAway(IsOn(WordAt(line, 2))); }
void COrvixApi::HandleSilentMode(Text line) { OnSilentModeStatusChanged(IsOn(WordAt(line, 2))); }
void COrvixApi::HandleUILanguage(Text line) { OnUILanguageChanged(WordAt(line, 2)); }
void COrvixApi::HandleWallpaper(Text line) { OnWallpaperChanged(line.substr(Text(L"WALLPAPER ").size())); }
void COrvixApi::HandleContactsFocused(Text line) { OnContactsFocused(WordAt(line, 3)); }

void COrvixApi::HandleOnlineStatus(Text line) { OnOnlineStatus(Id(line), ParseOnlineStatus(Value(line))); }
void COrvixApi::HandleUserMoodText(Text line) { OnUserMood(Id(line), WholeValue(line)); }
void COrvixApi::HandleUserAuthRequest(Text line) { OnUserAuthorizationRequestReceived(Id(line)); }

void COrvixApi::HandleCallStatus(Text line) { OnCallStatus(Id(line), ParseCallStatus(Value(line))); }
void COrvixApi::HandleCallDtmf(Text line) { OnCallDtmfReceived(Id(line), Value(line)); }
void COrvixApi::HandleCallSeen(Text line) { OnCallSeenStatusChanged(Id(line), IsTrue(Value(line))); }
void COrvixApi::HandleCallInputStatus(Text line) { OnCallInputStatusChanged(Id(line), IsExactlyTrue(Value(line))); }

void COrvixApi::HandleCallTransferStatus(Text line) {
  OnCallTransferStatusChanged(Id(line), ParseCallStatus(Value(line)));
}

void COrvixApi::HandleCallVideoStatus(Text line) {
  OnCallVideoStatusChanged(Id(line), ParseCallVideoStatus(Value(line)));
}

void COrvixApi::HandleCallVideoSendStatus(Text line) {
  OnCallVideoSendStatusChanged(Id(line), ParseCallVideoSendStatus(Value(line)));
}

void COrvixApi::HandleCallVideoReceiveStatus(Text line) {
  OnCallVideoReceiveStatusChanged(Id(line), ParseCallVideoSendStatus(Value(line)));
}

void COrvixApi::HandleVoicemailStatus(Text line) { OnVoicemailStatus(Id(line), ParseVoicemailStatus(Value(line))); }
void COrvixApi::HandleChatMessageStatus(Text line) { OnMessageStatus(Id(line), ParseChatMessageStatus(Value(line))); }
void COrvixApi::HandleSmsStatus(Text line) { OnSmsMessageStatusChanged(Id(line), ParseSmsMessageStatus(Value(line))); }
void COrvixApi::HandleEventClicked(Text line) { OnPluginEventClicked(Id(line)); }

void COrvixApi::HandleFileTransferStatus(Text line) {
  OnFileTransferStatusChanged(Id(line), ParseFileTransferStatus(Value(line)));
}

void COrvixApi::HandleApplicationConnecting(Text line) { OnApplicationConnecting(Id(line), ValueList(line)); }
void COrvixApi::HandleApplicationStreams(Text line) { OnApplicationStreams(Id(line), ValueList(line)); }
void COrvixApi::HandleApplicationSending(Text line) { OnApplicationSending(Id(line), ValueList(line)); }
void COrvixApi::HandleApplicationReceived(Text line) { OnApplicationReceiving(Id(line), ValueList(line)); }

void COrvixApi::HandleApplicationDatagram(Text line) {
  OnApplicationDatagram(Id(line), Value(line), Trim(AfterWord(line, 4)));
}

void COrvixApi::HandleGroupVisible(Text line) { OnGroupVisible(Id(line), IsTrue(Before(WholeValue(line), L"\n"))); }
void COrvixApi::HandleGroupExpanded(Text line) { OnGroupExpanded(Id(line), IsTrue(Before(WholeValue(line), L"\n"))); }
void COrvixApi::HandleGroupUsers(Text line) { OnGroupUsers(Id(line), WholeValue(line)); }
void COrvixApi::HandleGroupDeleted(Text line) { OnGroupDeleted(WordAt(line, 3)); }

// Newer clients announce only a group's new size, so its users are fetched and announced as older clients do.
void COrvixApi::HandleGroupNrOfUsers(Text line) {
  if (!m_clientVersion.IsAboveText(L"3.0.0.0")) return;
  std::wstring users;
  GetGroupUsers(Id(line), users);
  DispatchNotification(Concat({L"GROUP ", Id(line), L" USERS ", users}));
}

void COrvixApi::HandleSmsTargetStatuses(Text line) {
  static const CPattern kLine(LR"(SMS\s([\d]+)\sTARGET_STATUSES\s(.*))");
  const auto sms = kLine.Match(line);
  if (!sms) return;
  for (const auto& [number, status] : ParseSmsTargets((*sms)[2])) OnSmsTargetStatusChanged((*sms)[1], number, status);
}

void COrvixApi::HandleMenuItemClicked(Text line) {
  // The possessive \s*+ keeps a long run of blanks from being tried at every split.
  static const CPattern kLine(
      LR"(MENU_ITEM\s(\w+)\sCLICKED\s?(.*)?\sCONTEXT\s(CHAT|CALL|CONTACT|MYSELF|TOOLS)\s*+(?:CONTEXT_ID\s(.*))?\s*)",
      CPattern::kAnyCase);
  if (const auto click = kLine.Match(line)) {
    OnPluginMenuItemClicked((*click)[1], (*click)[2], ParsePluginContext((*click)[3]), (*click)[4]);
  }
}

void COrvixApi::HandleChatMembers(Text line) {
  static const CPattern kLine(LR"(^CHAT\s([\w#/;,*$.+\-]+)\sMEMBERS\s?(.*)$)");
  if (const auto chat = kLine.Match(line)) OnChatMembersChanged((*chat)[1], (*chat)[2]);
}

void COrvixApi::HandleChatMemberRole(Text line) {
  static const CPattern kLine(LR"(^CHATMEMBER\s(\d+)\sROLE\s(\w+)$)");
  if (const auto member = kLine.Match(line)) OnChatMemberRoleChanged((*member)[1], ParseChatMemberRole((*member)[2]));
}

// A search that was sent without an id has no cookie to report it under, and is left to `OnReply`.
void COrvixApi::HandleSearchUsersResult(Text command, Text reply) {
  static const CPattern kCommand(LR"(^(#\d+)?\s?(SEARCH USERS)\s(.*)$)");
  static const CPattern kReply(LR"(^#(\d+)\s?USERS\s?(.*)$)");
  if (!kCommand.Match(command)) return;
  m_searchResults.Handle(reply, [&](Text queued) {
    if (const auto result = kReply.Match(queued)) OnAsyncSearchUsersFinished((*result)[1], (*result)[2]);
  });
}

}  // namespace OrvixLink
