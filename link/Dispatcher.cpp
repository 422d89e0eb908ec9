// What an incoming line is, and which handler it goes to.
#include <utility>

#include "link/OrvixApi.h"
#include "link/Text.h"

namespace OrvixLink {
namespace {

/// Whether the line's third word is `word`. A blank at the end of `word` asks for a value after it.
/// Only the third word counts: the same word in a message or a mood text further on must not forge an event.
bool HasThirdWord(Text line, Text word) noexcept {
  const Text rest = TrimLeft(AfterWord(line, 2), kWhiteSpace);
  return word.ends_with(L' ') ? StartsWithNoCase(rest, word) : EqualsNoCase(Before(rest, kWhiteSpace), word);
}

}  // namespace

// When `OnReply` pumps, a newer line gets here before this one is done with. The newer one then does the older one's
// work before its own, or the cache would be left with the oldest value and the notifications would come last first.
void COrvixApi::OnReplyReceived(const COrvixCommand& record) {
  const bool hasWaiter = record.GetBlocking();
  CacheLastReply();
  if (!hasWaiter) m_undispatched.push_back(&record);
  m_uncached = &record;
  Platform::Barrier([&] { OnReply(record); });
  CacheLastReply();

  while (!hasWaiter && !m_undispatched.empty()) {
    const COrvixCommand& oldest = *m_undispatched.front();
    m_undispatched.erase(m_undispatched.begin());
    Platform::Barrier([&] { Dispatch(Trim(oldest.GetCommand()), Trim(oldest.GetReply())); });
  }
}

void COrvixApi::CacheLastReply() noexcept {
  const COrvixCommand* record = std::exchange(m_uncached, nullptr);
  if (record && m_cacheUpdate) Platform::Barrier([&] { UpdateCache(Trim(record->GetReply())); });
}

void COrvixApi::Dispatch(Text command, Text line) {
  command.empty() ? DispatchNotification(line) : HandleSearchUsersResult(command, line);
}

void COrvixApi::DispatchNotification(Text line) {
  struct Kind {
    Text prefix;
    Text thirdWord;
    void (COrvixApi::*handler)(Text line);
  };
  static constexpr Kind kKinds[] = {
      {L"CONNSTATUS", {}, &COrvixApi::HandleConnStatus},
      {L"USERSTATUS", {}, &COrvixApi::HandleUserStatus},
      {L"CALLHISTORYCHANGED", {}, &COrvixApi::HandleCallHistoryChanged},
      {L"IMHISTORYCHANGED", {}, &COrvixApi::HandleImHistoryChanged},
      {L"MUTE ", {}, &COrvixApi::HandleMute},
      {L"USER ", L"ONLINESTATUS ", &COrvixApi::HandleOnlineStatus},
      {L"CALL ", L"STATUS ", &COrvixApi::HandleCallStatus},
      {L"CALL ", L"DTMF ", &COrvixApi::HandleCallDtmf},
      {L"CALL ", L"SEEN ", &COrvixApi::HandleCallSeen},
      {L"CALL ", L"VAA_INPUT_STATUS ", &COrvixApi::HandleCallInputStatus},
      {L"CALL ", L"TRANSFER_STATUS ", &COrvixApi::HandleCallTransferStatus},
      {L"CALL ", L"VIDEO_STATUS ", &COrvixApi::HandleCallVideoStatus},
      {L"CALL ", L"VIDEO_SEND_STATUS ", &COrvixApi::HandleCallVideoSendStatus},
      {L"CALL ", L"VIDEO_RECEIVE_STATUS ", &COrvixApi::HandleCallVideoReceiveStatus},
      {L"CHATMESSAGE ", L"STATUS ", &COrvixApi::HandleChatMessageStatus},
      {L"AUTOAWAY ", {}, &COrvixApi::HandleAutoAway},
      {L"VOICEMAIL ", L"STATUS ", &COrvixApi::HandleVoicemailStatus},
      {L"APPLICATION ", L"CONNECTING", &COrvixApi::HandleApplicationConnecting},
      {L"APPLICATION ", L"STREAMS", &COrvixApi::HandleApplicationStreams},
      {L"APPLICATION ", L"DATAGRAM ", &COrvixApi::HandleApplicationDatagram},
      {L"APPLICATION ", L"SENDING", &COrvixApi::HandleApplicationSending},
      {L"APPLICATION ", L"RECEIVED", &COrvixApi::HandleApplicationReceived},
      {L"CONTACTS FOCUSED", {}, &COrvixApi::HandleContactsFocused},
      {L"GROUP ", L"VISIBLE", &COrvixApi::HandleGroupVisible},
      {L"GROUP ", L"EXPANDED", &COrvixApi::HandleGroupExpanded},
      {L"GROUP ", L"USERS", &COrvixApi::HandleGroupUsers},
      {L"GROUP ", L"NROFUSERS", &COrvixApi::HandleGroupNrOfUsers},
      {L"DELETED GROUP ", {}, &COrvixApi::HandleGroupDeleted},
      {L"USER ", L"MOOD_TEXT", &COrvixApi::HandleUserMoodText},
      {L"USER ", L"RECEIVEDAUTHREQUEST", &COrvixApi::HandleUserAuthRequest},
      {L"SMS ", L"STATUS ", &COrvixApi::HandleSmsStatus},
      {L"SMS ", L"TARGET_STATUSES ", &COrvixApi::HandleSmsTargetStatuses},
      {L"EVENT ", L"CLICKED", &COrvixApi::HandleEventClicked},
      {L"MENU_ITEM ", L"CLICKED ", &COrvixApi::HandleMenuItemClicked},
      {L"WALLPAPER ", {}, &COrvixApi::HandleWallpaper},
      {L"FILETRANSFER ", L"STATUS ", &COrvixApi::HandleFileTransferStatus},
      {L"CHAT ", L"MEMBERS ", &COrvixApi::HandleChatMembers},
      {L"CHATMEMBER ", L"ROLE ", &COrvixApi::HandleChatMemberRole},
      {L"SILENT_MODE ", {}, &COrvixApi::HandleSilentMode},
      {L"UI_LANGUAGE ", {}, &COrvixApi::HandleUILanguage},
  };
  static_assert(std::size(kKinds) == kNotificationKinds);

  for (const Kind& kind : kKinds) {
    if (StartsWithNoCase(line, kind.prefix) && (kind.thirdWord.empty() || HasThirdWord(line, kind.thirdWord))) {
      return m_queues[&kind - kKinds].Handle(line, [&](Text queued) { (this->*kind.handler)(queued); });
    }
  }
}

}  // namespace OrvixLink
