#pragma once

#include "platform/Win32.h"

#include <functional>
#include <memory>
#include <optional>

#include "link/CommandThread.h"
#include "link/Wnd.h"

#include "OrvixAuto.h"

namespace OrvixLink {

/// The owner window on the caller's thread: it owns the command thread, turns its messages into callbacks, and waits.
///
/// A wait pumps this window's messages and no others, so callbacks run in the middle of it. It counts whole seconds,
/// rounded down. A quit message ends it at once and is posted again for the caller's own loop.
class COrvixWindow : public CWnd {
 public:
  TAttachmentStatus GetAttachmentStatus() const noexcept;
  bool IsAttached() const noexcept { return GetAttachmentStatus() == apiAttachSuccess; }

  /// Starts the transport when it does not run yet, and asks for a client. A wait ends on the answer to this request.
  HRESULT Attach(LONG timeout, bool wait);

  /// Lets the time pass.
  HRESULT Wait(LONG milliseconds);

  /// The client's main windows, known by their class alone. One that exists, visible or not, means the client runs,
  /// whether or not it is attached. In ClientProcess.cpp.
  static bool IsClientWindow(HWND window) noexcept;
  static bool IsClientRunning() noexcept;

  /// Handles the messages that are waiting. False when it met a quit message.
  bool PumpMessages();

  HRESULT StopCommandThread() noexcept;

 protected:
  /// Gives the result of a wait, or nothing while it goes on.
  using Outcome = std::function<std::optional<HRESULT>()>;

  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  virtual void OnAttachmentStatus(TAttachmentStatus status) = 0;
  virtual void OnMessage(Text text) = 0;

  /// The error hook: every failure of the link passes here, and the caller gets what it returns.
  virtual HRESULT OnError(HRESULT failure) { return failure; }

  /// Passes a failure through the error hook, and a success by it.
  HRESULT Report(HRESULT result) { return FAILED(result) ? OnError(result) : result; }

  /// Pumps until there is an outcome or the time is up. It does not report its failures.
  HRESULT WaitFor(LONG timeout, const Outcome& outcome);

  /// Null before the first attach.
  CCommandThread* CommandThread() const noexcept { return m_commandThread.get(); }

 private:
  enum class Pumped { kNothing, kMessage, kQuit };

  using Answered = CCommandThreadWnd::Answered;

  HRESULT WaitForAttach(LONG timeout, const Answered& before);
  Answered GetAnswered() const noexcept;
  Answered DeliverStatus();
  Pumped PumpOne();
  static BOOL CALLBACK FindClientWindowProc(HWND window, LPARAM found) noexcept;
  void DeliverTexts();

  std::unique_ptr<CCommandThread> m_commandThread;

  // Every text has a message, but the first message delivers all texts: this many are still to come, with nothing to
  // do.
  LONGLONG m_messagesDue = 0;
};

}  // namespace OrvixLink
