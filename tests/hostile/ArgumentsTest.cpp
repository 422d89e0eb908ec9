// Every member of the type library, with the worst that a caller can pass.
#include "tests/support/TypeLibrary.h"
#include "tests/support/WalkFixture.h"

namespace Testing {
namespace {

using Platform::CBstr;

class HostileArguments : public WalkFixture {
 protected:
  /// Adds an object of every class as a script can create it, without a root.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WalkFixture::SetUp());
    client.Listen([](const std::string&) {});
    for (const auto& [name, clsid] : TypesOf(TKIND_COCLASS)) {
      ComPtr<IClassFactory> factory;
      if (clsid == CLSID_Orvix || FAILED(DllGetClassObject(clsid, factory))) continue;
      const auto object = CreateInstance<IDispatch>(clsid);
      if (!object) continue;
      rootless.emplace(InterfaceOf(object.Get()), object);
      std::ranges::copy(CMember::AllOf(object.Get()), std::back_inserter(members));
    }
  }

  void TearDown() override { EXPECT_EQ(orvix.Get("Variable", "MUTE").text, "2"); }

  /// E_UNEXPECTED is what an exception becomes when it is caught on its way out of the library.
  void CallEveryMember(const Arguments& arguments) {
    for (const CMember& member : members) {
      const HRESULT result = Invoke(member, arguments);
      EXPECT_THAT(result, testing::Not(testing::AnyOf(E_UNEXPECTED, E_OUTOFMEMORY, E_NOTIMPL))) << member.FullName();
      EXPECT_TRUE(FAILED(result) || arguments.output || !member.HasOutput()) << member.FullName();
    }
  }

  Objects rootless;
  const Objects none;
};

TEST_F(HostileArguments, NullTextsAndObjects) {
  CallEveryMember({.text = nullptr, .objects = &none, .number = 0, .flag = VARIANT_FALSE});
  CallEveryMember({.text = Plausible().text, .objects = &none});
}

TEST_F(HostileArguments, NullOutputs) {
  CallEveryMember({.text = Plausible().text, .objects = &objects, .output = false});
}

TEST_F(HostileArguments, EmptyTextsTheLowestNumberAndObjectsWithoutARoot) {
  CallEveryMember({.text = CBstr(L"").Get(), .objects = &rootless, .number = LONG_MIN});
}

TEST_F(HostileArguments, VeryLongTextsAndTheHighestNumber) {
  CallEveryMember(
      {.text = CBstr(std::wstring(70'000, L'9')).Get(), .objects = &objects, .number = LONG_MAX, .flag = 1});
}

TEST_F(HostileArguments, TextsFullOfWhatExpressionsAndFormatsGiveMeaningTo) {
  CallEveryMember({.text = CBstr(L"(\\[*%s%n#\xD800+?{").Get(), .objects = &objects, .number = -1});
}

}  // namespace
}  // namespace Testing
