#include "bench/Peer.h"

#include <cstdio>

#include "tests/client/StandInClient.h"

using Testing::CStandInClient;
using Testing::Lines;

namespace {

std::string Friends(int count) {
  std::string line = "USERS";
  for (int i = 0; i < count; ++i) line += (i == 0 ? " user." : ", user.") + std::to_string(1'000'000 + i);
  return line;
}

Lines Burst(int count) {
  Lines lines;
  for (int i = 0; i < count; ++i) lines.push_back("CALL " + std::to_string(100 + i % 100) + " STATUS RINGING");
  return lines;
}

}  // namespace

void PlayPeer() {
  CStandInClient client;
  client.Listen([](const std::string&) {});
  client.Answer("GET CALL 7 STATUS", "CALL 7 STATUS INPROGRESS");
  client.AnswerOthers([&](const std::string& command) {
    const int number = std::atoi(&command[command.rfind(' ') + 1]);
    if (command.starts_with("BENCH BURST")) return Burst(number);
    if (command.starts_with("BENCH FRIENDS")) client.Answer("SEARCH FRIENDS", Friends(number));
    if (command.starts_with("BENCH LATE")) {
      client.SetTiming(number ? CStandInClient::Timing::kAfter : CStandInClient::Timing::kInside);
    }
    return Lines();
  });
  std::puts("ready");
  std::fflush(stdout);
  client.WaitUntilVanished();
}
