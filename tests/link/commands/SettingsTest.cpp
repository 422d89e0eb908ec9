#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

TEST(Settings, Reads) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetAudioIn}, "GET AUDIO_IN"},
      {{&Api::GetAudioOut}, "GET AUDIO_OUT"},
      {{&Api::GetRinger}, "GET RINGER"},
      {{&Api::GetVideoIn}, "GET VIDEO_IN"},
      {{&Api::GetPcSpeaker}, "GET PCSPEAKER", "on ", true},
      {{&Api::GetAgc}, "GET AGC", "on ", true},
      {{&Api::GetAec}, "GET AEC", "on ", true},
      {{&Api::GetMute}, "GET MUTE", "on ", true},
      {{&Api::GetAutoAway}, "GET AUTOAWAY", "on", true},
      {{&Api::GetAutoAway}, "GET AUTOAWAY", "ON ", false},
      {{&Api::GetPredictiveDialerCountry}, "GET PREDICTIVE_DIALER_COUNTRY"},
  });
}

TEST(Settings, Writes) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SetAudioIn, L"A b"}, "SET AUDIO_IN A b", "AUDIO_IN"},
      {{&Api::SetAudioOut, L"A \"b\""}, "SET AUDIO_OUT A \"b\"", "AUDIO_OUT"},
      {{&Api::SetRinger, L""}, "SET RINGER", "RINGER"},
      {{&Api::SetVideoIn, L"A b"}, "SET VIDEO_IN A b", "VIDEO_IN"},
      {{&Api::SetPcSpeaker, false}, "SET PCSPEAKER OFF", "PCSPEAKER"},
      {{&Api::SetAgc, true}, "SET AGC ON", "AGC"},
      {{&Api::SetAec, false}, "SET AEC OFF", "AEC"},
      {{&Api::SetMute, true}, "SET MUTE ON", "MUTE"},
      {{&Api::SetAutoAway, false}, "SET AUTOAWAY OFF", "AUTOAWAY"},
  });
}

TEST(Settings, Ringtones) {
  CCommandRig rig;
  constexpr Id kTone{L"a"};
  rig.ExpectExchanges({
      {{&Api::SetRingtone, kTone, L"A b.wav"}, "SET RINGTONE A A b.wav", "RINGTONE A"},
      {{&Api::SetRingtoneStatus, kTone, true}, "SET RINGTONE a STATUS ON", "RINGTONE a"},
      {{&Api::GetRingtoneStatus, kTone}, "GET RINGTONE a STATUS", "RINGTONE a", " ON", "ON"},
      {{&Api::GetRingtoneStatus, kTone}, "GET RINGTONE a STATUS", "RINGTONE a", " STATUS OFF", "OFF"},
  });
}

}  // namespace
}  // namespace Testing
