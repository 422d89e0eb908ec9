// The DLL's entry points and its object map.
#include "platform/Module.h"

#include "platform/Win32.h"

#include <commctrl.h>

#include "browser/IEProtocolHandler.h"
#include "conversion/Conversion.h"
#include "link/CommandThread.h"
#include "model/Registration.h"
#include "model/channels/CallChannel.h"
#include "model/channels/CallChannelManager.h"
#include "model/channels/CallChannelMessage.h"
#include "model/objects/Application.h"
#include "model/objects/ApplicationStream.h"
#include "model/objects/Call.h"
#include "model/objects/Chat.h"
#include "model/objects/ChatMessage.h"
#include "model/objects/Client.h"
#include "model/objects/Collection.h"
#include "model/objects/Command.h"
#include "model/objects/Conference.h"
#include "model/objects/Group.h"
#include "model/objects/Participant.h"
#include "model/objects/PluginEvent.h"
#include "model/objects/PluginMenuItem.h"
#include "model/objects/Profile.h"
#include "model/objects/Settings.h"
#include "model/objects/SmsChunk.h"
#include "model/objects/SmsMessage.h"
#include "model/objects/SmsTarget.h"
#include "model/objects/User.h"
#include "model/objects/Voicemail.h"
#include "model/root/Orvix.h"
#include "platform/ClassObject.h"

#include "OrvixAuto.h"

namespace {

using Platform::g_classObject;

/// The module: what it sets up for the process, and the classes that can be created.
class COrvixModule {
 public:
  static void Init(HINSTANCE instance) noexcept {
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    OrvixLink::RegisterTransport();
    DisableThreadLibraryCalls(instance);
  }

  static void Term() noexcept { OrvixLink::UnregisterTransport(); }

  static IClassFactory* FindClassObject(REFCLSID clsid) noexcept {
    for (const Entry& entry : kObjectMap) {
      if (entry.clsid == clsid) return entry.classObject;
    }
    return nullptr;
  }

 private:
  struct Entry {
    const CLSID& clsid;
    IClassFactory* classObject;
  };

  static constexpr Entry kObjectMap[] = {
      {CLSID_Orvix, &g_classObject<COrvix>},
      {CLSID_User, &g_classObject<CUser>},
      {CLSID_UserCollection, &g_classObject<CUserCollection>},
      {CLSID_Conversion, &g_classObject<CConversion, Platform::CSharedClassObject>},
      {CLSID_Call, &g_classObject<CCall>},
      {CLSID_CallCollection, &g_classObject<CCallCollection>},
      {CLSID_Chat, &g_classObject<CChat>},
      {CLSID_ChatCollection, &g_classObject<CChatCollection>},
      {CLSID_ChatMessage, &g_classObject<CChatMessage>},
      {CLSID_ChatMessageCollection, &g_classObject<CChatMessageCollection>},
      {CLSID_Participant, &g_classObject<CParticipant>},
      {CLSID_ParticipantCollection, &g_classObject<CParticipantCollection>},
      {CLSID_PluginEvent, &g_classObject<CPluginEvent>},
      {CLSID_PluginMenuItem, &g_classObject<CPluginMenuItem>},
      {CLSID_Conference, &g_classObject<CConference>},
      {CLSID_ConferenceCollection, &g_classObject<CConferenceCollection>},
      {CLSID_Voicemail, &g_classObject<CVoicemail>},
      {CLSID_VoicemailCollection, &g_classObject<CVoicemailCollection>},
      {CLSID_Application, &g_classObject<CApplication>},
      {CLSID_ApplicationStream, &g_classObject<CApplicationStream>},
      {CLSID_ApplicationStreamCollection, &g_classObject<CApplicationStreamCollection>},
      {CLSID_Profile, &g_classObject<CProfile>},
      {CLSID_Group, &g_classObject<CGroup>},
      {CLSID_GroupCollection, &g_classObject<CGroupCollection>},
      {CLSID_Settings, &g_classObject<CSettings>},
      {CLSID_Client, &g_classObject<CClient>},
      {CLSID_Command, &g_classObject<CCommand>},
      {CLSID_CallChannel, &g_classObject<CCallChannel>},
      {CLSID_CallChannelCollection, &g_classObject<CCallChannelCollection>},
      {CLSID_CallChannelManager, &g_classObject<CCallChannelManager>},
      {CLSID_CallChannelMessage, &g_classObject<CCallChannelMessage>},
      {CLSID_IEProtocolHandler, &g_classObject<CIEProtocolHandler>},
      {CLSID_SmsMessage, &g_classObject<CSmsMessage>},
      {CLSID_SmsMessageCollection, &g_classObject<CSmsMessageCollection>},
      {CLSID_SmsChunk, &g_classObject<CSmsChunk>},
      {CLSID_SmsChunkCollection, &g_classObject<CSmsChunkCollection>},
      {CLSID_SmsTarget, &g_classObject<CSmsTarget>},
      {CLSID_SmsTargetCollection, &g_classObject<CSmsTargetCollection>},
  };
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) COrvixModule::Init(instance);
  if (reason == DLL_PROCESS_DETACH) COrvixModule::Term();
  return TRUE;
}

STDAPI DllCanUnloadNow() { return Platform::IsModuleLocked() ? S_FALSE : S_OK; }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  RETURN_IF_FAILED(Platform::Output(nullptr, out));
  IClassFactory* classObject = COrvixModule::FindClassObject(clsid);
  return classObject ? classObject->QueryInterface(iid, out) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllRegisterServer() { return RegisterServer(Platform::ModuleInstance(), CallersRegistrationScope()); }

STDAPI DllUnregisterServer() { return UnregisterServer(Platform::ModuleInstance(), CallersRegistrationScope()); }
