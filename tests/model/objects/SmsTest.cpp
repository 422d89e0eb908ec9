// SMS messages, their chunks and their targets.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Sms = ObjectFixture;

TEST_F(Sms, Messages) {
  const LateBound sms = EveryChild().at("ISmsMessage");
  ExpectReadings(sms, "SMS 3 ",
                 {
                     {"Type", "TYPE", "CONFIRMATION_CODE_REQUEST", "2"},
                     {"Status", "STATUS", "FAILED", "7"},
                     {"FailureReason", "FAILUREREASON", "IP_BLOCKED", "6"},
                     {"IsFailedUnseen", "IS_FAILED_UNSEEN", "true ", "True"},
                     {"Price", "PRICE", "95"},
                     {"PricePrecision", "PRICE_PRECISION", "3"},
                     {"PriceCurrency", "PRICE_CURRENCY"},
                     {"ReplyToNumber", "REPLY_TO_NUMBER"},
                     {"Targets", "TARGET_NUMBERS", "+111, +222,+3", "[SmsTarget +111, SmsTarget +222, SmsTarget +3]"},
                     {"Body", "BODY"},
                     {"Chunks", "CHUNKING", "2 40", "[SmsChunk 0, SmsChunk 1]"},
                     {"Chunks", "CHUNKING", "-1 0", "[]"},
                     {"Chunks", "CHUNKING", "65536 0", kMalformed},
                     {"Timestamp", "TIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"TargetNumbers", "TARGET_NUMBERS"},
                 });
  ExpectExchanges(sms, {
                           {Put("Seen", kOne), "SET SMS 3 SEEN"},
                           {Put("ReplyToNumber", "+9"), "SET SMS 3 REPLY_TO_NUMBER +9"},
                           {Put("Body", "A b"), "SET SMS 3 BODY A b"},
                           {Put("TargetNumbers", "+1, +2"), "SET SMS 3 TARGET_NUMBERS +1, +2"},
                           {Do("Send"), "ALTER SMS 3 SEND"},
                           {Do("Delete"), "DELETE SMS 3"},
                       });
  ExpectLocal(sms, {{Put("Seen", false), kInvalidArgument}});
}

TEST_F(Sms, Chunks) {
  const LateBound chunk = Obtain(EveryChild().at("ISmsMessage"), "Chunks", {"SMS 3 CHUNKING 2 40"}).Get("Item", 2);
  ExpectReadings(chunk, "SMS 3 ",
                 {
                     {"Text", "CHUNK 1"},
                     {"CharactersLeft", "CHUNKING", "2 40", "40"},
                     {"CharactersLeft", "CHUNKING", "3 40", "0"},
                 });
  ExpectLocal(chunk, {{"Message", "SmsMessage 3"}});
  ExpectReadings(chunk.Get("Message"), "SMS 3 ", {{"Body", "BODY"}});
}

TEST_F(Sms, ATargetFindsItsOwnNumberInTheStatusList) {
  const LateBound targets =
      Obtain(EveryChild().at("ISmsMessage"), "Targets", {"SMS 3 TARGET_NUMBERS +12, \t12\t, 1-2"});
  const std::string others = "+123=TARGET_ANALYZING, +412=TARGET_ACCEPTABLE, 12=TARGET_UNDEFINED";
  for (const int index : {1, 2}) {
    ExpectReadings(
        targets.Get("Item", index), "SMS 3 ",
        {
            {"Status", "TARGET_STATUSES", others + ", +12=TARGET_DELIVERY_SUCCESSFUL, +12=TARGET_ANALYZING", "5"},
            {"Status", "TARGET_STATUSES", others, "-1"},
            {"Status", "TARGET_STATUSES", "+12=LOST", "-1"},
        });
  }
  ExpectLocal(targets.Get("Item", 3), {{"Status", kInvalidArgument}, {"Message", "SmsMessage 3"}});
}

}  // namespace
}  // namespace Testing
