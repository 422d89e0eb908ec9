#include "link/OrvixClient.h"

#include "link/Errors.h"
#include "platform/Result.h"
#include "platform/Scope.h"

namespace OrvixLink {

HRESULT COrvixClient::SendCommand(COrvixCommand& record) {
  if (!IsAttached()) RETURN_IF_FAILED(Attach(record.GetTimeout(), true));
  OnCommandSent(record);
  if (!CommandThread()) return OnError(kNotAttached);  // The callback may have stopped it.

  // Entered before the send: while the client takes the line, this thread handles messages sent to its windows, and
  // their handlers may pump ours.
  const bool awaitsReply = record.GetId() != 0 || !record.GetExpected().empty() || !record.GetPattern().empty();
  const COrvixCommand* pending = awaitsReply ? AddPending(record) : nullptr;
  const Platform::CScopeExit leave([&] { RemovePending(pending); });
  RETURN_IF_FAILED(CommandThread()->Send(record.GetCommand()));
  if (awaitsReply && record.GetBlocking()) return WaitForReply(record);
  pending = nullptr;  // Our copy stays until a line matches it.
  return S_OK;
}

HRESULT COrvixClient::WaitForReply(const COrvixCommand& record) {
  return Report(WaitFor(record.GetTimeout(), [&]() -> std::optional<HRESULT> {
    if (!record.GetReply().empty()) return S_OK;
    if (GetAttachmentStatus() == apiAttachNotAvailable) return kNotAttached;
    return std::nullopt;
  }));
}

const COrvixCommand* COrvixClient::AddPending(COrvixCommand& record) {
  if (record.GetBlocking()) return m_pending.emplace_back(Pending{&record, nullptr}).record;
  auto copy = std::make_unique<COrvixCommand>(record.GetId(), record.GetCommand(), record.GetExpected(), false);
  return m_pending.emplace_back(Pending{copy.get(), std::move(copy)}).record;
}

void COrvixClient::RemovePending(const COrvixCommand* record) noexcept {
  std::erase_if(m_pending, [&](const Pending& pending) { return pending.record == record; });
}

COrvixClient::Pending* COrvixClient::FindPending(Text line) {
  for (Pending& pending : m_pending) {
    const COrvixCommand& record = *pending.record;
    if (record.GetReply().empty() && (record.IsReplyFor(line) || record.IsErrorReply(line))) return &pending;
  }
  return nullptr;
}

void COrvixClient::OnMessage(Text text) {
  if (text.empty()) return;
  Pending* pending = FindPending(text);
  if (pending && !pending->copy) {
    pending->record->SetReply(text);
    return Raise(*pending->record);  // Its sender takes it off the list.
  }

  std::unique_ptr<COrvixCommand> record = pending ? std::move(pending->copy) : std::make_unique<COrvixCommand>();
  if (pending) RemovePending(record.get());
  record->SetReply(text);
  RaiseInTurn(std::move(record));
}

void COrvixClient::Raise(const COrvixCommand& record) {
  if (!record.IsErrorReply() || record.IsReplyFor()) OnReplyReceived(record);
  if (record.IsErrorReply()) OnErrorReceived(record);
}

// A callback that calls back pumps, and so has the next line of a burst handled inside itself. Past a depth that
// ordinary nesting does not reach, lines wait their turn instead of using up the stack; only the replies that a sender
// is waiting for still get through.
void COrvixClient::RaiseInTurn(std::unique_ptr<COrvixCommand> record) {
  constexpr int kMaxNesting = 16;
  m_unawaited.push_back(std::move(record));
  if (m_nesting == kMaxNesting) return;

  const Platform::CScopedValue nested(m_nesting, m_nesting + 1);
  while (!m_unawaited.empty()) {
    const std::unique_ptr<COrvixCommand> next = std::move(m_unawaited.front());
    m_unawaited.pop_front();
    Platform::Barrier([&] { Raise(*next); });
  }
}

}  // namespace OrvixLink
