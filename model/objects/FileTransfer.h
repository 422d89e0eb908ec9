#pragma once

#include "model/objects/ChildObject.h"

/// A file transfer.
class CFileTransfer final : public ChildObject<IFileTransfer, IOrvixFileTransfer> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP get_Type(TFileTransferType* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferType, result);
  }
  STDMETHODIMP get_Status(TFileTransferStatus* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferStatus, result);
  }
  STDMETHODIMP get_FailureReason(TFileTransferFailureReason* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferFailureReason, result);
  }
  STDMETHODIMP get_PartnerHandle(BSTR* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferPartnerHandle, result);
  }
  STDMETHODIMP get_PartnerDisplayName(BSTR* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferPartnerDisplayName, result);
  }
  STDMETHODIMP get_StartTime(DATE* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferStartTime, result);
  }
  STDMETHODIMP get_FinishTime(DATE* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferFinishTime, result);
  }
  STDMETHODIMP get_FilePath(BSTR* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferFilePath, result);
  }
  STDMETHODIMP get_Filename(BSTR* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferFileName, result);
  }
  STDMETHODIMP get_BytesPerSecond(BSTR* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferBytesPerSecond, result);
  }
  STDMETHODIMP get_BytesTransferred(BSTR* result) noexcept override {
    return Read(&IOrvixFileTransfer::get_FileTransferBytesTransferred, result);
  }

 private:
  /// Unlike the other children, this one checks its output first and has another code for a missing root.
  template <class Getter, class Value>
  HRESULT Read(Getter getter, Value* result) noexcept {
    if (!result) return E_POINTER;
    return m_parent ? Forward(getter, result) : E_UNEXPECTED;
  }
};
