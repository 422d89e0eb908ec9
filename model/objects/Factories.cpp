#include "model/objects/Factories.h"

#include <string>

#include "model/objects/Application.h"
#include "model/objects/ApplicationStream.h"
#include "model/objects/Call.h"
#include "model/objects/Chat.h"
#include "model/objects/ChatMember.h"
#include "model/objects/ChatMessage.h"
#include "model/objects/Client.h"
#include "model/objects/Conference.h"
#include "model/objects/FileTransfer.h"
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

namespace {

template <class Child, class Interface, class... Ids>
HRESULT CreateChild(IUnknown* root, Interface** out, const Ids&... ids) noexcept {
  return root ? Platform::Create<Child>(out, root, ids...) : E_POINTER;
}

}  // namespace

HRESULT CreateApplicationObject(Text name, IUnknown* root, IApplication** out) {
  return CreateChild<CApplication>(root, out, name);
}

HRESULT CreateApplicationStreamObject(Text application, Text item, IUnknown* root, IApplicationStream** out) {
  return CreateChild<CApplicationStream>(root, out, application, OrvixLink::StreamItem(item));
}

HRESULT CreateCallObject(Text id, IUnknown* root, ICall** out) { return CreateChild<CCall>(root, out, id); }

HRESULT CreateChatObject(Text name, IUnknown* root, IChat** out) { return CreateChild<CChat>(root, out, name); }

HRESULT CreateChatMemberObject(Text id, IUnknown* root, IChatMember** out) {
  return CreateChild<CChatMember>(root, out, id);
}

HRESULT CreateChatMessageObject(Text id, IUnknown* root, IChatMessage** out) {
  return CreateChild<CChatMessage>(root, out, id);
}

HRESULT CreateClientObject(IUnknown* root, IClient** out) { return CreateChild<CClient>(root, out); }

HRESULT CreateConferenceObject(LONG id, IUnknown* root, IConference** out) {
  return CreateChild<CConference>(root, out, std::to_wstring(id));
}

HRESULT CreateFileTransferObject(Text id, IUnknown* root, IFileTransfer** out) {
  return CreateChild<CFileTransfer>(root, out, id);
}

HRESULT CreateGroupObject(Text id, IUnknown* root, IGroup** out) { return CreateChild<CGroup>(root, out, id); }

HRESULT CreateParticipantObject(Text callId, Text index, IUnknown* root, IParticipant** out) {
  return CreateChild<CParticipant>(root, out, callId, index);
}

HRESULT CreatePluginEventObject(Text id, IUnknown* root, IPluginEvent** out) {
  return CreateChild<CPluginEvent>(root, out, id);
}

HRESULT CreatePluginMenuItemObject(Text id, IUnknown* root, IPluginMenuItem** out) {
  return CreateChild<CPluginMenuItem>(root, out, id);
}

HRESULT CreateProfileObject(IUnknown* root, IProfile** out) { return CreateChild<CProfile>(root, out); }

HRESULT CreateSettingsObject(IUnknown* root, ISettings** out) { return CreateChild<CSettings>(root, out); }

HRESULT CreateSmsChunkObject(Text smsId, LONG index, IUnknown* root, ISmsChunk** out) {
  return CreateChild<CSmsChunk>(root, out, smsId, std::to_wstring(index));
}

HRESULT CreateSmsMessageObject(Text id, IUnknown* root, ISmsMessage** out) {
  return CreateChild<CSmsMessage>(root, out, id);
}

HRESULT CreateSmsTargetObject(Text smsId, Text number, IUnknown* root, ISmsTarget** out) {
  return CreateChild<CSmsTarget>(root, out, smsId, number);
}

HRESULT CreateUserObject(Text handle, IUnknown* root, IUser** out) { return CreateChild<CUser>(root, out, handle); }

HRESULT CreateVoicemailObject(Text id, IUnknown* root, IVoicemail** out) {
  return CreateChild<CVoicemail>(root, out, id);
}
