// Applications and their streams.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Applications = ObjectFixture;

LateBound CollectStreams(const std::vector<LateBound>& items) {
  return Collect<IApplicationStreamCollection, IApplicationStream>(CLSID_ApplicationStreamCollection, items);
}

TEST_F(Applications, Members) {
  const LateBound application = orvix.Get("Application", "Go");
  ExpectReadings(application, "APPLICATION GO ",
                 {
                     {"Streams", "STREAMS", "bob:1 a=b=3", "[ApplicationStream Go bob:1 0, ApplicationStream Go a 0]"},
                     {"SendingStreams", "SENDING",
                      "bob:1=17, a,b=", "[ApplicationStream Go bob:1 17, ApplicationStream Go a,b 0]"},
                     {"ReceivedStreams", "RECEIVING", "bob:1=99999999999", "[ApplicationStream Go bob:1 2147483647]"},
                     {"ConnectableUsers", "CONNECTABLE", "a b,c", "[User a, User b,c]"},
                     {"ConnectingUsers", "CONNECTING", "a b,c", "[User a, User b,c]"},
                 });
  ExpectExchanges(application, {
                                   {Do("Create"), "CREATE APPLICATION Go"},
                                   {Do("Delete"), "DELETE APPLICATION Go"},
                                   {Do("Connect", "bob"), "ALTER APPLICATION Go CONNECT bob"},
                                   {Do("Connect", "bob", kOne), "ALTER APPLICATION Go CONNECT bob"},
                               });
}

TEST_F(Applications, Streams) {
  const LateBound streams = Obtain(orvix.Get("Application", "a"), "Streams", {"APPLICATION A STREAMS bob:1:2=5 al"});
  ExpectExchanges(streams.Get("Item", 2),
                  {
                      {Do("Read"), "ALTER APPLICATION a READ al", "ALTER APPLICATION a READ al  e2 e4 ", " e2 e4 "},
                      {Do("Write", "e7 e5"), "ALTER APPLICATION a WRITE al e7 e5"},
                      {Do("SendDatagram", "e7 e5"), "ALTER APPLICATION a DATAGRAM al e7 e5"},
                      {Do("Disconnect"), "ALTER APPLICATION a DISCONNECT al"},
                  });
  ExpectLocal(streams.Get("Item", 1), {{"PartnerHandle", "bob"}});
  ExpectLocal(streams.Get("Item", 2), {{"PartnerHandle", "al"}});
}

TEST_F(Applications, ADatagramGoesToTheStreamsGivenOrElseToAll) {
  const LateBound application = orvix.Get("Application", "Go"), other = EveryChild().at("IApplicationStream");
  const std::vector<Step> toAll = {Read("APPLICATION GO STREAMS", "al:1 al:2"),
                                   {"ALTER APPLICATION Go DATAGRAM al:1 hi"},
                                   {"ALTER APPLICATION Go DATAGRAM al:2 hi"}};
  const Step toOther{"ALTER APPLICATION a DATAGRAM bob:1 hi"};
  Expect(application, Do("SendDatagram", "hi"), toAll);
  Expect(application, Do("SendDatagram", "hi", nullptr), toAll);
  Expect(application, Do("SendDatagram", "hi", CollectStreams({other})), {toOther});
  Expect(application, Do("SendDatagram", "hi", CollectStreams({})), {});
  Expect(application, Do("SendDatagram", "hi", CollectStreams({application, other})), {}, kUnexpected);
  Expect(application, Do("SendDatagram", "hi", CollectStreams({other, application})), {toOther}, kUnexpected);
}

}  // namespace
}  // namespace Testing
