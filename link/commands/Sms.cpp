// SMS messages: their properties and chunks, making, sending and searching them.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"
#include "platform/Scope.h"

namespace OrvixLink {
namespace {

// CHUNKING is the number of chunks, a blank, and the characters left in the last chunk.
LONG ChunkCount(Text chunking) { return ToNumber(Before(chunking, L" ")); }

LONG CharactersLeft(Text chunking, LONG index) {
  if (ChunkCount(chunking) != index + 1LL) return 0;
  const size_t blank = chunking.find(L' ');
  return ToNumber(blank == Text::npos ? chunking : chunking.substr(blank + 1));
}

}  // namespace

HRESULT COrvixApi::GetSmsProperty(Text smsId, Text property, std::wstring& value) {
  return ReadProperty(L"SMS", smsId, property, value);
}

HRESULT COrvixApi::GetSmsTypeText(Text smsId, std::wstring& value) { return GetSmsProperty(smsId, L"TYPE", value); }

HRESULT COrvixApi::GetSmsType(Text smsId, TSmsMessageType& value) {
  return ReadAs(ParseSmsMessageType, value, &COrvixApi::GetSmsTypeText, smsId);
}

HRESULT COrvixApi::GetSmsStatusText(Text smsId, std::wstring& value) { return GetSmsProperty(smsId, L"STATUS", value); }

HRESULT COrvixApi::GetSmsStatus(Text smsId, TSmsMessageStatus& value) {
  return ReadAs(ParseSmsMessageStatus, value, &COrvixApi::GetSmsStatusText, smsId);
}

HRESULT COrvixApi::GetSmsFailureReasonText(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"FAILUREREASON", value);
}

HRESULT COrvixApi::GetSmsFailureReason(Text smsId, TSmsFailureReason& value) {
  return ReadAs(ParseSmsFailureReason, value, &COrvixApi::GetSmsFailureReasonText, smsId);
}

HRESULT COrvixApi::GetSmsIsFailedUnseenText(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"IS_FAILED_UNSEEN", value);
}

HRESULT COrvixApi::GetSmsIsFailedUnseen(Text smsId, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetSmsIsFailedUnseenText, smsId);
}

HRESULT COrvixApi::GetSmsTimestamp(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"TIMESTAMP", value);
}

HRESULT COrvixApi::GetSmsPriceText(Text smsId, std::wstring& value) { return GetSmsProperty(smsId, L"PRICE", value); }

HRESULT COrvixApi::GetSmsPrice(Text smsId, LONG& value) {
  return ReadAs(ToNumber, value, &COrvixApi::GetSmsPriceText, smsId);
}

HRESULT COrvixApi::GetSmsPricePrecisionText(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"PRICE_PRECISION", value);
}

HRESULT COrvixApi::GetSmsPricePrecision(Text smsId, LONG& value) {
  return ReadAs(ToNumber, value, &COrvixApi::GetSmsPricePrecisionText, smsId);
}

HRESULT COrvixApi::GetSmsPriceCurrency(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"PRICE_CURRENCY", value);
}

HRESULT COrvixApi::GetSmsReplyToNumber(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"REPLY_TO_NUMBER", value);
}

HRESULT COrvixApi::GetSmsTargetNumbers(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"TARGET_NUMBERS", value);
}

HRESULT COrvixApi::GetSmsTargetStatuses(Text smsId, std::wstring& value) {
  return GetSmsProperty(smsId, L"TARGET_STATUSES", value);
}

HRESULT COrvixApi::GetSmsBody(Text smsId, std::wstring& value) { return GetSmsProperty(smsId, L"BODY", value); }

// The chunks change with the body and the client does not tell, so they are never read from the cache.
HRESULT COrvixApi::GetSmsChunking(Text smsId, std::wstring& value) {
  const Platform::CScopedValue uncached(m_cache, false);
  return GetSmsProperty(smsId, L"CHUNKING", value);
}

HRESULT COrvixApi::GetSmsChunk(Text smsId, Text index, std::wstring& value) {
  const Platform::CScopedValue uncached(m_cache, false);
  return GetSmsProperty(smsId, Concat({L"CHUNK ", index}), value);
}

HRESULT COrvixApi::GetSmsChunkCount(Text smsId, LONG& value) {
  return ReadAs(ChunkCount, value, &COrvixApi::GetSmsChunking, smsId);
}

HRESULT COrvixApi::GetSmsChunkCharactersLeft(Text smsId, Text index, LONG& value) {
  const auto left = [&](Text chunking) { return CharactersLeft(chunking, ToNumber(index)); };
  return ReadAs(left, value, &COrvixApi::GetSmsChunking, smsId);
}

HRESULT COrvixApi::SetSmsProperty(Text smsId, Text property, Text value) {
  return WriteProperty(L"SMS", smsId, property, Rest(value));
}

HRESULT COrvixApi::SetSmsSeen(Text smsId) { return SetSmsProperty(smsId, L"SEEN", {}); }

HRESULT COrvixApi::SetSmsReplyToNumber(Text smsId, Text number) {
  return SetSmsProperty(smsId, L"REPLY_TO_NUMBER", number);
}

HRESULT COrvixApi::SetSmsTargetNumbers(Text smsId, Text numbers) {
  return SetSmsProperty(smsId, L"TARGET_NUMBERS", numbers);
}

HRESULT COrvixApi::SetSmsBody(Text smsId, Text body) { return SetSmsProperty(smsId, L"BODY", body); }

HRESULT COrvixApi::CreateSms(TSmsMessageType type, Text targets, std::wstring& smsId) {
  if (type == smsMessageTypeIncoming || WordOf(type).empty()) return E_INVALIDARG;
  return AskAs(FirstWord, smsId, {L"CREATE SMS ", Word(WordOf(type)), L" ", Rest(targets)}, {L"SMS "});
}

HRESULT COrvixApi::AlterSmsSend(Text smsId) { return Act({L"ALTER SMS ", Word(smsId), L" SEND"}); }

HRESULT COrvixApi::DeleteSms(Text smsId) { return Act({L"DELETE SMS ", Word(smsId)}); }

HRESULT COrvixApi::SearchSmss(std::wstring& list) { return Ask({L"SEARCH SMSS"}, {L"SMSS "}, list); }

HRESULT COrvixApi::SearchMissedSmss(std::wstring& list) { return Ask({L"SEARCH MISSEDSMSS"}, {L"SMSS "}, list); }

}  // namespace OrvixLink
