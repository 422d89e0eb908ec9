// From the client's lists to collections of new children, and back. A failure hands out no partial collection.
#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

#include "OrvixAuto.h"

HRESULT BuildCallCollection(Text list, IUnknown* root, ICallCollection** out);
HRESULT BuildChatCollection(Text list, IUnknown* root, IChatCollection** out);
HRESULT BuildChatMemberCollection(Text list, IUnknown* root, IChatMemberCollection** out);
HRESULT BuildChatMessageCollection(Text list, IUnknown* root, IChatMessageCollection** out);
HRESULT BuildFileTransferCollection(Text list, IUnknown* root, IFileTransferCollection** out);
HRESULT BuildGroupCollection(Text list, IUnknown* root, IGroupCollection** out);
HRESULT BuildSmsMessageCollection(Text list, IUnknown* root, ISmsMessageCollection** out);
HRESULT BuildUserCollection(Text list, IUnknown* root, IUserCollection** out);
HRESULT BuildVoicemailCollection(Text list, IUnknown* root, IVoicemailCollection** out);
HRESULT BuildMessageUserCollection(Text list, IUnknown* root, IUserCollection** out);
HRESULT BuildApplicationStreamCollection(Text application, Text list, IUnknown* root,
                                         IApplicationStreamCollection** out);
HRESULT BuildSmsTargetCollection(Text smsId, Text list, IUnknown* root, ISmsTargetCollection** out);
HRESULT BuildConferenceCollection(const std::vector<LONG>& ids, IUnknown* root, IConferenceCollection** out);

/// The chunks 0 to `count` - 1.
HRESULT CreateSmsChunkCollection(Text smsId, LONG count, IUnknown* root, ISmsChunkCollection** out);

/// The participants 1 to `count` - 1.
HRESULT CreateParticipantCollection(Text callId, LONG count, IUnknown* root, IParticipantCollection** out);

/// Where a list of handles takes its separators. The two differ only for an empty handle: a new chat keeps the place
/// of every member, while adding members skips the separator until the list holds some text.
enum class Separating { kEveryItem, kOnceNotEmpty };

/// The handles of a caller's users, as a list for the client.
HRESULT ListHandles(IUserCollection* users, Separating separating, std::wstring& list);
