// The client's settings, and its language.
#include "tests/model/objects/ObjectFixture.h"
#include "tests/support/ScopedRegistryValue.h"

namespace Testing {
namespace {

using ClientSettings = ObjectFixture;

constexpr Text kLanguageKey = L"Software\\Orvix\\Phone\\UI\\General";

TEST_F(ClientSettings, Members) {
  const LateBound settings = orvix.Get("Settings");
  ExpectReadings(settings, "",
                 {
                     {"AudioIn", "AUDIO_IN"},
                     {"AudioOut", "AUDIO_OUT"},
                     {"AutoAway", "AUTOAWAY", "on", "True"},
                     {"Ringer", "RINGER"},
                     {"VideoIn", "VIDEO_IN"},
                     {"PCSpeaker", "PCSPEAKER", "on ", "True"},
                     {"AGC", "AGC", "on ", "True"},
                     {"AEC", "AEC", "on ", "True"},
                     {"Language", "UI_LANGUAGE"},
                 });
  ExpectExchanges(settings, {
                                {Put("AudioIn", "A b"), "SET AUDIO_IN A b"},
                                {Put("AudioOut", "A b"), "SET AUDIO_OUT A b"},
                                {Put("AutoAway", true), "SET AUTOAWAY ON"},
                                {Put("Ringer", "A b"), "SET RINGER A b"},
                                {Put("VideoIn", "A b"), "SET VIDEO_IN A b"},
                                {Put("PCSpeaker", true), "SET PCSPEAKER ON"},
                                {Put("AGC", true), "SET AGC ON"},
                                {Put("AEC", true), "SET AEC ON"},
                                {Put("Language", "et"), "SET UI_LANGUAGE et"},
                                {Do("ResetIdleTimer"), "RESETIDLETIMER"},
                            });
}

TEST_F(ClientSettings, AvatarsAndRingTonesAreTheFirstUnlessNumbered) {
  ExpectExchanges(orvix.Get("Settings"),
                  {
                      {Put("Avatar", "a.png"), "SET AVATAR 1 a.png"},
                      {Put("Avatar", "2", "a.png"), "SET AVATAR 2 a.png"},
                      {Do("LoadAvatarFromFile", "a.png"), "SET AVATAR 1 a.png"},
                      {Do("LoadAvatarFromFile", "a.png", "2"), "SET AVATAR 2 a.png"},
                      {Do("SaveAvatarToFile", "a.png"), "GET AVATAR 1 a.png"},
                      {Do("SaveAvatarToFile", "a.png", "2"), "GET AVATAR 2 a.png"},
                      {Put("RingTone", "a.wav"), "SET RINGTONE 1 a.wav"},
                      {Put("RingTone", "2", "a.wav"), "SET RINGTONE 2 a.wav"},
                      {Put("RingToneStatus", true), "SET RINGTONE 1 STATUS ON"},
                      {Put("RingToneStatus", "2", false), "SET RINGTONE 2 STATUS OFF"},
                      {"RingToneStatus", "GET RINGTONE 1 STATUS", "RINGTONE 1 on", "True"},
                      {Get("RingToneStatus", "2"), "GET RINGTONE 2 STATUS", "RINGTONE 2 STATUS ON", "True"},
                      {"RingToneStatus", "GET RINGTONE 1 STATUS", "RINGTONE 1 STATUS OFF", "False"},
                      {"RingToneStatus", "GET RINGTONE 1 STATUS", "RINGTONE 1 ON ", "False"},
                  });
}

TEST_F(ClientSettings, OnlyAnOldClientsLanguageComesFromTheRegistry) {
  const LateBound settings = orvix.Get("Settings");
  const CScopedRegistryValue stored(HKEY_CURRENT_USER, kLanguageKey, L"LastLanguage", L"de");
  for (const char* version : {"2.1.0.50", "2.1.0.100", "2.1.1.0", "10.0.0.1"}) {
    client.SetVersion(version);
    Expect(settings, "Language", {Read("UI_LANGUAGE", version)}, version);
  }
  for (const char* version : {"2.1.0.49", "2.1.0.6", "2.0.9.69", ""}) {
    client.SetVersion(version);
    EXPECT_EQ(settings.Get("Language").text, "de") << version;
  }
  const CScopedRegistryValue none(HKEY_CURRENT_USER, kLanguageKey, L"LastLanguage", std::nullopt);
  Expect(settings, "Language", {}, "en");
}

TEST_F(ClientSettings, EachConversionObjectIsNewAndSpeaksTheStoredLanguage) {
  const CScopedRegistryValue none(HKEY_CURRENT_USER, kLanguageKey, L"LastLanguage", std::nullopt);
  const LateBound english = orvix.Get("Convert");
  const CScopedRegistryValue stored(HKEY_CURRENT_USER, kLanguageKey, L"LastLanguage", L"de");
  EXPECT_EQ(orvix.Get("Convert").Get("Language").text, "de");
  EXPECT_EQ(english.Get("Language").text, "en");
}

}  // namespace
}  // namespace Testing
