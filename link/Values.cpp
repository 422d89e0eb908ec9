#include "link/Values.h"

#include <chrono>

#include "link/Pattern.h"
#include "link/Text.h"
#include "link/Words.h"

namespace OrvixLink {
namespace {

std::vector<Text> Tokens(Text list, Text delimiters) {
  std::vector<Text> tokens;
  Tokenize(list, tokens, delimiters);
  return tokens;
}

/// What stands between the double quotes after `key`. A field without them is empty: the next ones are its neighbour's.
Text QuotedField(Text value, Text key) noexcept {
  const size_t start = value.find(key);
  if (start == Text::npos) return {};
  const Text field = TrimLeft(value.substr(start + key.size()), kBlanks);
  const size_t close = field.find(L'"', 1);
  return field.starts_with(L'"') && close != Text::npos ? field.substr(1, close - 1) : Text();
}

}  // namespace

bool IsTrue(Text value) noexcept { return IsTrueUntrimmed(Trim(value)); }
bool IsTrueUntrimmed(Text value) noexcept { return EqualsNoCase(value, L"TRUE"); }
bool IsExactlyTrue(Text value) noexcept { return value == L"TRUE"; }
bool IsOn(Text value) noexcept { return IsOnUntrimmed(Trim(value)); }
bool IsOnUntrimmed(Text value) noexcept { return EqualsNoCase(value, L"ON"); }

Text FirstWord(Text value) noexcept { return Before(value, kBlanks); }

std::vector<Text> SplitIds(Text list) { return Tokens(list, L", "); }
std::vector<Text> SplitMessageUsers(Text list) { return Tokens(list, L" ,\t\n"); }

std::vector<Text> SplitNames(Text list) {
  static const CPattern kSeparator(L",? ");
  return list.empty() ? std::vector<Text>() : kSeparator.Split(list);
}

std::vector<SmsTargetStatus> ParseSmsTargets(Text list) {
  static const CPattern kTarget(LR"((\+[\d]+)=(\w+))");
  std::vector<SmsTargetStatus> targets;
  while (const auto target = kTarget.Consume(list)) {
    targets.push_back({(*target)[1], ParseSmsTargetStatus((*target)[2])});
  }
  return targets;
}

TSmsTargetStatus FindSmsTargetStatus(Text list, Text digits) {
  for (const auto& [number, status] : ParseSmsTargets(list)) {
    if (number.substr(1) == digits) return status;
  }
  return smsTargetStatusUnknown;
}

std::optional<Text> PhoneDigits(Text number) {
  static const CPattern kNumber(LR"(\s*\+?([\d]+)\s*)");
  const auto match = kNumber.Match(number);
  return match ? std::optional((*match)[1]) : std::nullopt;
}

StreamItem::StreamItem(Text item) : handle(Before(item, L"=")) {
  if (handle.size() < item.size()) dataLength = ToNumber(item.substr(handle.size() + 1));
}

Text PartnerOfStream(Text handle) noexcept { return Before(handle, L":"); }

CallDevices::CallDevices(Text value) noexcept
    : soundCard(QuotedField(value, L"SOUNDCARD=")),
      port(QuotedField(value, L"PORT=")),
      file(QuotedField(value, L"FILE=")) {}

ParticipantLine::ParticipantLine(Text value) noexcept
    : handle(WordAt(value, 1, L" ")),
      callType(ParseCallType(WordAt(value, 2, kBlanks))),
      callStatus(ParseCallStatus(WordAt(value, 3, kBlanks))),
      displayName(AfterWord(value, 3, kBlanks)) {
  if (!displayName.empty()) displayName.remove_prefix(1);
}

DATE ParseBirthday(Text value) {
  constexpr DATE kNone = 2.0;
  if (value.size() != 8) return kNone;
  SYSTEMTIME time{};
  time.wYear = ToExactNumber<WORD>(value.substr(0, 4)).value_or(0);
  time.wMonth = ToExactNumber<WORD>(value.substr(4, 2)).value_or(0);
  time.wDay = ToExactNumber<WORD>(value.substr(6, 2)).value_or(0);

  // The system would turn 30 February into a day of March, and the year 0 into 2000.
  using namespace std::chrono;
  const bool exists = time.wYear >= 100 && (year(time.wYear) / month(time.wMonth) / day(time.wDay)).ok();
  DATE date = kNone;
  return exists && SystemTimeToVariantTime(&time, &date) ? date : kNone;
}

DATE ParseTimestamp(Text value) {
  DATE date = 0;
  UnixTimeToLocalDate(ToNumber(value), date);
  return date;
}

}  // namespace OrvixLink
