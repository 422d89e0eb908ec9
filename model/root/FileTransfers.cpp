// IOrvixFileTransfer.
#include "model/root/Shapes.h"

HRESULT COrvix::get_FileTransferType(BSTR transferId, TFileTransferType* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferType, transferId, result);
}

HRESULT COrvix::get_FileTransferStatus(BSTR transferId, TFileTransferStatus* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferStatus, transferId, result);
}

HRESULT COrvix::get_FileTransferFailureReason(BSTR transferId, TFileTransferFailureReason* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferFailureReason, transferId, result);
}

HRESULT COrvix::get_FileTransferPartnerHandle(BSTR transferId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferPartnerHandle, transferId, result);
}

HRESULT COrvix::get_FileTransferPartnerDisplayName(BSTR transferId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferPartnerDispName, transferId, result);
}

HRESULT COrvix::get_FileTransferStartTime(BSTR transferId, DATE* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferStartTime, transferId, result);
}

HRESULT COrvix::get_FileTransferFinishTime(BSTR transferId, DATE* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferFinishTime, transferId, result);
}

HRESULT COrvix::get_FileTransferFilePath(BSTR transferId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferFilePath, transferId, result);
}

HRESULT COrvix::get_FileTransferFileName(BSTR transferId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferFileName, transferId, result);
}

HRESULT COrvix::get_FileTransferBytesPerSecond(BSTR transferId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferBytesPerSecond, transferId, result);
}

HRESULT COrvix::get_FileTransferBytesTransferred(BSTR transferId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetFileTransferBytesTransferred, transferId, result);
}
