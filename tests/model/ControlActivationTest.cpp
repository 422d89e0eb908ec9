#include <algorithm>

#include "tests/client/StandInClient.h"
#include "tests/model/ControlFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using testing::IsEmpty;

using ControlActivation = Testing::CControlFixture;

std::vector<LONG> Edges(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

RECT PositionOf(HWND window) {
  RECT position{};
  GetWindowRect(window, &position);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&position), 2);
  return position;
}

TEST_F(ControlActivation, AnswersWhatAContainerAsksFirst) {
  for (const IID& iid :
       {IID_IViewObjectEx, IID_IViewObject2, IID_IViewObject, IID_IOleInPlaceObjectWindowless, IID_IOleInPlaceObject,
        IID_IOleWindow, IID_IOleInPlaceActiveObject, IID_IOleControl, IID_IPersistStreamInit, IID_IPersist,
        IID_IPersistStorage, IID_IPersistPropertyBag, IID_ISpecifyPropertyPages, IID_IQuickActivate, IID_IDataObject}) {
    ComPtr<IUnknown> answer;
    m_control->QueryInterface(iid, reinterpret_cast<void**>(answer.GetAddressOf()));
    EXPECT_EQ(Platform::Query<IOleObject>(answer.Get()).Get(), m_control.Get()) << std::hex << iid.Data1;
  }
  DWORD status = 0;
  EXPECT_EQ(m_control->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 132497u);
  CAUUID pages{1, nullptr};
  EXPECT_EQ(As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
  EXPECT_EQ(pages.cElems, 0u);

  Testing::RegisterDll();
  wchar_t* type = nullptr;
  EXPECT_EQ(m_control->GetUserType(USERCLASSTYPE_FULL, &type), S_OK);
  EXPECT_STREQ(Platform::UniqueTaskMemory<wchar_t>(type).get(), L"Orvix Class");
}

TEST_F(ControlActivation, GoesInPlaceThenTakesTheFocusThenCloses) {
  DWORD cookie = 0;
  ASSERT_EQ(m_control->Advise(m_site.Get(), &cookie), S_OK);
  ASSERT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
  EXPECT_EQ(m_site->TakeCalls(), (Calls{"CanInPlaceActivate", "OnInPlaceActivate", "ShowObject"}));
  HWND window = nullptr;
  ASSERT_EQ(As<IOleWindow>()->GetWindow(&window), S_OK);
  EXPECT_EQ(window, Child());
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  EXPECT_EQ(Edges(PositionOf(window)), Edges(m_site->kPosition));

  ASSERT_EQ(DoVerb(OLEIVERB_UIACTIVATE), S_OK);
  EXPECT_EQ(m_site->TakeCalls(), (Calls{"OnUIActivate", "SetActiveObject", "GotFocus"}));
  EXPECT_EQ(GetFocus(), window);
  MSG tab{window, WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_EQ(As<IOleInPlaceActiveObject>()->TranslateAccelerator(&tab), S_OK);
  EXPECT_EQ(m_site->TakeCalls(), Calls{"TranslateAccelerator"});

  Resize({100, 100});
  EXPECT_EQ(m_control->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
  EXPECT_EQ(m_site->TakeCalls(),
            (Calls{"ClearActiveObject", "OnUIDeactivate", "OnInPlaceDeactivate", "SaveObject", "OnClose"}));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(As<IOleWindow>()->GetWindow(&window), E_FAIL);
  EXPECT_EQ(m_control->Unadvise(cookie), S_OK);
  EXPECT_EQ(m_control->Close(OLECLOSE_NOSAVE), S_OK);
  EXPECT_THAT(m_site->TakeCalls(), IsEmpty());
}

TEST_F(ControlActivation, FollowsVerbsClicksAndRectangles) {
  EXPECT_EQ(DoVerb(OLEIVERB_OPEN), E_NOTIMPL);
  EXPECT_EQ(DoVerb(7), OLEOBJ_S_INVALIDVERB);
  EXPECT_TRUE(IsWindowVisible(Child()));
  EXPECT_EQ(DoVerb(OLEIVERB_HIDE), S_OK);
  EXPECT_FALSE(IsWindowVisible(Child()));
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
  EXPECT_TRUE(IsWindowVisible(Child()));

  const RECT position{30, 40, 230, 140}, clip{0, 0, 100, 100};
  RECT shown{};
  ASSERT_EQ(As<IOleInPlaceObject>()->SetObjectRects(&position, &clip), S_OK);
  EXPECT_EQ(Edges(PositionOf(Child())), Edges(position));
  EXPECT_EQ(GetWindowRgnBox(Child(), &shown), SIMPLEREGION);
  EXPECT_EQ(Edges(shown), Edges({0, 0, 70, 60}));
  ASSERT_EQ(As<IOleInPlaceObject>()->SetObjectRects(&position, &position), S_OK);
  EXPECT_EQ(GetWindowRgnBox(Child(), &shown), ERROR);

  As<IOleInPlaceObject>()->UIDeactivate();
  m_site->TakeCalls();
  SendMessageW(Child(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_site->Window()),
               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_THAT(m_site->TakeCalls(), testing::Contains("OnUIActivate"));
  EXPECT_EQ(Edges(PositionOf(Child())), Edges(position));
}

TEST_F(ControlActivation, HasNoWindowWithoutAWillingSite) {
  m_site->Inside("CanInPlaceActivate", [] { return S_FALSE; });
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), E_FAIL);
  m_site->Inside("OnInPlaceActivate", [] { return E_ACCESSDENIED; });
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), E_ACCESSDENIED);
  EXPECT_EQ(Child(), nullptr);

  ASSERT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
  m_control->SetClientSite(nullptr);
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), E_UNEXPECTED);
  EXPECT_EQ(Child(), nullptr);
}

