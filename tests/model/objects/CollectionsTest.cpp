// The one list that all collections are, and its enumerator.
#include "platform/Object.h"
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Platform::Query;

/// A collection of the users a, b and c.
class Collections : public testing::Test {
 protected:
  static LateBound NewUser(const char* handle) {
    const LateBound user(CreateInstance(CLSID_User));
    user.Put("Handle", handle);
    return user;
  }

  ComPtr<IEnumVARIANT> Enumerate() const {
    ComPtr<IUnknown> enumerator;
    EXPECT_EQ(Query<IUserCollection>(users.object.Get())->get__NewEnum(&enumerator), S_OK);
    return Query<IEnumVARIANT>(enumerator.Get());
  }

  /// The handles of the next items, and a full stop when there were fewer than wanted.
  static std::string Next(const ComPtr<IEnumVARIANT>& enumerator, ULONG wanted) {
    std::vector<Platform::CVariant> items(wanted);
    ULONG fetched = 99;
    const HRESULT result = enumerator->Next(wanted, items.data(), &fetched);
    std::string handles;
    for (ULONG i = 0; i < fetched; ++i) {
      EXPECT_EQ(items.at(i).vt, VT_DISPATCH);
      handles += LateBound(items[i]).Get("Handle").text;
    }
    return result == S_OK ? handles : result == S_FALSE ? handles + '.' : "failed";
  }

  LateBound users = CollectUsers({NewUser("a"), NewUser("b"), NewUser("c")});
};

TEST_F(Collections, CountFromOne) {
  for (const LONG index : {0L, 4L, -1L, LONG_MIN, LONG_MAX}) {
    EXPECT_EQ(users.Get("Item", index).text, kInvalidArgument) << index;
    EXPECT_EQ(users.Call("Remove", index).text, kInvalidArgument) << index;
  }
  users.Call("Remove", 2);
  users.Call("Add", users.Get("Item", 1));
  EXPECT_EQ(Describe(users), "[User a, User c, User a]");
  EXPECT_EQ(users.Get("Item", 1).object.Get(), users.Get("Item", 3).object.Get());
  users.Call("Remove", 3);
  EXPECT_EQ(Describe(users), "[User a, User c]");
  users.Call("RemoveAll");
  EXPECT_EQ(Describe(users), "[]");
  EXPECT_EQ(users.Get("Item", 1).text, kInvalidArgument);
}

TEST_F(Collections, TakeAnyObjectButNoMissingPointer) {
  const auto list = Query<IUserCollection>(users.object.Get());
  EXPECT_EQ(list->get_Count(nullptr), E_POINTER);
  EXPECT_EQ(list->get_Item(0, nullptr), E_POINTER);
  EXPECT_EQ(list->get__NewEnum(nullptr), E_POINTER);
  EXPECT_EQ(users.Call("Add", nullptr).result, E_POINTER);
  EXPECT_EQ(Describe(CollectUsers({LateBound(CreateInstance(CLSID_Call)), NewUser("a")})), "[0x80004002, User a]");
}

TEST_F(Collections, AnEnumeratorSkipsResetsAndClones) {
  const auto enumerator = Enumerate();
  EXPECT_EQ(Next(enumerator, 1), "a");
  ComPtr<IEnumVARIANT> clone;
  ASSERT_EQ(enumerator->Clone(&clone), S_OK);
  EXPECT_EQ(Next(enumerator, 3), "bc.");
  EXPECT_EQ(Next(enumerator, 1), ".");
  EXPECT_EQ(Next(clone, 2), "bc");

  EXPECT_EQ(enumerator->Reset(), S_OK);
  EXPECT_EQ(enumerator->Skip(1), S_OK);
  EXPECT_EQ(Next(enumerator, 1), "b");
  EXPECT_EQ(enumerator->Skip(ULONG_MAX), S_FALSE);
  EXPECT_EQ(Next(enumerator, 1), ".");
  EXPECT_EQ(enumerator->Next(1, nullptr, nullptr), E_POINTER);
}

TEST_F(Collections, AnEnumeratorIsASnapshotThatOutlivesItsCollection) {
  auto enumerator = Enumerate();
  users.Call("Remove", 1);
  users.Call("Add", NewUser("d"));
  users = {};
  EXPECT_EQ(Next(enumerator, 4), "abc.");
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
  enumerator.Reset();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace Testing
