#pragma once

#include "platform/Win32.h"

#include <deque>
#include <memory>
#include <vector>

#include "link/OrvixCommand.h"
#include "link/OrvixWindow.h"

namespace OrvixLink {

/// Sends command records and sorts every incoming line into replies, error replies and unsolicited lines.
/// All of it runs on the owner window's thread; a callback may send further commands.
class COrvixClient : public COrvixWindow {
 public:
  /// Sends the record's line, attaching first when needed. A blocking record then waits for its reply.
  HRESULT SendCommand(COrvixCommand& record);

 protected:
  void OnAttachmentStatus(TAttachmentStatus /*status*/) override {}
  void OnMessage(Text text) override;

  /// Just before the record's line goes out.
  virtual void OnCommandSent(const COrvixCommand& /*record*/) {}

  /// For the reply of a record, and for an unsolicited line, which comes in a record without a command.
  virtual void OnReplyReceived(const COrvixCommand& /*record*/) {}
  virtual void OnErrorReceived(const COrvixCommand& /*record*/) {}

 private:
  /// A record that awaits its reply: a blocking sender's own, or our copy of a non-blocking one.
  struct Pending {
    COrvixCommand* record;
    std::unique_ptr<COrvixCommand> copy;
  };

  HRESULT WaitForReply(const COrvixCommand& record);
  const COrvixCommand* AddPending(COrvixCommand& record);
  void RemovePending(const COrvixCommand* record) noexcept;
  Pending* FindPending(Text line);
  void Raise(const COrvixCommand& record);
  void RaiseInTurn(std::unique_ptr<COrvixCommand> record);

  std::vector<Pending> m_pending;
  std::deque<std::unique_ptr<COrvixCommand>> m_unawaited;  // Unsolicited lines and non-blocking commands' replies.
  int m_nesting = 0;
};

}  // namespace OrvixLink
