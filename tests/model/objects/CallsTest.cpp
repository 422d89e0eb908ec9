// Calls with their devices and participants, and conferences.
#include "platform/Bstr.h"
#include "platform/Object.h"
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Calls = ObjectFixture;

TEST_F(Calls, Properties) {
  ExpectReadings(orvix.Get("Call", 7), "CALL 7 ",
                 {
                     {"Timestamp", "TIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"Timestamp", "TIMESTAMP", "soon", LocalDate(0)},
                     {"PartnerHandle", "PARTNER_HANDLE"},
                     {"PartnerDisplayName", "PARTNER_DISPNAME"},
                     {"ConferenceId", "CONF_ID", " 5x", "5"},
                     {"ConferenceId", "CONF_ID", "", "0"},
                     {"Type", "TYPE", "INCOMING_P2P", "2"},
                     {"Status", "STATUS", "LOCALHOLD", "12"},
                     {"Status", "STATUS", "HUMMING", "-1"},
                     {"FailureReason", "FAILUREREASON", "14"},
                     {"Subject", "SUBJECT"},
                     {"PstnNumber", "PSTN_NUMBER"},
                     {"Duration", "DURATION", "-99999999999", "-2147483648"},
                     {"PstnStatus", "PSTN_STATUS"},
                     {"VmDuration", "VM_DURATION", "11"},
                     {"VmAllowedDuration", "VM_ALLOWED_DURATION", "600"},
                     {"VideoStatus", "VIDEO_STATUS", "VIDEO_RECV_ENABLED", "2"},
                     {"VideoSendStatus", "VIDEO_SEND_STATUS", "RUNNING", "4"},
                     {"VideoReceiveStatus", "VIDEO_RECEIVE_STATUS", "PAUSED", "6"},
                     {"Rate", "RATE", "17"},
                     {"RateCurrency", "RATE_CURRENCY"},
                     {"RatePrecision", "RATE_PRECISION", "3"},
                     {"InputStatus", "VAA_INPUT_STATUS", "true ", "True"},
                     {"ForwardedBy", "FORWARDED_BY"},
                     {"Seen", "SEEN", "true", "True"},
                     {"Seen", "SEEN", "TRUE ", "False"},
                     {Get("CanTransfer", "Bob"), "CAN_TRANSFER Bob", "true ", "True"},
                     {"TransferStatus", "STATUS", "TRANSFERRED", "22"},
                     {"TransferActive", "TRANSFER_ACTIVE", "true ", "True"},
                     {"TransferredBy", "TRANSFERRED_BY"},
                     {"TransferredTo", "TRANSFERRED_TO"},
                     {"TargetIdentity", "TARGET_IDENTITY"},
                 });
}

TEST_F(Calls, Actions) {
  const LateBound call = orvix.Get("Call", 7);
  ExpectExchanges(call, {
                            {Put("Status", clsOnHold), "SET CALL 7 STATUS ONHOLD"},
                            {Put("Seen", kOne), "SET CALL 7 SEEN"},
                            {Put("DTMF", "#"), "ALTER CALL 7 DTMF #"},
                            {Do("Hold"), "ALTER CALL 7 HOLD"},
                            {Do("Resume"), "ALTER CALL 7 RESUME"},
                            {Do("Finish"), "ALTER CALL 7 HANGUP"},
                            {Do("Answer"), "ALTER CALL 7 ANSWER"},
                            {Do("Join", -3), "ALTER CALL 7 JOIN_CONFERENCE -3"},
                            {Do("StartVideoSend"), "ALTER CALL 7 START_VIDEO_SEND"},
                            {Do("StopVideoSend"), "ALTER CALL 7 STOP_VIDEO_SEND"},
                            {Do("StartVideoReceive"), "ALTER CALL 7 START_VIDEO_RECEIVE"},
                            {Do("StopVideoReceive"), "ALTER CALL 7 STOP_VIDEO_RECEIVE"},
                            {Do("RedirectToVoicemail"), "ALTER CALL 7 END REDIRECT_TO_VOICEMAIL"},
                            {Do("Forward"), "ALTER CALL 7 END FORWARD_CALL"},
                            {Do("Transfer", "Bob"), "ALTER CALL 7 TRANSFER Bob"},
                        });
  ExpectLocal(call, {{Put("Status", clsRinging), kInvalidArgument}, {Put("Seen", false), kInvalidArgument}});
}

constexpr const char* kDevices = R"(FILE="c:\a b.wav", PORT="5000", SOUNDCARD="Default")";

TEST_F(Calls, ADeviceIsOneFieldOfItsDirection) {
  ExpectReadings(orvix.Get("Call", 7), "CALL 7 ",
                 {
                     {Get("InputDevice", 0), "INPUT", kDevices, "Default"},
                     {Get("OutputDevice", 1), "OUTPUT", kDevices, "5000"},
                     {Get("CaptureMicDevice", 2), "CAPTURE_MIC", kDevices, R"(c:\a b.wav)"},
                     {Get("InputDevice", 1), "INPUT", R"(SOUNDCARD="Default", port="1")", ""},
                     {Get("InputDevice", 1), "INPUT", R"(SOUNDCARD="Default", PORT=5000)", ""},
                     {Get("InputDevice", 1), "INPUT", R"(PORT="5000)", ""},
                     {Get("InputDevice", 1), "INPUT", R"(PORT=5000, FILE="a.wav")", ""},
                     {Get("InputDevice", 3), "INPUT", kDevices, kInvalidArgument},
                     {Get("CaptureMicDevice", 0), "CAPTURE_MIC", kDevices, kInvalidArgument},
                     {Get("CaptureMicDevice", 0), "CAPTURE_MIC", "", ""},
                     {Put("InputDevice", -1, "x"), "INPUT", "", kInvalidArgument},
                     {Put("CaptureMicDevice", 0, "x"), "CAPTURE_MIC", "", kInvalidArgument},
                 });
}

TEST_F(Calls, SettingADeviceKeepsTheOthers) {
  const struct {
    Use use;
    std::string direction, before, after;
  } rows[] = {
      {Put("InputDevice", 0, "USB"), "INPUT", kDevices, R"( SOUNDCARD="USB", FILE="c:\a b.wav", PORT="5000")"},
      {Put("OutputDevice", 1, "1"), "OUTPUT", R"(SOUNDCARD="Default")", R"( SOUNDCARD="Default", PORT="1")"},
      {Put("OutputDevice", 2, ""), "OUTPUT", R"(FILE="a.wav")", ""},
      {Put("CaptureMicDevice", 2, "b.wav"), "CAPTURE_MIC", kDevices, R"( FILE="b.wav", PORT="5000")"},
  };
  for (const auto& [use, direction, before, after] : rows) {
    Expect(orvix.Get("Call", 7), use, {Read("CALL 7 " + direction, before), {"ALTER CALL 7 SET_" + direction + after}});
  }
}

TEST_F(Calls, ParticipantsAreOneFewerThanTheirCount) {
  const LateBound call = orvix.Get("Call", 7);
  ExpectReadings(call, "CALL 7 ",
                 {
                     {"Participants", "CONF_PARTICIPANTS_COUNT", "3", "[Participant, Participant]"},
                     {"Participants", "CONF_PARTICIPANTS_COUNT", "1", "[]"},
                     {"Participants", "CONF_PARTICIPANTS_COUNT", "-2147483648", "[]"},
                     {"Participants", "CONF_PARTICIPANTS_COUNT", "65536", kMalformed},
                 });
  const LateBound most = Obtain(call, "Participants", {"CALL 7 CONF_PARTICIPANTS_COUNT 65535"});
  EXPECT_EQ(most.Get("Count").text, "65534");

  const std::string line = "alice INCOMING_P2P INPROGRESS Alice B. Smith";
  ExpectReadings(most.Get("Item", 2), "CALL 7 CONF_PARTICIPANT ",
                 {
                     {"Handle", "2", line, "alice"},
                     {"CallType", "2", line, "2"},
                     {"CallStatus", "2", line, "5"},
                     {"DisplayName", "2", line, "Alice B. Smith"},
                     {"Handle", "2", " a\tb c", "a\tb"},
                     {"CallStatus", "2", " a\tb  ringing", "4"},
                     {"DisplayName", "2", "a\tb  c  Two  blanks ", " Two  blanks "},
                     {"CallType", "2", "alice", "-1"},
                     {"CallStatus", "2", "", "-1"},
                 });
}

TEST_F(Calls, WhatAParticipantsLineLacksIsANullText) {
  const auto participant = Platform::Query<IParticipant>(EveryChild().at("IParticipant").object.Get());
  client.Answer("GET CALL 7 CONF_PARTICIPANT 1", "CALL 7 CONF_PARTICIPANT 1");
  for (const auto getter : {&IParticipant::get_Handle, &IParticipant::get_DisplayName}) {
    const Platform::CBstr unwritten(L"x");
    BSTR text = unwritten.Get();
    EXPECT_EQ((participant.Get()->*getter)(&text), S_OK);
    EXPECT_EQ(text, nullptr);
  }
}

/// A search that finds the calls 1, 2 and so on, and the reads of their conference ids.
std::vector<Step> CallsIn(const char* search, const Lines& conferences, const std::vector<Step>& then = {}) {
  std::vector<Step> steps = {{search, "CALLS "}};
  for (const std::string& conference : conferences) {
    const std::string id = std::to_string(steps.size());
    steps.front().reply += id + ", ";
    steps.push_back(Read("CALL " + id + " CONF_ID", conference));
  }
  steps.insert(steps.end(), then.begin(), then.end());
  return steps;
}

TEST_F(Calls, ConferencesAreTheCallsThatShareAPositiveId) {
  const Lines ids = {"0", "7", "-2", "5", "7", ""};
  Expect(orvix, "Conferences", CallsIn("SEARCH CALLS", ids), "[Conference 7, Conference 5]");
  Expect(orvix, "Conferences", CallsIn("SEARCH CALLS", {}), "[]");
  Expect(orvix.Get("Conference", 7), "Calls", CallsIn("SEARCH CALLS", ids), "[Call 2, Call 5]");
  Expect(orvix.Get("Conference"), "Calls", CallsIn("SEARCH CALLS", ids), "[Call 1, Call 6]");

  Attach(3);
  Expect(orvix.Get("Conference", 5), "Calls", {}, kTooOld);
  Expect(orvix.Get("Conference", 5), "ActiveCalls", CallsIn("SEARCH ACTIVECALLS", ids), "[Call 4]");
}

TEST_F(Calls, AConferenceActsOnThoseOfItsCallsThatNeedIt) {
  const auto expect = [&](const char* action, const std::vector<Step>& steps) {
    Expect(orvix.Get("Conference", 5), Do(action), CallsIn("SEARCH ACTIVECALLS", {"5", "7", "5"}, steps));
  };
  expect("Hold", {Read("CALL 1 STATUS", "INPROGRESS"), {"ALTER CALL 1 HOLD"}, Read("CALL 3 STATUS", "LOCALHOLD")});
  expect("Resume", {Read("CALL 1 STATUS", "ONHOLD"), Read("CALL 3 STATUS", "LOCALHOLD"), {"ALTER CALL 3 RESUME"}});
  expect("Finish", {{"ALTER CALL 1 HANGUP"}, {"ALTER CALL 3 HANGUP"}});
}

}  // namespace
}  // namespace Testing
