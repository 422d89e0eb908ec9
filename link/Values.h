// The forms in which the client writes values that are more than a word of an enumeration.
// Every `Text` in a result is a part of the argument.
#pragma once

#include "platform/Win32.h"

#include <optional>
#include <string>
#include <vector>

#include "OrvixAuto.h"

namespace OrvixLink {

// Flags. Which of the stricter readings a property gets is a matter of what callers have come to rely on.
bool IsTrue(Text value) noexcept;
bool IsTrueUntrimmed(Text value) noexcept;
bool IsExactlyTrue(Text value) noexcept;
bool IsOn(Text value) noexcept;
bool IsOnUntrimmed(Text value) noexcept;

constexpr Text TrueOrFalse(bool flag) noexcept { return flag ? L"TRUE" : L"FALSE"; }
constexpr Text OnOrOff(bool flag) noexcept { return flag ? L"ON" : L"OFF"; }

/// The id with which the reply to a creation begins.
Text FirstWord(Text value) noexcept;

/// A list of ids: commas and blanks separate, and no item is empty.
std::vector<Text> SplitIds(Text list);

/// A list of names, which may hold commas: an optional comma and one blank separate, and items may be empty.
std::vector<Text> SplitNames(Text list);

/// The users of a chat message: as ids, but tabs and line feeds separate too.
std::vector<Text> SplitMessageUsers(Text list);

/// One item of "+123=TARGET_ACCEPTABLE, +456=TARGET_ANALYZING".
struct SmsTargetStatus {
  Text number;  // With its plus sign.
  TSmsTargetStatus status;
};

/// The items that are well formed.
std::vector<SmsTargetStatus> ParseSmsTargets(Text list);

/// The status of the first target with exactly these digits; unknown when there is none.
TSmsTargetStatus FindSmsTargetStatus(Text list, Text digits);

/// The digits of a phone number that may have a plus sign before it and white space around it.
std::optional<Text> PhoneDigits(Text number);

/// One item of an application's stream list, "alice:1=17".
struct StreamItem {
  explicit StreamItem(Text item);

  Text handle;
  LONG dataLength = 0;
};

/// The user at the other end of the stream "alice:1".
Text PartnerOfStream(Text handle) noexcept;

/// The devices of one direction of a call: SOUNDCARD="Default", PORT="5000", FILE="a.wav", in any order or missing.
struct CallDevices {
  explicit CallDevices(Text value) noexcept;

  Text soundCard;
  Text port;
  Text file;
};

/// A conference participant: "alice INCOMING_P2P INPROGRESS Alice B. Smith". What is missing is empty or unknown.
struct ParticipantLine {
  explicit ParticipantLine(Text value) noexcept;

  Text handle;
  TCallType callType;
  TCallStatus callStatus;
  Text displayName;
};

/// The date "19800512"; 1 January 1900 for anything that is no such date.
DATE ParseBirthday(Text value);

/// Unix seconds as a local date.
DATE ParseTimestamp(Text value);

}  // namespace OrvixLink
