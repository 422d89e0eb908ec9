// What the children and the collections answer besides their own interfaces.
#include "platform/Object.h"
#include "platform/ObjectSafety.h"
#include "platform/Utf8.h"
#include "tests/model/Coclasses.h"
#include "tests/model/objects/ObjectFixture.h"
#include "tests/model/objects/Vtable.h"
#include "tests/support/TypeLibrary.h"

namespace Testing {
namespace {

using Interfaces = ObjectFixture;

using Platform::Query;

void ExpectErrorAndClassInformation(IUnknown* object, const IID& own) {
  const auto errors = Query<ISupportErrorInfo>(object);
  const auto classInfo = Query<IProvideClassInfo2>(object);
  ASSERT_TRUE(errors && classInfo && Query<IProvideClassInfo>(object));
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(own), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);

  ComPtr<ITypeInfo> info;
  EXPECT_EQ(classInfo->GetClassInfo(nullptr), E_POINTER);
  ASSERT_EQ(classInfo->GetClassInfo(&info), S_OK);
  EXPECT_TRUE(AttributesOf(*info.Get()).guid == own);

  GUID source = own;
  EXPECT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), E_FAIL);
  EXPECT_TRUE(source == GUID_NULL);
}

TEST_F(Interfaces, OfChildren) {
  for (const auto& [name, child] : EveryChild()) {
    SCOPED_TRACE(name);
    IUnknown* object = child.object.Get();
    EXPECT_FALSE(Query<IObjectSafety>(object));
    if (name == "ISmsChunk" || name == "ISmsTarget") {
      EXPECT_FALSE(Query<ISupportErrorInfo>(object) || Query<IProvideClassInfo>(object));
    } else {
      ExpectErrorAndClassInformation(object, CVtable(object, name).Iid());
    }
  }
}

TEST_F(Interfaces, OfCollections) {
  std::map<std::string, ComPtr<IUnknown>> collections = {
      {"IChatMemberCollection", Obtain(orvix.Get("Chat", "c"), "MemberObjects", {"CHAT C MEMBEROBJECTS"}).object.Get()},
      {"IFileTransferCollection", Obtain(orvix, "FileTransfers", {"FILETRANSFERS "}).object.Get()},
  };
  for (const auto& [name, clsid, iid] : Coclasses()) {
    if (name.ends_with(L"Collection")) collections.emplace('I' + Platform::ToUtf8(name), CreateInstance(clsid));
  }
  EXPECT_EQ(collections.size(), 15u);
  for (const auto& [name, collection] : collections) {
    SCOPED_TRACE(name);
    ExpectErrorAndClassInformation(collection.Get(), CVtable(collection.Get(), name).Iid());
    EXPECT_EQ(!Query<IObjectSafety>(collection.Get()), name == "ICallCollection");
    EXPECT_EQ(LateBound(collection).Get("Count").text, "0");
    EXPECT_EQ(LateBound(collection).Call("RemoveAll").result,
              name == "IChatMemberCollection" ? DISP_E_UNKNOWNNAME : S_OK);
  }
}

TEST(CallChannelInterfaces, NameNoSourceAndOnlyTheManagerHasEvents) {
  for (const auto& [clsid, name] : {std::pair{CLSID_CallChannelManager, "ICallChannelManager"},
                                    {CLSID_CallChannel, "ICallChannel"},
                                    {CLSID_CallChannelMessage, "ICallChannelMessage"}}) {
    SCOPED_TRACE(name);
    const ComPtr<IUnknown> object = CreateInstance(clsid);
    ExpectErrorAndClassInformation(object.Get(), CVtable(object.Get(), name).Iid());
    EXPECT_FALSE(Query<IObjectSafety>(object.Get()));

    const auto points = Query<IConnectionPointContainer>(object.Get());
    ASSERT_EQ(!points, clsid != CLSID_CallChannelManager);
    ComPtr<IConnectionPoint> point;
    EXPECT_TRUE(!points || points->FindConnectionPoint(DIID__ICallChannelManagerEvents, &point) == S_OK);
  }
}

}  // namespace
}  // namespace Testing
