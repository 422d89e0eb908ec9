// File transfers: their properties and the searches.
#include "link/OrvixApi.h"
#include "link/Words.h"

namespace OrvixLink {

HRESULT COrvixApi::GetFileTransferProperty(Text id, Text property, std::wstring& value) {
  return ReadProperty(L"FILETRANSFER", id, property, value);
}

HRESULT COrvixApi::GetFileTransferTypeText(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"TYPE", value);
}

HRESULT COrvixApi::GetFileTransferType(Text id, TFileTransferType& value) {
  return ReadAs(ParseFileTransferType, value, &COrvixApi::GetFileTransferTypeText, id);
}

HRESULT COrvixApi::GetFileTransferStatusText(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"STATUS", value);
}

HRESULT COrvixApi::GetFileTransferStatus(Text id, TFileTransferStatus& value) {
  return ReadAs(ParseFileTransferStatus, value, &COrvixApi::GetFileTransferStatusText, id);
}

HRESULT COrvixApi::GetFileTransferFailureReasonText(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"FAILUREREASON", value);
}

HRESULT COrvixApi::GetFileTransferFailureReason(Text id, TFileTransferFailureReason& value) {
  return ReadAs(ParseFileTransferFailureReason, value, &COrvixApi::GetFileTransferFailureReasonText, id);
}

HRESULT COrvixApi::GetFileTransferPartnerHandle(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"PARTNER_HANDLE", value);
}

HRESULT COrvixApi::GetFileTransferPartnerDispName(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"PARTNER_DISPNAME", value);
}

HRESULT COrvixApi::GetFileTransferStartTime(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"STARTTIME", value);
}

HRESULT COrvixApi::GetFileTransferFinishTime(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"FINISHTIME", value);
}

HRESULT COrvixApi::GetFileTransferFilePath(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"FILEPATH", value);
}

HRESULT COrvixApi::GetFileTransferFileName(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"FILENAME", value);
}

HRESULT COrvixApi::GetFileTransferBytesPerSecond(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"BYTESPERSECOND", value);
}

HRESULT COrvixApi::GetFileTransferBytesTransferred(Text id, std::wstring& value) {
  return GetFileTransferProperty(id, L"BYTESTRANSFERRED", value);
}

HRESULT COrvixApi::SearchFileTransfers(std::wstring& list) {
  return Ask({L"SEARCH FILETRANSFERS"}, {L"FILETRANSFERS "}, list);
}

HRESULT COrvixApi::SearchActiveFileTransfers(std::wstring& list) {
  return Ask({L"SEARCH ACTIVEFILETRANSFERS"}, {L"FILETRANSFERS "}, list);
}

}  // namespace OrvixLink
