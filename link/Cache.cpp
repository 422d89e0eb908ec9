// The property cache: the last value seen for each property and variable, from replies and notifications alike.
#include "link/OrvixApi.h"
#include "link/Pattern.h"
#include "link/Text.h"

namespace OrvixLink {
namespace {

constexpr Text kVariable = L"VARIABLE";

/// The client changes these without telling.
bool IsNeverCached(Text kind, Text property) noexcept {
  return (kind == L"CALL" && (property == L"OUTPUT" || property == L"INPUT" || property == L"CAPTURE_MIC")) ||
         (kind == L"GROUP" && (property == L"USERS" || property == L"NROFUSERS")) ||
         (kind == L"CHAT" && property == L"MEMBEROBJECTS");
}

}  // namespace

void COrvixApi::SetCache(bool on) noexcept {
  m_cache = m_cacheUpdate = on;
  if (!on) ClearCache();  // It would miss what changes from now on.
}

void COrvixApi::UpdateCache(Text line) {
  static const CPattern kObjectLine(
      LR"(^(#\d+)?\s?(APPLICATION|CALL|CHATMESSAGE|CHATMEMBER|CHAT|GROUP|SMS|USER|VOICEMAIL))"
      LR"(\s([\w#/;,*$.+\-]+)\s(\w+)\s?(.*)$)",
      CPattern::kAnyCase);
  static const CPattern kVariableLine(
      LR"(^(#\d+)?\s?(AEC|AEG|AUDIO_IN|AUDIO_OUT|AUTOAWAY|AVATAR|CONNSTATUS|CURRENTUSERHANDLE|MUTE|PCSPEAKER|)"
      LR"(PRIVILEGE ORVIXIN|PRIVILEGE ORVIXOUT|PRIVILEGE VOICEMAIL|PROFILE ABOUT|PROFILE BIRTHDAY|)"
      LR"(PROFILE CALL_APPLY_CF|PROFILE CALL_FORWARD_RULES|PROFILE CALL_NOANSWER_TIMEOUT|PROFILE CALL_SEND_TO_VM|)"
      LR"(PROFILE CITY|PROFILE COUNTRY|PROFILE FULLNAME|PROFILE HOMEPAGE|PROFILE IPCOUNTRY|PROFILE LANGUAGES|)"
      LR"(PROFILE MOOD_TEXT|PROFILE PHONE_HOME|PROFILE PHONE_MOBILE|PROFILE PHONE_OFFICE|PROFILE PROVINCE|)"
      LR"(PROFILE PSTN_BALANCE_CURRENCY|PROFILE PSTN_BALANCE|PROFILE SEX|PROFILE TIMEZONE|RINGER|RINGTONE|)"
      LR"(ORVIXVERSION|UI_LANGUAGE|USERSTATUS|VIDEO_IN|WALLPAPER)\s?(.*)$)",
      CPattern::kAnyCase);

  if (const auto object = kObjectLine.Match(line)) {
    const auto& group = *object;
    if (!IsNeverCached(group[2], group[4])) StoreInCache(Concat({group[2], L" ", group[3]}), group[4], group[5]);
  } else if (const auto variable = kVariableLine.Match(line)) {
    StoreInCache(kVariable, (*variable)[2], (*variable)[3]);
  }
}

void COrvixApi::StoreInCache(Text object, Text property, Text value) {
  std::wstring key = ToUpper(object == kVariable ? Trim(property) : Concat({Trim(object), L" ", Trim(property)}));
  m_propertyCache.insert_or_assign(std::move(key), value);
}

bool COrvixApi::LookUp(const std::wstring& key, std::wstring& value) {
  if (!m_cache) return false;
  PumpMessages();  // Lines that have already arrived come first.
  const auto entry = m_propertyCache.find(key);
  if (entry == m_propertyCache.end()) return false;
  value = entry->second;
  return true;
}

}  // namespace OrvixLink
