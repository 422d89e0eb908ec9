#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kSms{L"5"};

TEST(Sms, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetSmsTypeText, kSms}, "GET SMS 5 TYPE"},
      {{&Api::GetSmsType, kSms}, "GET SMS 5 TYPE", "OUTGOING", smsMessageTypeOutgoing},
      {{&Api::GetSmsStatusText, kSms}, "GET SMS 5 STATUS"},
      {{&Api::GetSmsStatus, kSms}, "GET SMS 5 STATUS", "READ", smsMessageStatusRead},
      {{&Api::GetSmsFailureReasonText, kSms}, "GET SMS 5 FAILUREREASON"},
      {{&Api::GetSmsFailureReason, kSms}, "GET SMS 5 FAILUREREASON", "IP_BLOCKED", smsFailureReasonIPBlocked},
      {{&Api::GetSmsIsFailedUnseenText, kSms}, "GET SMS 5 IS_FAILED_UNSEEN"},
      {{&Api::GetSmsIsFailedUnseen, kSms}, "GET SMS 5 IS_FAILED_UNSEEN", " true\t", true},
      {{&Api::GetSmsTimestamp, kSms}, "GET SMS 5 TIMESTAMP"},
      {{&Api::GetSmsPriceText, kSms}, "GET SMS 5 PRICE"},
      {{&Api::GetSmsPrice, kSms}, "GET SMS 5 PRICE", "42", 42},
      {{&Api::GetSmsPricePrecisionText, kSms}, "GET SMS 5 PRICE_PRECISION"},
      {{&Api::GetSmsPricePrecision, kSms}, "GET SMS 5 PRICE_PRECISION", "42", 42},
      {{&Api::GetSmsPriceCurrency, kSms}, "GET SMS 5 PRICE_CURRENCY"},
      {{&Api::GetSmsReplyToNumber, kSms}, "GET SMS 5 REPLY_TO_NUMBER"},
      {{&Api::GetSmsTargetNumbers, kSms}, "GET SMS 5 TARGET_NUMBERS"},
      {{&Api::GetSmsTargetStatuses, kSms}, "GET SMS 5 TARGET_STATUSES"},
      {{&Api::GetSmsBody, kSms}, "GET SMS 5 BODY"},
      {{&Api::GetSmsChunking, kSms}, "GET SMS 5 CHUNKING"},
  });
}

TEST(Sms, Chunks) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetSmsChunk, kSms, L"0"}, "GET SMS 5 CHUNK 0"},
      {{&Api::GetSmsChunkCount, kSms}, "GET SMS 5 CHUNKING", "3 40", 3},
      {{&Api::GetSmsChunkCount, kSms}, "GET SMS 5 CHUNKING", " 3 40", 0},
      {{&Api::GetSmsChunkCharactersLeft, kSms, L"2"}, "GET SMS 5 CHUNKING", "3 40", 40},
      {{&Api::GetSmsChunkCharactersLeft, kSms, L"1"}, "GET SMS 5 CHUNKING", "3 40", 0},
      {{&Api::GetSmsChunkCharactersLeft, kSms, L"2"}, "GET SMS 5 CHUNKING", "3", 3},
      {{&Api::GetSmsChunkCharactersLeft, kSms, L"2147483647"}, "GET SMS 5 CHUNKING", "-2147483648 40", 0},
  });
}

TEST(Sms, ChunksPassTheCacheByAndLeaveItAsItWas) {
  CCommandRig rig;
  const COperation chunk(&Api::GetSmsChunk, kSms, L"0");
  rig.api.SetCache(true);
  rig.client.Send("SMS 5 CHUNKING 1 100");
  rig.client.Send("SMS 5 BODY Hello");
  rig.ExpectReadings({{{&Api::GetSmsChunkCount, kSms}, "GET SMS 5 CHUNKING", "3 40", 3}});
  rig.client.Answer("GET SMS 5 CHUNK 0", Lines{});
  rig.ExpectFailure(chunk, kTimedOut, {"GET SMS 5 CHUNK 0"});
  EXPECT_EQ(COperation(&Api::GetSmsBody, kSms).Run(rig.api).output, "Hello");

  rig.api.SetCache(false);
  chunk.Run(rig.api);
  EXPECT_FALSE(rig.api.GetCache());
}

TEST(Sms, Actions) {
  CCommandRig rig;
  constexpr auto kCreate = &Api::CreateSms;
  rig.ExpectExchanges({
      {{&Api::SetSmsSeen, kSms}, "SET SMS 5 SEEN", "SMS 5 SEEN"},
      {{&Api::SetSmsReplyToNumber, kSms, L"+1"}, "SET SMS 5 REPLY_TO_NUMBER +1", "SMS 5 REPLY_TO_NUMBER"},
      {{&Api::SetSmsTargetNumbers, kSms, L"+1, +2"}, "SET SMS 5 TARGET_NUMBERS +1, +2", "SMS 5 TARGET_NUMBERS"},
      {{&Api::SetSmsBody, kSms, L" A b "}, "SET SMS 5 BODY  A b ", "SMS 5 BODY"},
      {{kCreate, smsMessageTypeOutgoing, L"+1 +2"}, "CREATE SMS OUTGOING +1 +2", "SMS ", "5 STATUS COMPOSING", "5"},
      {{kCreate, smsMessageTypeCCRequest, L"+1"}, "CREATE SMS CONFIRMATION_CODE_REQUEST +1", "SMS ", "5", "5"},
      {{kCreate, smsMessageTypeCCSubmit, L"+1"}, "CREATE SMS CONFIRMATION_CODE_SUBMIT +1", "SMS ", "5", "5"},
      {{&Api::AlterSmsSend, kSms}, "ALTER SMS 5 SEND"},
      {{&Api::DeleteSms, L"5"}, "DELETE SMS 5"},
      {{&Api::SearchSmss}, "SEARCH SMSS", "SMSS ", "1, 2", "1, 2"},
      {{&Api::SearchMissedSmss}, "SEARCH MISSEDSMSS", "SMSS ", "1, 2", "1, 2"},
  });
  rig.ExpectInvalid({
      {kCreate, smsMessageTypeUnknown, L"+1"},
      {kCreate, smsMessageTypeIncoming, L"+1"},
      {kCreate, TSmsMessageType{4}, L"+1"},
  });
}

}  // namespace
}  // namespace Testing
