#pragma once

#include "platform/Win32.h"

#include <initializer_list>

#include "conversion/Localization.h"
#include "platform/AutomationObject.h"
#include "platform/Bstr.h"
#include "platform/Lock.h"

#include "OrvixAuto.h"

/// Turns enumeration values into display texts in a chosen language, and protocol words into values.
class CConversion final : public Platform::CAutomationObject<IConversion> {
 public:
  STDMETHODIMP get_Language(BSTR* code) noexcept override;
  STDMETHODIMP put_Language(BSTR code) noexcept override;

  STDMETHODIMP AttachmentStatusToText(TAttachmentStatus status, BSTR* text) noexcept override;
  STDMETHODIMP BuddyStatusToText(TBuddyStatus status, BSTR* text) noexcept override;
  STDMETHODIMP CallFailureReasonToText(TCallFailureReason reason, BSTR* text) noexcept override;
  STDMETHODIMP CallStatusToText(TCallStatus status, BSTR* text) noexcept override;
  STDMETHODIMP CallTypeToText(TCallType type, BSTR* text) noexcept override;
  STDMETHODIMP CallVideoSendStatusToText(TCallVideoSendStatus status, BSTR* text) noexcept override;
  STDMETHODIMP CallVideoStatusToText(TCallVideoStatus status, BSTR* text) noexcept override;
  STDMETHODIMP ChatLeaveReasonToText(TChatLeaveReason reason, BSTR* text) noexcept override;
  STDMETHODIMP ChatMessageStatusToText(TChatMessageStatus status, BSTR* text) noexcept override;
  STDMETHODIMP ChatMessageTypeToText(TChatMessageType type, BSTR* text) noexcept override;
  STDMETHODIMP ChatStatusToText(TChatStatus status, BSTR* text) noexcept override;
  STDMETHODIMP ConnectionStatusToText(TConnectionStatus status, BSTR* text) noexcept override;
  STDMETHODIMP GroupTypeToText(TGroupType type, BSTR* text) noexcept override;
  STDMETHODIMP OnlineStatusToText(TOnlineStatus status, BSTR* text) noexcept override;
  STDMETHODIMP SmsMessageStatusToText(TSmsMessageStatus status, BSTR* text) noexcept override;
  STDMETHODIMP SmsMessageTypeToText(TSmsMessageType type, BSTR* text) noexcept override;
  STDMETHODIMP SmsTargetStatusToText(TSmsTargetStatus status, BSTR* text) noexcept override;
  STDMETHODIMP UserSexToText(TUserSex sex, BSTR* text) noexcept override;
  STDMETHODIMP UserStatusToText(TUserStatus status, BSTR* text) noexcept override;
  STDMETHODIMP VoicemailFailureReasonToText(TVoicemailFailureReason reason, BSTR* text) noexcept override;
  STDMETHODIMP VoicemailStatusToText(TVoicemailStatus status, BSTR* text) noexcept override;
  STDMETHODIMP VoicemailTypeToText(TVoicemailType type, BSTR* text) noexcept override;

  STDMETHODIMP TextToAttachmentStatus(BSTR word, TAttachmentStatus* status) noexcept override;
  STDMETHODIMP TextToBuddyStatus(BSTR word, TBuddyStatus* status) noexcept override;
  STDMETHODIMP TextToCallStatus(BSTR word, TCallStatus* status) noexcept override;
  STDMETHODIMP TextToCallType(BSTR word, TCallType* type) noexcept override;
  STDMETHODIMP TextToChatMessageStatus(BSTR word, TChatMessageStatus* status) noexcept override;
  STDMETHODIMP TextToChatMessageType(BSTR word, TChatMessageType* type) noexcept override;
  STDMETHODIMP TextToConnectionStatus(BSTR word, TConnectionStatus* status) noexcept override;
  STDMETHODIMP TextToGroupType(BSTR word, TGroupType* type) noexcept override;
  STDMETHODIMP TextToOnlineStatus(BSTR word, TOnlineStatus* status) noexcept override;
  STDMETHODIMP TextToUserSex(BSTR word, TUserSex* sex) noexcept override;
  STDMETHODIMP TextToUserStatus(BSTR word, TUserStatus* status) noexcept override;
  STDMETHODIMP TextToVoicemailStatus(BSTR word, TVoicemailStatus* status) noexcept override;

 private:
  /// Translates the key made of `prefix` and the value's suffix. The `suffixes` are those of the values from 0 up;
  /// every other value takes `otherSuffix`.
  HRESULT ValueToText(unsigned value, BSTR* text, Text prefix, std::initializer_list<const wchar_t*> suffixes,
                      Text otherSuffix = L"UNKNOWN") noexcept;

  Platform::CLock m_lock;  // The class object hands one instance to the threads of every apartment.
  Platform::CBstr m_code{L"en"};
  CLocalization m_localization{m_code.View()};
};
