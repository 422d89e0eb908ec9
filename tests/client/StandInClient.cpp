#include "tests/client/StandInClient.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>

namespace Testing {
namespace {

constexpr UINT kFlushMessage = WM_APP;
constexpr UINT_PTR kLateAnswerTimer = 1;
constexpr std::string_view kIdMark = "#id ";
constexpr std::string_view kProtocol = "PROTOCOL ";

const UINT kDiscoverMessage = RegisterWindowMessageW(L"OrvixControlAPIDiscover");
const UINT kAttachMessage = RegisterWindowMessageW(L"OrvixControlAPIAttach");

thread_local CStandInClient* t_client = nullptr;

/// The length of the line's id prefix with its blank; 0 when it has none.
size_t IdLength(const std::string& line) { return line.starts_with('#') ? line.find(' ') + 1 : 0; }

void AddId(const std::string& id, Lines& lines) {
  const auto marked = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with(kIdMark); });
  if (marked != lines.end()) {
    marked->replace(0, kIdMark.size(), id);
  } else if (!lines.empty()) {
    lines.front().insert(0, id);
  }
}

}  // namespace

Lines CommandsOf(const Lines& lines) {
  Lines commands;
  for (const std::string& line : lines) {
    std::string command = line.substr(IdLength(line));
    if (!command.starts_with(kProtocol) && command != "GET ORVIXVERSION") commands.push_back(std::move(command));
  }
  return commands;
}

CStandInClient::~CStandInClient() {
  Vanish();
  WaitUntilVanished();
}

