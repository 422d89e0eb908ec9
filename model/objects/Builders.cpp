#include "model/objects/Builders.h"

#include <functional>
#include <numeric>
#include <utility>

#include "link/Errors.h"
#include "link/Values.h"
#include "model/objects/Collection.h"
#include "model/objects/Factories.h"
#include "platform/Bstr.h"

using OrvixLink::SplitIds;
using OrvixLink::SplitMessageUsers;
using OrvixLink::SplitNames;

namespace {

template <class Collection, class Factory, class Keys, class Interface>
HRESULT Build(Factory factory, const Keys& keys, IUnknown* root, Interface** out) {
  if (!root) return E_POINTER;
  return Collection::Build(
      keys, [&](const auto& key, auto** item) { return factory(key, root, item); }, out);
}

template <class Collection, class Factory, class Interface>
HRESULT BuildNumbered(Factory factory, LONG first, LONG end, IUnknown* root, Interface** out) {
  if (end > MAXWORD) return OrvixLink::kMalformedValue;  // One short line must not be able to use up the memory.
  std::vector<LONG> numbers(end > first ? end - first : 0);
  std::iota(numbers.begin(), numbers.end(), first);
  return Build<Collection>(factory, numbers, root, out);
}

}  // namespace

HRESULT BuildCallCollection(Text list, IUnknown* root, ICallCollection** out) {
  return Build<CCallCollection>(CreateCallObject, SplitIds(list), root, out);
}

HRESULT BuildChatCollection(Text list, IUnknown* root, IChatCollection** out) {
  return Build<CChatCollection>(CreateChatObject, SplitNames(list), root, out);
}

HRESULT BuildChatMemberCollection(Text list, IUnknown* root, IChatMemberCollection** out) {
  return Build<CChatMemberCollection>(CreateChatMemberObject, SplitIds(list), root, out);
}

HRESULT BuildChatMessageCollection(Text list, IUnknown* root, IChatMessageCollection** out) {
  return Build<CChatMessageCollection>(CreateChatMessageObject, SplitIds(list), root, out);
}

HRESULT BuildFileTransferCollection(Text list, IUnknown* root, IFileTransferCollection** out) {
  return Build<CFileTransferCollection>(CreateFileTransferObject, SplitIds(list), root, out);
}

HRESULT BuildGroupCollection(Text list, IUnknown* root, IGroupCollection** out) {
  return Build<CGroupCollection>(CreateGroupObject, SplitIds(list), root, out);
}

HRESULT BuildSmsMessageCollection(Text list, IUnknown* root, ISmsMessageCollection** out) {
  return Build<CSmsMessageCollection>(CreateSmsMessageObject, SplitIds(list), root, out);
}

HRESULT BuildUserCollection(Text list, IUnknown* root, IUserCollection** out) {
  return Build<CUserCollection>(CreateUserObject, SplitNames(list), root, out);
}

HRESULT BuildVoicemailCollection(Text list, IUnknown* root, IVoicemailCollection** out) {
  return Build<CVoicemailCollection>(CreateVoicemailObject, SplitIds(list), root, out);
}

HRESULT BuildMessageUserCollection(Text list, IUnknown* root, IUserCollection** out) {
  return Build<CUserCollection>(CreateUserObject, SplitMessageUsers(list), root, out);
}

HRESULT BuildApplicationStreamCollection(Text application, Text list, IUnknown* root,
                                         IApplicationStreamCollection** out) {
  return Build<CApplicationStreamCollection>(std::bind_front(CreateApplicationStreamObject, application),
                                             SplitNames(list), root, out);
}

HRESULT BuildSmsTargetCollection(Text smsId, Text list, IUnknown* root, ISmsTargetCollection** out) {
  return Build<CSmsTargetCollection>(std::bind_front(CreateSmsTargetObject, smsId), SplitIds(list), root, out);
}

HRESULT BuildConferenceCollection(const std::vector<LONG>& ids, IUnknown* root, IConferenceCollection** out) {
  return Build<CConferenceCollection>(CreateConferenceObject, ids, root, out);
}

HRESULT CreateSmsChunkCollection(Text smsId, LONG count, IUnknown* root, ISmsChunkCollection** out) {
  return BuildNumbered<CSmsChunkCollection>(std::bind_front(CreateSmsChunkObject, smsId), 0, count, root, out);
}

HRESULT CreateParticipantCollection(Text callId, LONG count, IUnknown* root, IParticipantCollection** out) {
  const auto create = [&](LONG index, IUnknown* parent, IParticipant** item) {
    return CreateParticipantObject(callId, std::to_wstring(index), parent, item);
  };
  return BuildNumbered<CParticipantCollection>(create, 1, count, root, out);
}

HRESULT ListHandles(IUserCollection* users, Separating separating, std::wstring& list) {
  bool first = true;
  return Platform::ForEach<IUser>(users, [&](IUser* user) {
    Platform::CBstr handle;
    RETURN_IF_FAILED(user->get_Handle(handle.Put()));
    if (!std::exchange(first, false) && (separating == Separating::kEveryItem || !list.empty())) list.append(L", ");
    list.append(handle.View());
    return S_OK;
  });
}
