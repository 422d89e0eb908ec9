/*
 * A host for control tests that records the calls a control makes to it. Most notifications go
 * through one function, which adds the name to a list and can run an answer prepared by the test,
 * so a test can fail a step or act in the middle of it. Requests that a control can do without are
 * declined and leave no trace in the list. Each site owns a child window, and all of them share
 * one top-level frame.
 */
#pragma once

#include "platform/Win32.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Handles.h"
#include "platform/Object.h"

namespace Testing {

/// The least that hosts a control: one site, which is also its frame and its advise sink. It notes what it is told.
class CControlSite : public Platform::CObject<IOleClientSite, Platform::Implements<IOleInPlaceSite, IOleWindow>,
                                              IOleInPlaceFrame, IOleControlSite, IAdviseSink> {
 public:
  using Calls = std::vector<std::string>;

  // 100 wide and 50 high, well within the 300 by 200 window of the site.
  static constexpr RECT kPosition{10, 20, 110, 70};

  HWND Window() const { return m_window.get(); }
  // Lets a test take the window away while the site lives on; Window is null from then on.
  void DestroyWindow() { m_window.reset(); }

  /// The names of the calls noted since the last time.
  Calls TakeCalls() { return std::exchange(m_calls, {}); }

  /// Runs `answer` inside the next call of that name, which then gives its result.
  void Inside(std::string call, std::function<HRESULT()> answer) {
    // One answer waits at a time, so a second call before the first is used replaces it.
    m_awaited = std::move(call);
    m_answer = std::move(answer);
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() noexcept override { return Note("SaveObject"); }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer**) noexcept override { return E_NOINTERFACE; }
  STDMETHODIMP ShowObject() noexcept override { return Note("ShowObject"); }
  STDMETHODIMP OnShowWindow(BOOL) noexcept override { return Note("OnShowWindow"); }
  STDMETHODIMP RequestNewObjectLayout() noexcept override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP GetWindow(HWND* window) noexcept override { return Platform::Output(Window(), window); }
  // This and GetWindow serve both the site and the frame, because both interfaces inherit them
  // from IOleWindow.
  STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP CanInPlaceActivate() noexcept override { return Note("CanInPlaceActivate"); }
  STDMETHODIMP OnInPlaceActivate() noexcept override { return Note("OnInPlaceActivate"); }
  STDMETHODIMP OnUIActivate() noexcept override { return Note("OnUIActivate"); }
  // A null document window tells the control that it is the same as the frame window. Position and
  // clip are equal, so nothing is cut off.
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                OLEINPLACEFRAMEINFO*) noexcept override {
    *document = nullptr;
    *position = *clip = kPosition;
    // CopyTo adds a reference for the caller, who has to release the frame.
    return ComPtr<IOleInPlaceFrame>(this).CopyTo(frame);
  }
  STDMETHODIMP Scroll(SIZE) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) noexcept override { return Note("OnUIDeactivate"); }
  STDMETHODIMP OnInPlaceDeactivate() noexcept override { return Note("OnInPlaceDeactivate"); }
  STDMETHODIMP DiscardUndoState() noexcept override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(const RECT*) noexcept override { return E_NOTIMPL; }

  // IOleInPlaceFrame
  STDMETHODIMP GetBorder(RECT*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP RequestBorderSpace(const RECT*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetBorderSpace(const RECT*) noexcept override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, const wchar_t*) noexcept override {
    // One method is noted under two names, so that a test can tell setting the active object from
    // clearing it.
    return Note(object ? "SetActiveObject" : "ClearActiveObject");
  }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP RemoveMenus(HMENU) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(const wchar_t*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP EnableModeless(BOOL) noexcept override { return E_NOTIMPL; }
  // The frame's version has a WORD and declines the key with S_FALSE. The control site's version
  // below has a DWORD, is noted, and reports the key as handled unless an answer says otherwise.
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) noexcept override { return S_FALSE; }

  // IOleControlSite
  STDMETHODIMP OnControlInfoChanged() noexcept override { return S_OK; }
  STDMETHODIMP LockInPlaceActive(BOOL) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetExtendedControl(IDispatch**) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(MSG*, DWORD) noexcept override { return Note("TranslateAccelerator"); }
  STDMETHODIMP OnFocus(BOOL gained) noexcept override { return Note(gained ? "GotFocus" : "LostFocus"); }
  STDMETHODIMP ShowPropertyFrame() noexcept override { return E_NOTIMPL; }

  // IAdviseSink
  STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) noexcept override { Note("OnDataChange"); }
  STDMETHODIMP_(void) OnViewChange(DWORD, LONG) noexcept override { Note("OnViewChange"); }
  STDMETHODIMP_(void) OnRename(IMoniker*) noexcept override { Note("OnRename"); }
  STDMETHODIMP_(void) OnSave() noexcept override { Note("OnSave"); }
  STDMETHODIMP_(void) OnClose() noexcept override { Note("OnClose"); }

 private:
  static HWND MakeWindow(DWORD style, HWND parent) {
    return CreateWindowExW(0, L"STATIC", nullptr, style | WS_VISIBLE, 0, 0, 300, 200, parent, nullptr, nullptr,
                           nullptr);
  }

  /// One for the whole program: without a window manager, Wine takes two seconds to destroy a visible top-level window.
  static HWND Frame() {
    // Made when the first site needs it and not destroyed when a site goes.
    static HWND frame = MakeWindow(WS_POPUP, nullptr);
    return frame;
  }

  // The name is noted before the answer runs, so calls made from inside the answer come after it
  // in the list. The answer is moved out first: it runs once, and may itself prepare the next one.
  // After Inside("OnUIActivate", f), the first such call returns what f returns and the next
  // returns S_OK. The callers are noexcept, so an answer that throws ends the program.
  HRESULT Note(const char* call) {
    m_calls.emplace_back(call);
    return call == m_awaited && m_answer ? std::exchange(m_answer, nullptr)() : S_OK;
  }

  // The global function is named with :: because the class has a DestroyWindow of its own. The
  // window goes with the site at the latest.
  Platform::Unique<HWND, ::DestroyWindow> m_window{MakeWindow(WS_CHILD, Frame())};
  Calls m_calls;
  std::string m_awaited;
  std::function<HRESULT()> m_answer;
};

}  // namespace Testing
