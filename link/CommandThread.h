// The transport. To the client, the library is one hidden window on a thread of its own, so that the client's messages
// are taken at once even while the caller is busy.
#pragma once

#include "platform/Win32.h"

#include <deque>
#include <string>

#include "link/Wnd.h"
#include "platform/Handles.h"
#include "platform/Lock.h"

#include "OrvixAuto.h"

namespace OrvixLink {

// What the command thread posts to its owner window.
inline constexpr UINT kTextsWaiting = WM_USER + 1;
inline constexpr UINT kStatusChanged = WM_USER + 2;  // The new status is in wParam.

/// Registers the protocol's two messages and the link's window class. It must precede any use of the link.
void RegisterTransport() noexcept;
void UnregisterTransport() noexcept;

/// The window that talks to the client. Its public members are for the owner's thread.
class CCommandThreadWnd : public CWnd {
 public:
  explicit CCommandThreadWnd(const CWnd& owner) : m_owner(owner) {}

  /// Asks every running client to answer with the attach message.
  void Discover() const noexcept;

  /// Sends one line and returns when the client has taken it. A line that is not taken sets the status instead of
  /// failing.
  HRESULT Send(Text text) noexcept;

  /// The oldest line received; empty when there is none.
  std::wstring PopText();

  /// By the time a status can be read here, the message that announces it is in the owner's queue.
  TAttachmentStatus GetStatus() const noexcept;
  void SetStatus(TAttachmentStatus status) noexcept;

  /// The status with the number of attach answers so far, read at once. An answer that repeats the status changes
  /// only the count, and announces nothing.
  struct Answered {
    TAttachmentStatus status;
    unsigned answers;
    bool operator==(const Answered&) const = default;
  };
  Answered GetAnswered() const noexcept;

  HWND GetClientWindow() const noexcept;

 protected:
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool OnAttachAnswer(HWND client, LPARAM code) noexcept;
  LRESULT OnCopyData(HWND sender, const COPYDATASTRUCT* data);
  void CheckClientAlive() noexcept;
  void LoseClient() noexcept;
  bool BelongsToClient(HWND window) const noexcept;

  const CWnd& m_owner;
  DWORD m_clientProcess = 0;  // The command thread's alone.

  mutable Platform::CLock m_lock;  // Guards the rest. Only the command thread writes the client window.
  HWND m_clientWindow = nullptr;
  TAttachmentStatus m_status = apiAttachUnknown;
  unsigned m_answers = 0;
  std::deque<std::wstring> m_inbound;
};

/// The thread that makes that window and runs its message loop.
class CCommandThread final : public CCommandThreadWnd {
 public:
  using CCommandThreadWnd::CCommandThreadWnd;
  ~CCommandThread() override { Stop(); }

  /// Returns once the window exists.
  bool Start() noexcept;

  /// Returns once the thread has ended, so that the DLL can be unloaded.
  void Stop() noexcept;

 private:
  static unsigned __stdcall ThreadProc(void* self) noexcept;
  void Run() noexcept;

  Platform::UniqueHandle m_started;
  Platform::UniqueHandle m_thread;
  unsigned m_threadId = 0;
};

}  // namespace OrvixLink
