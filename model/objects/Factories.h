// One factory for each kind of child. Every call makes a new object; `root` is any interface of the root object.
// A failure leaves the output alone.
#pragma once

#include "platform/Win32.h"

#include "OrvixAuto.h"

HRESULT CreateApplicationObject(Text name, IUnknown* root, IApplication** out);
HRESULT CreateApplicationStreamObject(Text application, Text item, IUnknown* root, IApplicationStream** out);
HRESULT CreateCallObject(Text id, IUnknown* root, ICall** out);
HRESULT CreateChatObject(Text name, IUnknown* root, IChat** out);
HRESULT CreateChatMemberObject(Text id, IUnknown* root, IChatMember** out);
HRESULT CreateChatMessageObject(Text id, IUnknown* root, IChatMessage** out);
HRESULT CreateClientObject(IUnknown* root, IClient** out);
HRESULT CreateConferenceObject(LONG id, IUnknown* root, IConference** out);
HRESULT CreateFileTransferObject(Text id, IUnknown* root, IFileTransfer** out);
HRESULT CreateGroupObject(Text id, IUnknown* root, IGroup** out);
HRESULT CreateParticipantObject(Text callId, Text index, IUnknown* root, IParticipant** out);
HRESULT CreatePluginEventObject(Text id, IUnknown* root, IPluginEvent** out);
HRESULT CreatePluginMenuItemObject(Text id, IUnknown* root, IPluginMenuItem** out);
HRESULT CreateProfileObject(IUnknown* root, IProfile** out);
HRESULT CreateSettingsObject(IUnknown* root, ISettings** out);
HRESULT CreateSmsChunkObject(Text smsId, LONG index, IUnknown* root, ISmsChunk** out);
HRESULT CreateSmsMessageObject(Text id, IUnknown* root, ISmsMessage** out);
HRESULT CreateSmsTargetObject(Text smsId, Text number, IUnknown* root, ISmsTarget** out);
HRESULT CreateUserObject(Text handle, IUnknown* root, IUser** out);
HRESULT CreateVoicemailObject(Text id, IUnknown* root, IVoicemail** out);
