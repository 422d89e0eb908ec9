#pragma once

#include <array>

#include "platform/Object.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Pump.h"
#include "tests/support/RootFixture.h"

namespace Testing {

using Strings = std::vector<std::string>;

/// A manager that is connected to the root, and a client that grants every action on an application. The client knows
/// calls 7 from bob, 8 to carol and 9 from dave; none is active, and the application "Game" has no streams.
class ChannelFixture : public RootFixture {
 protected:
  ChannelFixture() {
    client.AnswerOthers([](const std::string& command) {
      return Lines{command.starts_with("GET ") ? "ERROR 7 GET: invalid WHAT" : command};
    });
    for (const auto& [call, type, partner] : {std::array<std::string, 3>{"CALL 7", "INCOMING_P2P", "bob"},
                                              {"CALL 8", "OUTGOING_P2P", "carol"},
                                              {"CALL 9", "INCOMING_PSTN", "dave"}}) {
      client.Answer("GET " + call + " TYPE", call + " TYPE " + type);
      client.Answer("GET " + call + " PARTNER_HANDLE", call + " PARTNER_HANDLE " + partner);
    }
    SetActiveCalls("");
    client.Answer("GET APPLICATION GAME STREAMS", "APPLICATION Game STREAMS ");
    EXPECT_EQ(manager.Call("Connect", root).text, "");
  }

  void SetActiveCalls(const std::string& ids) { client.Answer("SEARCH ACTIVECALLS", "CALLS " + ids); }

  /// Sends a line and lets the library handle it.
  void Notify(const std::string& line) {
    client.Send(line);
    PumpMessages();
  }

  /// Creates "Game" with these streams, and forgets the lines and the events that this takes.
  void CreateGame(const std::string& streams = "") {
    ASSERT_EQ(manager.Call("CreateApplication", "Game").text, "");
    Notify("APPLICATION Game STREAMS " + streams);
    client.TakeLines();
    events.Take();
  }

  /// The commands received, without those that only read.
  Lines TakeActions() {
    Lines commands = client.TakeCommands();
    std::erase_if(commands, [](const auto& line) { return line.starts_with("GET ") || line.starts_with("SEARCH "); });
    return commands;
  }

  /// A channel as its stream, its type and its call's id, or the failure to get that.
  static std::string Describe(const LateBound& channel) {
    return channel.Get("Stream").Get("Handle").text + " type " + channel.Get("Type").text + " call " +
           channel.Get("Call").Get("Id").text;
  }

  static Strings DescribeAll(const LateBound& channels) {
    Strings all;
    for (int i = 1; i <= std::stoi(channels.Get("Count").text); ++i) all.push_back(Describe(channels.Get("Item", i)));
    return all;
  }

  /// Each event, which must be a message, as its channel and its text.
  Strings TakeMessages() {
    Strings all;
    for (const RecordedEvent& event : events.Take()) {
      all.push_back(Describe(event.arguments.at(1)) + ": " + event.arguments.at(2).Get("Text").text);
    }
    return all;
  }

  LateBound manager{CreateInstance(CLSID_CallChannelManager)};
  CEventRecorder events{manager.object.Get(), __uuidof(_ICallChannelManagerEvents)};
};

}  // namespace Testing
