// The client's end of the wire. It shares no code with the library, so one mistake cannot hide on both sides.
//
//   CStandInClient client;
//   client.Answer("GET USERSTATUS", "USERSTATUS AWAY");
//   ... the library reads the status ...
//   EXPECT_EQ(client.TakeCommands(), Lines{"GET USERSTATUS"});
//   client.Send("MUTE ON");
#pragma once

#include "platform/Win32.h"

#include <atomic>
#include <chrono>
#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// Lines of the protocol, in UTF-8.
using Lines = std::vector<std::string>;

/// The lines without their "#id " prefixes, and without the two commands that follow every attach.
Lines CommandsOf(const Lines& lines);

/// A scripted client on a thread of its own. Any thread may call it, and so may its own responder.
class CStandInClient {
 public:
  enum Status : LPARAM { kAttached = 0, kPending = 1, kRefused = 2, kNotAvailable = 3, kAvailable = 0x8001 };

  /// Whether an answer goes out before the command's WM_COPYDATA returns, or afterwards.
  enum class Timing { kInside, kAfter };

  using Responder = std::function<Lines(const std::string& command)>;
  using Listener = std::function<void(const std::string& line)>;

  static constexpr const wchar_t* kPlainClass = L"OrvixStandIn";
  static constexpr const wchar_t* kMainClass = L"tOxMainForm.UnicodeClass";  // The client then counts as running.

  /// Returns once the window exists. With a null class there is none until `Appear`.
  explicit CStandInClient(const wchar_t* windowClass = kPlainClass) {
    if (windowClass) Appear(windowClass);
  }
  ~CStandInClient();

  /// Makes a new, hidden window in place of the present one. The script and the lines received stay.
  void Appear(const wchar_t* windowClass = kPlainClass, const wchar_t* title = L"");

  /// Destroys the window without a word to anyone.
  void Vanish();
  void WaitUntilVanished();
  HWND Window() const { return m_window; }

  /// The attach messages that answer each discovery: at first `kAttached` alone; none for silence. With a delay they
  /// go out that long after the discovery, when the broadcast has long returned, as from a client whose user decides.
  void AnswerDiscovery(std::vector<LPARAM> statuses, std::chrono::milliseconds delay = {});

  /// "PROTOCOL n" is granted up to this number, at first 8.
  void SetHighestProtocol(int protocol);

  /// The answer to "GET ORVIXVERSION", at first 5.5.0.124.
  void SetVersion(const std::string& version) { Answer("GET ORVIXVERSION", "ORVIXVERSION " + version); }

  void SetTiming(Timing timing) { m_timing = timing; }

  /// Answers this exact command, given without its id, from now on; no lines is silence. The command's "#id " prefix
  /// goes in front of the first line, or, if there is a line that begins with the very text "#id ", in place of that.
  void Answer(const std::string& command, Lines lines);
  void Answer(const std::string& command, const std::convertible_to<std::string> auto& line) {
    Answer(command, Lines{line});
  }

  /// Returns 0 from the WM_COPYDATA of this command, as for every line that is not framed as the wire demands.
  void Refuse(const std::string& command);

  /// Answers, on the client's thread, the commands that are not scripted. At first they get "ERROR 2 Unknown command".
  void AnswerOthers(Responder responder);

  /// Hands each line to `listener`, on the client's thread, instead of keeping it for `TakeLines`.
  void Listen(Listener listener);

  // Each goes to every window that has sent a discovery, and gives the newest one's result. On return it has arrived.
  LRESULT Send(std::string_view line);
  LRESULT SendBytes(std::string_view bytes);  // No NUL is added; a default view is a null pointer.
  LRESULT Announce(LPARAM status);

  /// The window that sent the last discovery, and how many discoveries there have been.
  HWND Peer() const;
  int Discoveries() const { return m_discoveries; }

  /// The exact lines received since the last call of either.
  Lines TakeLines();
  Lines TakeCommands() { return CommandsOf(TakeLines()); }

 private:
  struct Outgoing {
    HWND peer;
    std::string line;
  };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  void OnDiscover(HWND peer);
  void AnswerLate();
  void AnswerDiscoveryOf(HWND peer);
  bool OnCopyData(HWND peer, const COPYDATASTRUCT& data);
  void Record(const std::string& line);
  std::optional<Lines> AnswerTo(const std::string& command);
  void Flush();
  LRESULT Deliver(HWND peer, std::string_view bytes) const;
  std::vector<HWND> Peers() const;

  std::thread m_thread;
  std::atomic<HWND> m_window = nullptr;
  std::atomic<Timing> m_timing = Timing::kInside;
  std::atomic<int> m_discoveries = 0;
  std::deque<Outgoing> m_outgoing;  // Only the client's thread touches it.

  mutable std::mutex m_mutex;  // Guards the rest; never held across a message or a callback.
  std::vector<LPARAM> m_statuses = {kAttached};
  std::chrono::milliseconds m_delay{};
  HWND m_latePeer = nullptr;
  int m_highestProtocol = 8;
  std::map<std::string, std::optional<Lines>> m_script = {{"GET ORVIXVERSION", Lines{"ORVIXVERSION 5.5.0.124"}}};
  std::shared_ptr<Responder> m_responder;
  Listener m_listener;
  std::vector<HWND> m_peers;
  Lines m_received;
};

}  // namespace Testing
