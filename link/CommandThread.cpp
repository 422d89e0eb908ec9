/*
 * Carries lines of text between the owner's thread and the client through a hidden window that
 * lives on its own thread. `Start` creates the window, `Discover` asks for clients, and an attach
 * answer fixes the client's window and process, without which `Send` reaches nobody and incoming
 * lines are turned away. Received lines wait in a queue guarded by `m_lock`; the owner is told by
 * a posted message and fetches them with `PopText`. A timer notices when the client's window is
 * gone. `RegisterTransport` has to come first, because the window class and both message numbers
 * come from it.
 */
#include "link/CommandThread.h"

#include <process.h>

#include <utility>

#include "platform/Result.h"
#include "platform/Utf8.h"

namespace OrvixLink {
namespace {

constexpr UINT kDiscoverTimeout = 1000;
constexpr UINT_PTR kLivenessTimer = 1;
constexpr UINT kLivenessPeriod = 100;
constexpr LPARAM kApiAvailableCode = 0x8001;

UINT g_attachMessage = 0;
UINT g_discoverMessage = 0;

/// Lets a client of a lower integrity level reach the window. Older systems lack one of the functions, or both.
void OpenMessageFilter(HWND window) noexcept {
  const Platform::UniqueLibrary user32(LoadLibraryW(L"user32.dll"));
  if (!user32) return;
  const auto forWindow =
      Platform::FindExport<decltype(ChangeWindowMessageFilterEx)>(user32.get(), "ChangeWindowMessageFilterEx");
  const auto forProcess =
      Platform::FindExport<decltype(ChangeWindowMessageFilter)>(user32.get(), "ChangeWindowMessageFilter");
  for (const UINT message : {g_attachMessage, UINT{WM_COPYDATA}}) {
    if (forWindow) {
      forWindow(window, message, MSGFLT_ALLOW, nullptr);
    } else if (forProcess) {
      forProcess(message, MSGFLT_ADD);
    }
  }
}

}  // namespace

void RegisterTransport() noexcept {
  // Processes that register the same string get the same number, which is how library and client
  // agree on the message. A second call keeps the number already obtained.
  if (!g_attachMessage) g_attachMessage = RegisterWindowMessageW(L"OrvixControlAPIAttach");
  if (!g_discoverMessage) g_discoverMessage = RegisterWindowMessageW(L"OrvixControlAPIDiscover");
  CWndClass(kWindowClassName).Register();
}

void UnregisterTransport() noexcept { CWndClass(kWindowClassName).Unregister(); }

void CCommandThreadWnd::Discover() const noexcept {
  DWORD_PTR ignored = 0;
  // For a broadcast the time-out applies to each top-level window in turn, so the whole call may
  // take longer than one second. A window that hangs is given up early.
  SendMessageTimeoutW(HWND_BROADCAST, g_discoverMessage, reinterpret_cast<WPARAM>(Handle()), 0, SMTO_ABORTIFHUNG,
                      kDiscoverTimeout, &ignored);
}

HRESULT CCommandThreadWnd::Send(Text text) noexcept {
  return Platform::Barrier([&] {
    // Only the text before the first null goes out; without one, `find` yields npos and `substr`
    // takes it all. The size sent includes the terminator: "PING" makes 4 bytes and a `cbData` of
    // 5.
    std::string bytes = Platform::ToUtf8(text.substr(0, text.find(L'\0')));
    COPYDATASTRUCT data{0, bytes.size() + 1, bytes.data()};
    HWND client = GetClientWindow();
    // The lock is free again during this call. `SendMessageW` blocks until the client has handled
    // the line, and lines arriving meanwhile on the command thread need the lock to be queued.
    if (!client ||
        !SendMessageW(client, WM_COPYDATA, reinterpret_cast<WPARAM>(Handle()), reinterpret_cast<LPARAM>(&data))) {
      SetStatus(apiAttachNotAvailable);
    }
  });
}

std::wstring CCommandThreadWnd::PopText() {
  const std::lock_guard guard(m_lock);
  if (m_inbound.empty()) return {};
  std::wstring text = std::move(m_inbound.front());
  m_inbound.pop_front();
  return text;
}

TAttachmentStatus CCommandThreadWnd::GetStatus() const noexcept {
  const std::lock_guard guard(m_lock);
  return m_status;
}

// `OnAttachAnswer` and `LoseClient` call this while they hold `m_lock`, so the lock must let its
// owner enter again. Setting the same status twice announces it once, and a return to
// `apiAttachUnknown` is not announced.
void CCommandThreadWnd::SetStatus(TAttachmentStatus status) noexcept {
  const std::lock_guard guard(m_lock);
  if (std::exchange(m_status, status) != status && status != apiAttachUnknown) {
    m_owner.PostMessage(kStatusChanged, status, 0);
  }
}

CCommandThreadWnd::Answered CCommandThreadWnd::GetAnswered() const noexcept {
  const std::lock_guard guard(m_lock);
  return {m_status, m_answers};
}

HWND CCommandThreadWnd::GetClientWindow() const noexcept {
  const std::lock_guard guard(m_lock);
  return m_clientWindow;
}

LRESULT CCommandThreadWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == g_attachMessage) return OnAttachAnswer(reinterpret_cast<HWND>(wParam), lParam);
  switch (message) {
    case WM_COPYDATA: return OnCopyData(reinterpret_cast<HWND>(wParam), reinterpret_cast<COPYDATASTRUCT*>(lParam));
    case WM_TIMER: CheckClientAlive(); return TRUE;
    default: return CWnd::WindowProc(window, message, wParam, lParam);
  }
}

