// The client as a program: found, started and stopped through the system, not through commands.
#include <algorithm>

#include "link/Errors.h"
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "platform/Handles.h"
#include "platform/RegistryKey.h"

namespace OrvixLink {

bool COrvixWindow::IsClientWindow(HWND window) noexcept {
  constexpr Text kMainClasses[] = {L"tOxMainForm.UnicodeClass", L"tOxMainForm", L"TVekMainForm.UnicodeClass"};
  wchar_t buffer[256];
  const Text name(buffer, GetClassNameW(window, buffer, std::size(buffer)));
  return std::ranges::any_of(kMainClasses, [&](Text mainClass) { return EqualsNoCase(name, mainClass); });
}

bool COrvixWindow::IsClientRunning() noexcept {
  bool found = false;
  EnumWindows(FindClientWindowProc, reinterpret_cast<LPARAM>(&found));
  return found;
}

BOOL COrvixWindow::FindClientWindowProc(HWND window, LPARAM found) noexcept {
  if (!IsClientWindow(window)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

BOOL COrvixApi::MinimizeClientWindowProc(HWND window, LPARAM process) noexcept {
  const bool visible = GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE;
  if (!visible || ProcessOf(window) != static_cast<DWORD>(process) || !IsClientWindow(window)) return TRUE;
  SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  return FALSE;
}

DWORD COrvixApi::GetClientProcessId() const noexcept {
  return CommandThread() ? ProcessOf(CommandThread()->GetClientWindow()) : 0;
}

HRESULT COrvixApi::GetClientPath(std::wstring& path) {
  constexpr const wchar_t* kKey = L"Software\\Orvix\\Phone";
  path.clear();
  Platform::CRegistryKey key;
  if (SUCCEEDED(key.Open(HKEY_CURRENT_USER, kKey)) || SUCCEEDED(key.Open(HKEY_LOCAL_MACHINE, kKey))) {
    const auto value = key.ReadString(L"OrvixPath", MAX_PATH);
    if (value && value->type == REG_SZ && value->text.size() < MAX_PATH) path = value->text;
  }
  return path.empty() ? OnError(kNotInstalled) : S_OK;
}

HRESULT COrvixApi::CreateClientProcess(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION created{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &created)) {
    return OnError(kProcessNotCreated);
  }
  const Platform::UniqueHandle process(created.hProcess);
  const Platform::UniqueHandle thread(created.hThread);
  return S_OK;
}

HRESULT COrvixApi::RunClient(Text switches) {
  std::wstring path;
  RETURN_IF_FAILED(GetClientPath(path));
  return CreateClientProcess(Concat({L"\"", path, L"\"", switches}));
}

HRESULT COrvixApi::StartClient(bool minimized, bool nosplash) {
  return RunClient(Concat({minimized ? L" /minimized" : L"", nosplash ? L" /nosplash" : L""}));
}

HRESULT COrvixApi::ShutdownClient() { return RunClient(L" /shutdown"); }

HRESULT COrvixApi::AllowClientForeground() {
  RETURN_IF_FAILED(EnsureAttached());
  const DWORD process = GetClientProcessId();
  return process != 0 && AllowSetForegroundWindow(process) ? S_OK : S_FALSE;
}

}  // namespace OrvixLink
