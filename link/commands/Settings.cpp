// The client's settings for sound, video and presence.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"

namespace OrvixLink {

HRESULT COrvixApi::GetAudioIn(std::wstring& value) { return GetVariable(L"AUDIO_IN", value); }

HRESULT COrvixApi::SetAudioIn(Text value) { return SetVariable(L"AUDIO_IN", value); }

HRESULT COrvixApi::GetAudioOut(std::wstring& value) { return GetVariable(L"AUDIO_OUT", value); }

HRESULT COrvixApi::SetAudioOut(Text value) { return SetVariable(L"AUDIO_OUT", value); }

HRESULT COrvixApi::GetRinger(std::wstring& value) { return GetVariable(L"RINGER", value); }

HRESULT COrvixApi::SetRinger(Text value) { return SetVariable(L"RINGER", value); }

HRESULT COrvixApi::GetVideoIn(std::wstring& value) { return GetVariable(L"VIDEO_IN", value); }

HRESULT COrvixApi::SetVideoIn(Text value) { return SetVariable(L"VIDEO_IN", value); }

HRESULT COrvixApi::GetPcSpeaker(bool& on) { return ReadAs(IsOn, on, &COrvixApi::GetVariable, L"PCSPEAKER"); }

HRESULT COrvixApi::SetPcSpeaker(bool on) { return SetVariable(L"PCSPEAKER", OnOrOff(on)); }

HRESULT COrvixApi::GetAgc(bool& on) { return ReadAs(IsOn, on, &COrvixApi::GetVariable, L"AGC"); }

HRESULT COrvixApi::SetAgc(bool on) { return SetVariable(L"AGC", OnOrOff(on)); }

HRESULT COrvixApi::GetAec(bool& on) { return ReadAs(IsOn, on, &COrvixApi::GetVariable, L"AEC"); }

HRESULT COrvixApi::SetAec(bool on) { return SetVariable(L"AEC", OnOrOff(on)); }

HRESULT COrvixApi::GetMute(bool& on) { return ReadAs(IsOn, on, &COrvixApi::GetVariable, L"MUTE"); }

HRESULT COrvixApi::SetMute(bool on) { return SetVariable(L"MUTE", OnOrOff(on)); }

HRESULT COrvixApi::GetAutoAway(bool& on) { return ReadAs(IsOnUntrimmed, on, &COrvixApi::GetVariable, L"AUTOAWAY"); }

HRESULT COrvixApi::SetAutoAway(bool on) { return SetVariable(L"AUTOAWAY", OnOrOff(on)); }

HRESULT COrvixApi::GetPredictiveDialerCountry(std::wstring& value) {
  return GetVariable(L"PREDICTIVE_DIALER_COUNTRY", value);
}

HRESULT COrvixApi::SetRingtone(Text id, Text file) { return WriteVariable(L"RINGTONE ", id, file); }

HRESULT COrvixApi::SetRingtoneStatus(Text id, bool on) {
  return Act({L"SET RINGTONE ", Word(id), L" STATUS ", Word(OnOrOff(on))}, {L"RINGTONE ", Word(id)});
}

// The status word is taken to follow the id at once, or after the word STATUS.
HRESULT COrvixApi::GetRingtoneStatus(Text id, std::wstring& value) {
  static constexpr Text kStatus = L"STATUS ";
  const auto status = [](Text rest) { return StartsWithNoCase(rest, kStatus) ? rest.substr(kStatus.size()) : rest; };
  return AskAs(status, value, {L"GET RINGTONE ", Word(id), L" STATUS"}, {L"RINGTONE ", Word(id)});
}

}  // namespace OrvixLink