void CStandInClient::Appear(const wchar_t* windowClass, const wchar_t* title) {
  Vanish();
  WaitUntilVanished();
  std::promise<bool> promise;
  std::future<bool> created = promise.get_future();
  m_thread = std::thread([this, windowClass, title, creation = std::move(promise)]() mutable {
    t_client = this;
    WNDCLASSW description{};
    description.lpfnWndProc = WindowProc;
    description.lpszClassName = windowClass;
    RegisterClassW(&description);  // It may be there from an earlier client.
    m_window =
        CreateWindowW(windowClass, title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    creation.set_value(m_window != nullptr);
    for (MSG message; m_window && GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  });
  if (!created.get()) throw std::runtime_error("The stand-in client has no window");
}

void CStandInClient::Vanish() {
  if (const HWND window = m_window) SendMessageW(window, WM_CLOSE, 0, 0);
}

void CStandInClient::WaitUntilVanished() {
  if (m_thread.joinable()) m_thread.join();
}

void CStandInClient::AnswerDiscovery(std::vector<LPARAM> statuses, std::chrono::milliseconds delay) {
  const std::lock_guard lock(m_mutex);
  m_statuses = std::move(statuses);
  m_delay = delay;
}

void CStandInClient::SetHighestProtocol(int protocol) {
  const std::lock_guard lock(m_mutex);
  m_highestProtocol = protocol;
}

void CStandInClient::Answer(const std::string& command, Lines lines) {
  const std::lock_guard lock(m_mutex);
  m_script[command] = std::move(lines);
}

void CStandInClient::Refuse(const std::string& command) {
  const std::lock_guard lock(m_mutex);
  m_script[command] = std::nullopt;
}

void CStandInClient::AnswerOthers(Responder responder) {
  const std::lock_guard lock(m_mutex);
  m_responder = std::make_shared<Responder>(std::move(responder));
}

void CStandInClient::Listen(Listener listener) {
  const std::lock_guard lock(m_mutex);
  m_listener = std::move(listener);
}

LRESULT CStandInClient::Send(std::string_view line) { return SendBytes(std::string(line) + '\0'); }

LRESULT CStandInClient::SendBytes(std::string_view bytes) {
  LRESULT result = 0;
  for (const HWND peer : Peers()) result = Deliver(peer, bytes);
  return result;
}

LRESULT CStandInClient::Announce(LPARAM status) {
  LRESULT result = 0;
  for (const HWND peer : Peers()) {
    result = SendMessageW(peer, kAttachMessage, reinterpret_cast<WPARAM>(Window()), status);
  }
  return result;
}

HWND CStandInClient::Peer() const {
  const std::lock_guard lock(m_mutex);
  return m_peers.empty() ? nullptr : m_peers.back();
}

Lines CStandInClient::TakeLines() {
  const std::lock_guard lock(m_mutex);
  return std::exchange(m_received, {});
}

LRESULT CStandInClient::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const auto peer = reinterpret_cast<HWND>(wParam);
  if (message == WM_COPYDATA) return t_client->OnCopyData(peer, *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
  if (message == kDiscoverMessage) {
    t_client->OnDiscover(peer);
  } else if (message == kFlushMessage) {
    t_client->Flush();
  } else if (message == WM_TIMER && wParam == kLateAnswerTimer) {
    t_client->AnswerLate();
  } else if (message == WM_DESTROY) {
    t_client->m_window = nullptr;
    PostQuitMessage(0);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void CStandInClient::OnDiscover(HWND peer) {
  std::unique_lock lock(m_mutex);
  std::erase_if(m_peers, [peer](HWND known) { return known == peer || !IsWindow(known); });
  m_peers.push_back(peer);
  ++m_discoveries;
  if (m_delay.count() > 0) {
    m_latePeer = peer;  // A later discovery starts the time again.
    SetTimer(m_window, kLateAnswerTimer, static_cast<UINT>(m_delay.count()), nullptr);
    return;
  }
  lock.unlock();
  AnswerDiscoveryOf(peer);
}

void CStandInClient::AnswerLate() {
  KillTimer(m_window, kLateAnswerTimer);
  std::unique_lock lock(m_mutex);
  const HWND peer = std::exchange(m_latePeer, nullptr);
  lock.unlock();
  AnswerDiscoveryOf(peer);
}

void CStandInClient::AnswerDiscoveryOf(HWND peer) {
  std::unique_lock lock(m_mutex);
  const std::vector<LPARAM> statuses = m_statuses;
  lock.unlock();
  for (const LPARAM status : statuses) SendMessageW(peer, kAttachMessage, reinterpret_cast<WPARAM>(Window()), status);
}

bool CStandInClient::OnCopyData(HWND peer, const COPYDATASTRUCT& data) {
  const std::string_view bytes(static_cast<const char*>(data.lpData), data.cbData);
  if (data.dwData != 0 || bytes.empty() || bytes.find('\0') != bytes.size() - 1) return false;
  const std::string line(bytes.data());
  Record(line);

  const size_t idLength = IdLength(line);
  std::optional<Lines> answer = AnswerTo(line.substr(idLength));
  if (!answer) return false;
  AddId(line.substr(0, idLength), *answer);
  for (std::string& text : *answer) m_outgoing.push_back({peer, std::move(text)});
  if (m_timing == Timing::kInside) {
    Flush();
  } else {
    PostMessageW(m_window, kFlushMessage, 0, 0);
  }
  return true;
}

void CStandInClient::Record(const std::string& line) {
  std::unique_lock lock(m_mutex);
  if (!m_listener) return m_received.push_back(line);
  const Listener listener = m_listener;
  lock.unlock();
  listener(line);
}

std::optional<Lines> CStandInClient::AnswerTo(const std::string& command) {
  std::unique_lock lock(m_mutex);
  if (const auto scripted = m_script.find(command); scripted != m_script.end()) return scripted->second;
  if (command.starts_with(kProtocol)) {
    return Lines{"PROTOCOL " + std::to_string(std::min(std::atoi(&command[kProtocol.size()]), m_highestProtocol))};
  }
  const std::shared_ptr<Responder> responder = m_responder;
  lock.unlock();
  return responder ? (*responder)(command) : Lines{"ERROR 2 Unknown command"};
}

// The next command can arrive while a line is on its way. One queue keeps the lines in order all the same.
void CStandInClient::Flush() {
  while (!m_outgoing.empty()) {
    const Outgoing next = std::move(m_outgoing.front());
    m_outgoing.pop_front();
    Deliver(next.peer, {next.line.c_str(), next.line.size() + 1});
  }
}

LRESULT CStandInClient::Deliver(HWND peer, std::string_view bytes) const {
  COPYDATASTRUCT data{0, bytes.size(), const_cast<char*>(bytes.data())};
  return SendMessageW(peer, WM_COPYDATA, reinterpret_cast<WPARAM>(Window()), reinterpret_cast<LPARAM>(&data));
}

std::vector<HWND> CStandInClient::Peers() const {
  const std::lock_guard lock(m_mutex);
  return m_peers;
}

}  // namespace Testing