bool CCommandThreadWnd::OnAttachAnswer(HWND client, LPARAM code) noexcept {
  TAttachmentStatus status = apiAttachUnknown;
  switch (code) {
    case apiAttachSuccess:
    case apiAttachPendingAuthorization:
    case apiAttachRefused:
    case apiAttachNotAvailable: status = static_cast<TAttachmentStatus>(code); break;
    case kApiAvailableCode: status = apiAttachAvailable; break;
    default: return false;
  }
  if (status == apiAttachSuccess) m_clientProcess = ProcessOf(client);
  // The count and the status change together, so that an owner never sees the one without the other.
  const std::lock_guard guard(m_lock);
  ++m_answers;
  if (status == apiAttachSuccess) m_clientWindow = client;
  if (status == apiAttachNotAvailable) {
    LoseClient();
  } else {
    SetStatus(status);
  }
  return true;
}

LRESULT CCommandThreadWnd::OnCopyData(HWND sender, const COPYDATASTRUCT* data) {
  if (!BelongsToClient(sender)) return FALSE;
  if (!data) return E_POINTER;
  if (data->cbData == 0) return TRUE;
  if (!data->lpData) return E_POINTER;

  const std::string_view bytes(static_cast<const char*>(data->lpData), data->cbData);
  std::wstring text = Platform::FromUtf8(bytes.substr(0, bytes.find('\0')));
  if (text.empty()) return TRUE;
  {
    const std::lock_guard guard(m_lock);
    m_inbound.push_back(std::move(text));
  }
  m_owner.PostMessage(kTextsWaiting, 0, 0);
  return TRUE;
}

// This keeps strays out. It is no authentication: a sender can name any window it likes.
bool CCommandThreadWnd::BelongsToClient(HWND window) const noexcept {
  // The usual sender is the client's own window, which spares a call into the window system.
  return window && m_clientProcess && (window == m_clientWindow || ProcessOf(window) == m_clientProcess);
}

void CCommandThreadWnd::CheckClientAlive() noexcept {
  // A client that crashes sends no farewell, so the timer asks every 100 ms whether its window
  // still exists.
  if (m_clientWindow && !::IsWindow(m_clientWindow)) LoseClient();
}

void CCommandThreadWnd::LoseClient() noexcept {
  const std::lock_guard guard(m_lock);
  m_clientWindow = nullptr;
  SetStatus(apiAttachNotAvailable);
}

bool CCommandThread::Start() noexcept {
  m_started.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!m_started) return false;
  m_thread.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadProc, this, 0, &m_threadId)));
  if (!m_thread) return false;
  WaitForSingleObject(m_started.get(), INFINITE);
  return true;
}

void CCommandThread::Stop() noexcept {
  if (!m_thread) return;
  // A post fails while the thread's queue is full; it is tried again until it goes through.
  bool posted = false;
  // A failed post waits 100 ms and goes round again; a successful one waits without limit. A
  // thread that has already ended makes the wait return at once, which leaves the loop even though
  // the post failed.
  do {
    posted = PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
  } while (WaitForSingleObject(m_thread.get(), posted ? INFINITE : kLivenessPeriod) == WAIT_TIMEOUT);
  m_thread.reset();
}

unsigned CCommandThread::ThreadProc(void* self) noexcept {
  static_cast<CCommandThread*>(self)->Run();
  return 0;
}

void CCommandThread::Run() noexcept {
  if (HWND window = Create(kWindowClassName, kWindowTitle)) {
    OpenMessageFilter(window);
    SetTimer(window, kLivenessTimer, kLivenessPeriod, nullptr);
  }
  SetEvent(m_started.get());
  // `GetMessageW` gives 0 for the WM_QUIT from `Stop` and -1 for an error; testing for more than 0
  // ends the loop in both cases.
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Destroy();  // The timer ends with its window.
}

}  // namespace OrvixLink
