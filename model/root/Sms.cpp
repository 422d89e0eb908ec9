// IOrvixSms.
#include <functional>

#include "model/objects/Builders.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_SmsMessageType(BSTR smsId, TSmsMessageType* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsType, smsId, result);
}

HRESULT COrvix::get_SmsMessageStatus(BSTR smsId, TSmsMessageStatus* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsStatus, smsId, result);
}

HRESULT COrvix::get_SmsFailureReason(BSTR smsId, TSmsFailureReason* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsFailureReason, smsId, result);
}

HRESULT COrvix::get_SmsIsFailedUnseen(BSTR smsId, VARIANT_BOOL* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsIsFailedUnseen, smsId, result);
}

HRESULT COrvix::put_SmsSeen(BSTR smsId) noexcept { return Run(kMessaging, &COrvixApi::SetSmsSeen, smsId); }

HRESULT COrvix::get_SmsPrice(BSTR smsId, LONG* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsPrice, smsId, result);
}

HRESULT COrvix::get_SmsPriceCurrency(BSTR smsId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsPriceCurrency, smsId, result);
}

HRESULT COrvix::get_SmsPricePrecision(BSTR smsId, LONG* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsPricePrecision, smsId, result);
}

HRESULT COrvix::get_SmsReplyToNumber(BSTR smsId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsReplyToNumber, smsId, result);
}

HRESULT COrvix::put_SmsReplyToNumber(BSTR smsId, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::SetSmsReplyToNumber, smsId, OrEmpty{value});
}

HRESULT COrvix::get_SmsTargets(BSTR smsId, ISmsTargetCollection** result) noexcept {
  const auto build = std::bind_front(BuildSmsTargetCollection, Platform::TextOf(smsId));
  return ReadAs(build, kMessaging.MissingOutput(E_INVALIDARG), &COrvixApi::GetSmsTargetNumbers, smsId, result);
}

HRESULT COrvix::get_SmsBody(BSTR smsId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsBody, smsId, result);
}

HRESULT COrvix::put_SmsBody(BSTR smsId, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::SetSmsBody, smsId, OrEmpty{value});
}

HRESULT COrvix::get_SmsChunks(BSTR smsId, ISmsChunkCollection** result) noexcept {
  const auto build = std::bind_front(CreateSmsChunkCollection, Platform::TextOf(smsId));
  return ReadAs(build, kMessaging, &COrvixApi::GetSmsChunkCount, smsId, result);
}

HRESULT COrvix::SendSmsMessage(BSTR smsId) noexcept { return Run(kMessaging, &COrvixApi::AlterSmsSend, smsId); }

HRESULT COrvix::DeleteSmsMessage(BSTR smsId) noexcept { return Run(kMessaging, &COrvixApi::DeleteSms, smsId); }

HRESULT COrvix::get_SmsTargetStatus(BSTR smsId, BSTR number, TSmsTargetStatus* result) noexcept {
  return Serve(kMessaging, {smsId, number, result}, [&] {
    const auto digits = OrvixLink::PhoneDigits(number);
    if (!digits) return E_INVALIDARG;
    std::wstring statuses;
    RETURN_IF_FAILED(GetSmsTargetStatuses(ToLink(smsId), statuses));
    return Platform::Output(OrvixLink::FindSmsTargetStatus(statuses, *digits), result);
  });
}

HRESULT COrvix::get_SmsChunkText(BSTR smsId, BSTR chunkId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsChunk, smsId, chunkId, result);
}

HRESULT COrvix::get_SmsChunkCharactersLeft(BSTR smsId, BSTR chunkId, LONG* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsChunkCharactersLeft, smsId, chunkId, result);
}

HRESULT COrvix::get_SmsTimestamp(BSTR smsId, DATE* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetSmsTimestamp, smsId, result);
}

HRESULT COrvix::get_SmsTargetNumbers(BSTR smsId, BSTR* result) noexcept {
  return Read(kMessaging.MissingOutput(E_INVALIDARG), &COrvixApi::GetSmsTargetNumbers, smsId, result);
}

HRESULT COrvix::put_SmsTargetNumbers(BSTR smsId, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::SetSmsTargetNumbers, smsId, OrEmpty{value});
}
