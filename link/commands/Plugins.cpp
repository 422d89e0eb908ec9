// Plug-in events and menu items: a program's own entries in the client's user interface.
#include "link/OrvixApi.h"
#include "link/Words.h"

namespace OrvixLink {
namespace {

/// Menu items take their flags in lower case, unlike the rest of the protocol.
constexpr Piece Flag(bool flag) noexcept { return flag ? L"true" : L"false"; }

}  // namespace

HRESULT COrvixApi::CreateEvent(Text id, Text caption, Text hint) {
  return Act({L"CREATE EVENT ", Word(id), L" CAPTION ", Quoted(caption), L" HINT ", Quoted(hint)},
             {L"EVENT ", Word(id), L" CREATED"});
}

HRESULT COrvixApi::DeleteEvent(Text id) { return Act({L"DELETE EVENT ", Word(id)}); }

HRESULT COrvixApi::CreateMenuItem(Text id, TPluginContext context, Text caption, Text hint, Text iconPath, bool enabled,
                                  TPluginContactType contactType, bool multipleContacts) {
  const bool filtered = context == pluginContextContact;
  if (WordOf(context).empty() || (filtered && WordOf(contactType).empty())) return E_INVALIDARG;

  CLine command{L"CREATE MENU_ITEM ", Word(id), L" CONTEXT ", Word(WordOf(context))};
  command.Append({L" CAPTION ", Quoted(caption), L" HINT ", Quoted(hint), L" ICON ", Quoted(iconPath)});
  command.Append({L" ENABLED ", Flag(enabled)});
  if (filtered) command.Append({L" CONTACT_TYPE_FILTER ", Word(WordOf(contactType))});
  command.Append({L" ENABLE_MULTIPLE_CONTACTS ", Flag(multipleContacts)});
  return Act(command, {L"MENU_ITEM ", Word(id), L" CREATED"});
}

HRESULT COrvixApi::DeleteMenuItem(Text id) { return Act({L"DELETE MENU_ITEM ", Word(id)}); }

HRESULT COrvixApi::SetMenuItemCaption(Text id, Text caption) {
  return WriteProperty(L"MENU_ITEM", id, L"CAPTION", Quoted(caption));
}

HRESULT COrvixApi::SetMenuItemHint(Text id, Text hint) {
  return WriteProperty(L"MENU_ITEM", id, L"HINT", Quoted(hint));
}

HRESULT COrvixApi::SetMenuItemEnable(Text id, bool enabled) {
  return WriteProperty(L"MENU_ITEM", id, L"ENABLE", Flag(enabled));
}

}  // namespace OrvixLink
