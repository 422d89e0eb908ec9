// Tables of members, used by name against the stand-in client.
#pragma once

#include "platform/Win32.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/RootFixture.h"

namespace Testing {

inline constexpr const char* kInvalidArgument = "0x80070057";
inline constexpr const char* kMalformed = "0x8007000D";
inline constexpr const char* kUnexpected = "0x8000FFFF";
inline constexpr const char* kTooOld = "0x80040205 Method or property not available in current protocol version.";

/// A flag that is neither VARIANT_TRUE nor VARIANT_FALSE.
inline const VARIANT kOne = [] {
  VARIANT flag{};
  flag.vt = VT_BOOL;
  flag.boolVal = 1;
  return flag;
}();

/// One use of a member. A bare name reads the property.
struct Use {
  using Action = std::function<LateBound(const LateBound& object)>;

  Use(const char* property) : Use(property, [=](const LateBound& object) { return object.Get(property); }) {}
  Use(const char* member, Action action) : name(member), on(std::move(action)) {}

  const char* name;
  Action on;
};

Use Get(const char* name, auto... arguments) {
  return {name, [=](const LateBound& object) { return object.Get(name, arguments...); }};
}
Use Put(const char* name, auto... arguments) {
  return {name, [=](const LateBound& object) { return object.Put(name, arguments...); }};
}
Use Do(const char* name, auto... arguments) {
  return {name, [=](const LateBound& object) { return object.Call(name, arguments...); }};
}

/// A use that sends nothing.
struct Local {
  Use use;
  std::string result;
};

/// A use that asks for one property or variable, and gets `value`.
struct Reading {
  Use use;
  const char* word;
  std::string value = " Any, \"text\" ";
  std::string result = value;
};

/// A line that must go out, and the client's answer.
struct Step {
  std::string line;
  std::string reply = line;
};

/// A use that sends one line.
struct Exchange {
  Use use;
  const char* line;
  const char* reply = line;
  const char* result = "";
};

/// The step that reads `value` under a key such as "CALL 7 STATUS".
inline Step Read(const std::string& key, const std::string& value) { return {"GET " + key, key + ' ' + value}; }

/// A value as `LateBound` writes it, a child as "User bob", a collection as "[User bob, User carol]".
std::string Describe(const LateBound& value);

/// A new collection of these objects. They need not be of its kind, as they would through `IDispatch`.
template <class Collection, class Item>
LateBound Collect(REFCLSID clsid, const std::vector<LateBound>& items) {
  const auto collection = CreateInstance<Collection>(clsid);
  for (const LateBound& item : items) EXPECT_EQ(collection->Add(static_cast<Item*>(item.object.Get())), S_OK);
  return LateBound(collection);
}

inline LateBound CollectUsers(const std::vector<LateBound>& items) {
  return Collect<IUserCollection, IUser>(CLSID_UserCollection, items);
}

/// Unix seconds as `LateBound` writes the local date.
std::string LocalDate(LONG seconds);

/// An attached root without its cache, so that every read shows on the wire.
class ObjectFixture : public RootFixture {
 protected:
  void SetUp() override;

  /// Exactly these lines go out, and the result is described so. Then each of them in turn gets an error for its
  /// answer, which must end the member there, as a failure.
  void Expect(const LateBound& object, const Use& use, const std::vector<Step>& steps, const std::string& result = "");

  void ExpectLocal(const LateBound& object, const std::vector<Local>& rows);
  void ExpectExchanges(const LateBound& object, const std::vector<Exchange>& rows);

  /// `owner` is what stands between "GET " and a row's word.
  void ExpectReadings(const LateBound& object, const std::string& owner, const std::vector<Reading>& rows);

  /// What the use gives when the client answers with these lines, one a command. The commands are forgotten.
  LateBound Obtain(const LateBound& object, const Use& use, Lines replies);

  /// One child of every kind, by the name of its interface.
  std::map<std::string, LateBound> EveryChild();

 private:
  void AnswerInTurn(Lines replies);
};

}  // namespace Testing
