#pragma once

#include "model/objects/ChildObject.h"

/// A message in a chat.
class CChatMessage final : public ChildObject<IChatMessage, IOrvixChatMessage> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result); }
  STDMETHODIMP get_Timestamp(DATE* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageTimestamp, result);
  }
  STDMETHODIMP get_FromHandle(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageFromHandle, result);
  }
  STDMETHODIMP get_FromDisplayName(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageFromDisplayName, result);
  }
  STDMETHODIMP get_Type(TChatMessageType* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageType, result);
  }
  STDMETHODIMP get_Status(TChatMessageStatus* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageStatus, result);
  }
  STDMETHODIMP get_LeaveReason(TChatLeaveReason* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageLeaveReason, result);
  }
  STDMETHODIMP get_Body(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageBody, result);
  }
  STDMETHODIMP get_ChatName(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageChatname, result);
  }
  STDMETHODIMP get_Users(IUserCollection** result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageUsers, result);
  }
  STDMETHODIMP put_Seen(VARIANT_BOOL seen) noexcept override {
    if (m_parent && !seen) return E_INVALIDARG;  // A message cannot be made unseen.
    return Forward(&IOrvixChatMessage::put_ChatMessageSeen);
  }
  STDMETHODIMP get_Chat(IChat** result) noexcept override;
  STDMETHODIMP get_Sender(IUser** result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageSender, result);
  }
  STDMETHODIMP get_EditedBy(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageEditedBy, result);
  }
  STDMETHODIMP get_EditedTimestamp(DATE* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageEditedTimestamp, result);
  }
  STDMETHODIMP put_Body(BSTR value) noexcept override {
    return Forward(&IOrvixChatMessage::put_ChatMessageBody, value);
  }
  STDMETHODIMP get_Role(TChatMemberRole* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageRole, result);
  }
  STDMETHODIMP get_Options(LONG* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageOptons, result);
  }
  STDMETHODIMP get_IsEditable(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageIsEditable, result);
  }
  STDMETHODIMP get_Guid(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMessage::get_ChatMessageGuid, result);
  }
};