TEST_F(ControlActivation, OutlivesItsContainersWindow) {
  ASSERT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
  m_site->DestroyWindow();
  HWND window = nullptr;
  EXPECT_EQ(As<IOleWindow>()->GetWindow(&window), E_FAIL);
  EXPECT_EQ(m_control->Close(OLECLOSE_NOSAVE), S_OK);
  EXPECT_THAT(m_site->TakeCalls(), testing::Contains("OnInPlaceDeactivate"));
}

TEST_F(ControlActivation, MayBeClosedAndReleasedInsideAnyCallToItsSite) {
  for (const char* call : {"CanInPlaceActivate", "OnInPlaceActivate", "ShowObject", "OnUIActivate", "SetActiveObject",
                           "GotFocus", "ClearActiveObject", "OnUIDeactivate", "OnInPlaceDeactivate"}) {
    SCOPED_TRACE(call);
    m_control = Testing::CreateInstance<IOleObject>(CLSID_Orvix);
    m_control->SetClientSite(m_site.Get());
    m_site->Inside(call, [&] {
      m_control->Close(OLECLOSE_NOSAVE);
      m_control->SetClientSite(nullptr);
      m_control.Reset();
      return S_OK;
    });
    DoVerb(OLEIVERB_UIACTIVATE);
    if (m_control) m_control->Close(OLECLOSE_NOSAVE);
    const Calls calls = m_site->TakeCalls();
    EXPECT_EQ(std::ranges::count(calls, "OnInPlaceActivate"), std::ranges::count(calls, "OnInPlaceDeactivate"));
    EXPECT_EQ(std::ranges::count(calls, "OnUIActivate"), std::ranges::count(calls, "OnUIDeactivate"));
    EXPECT_EQ(m_control.Get(), nullptr);
    EXPECT_EQ(Child(), nullptr);
    EXPECT_EQ(Testing::DllCanUnloadNow(), S_OK);
  }
}

TEST_F(ControlActivation, QuickActivationSitesAndConnectsInOneCall) {
  Testing::CEventRecorder events(m_control.Get(), DIID__IOrvixEvents);
  events.Disconnect();
  QACONTAINER container{};
  container.cbSize = sizeof(container);
  container.pClientSite = m_site.Get();
  container.pUnkEventSink = events.Sink();
  QACONTROL answer{};
  m_control->SetClientSite(nullptr);
  EXPECT_EQ(As<IQuickActivate>()->QuickActivate(&container, &answer), E_INVALIDARG);
  answer.cbSize = sizeof(answer);
  ASSERT_EQ(As<IQuickActivate>()->QuickActivate(&container, &answer), S_OK);
  EXPECT_EQ(answer.dwMiscStatus, 132497u);
  EXPECT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);

  const Testing::CStandInClient client;
  ASSERT_EQ(As<IOrvix>()->Attach(8, VARIANT_TRUE), S_OK);
  EXPECT_THAT(events.TakeStrings(), testing::Contains("AttachmentStatus(0)"));
  ComPtr<IConnectionPoint> point;
  As<IConnectionPointContainer>()->FindConnectionPoint(DIID__IOrvixEvents, &point);
  EXPECT_EQ(point->Unadvise(answer.dwEventCookie), S_OK);
}

TEST_F(ControlActivation, EventsFlowOnlyWhileFreezesAndUnfreezesBalance) {
  Testing::CStandInClient client;
  client.Answer("GET MUTE", "MUTE OFF");
  Testing::CEventRecorder events(m_control.Get(), DIID__IOrvixEvents);
  const Testing::LateBound orvix(m_control);
  orvix.Put("Cache", false);
  for (const auto& [freeze, flows] :
       {std::pair{TRUE, false}, {2, false}, {FALSE, false}, {FALSE, true}, {FALSE, false}, {TRUE, true}}) {
    EXPECT_EQ(As<IOleControl>()->FreezeEvents(freeze), S_OK);
    EXPECT_EQ(orvix.Get("Variable", "MUTE").text, "OFF");
    EXPECT_EQ(!events.Take().empty(), flows);
  }
}

}  // namespace
