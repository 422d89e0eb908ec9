#include "link/OrvixWindow.h"

#include "link/Deadline.h"
#include "link/Errors.h"
#include "platform/Result.h"

namespace OrvixLink {

TAttachmentStatus COrvixWindow::GetAttachmentStatus() const noexcept {
  return m_commandThread ? m_commandThread->GetStatus() : apiAttachUnknown;
}

HRESULT COrvixWindow::Attach(LONG timeout, bool wait) {
  if (!IsWindow()) {
    StopCommandThread();  // It reads this window's handle, which is about to change.
    Create(kWindowClassName, kWindowTitle);
  }
  if (!m_commandThread) {
    auto thread = std::make_unique<CCommandThread>(*this);
    if (thread->Start()) m_commandThread = std::move(thread);
  }
  const Answered before = GetAnswered();
  if (m_commandThread) m_commandThread->Discover();
  return wait ? WaitForAttach(timeout, before) : S_OK;
}

// A client may answer a discovery late, once its user has decided, so a refusal or an absence from before counts only
// where no client is there to answer. A status of 0 that still holds needs no new answer.
HRESULT COrvixWindow::WaitForAttach(LONG timeout, const Answered& before) {
  const bool ended = before.status == apiAttachRefused || before.status == apiAttachNotAvailable;
  const bool mayAnswer = !ended || IsClientRunning();
  return Report(WaitFor(timeout, [&]() -> std::optional<HRESULT> {
    const Answered now = DeliverStatus();
    if (now == before && now.status != apiAttachSuccess && mayAnswer) return std::nullopt;  // Nothing new said.
    switch (now.status) {
      case apiAttachSuccess: return S_OK;
      case apiAttachRefused: return kConnectionRefused;
      case apiAttachNotAvailable: return kNotAttached;
      default: return std::nullopt;
    }
  }));
}

COrvixWindow::Answered COrvixWindow::GetAnswered() const noexcept {
  return m_commandThread ? m_commandThread->GetAnswered() : Answered{apiAttachUnknown, 0};
}

// The status can change just after a pump. Its callback negotiates the protocol, which must be over before a waiting
// attach returns.
COrvixWindow::Answered COrvixWindow::DeliverStatus() {
  for (;;) {
    const Answered answered = GetAnswered();
    PumpMessages();
    if (answered == GetAnswered()) return answered;
  }
}

HRESULT COrvixWindow::Wait(LONG milliseconds) {
  const HRESULT result = WaitFor(milliseconds, [] { return std::nullopt; });
  return result == kWaitTimeout ? S_OK : OnError(result);
}

// Each call into the system costs a twentieth of a whole command. So there is a deadline and no waitable timer, and a
// wait that has succeeded does not look at the queue again unless it knows of messages in it.
HRESULT COrvixWindow::WaitFor(LONG timeout, const Outcome& outcome) {
  constexpr DWORD kAnyInput = 0xFF;
  const CDeadline deadline(timeout);
  for (;;) {
    Pumped pumped = PumpOne();
    for (; pumped == Pumped::kMessage; pumped = PumpOne()) {
      if (m_messagesDue <= 0 && outcome() == S_OK) return S_OK;
    }
    const std::optional<HRESULT> result = outcome();
    if (pumped == Pumped::kQuit && result != S_OK) return kWaitFailed;
    if (result) return *result;

    const DWORD remaining = deadline.Remaining();
    if (remaining == 0) return kWaitTimeout;
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, remaining, kAnyInput) == WAIT_FAILED) return kWaitFailed;
  }
}

bool COrvixWindow::PumpMessages() {
  for (;;) {
    if (const Pumped pumped = PumpOne(); pumped != Pumped::kMessage) return pumped != Pumped::kQuit;
  }
}

COrvixWindow::Pumped COrvixWindow::PumpOne() {
  MSG message;
  // Without a window of our own, the peek would take the messages of all the caller's windows.
  if (!Handle() || !PeekMessageW(&message, Handle(), 0, 0, PM_REMOVE)) return Pumped::kNothing;
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return Pumped::kQuit;
  }
  DispatchMessageW(&message);
  return Pumped::kMessage;
}

HRESULT COrvixWindow::StopCommandThread() noexcept {
  m_commandThread.reset();
  return S_OK;
}

LRESULT COrvixWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kTextsWaiting: DeliverTexts(); return TRUE;
    case kStatusChanged: OnAttachmentStatus(static_cast<TAttachmentStatus>(wParam)); return TRUE;
    default: return CWnd::WindowProc(window, message, wParam, lParam);
  }
}

void COrvixWindow::DeliverTexts() {
  --m_messagesDue;
  while (m_commandThread) {
    const std::wstring text = m_commandThread->PopText();
    if (text.empty()) return;
    ++m_messagesDue;
    Platform::Barrier([&] { OnMessage(text); });  // A line that cannot be handled does not hold up the next.
  }
}

}  // namespace OrvixLink
