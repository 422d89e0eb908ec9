#pragma once

#include "platform/Win32.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "link/OrvixApi.h"
#include "platform/Scope.h"
#include "platform/Utf8.h"
#include "tests/client/StandInClient.h"

namespace Testing {

/// A link that writes its callbacks down, as in "CallStatus(12|4)".
class CRecordingLink : public OrvixLink::COrvixApi {
 public:
  using COrvixCommand = OrvixLink::COrvixCommand;

  CRecordingLink() { OrvixLink::RegisterTransport(); }

  /// Handles what has arrived, and gives the callbacks since the last call.
  Lines TakeCallbacks() {
    PumpMessages();
    return std::exchange(m_callbacks, {});
  }

  bool recordsTraffic = false;  // Whether OnCommand, OnReply and OnErrorReply count as callbacks.
  std::function<void(const std::string& callback)> inside;  // Runs inside each callback.
  std::vector<HRESULT> failures;                            // What has passed the error hook.
  int deepestNesting = 0;

 private:
  static std::string ToString(Text text) { return Platform::ToUtf8(text); }
  static std::string ToString(int number) { return std::to_string(number); }
  static std::string ToString(bool flag) { return flag ? "true" : "false"; }

  void Record(std::string callback, const auto&... arguments) {
    [[maybe_unused]] const char* separator = "";
    callback += '(';
    ((callback += std::exchange(separator, "|") + ToString(arguments)), ...);
    m_callbacks.push_back(callback += ')');

    const Platform::CScopedValue nested(m_nesting, m_nesting + 1);
    deepestNesting = std::max(deepestNesting, m_nesting);
    if (inside) inside(callback);
  }

  void RecordTraffic(const char* callback, const COrvixCommand& record) {
    if (recordsTraffic) Record(callback, record.GetCommand(), record.GetReply());
  }

  HRESULT OnError(HRESULT failure) override { return failures.emplace_back(failure); }

  void OnAttachmentStatus(TAttachmentStatus status) override {
    COrvixApi::OnAttachmentStatus(status);
    Record("AttachmentStatus", status);
  }

  void OnCommand(const COrvixCommand& record) override { RecordTraffic("Command", record); }
  void OnReply(const COrvixCommand& record) override { RecordTraffic("Reply", record); }
  void OnErrorReply(const COrvixCommand& record) override { RecordTraffic("Error", record); }

  void OnConnectionStatus(TConnectionStatus a) override { Record("ConnectionStatus", a); }
  void OnUserStatus(TUserStatus a) override { Record("UserStatus", a); }
  void OnCallHistory() override { Record("CallHistory"); }
  void OnMessageHistory() override { Record("MessageHistory"); }
  void OnMute(bool a) override { Record("Mute", a); }
  void OnOnlineStatus(Text a, TOnlineStatus b) override { Record("OnlineStatus", a, b); }
  void OnCallStatus(Text a, TCallStatus b) override { Record("CallStatus", a, b); }
  void OnCallTransferStatusChanged(Text a, TCallStatus b) override { Record("CallTransferStatusChanged", a, b); }
  void OnCallDtmfReceived(Text a, Text b) override { Record("CallDtmfReceived", a, b); }
  void OnMessageStatus(Text a, TChatMessageStatus b) override { Record("MessageStatus", a, b); }
  void OnAutoAway(bool a) override { Record("AutoAway", a); }
  void OnVoicemailStatus(Text a, TVoicemailStatus b) override { Record("VoicemailStatus", a, b); }
  void OnApplicationConnecting(Text a, Text b) override { Record("ApplicationConnecting", a, b); }
  void OnApplicationStreams(Text a, Text b) override { Record("ApplicationStreams", a, b); }
  void OnApplicationDatagram(Text a, Text b, Text c) override { Record("ApplicationDatagram", a, b, c); }
  void OnApplicationSending(Text a, Text b) override { Record("ApplicationSending", a, b); }
  void OnApplicationReceiving(Text a, Text b) override { Record("ApplicationReceiving", a, b); }
  void OnContactsFocused(Text a) override { Record("ContactsFocused", a); }
  void OnGroupVisible(Text a, bool b) override { Record("GroupVisible", a, b); }
  void OnGroupExpanded(Text a, bool b) override { Record("GroupExpanded", a, b); }
  void OnGroupUsers(Text a, Text b) override { Record("GroupUsers", a, b); }
  void OnGroupDeleted(Text a) override { Record("GroupDeleted", a); }
  void OnUserMood(Text a, Text b) override { Record("UserMood", a, b); }
  void OnUserAuthorizationRequestReceived(Text a) override { Record("UserAuthorizationRequestReceived", a); }
  void OnSmsMessageStatusChanged(Text a, TSmsMessageStatus b) override { Record("SmsMessageStatusChanged", a, b); }
  void OnSmsTargetStatusChanged(Text a, Text b, TSmsTargetStatus c) override {
    Record("SmsTargetStatusChanged", a, b, c);
  }
  void OnCallInputStatusChanged(Text a, bool b) override { Record("CallInputStatusChanged", a, b); }
  void OnAsyncSearchUsersFinished(Text a, Text b) override { Record("AsyncSearchUsersFinished", a, b); }
  void OnCallSeenStatusChanged(Text a, bool b) override { Record("CallSeenStatusChanged", a, b); }
  void OnPluginEventClicked(Text a) override { Record("PluginEventClicked", a); }
  void OnPluginMenuItemClicked(Text a, Text b, TPluginContext c, Text d) override {
    Record("PluginMenuItemClicked", a, b, c, d);
  }
  void OnWallpaperChanged(Text a) override { Record("WallpaperChanged", a); }
  void OnFileTransferStatusChanged(Text a, TFileTransferStatus b) override {
    Record("FileTransferStatusChanged", a, b);
  }
  void OnChatMembersChanged(Text a, Text b) override { Record("ChatMembersChanged", a, b); }
  void OnChatMemberRoleChanged(Text a, TChatMemberRole b) override { Record("ChatMemberRoleChanged", a, b); }
  void OnCallVideoStatusChanged(Text a, TCallVideoStatus b) override { Record("CallVideoStatusChanged", a, b); }
  void OnCallVideoSendStatusChanged(Text a, TCallVideoSendStatus b) override {
    Record("CallVideoSendStatusChanged", a, b);
  }
  void OnCallVideoReceiveStatusChanged(Text a, TCallVideoSendStatus b) override {
    Record("CallVideoReceiveStatusChanged", a, b);
  }
  void OnSilentModeStatusChanged(bool a) override { Record("SilentModeStatusChanged", a); }
  void OnUILanguageChanged(Text a) override { Record("UILanguageChanged", a); }

  Lines m_callbacks;
  int m_nesting = 0;
};

}  // namespace Testing
