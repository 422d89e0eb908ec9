// The shapes that the typed commands share. Each refuses an unsound line before anything is sent.
#include "link/Errors.h"
#include "link/OrvixApi.h"
#include "link/Text.h"

namespace OrvixLink {
namespace {

HRESULT Check(const CLine& line) noexcept { return line.IsSound() ? S_OK : E_INVALIDARG; }

}  // namespace

HRESULT COrvixApi::RequireProtocol(WORD minimum) { return m_protocol < minimum ? OnError(kProtocolTooOld) : S_OK; }

HRESULT COrvixApi::ReadProperty(Text object, Text id, Text property, std::wstring& value) {
  RETURN_IF_FAILED(Check({Word(id), Rest({})}));
  return GetProperty(object, id, property, value);
}

HRESULT COrvixApi::WriteProperty(Text object, Text id, Text property, Piece value) {
  RETURN_IF_FAILED(Check({Word(id), Rest(property), value}));
  return SetProperty(object, id, property, CLine{value}.GetText());
}

HRESULT COrvixApi::WriteVariable(Text family, Text name, Text value) {
  RETURN_IF_FAILED(Check({Word(name), Rest(value)}));
  return SetVariable(Concat({family, name}), value);
}

HRESULT COrvixApi::Act(const CLine& command) { return Act(command, command); }

HRESULT COrvixApi::Act(const CLine& command, const CLine& echo) {
  RETURN_IF_FAILED(Check(command));
  return Execute(command.GetText(), echo.GetText());
}

HRESULT COrvixApi::Ask(const CLine& command, const CLine& echo, std::wstring& value) {
  RETURN_IF_FAILED(Check(command));
  std::wstring answer;
  RETURN_IF_FAILED(Execute(command.GetText(), echo.GetText(), &answer));
  value = std::move(answer);
  return S_OK;
}

HRESULT COrvixApi::SearchList(Text search, Text target, const CLine& echo, std::wstring& list) {
  return Ask({L"SEARCH ", Rest(search), target.empty() ? L"" : L" ", Rest(ToLower(target))}, echo, list);
}

HRESULT COrvixApi::SendRecord(const CLine& command, COrvixCommand& record) {
  RETURN_IF_FAILED(Check(command));
  record.SetCommand(command.GetText());
  RETURN_IF_FAILED(SendCommand(record));
  return record.IsErrorReply() ? OnError(kProtocolError) : S_OK;
}

}  // namespace OrvixLink
