#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kApplication{L"Game"};

TEST(Applications, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetApplicationStreams, kApplication}, "GET APPLICATION GAME STREAMS"},
      {{&Api::GetApplicationConnectable, kApplication}, "GET APPLICATION GAME CONNECTABLE"},
      {{&Api::GetApplicationConnecting, kApplication}, "GET APPLICATION GAME CONNECTING"},
      {{&Api::GetApplicationSending, kApplication}, "GET APPLICATION GAME SENDING"},
      {{&Api::GetApplicationReceiving, kApplication}, "GET APPLICATION GAME RECEIVING"},
  });
}

TEST(Applications, Actions) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::CreateApplication, L"Game"}, "CREATE APPLICATION Game"},
      {{&Api::DeleteApplication, L"Game"}, "DELETE APPLICATION Game"},
      {{&Api::AlterApplicationConnect, kApplication, L"Bob"}, "ALTER APPLICATION Game CONNECT Bob"},
      {{&Api::AlterApplicationDisconnect, kApplication, L"Bob:1"}, "ALTER APPLICATION Game DISCONNECT Bob:1"},
  });
}

TEST(Applications, DataKeepsItsBlanks) {
  CCommandRig rig;
  constexpr auto kRead = &Api::AlterApplicationRead;
  constexpr auto kWrite = &Api::AlterApplicationWrite;
  constexpr auto kSend = &Api::AlterApplicationDatagram;
  rig.ExpectExchanges({
      {{kRead, Id{L"g"}, L"b:1"}, "ALTER APPLICATION g READ b:1", nullptr, "  A  b ", " A  b "},
      {{kRead, Id{L"g"}, L"b:1"}, "ALTER APPLICATION g READ b:1", nullptr, "", ""},
      {{kWrite, Id{L"g"}, L"b:1", L" A b"}, "ALTER APPLICATION g WRITE b:1  A b", "ALTER APPLICATION g WRITE b:1"},
      {{kWrite, L"g", Id{L"b:1"}, L""}, "ALTER APPLICATION g WRITE b:1 ", "ALTER APPLICATION g WRITE b:1"},
      {{kSend, Id{L"g"}, L"b:1", L"A b"}, "ALTER APPLICATION g DATAGRAM b:1 A b", "ALTER APPLICATION g DATAGRAM b:1"},
      {{kSend, L"g", Id{L"b:1"}, L""}, "ALTER APPLICATION g DATAGRAM b:1 ", "ALTER APPLICATION g DATAGRAM b:1"},
  });
}

}  // namespace
}  // namespace Testing
