// The root's life, its own settings, raw access to the protocol, and the texts of its failures.
#include "model/root/Orvix.h"

#include "model/objects/Command.h"
#include "model/root/Shapes.h"
#include "platform/Module.h"
#include "platform/Scope.h"
#include "resources/Version.h"

using OrvixLink::COrvixCommand;
using Platform::CBstr;
using Platform::IsTrue;

namespace {

HRESULT ReadRecord(ICommand& command, COrvixCommand& record) {
  VARIANT_BOOL blocking = VARIANT_FALSE;
  CBstr expected;
  LONG timeout = 0;
  CBstr line;
  LONG id = 0;
  RETURN_IF_FAILED(command.get_Blocking(&blocking));
  RETURN_IF_FAILED(command.get_Expected(expected.Put()));
  RETURN_IF_FAILED(command.get_Timeout(&timeout));
  RETURN_IF_FAILED(command.get_Command(line.Put()));
  RETURN_IF_FAILED(command.get_Id(&id));
  record = COrvixCommand(id, line.View(), expected.View(), IsTrue(blocking), timeout);
  return S_OK;
}

}  // namespace

void COrvix::FinalRelease() { StopCommandThread(); }

LRESULT COrvix::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto alive = KeepAlive();
  return COrvixApi::WindowProc(window, message, wParam, lParam);
}

HRESULT COrvix::OnError(HRESULT failure) {
  const HRESULT code = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, HRESULT_CODE(failure));
  if (code < OrvixLink::kNotAttached || code > OrvixLink::kNotInstalled) return failure;
  if (code == OrvixLink::kProtocolError && !m_lastErrorDescription.empty()) {
    Platform::ReportError(CLSID_Orvix, m_lastErrorDescription);
    return DISP_E_EXCEPTION;
  }
  const Text text = Platform::ModuleString(HRESULT_CODE(code));
  Platform::ReportError(CLSID_Orvix, text.empty() ? L"Unknown Error" : text);
  return code;
}

HRESULT COrvix::RepeatUntilDone(OrvixLink::CDeadline deadline, const std::function<HRESULT()>& step) {
  for (;;) {
    if (const HRESULT result = step(); result != S_FALSE) return result;
    if (!PumpMessages()) return OnError(OrvixLink::kWaitFailed);
    if (deadline.Remaining() == 0) return OnError(OrvixLink::kWaitTimeout);
  }
}

HRESULT COrvix::get_Timeout(LONG* result) noexcept { return Platform::Output(GetTimeout(), result); }

HRESULT COrvix::put_Timeout(LONG value) noexcept {
  SetTimeout(value);
  return S_OK;
}

HRESULT COrvix::get_CommandId(VARIANT_BOOL* result) noexcept { return Platform::OutputFlag(GetCommandId(), result); }

HRESULT COrvix::put_CommandId(VARIANT_BOOL value) noexcept {
  SetCommandId(IsTrue(value));
  return S_OK;
}

HRESULT COrvix::get_Cache(VARIANT_BOOL* result) noexcept { return Platform::OutputFlag(GetCache(), result); }

HRESULT COrvix::put_Cache(VARIANT_BOOL value) noexcept {
  SetCache(IsTrue(value));
  return S_OK;
}

HRESULT COrvix::ResetCache() noexcept {
  ClearCache();
  return S_OK;
}

HRESULT COrvix::get_ApiWrapperVersion(BSTR* result) noexcept {
  return Platform::OutputText(L"" ORVIX_VERSION_TEXT, result);
}

HRESULT COrvix::get_AttachmentStatus(TAttachmentStatus* result) noexcept {
  return Platform::Output(GetAttachmentStatus(), result);
}

HRESULT COrvix::Attach(LONG protocol, VARIANT_BOOL wait) noexcept {
  return Run(kUngated, &COrvixApi::Attach, LOWORD(protocol), wait);
}

HRESULT COrvix::get_Protocol(LONG* result) noexcept { return Platform::Output(GetProtocol(), result); }

HRESULT COrvix::put_Protocol(LONG value) noexcept { return Run(kUngated, &COrvixApi::SetProtocol, LOWORD(value)); }

HRESULT COrvix::get_Property(BSTR objectType, BSTR objectId, BSTR propName, BSTR* result) noexcept {
  return Read(kRaw, &COrvixApi::GetProperty, objectType, objectId, propName, result);
}

HRESULT COrvix::put_Property(BSTR objectType, BSTR objectId, BSTR propName, BSTR value) noexcept {
  return Run(kRaw, &COrvixApi::SetProperty, objectType, objectId, propName, value);
}

HRESULT COrvix::get_Variable(BSTR name, BSTR* result) noexcept {
  return Read(kRaw, &COrvixApi::GetVariable, name, result);
}

HRESULT COrvix::put_Variable(BSTR name, BSTR value) noexcept { return Run(kRaw, &COrvixApi::SetVariable, name, value); }

HRESULT COrvix::get_Command(LONG id, BSTR command, BSTR reply, VARIANT_BOOL block, LONG timeout,
                            ICommand** result) noexcept {
  return Serve(kUngated, {command, result}, [&] {
    return Platform::Create<CCommand>(result,
                                      COrvixCommand(id, command, Platform::TextOf(reply), IsTrue(block), timeout));
  });
}

HRESULT COrvix::SendCommand(ICommand* command) noexcept {
  return Serve(kRaw, {command}, [&] {
    const ComPtr<ICommand> held = command;
    COrvixCommand record;
    RETURN_IF_FAILED(ReadRecord(*command, record));
    const Platform::CScopedValue withoutIds(m_commandId, false);
    HRESULT result = COrvixApi::SendCommand(record);
    // Also after a failure, so that the reply of an earlier send cannot pass for this one's.
    if (record.GetBlocking()) Platform::KeepFirstFailure(result, command->put_Reply(CBstr(record.GetReply()).Get()));
    return result;
  });
}
