#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kItem{L"m"};
constexpr auto kCreate = &Api::CreateMenuItem;
constexpr TPluginContactType kNoType{3};

TEST(Plugins, Actions) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::CreateEvent, Id{L"e"}, L"A b", L"C"}, R"(CREATE EVENT e CAPTION "A b" HINT "C")", "EVENT e CREATED"},
      {{&Api::DeleteEvent, L"e"}, "DELETE EVENT e"},
      {{&Api::DeleteMenuItem, L"m"}, "DELETE MENU_ITEM m"},
      {{&Api::SetMenuItemCaption, kItem, L"A b"}, R"(SET MENU_ITEM m CAPTION "A b")", "MENU_ITEM m CAPTION"},
      {{&Api::SetMenuItemHint, kItem, L""}, R"(SET MENU_ITEM m HINT "")", "MENU_ITEM m HINT"},
      {{&Api::SetMenuItemEnable, kItem, true}, "SET MENU_ITEM m ENABLE true", "MENU_ITEM m ENABLE"},
  });
}

TEST(Plugins, OnlyAMenuItemForContactsHasAFilter) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{kCreate, kItem, pluginContextChat, L"A b", L"C d", L"e.ico", true, pluginContactTypeAll, false},
       R"(CREATE MENU_ITEM m CONTEXT CHAT CAPTION "A b" HINT "C d" ICON "e.ico" )"
       "ENABLED true ENABLE_MULTIPLE_CONTACTS false",
       "MENU_ITEM m CREATED"},
      {{kCreate, kItem, pluginContextCall, L"A b", L"", L"", false, kNoType, true},
       R"(CREATE MENU_ITEM m CONTEXT CALL CAPTION "A b" HINT "" ICON "" )"
       "ENABLED false ENABLE_MULTIPLE_CONTACTS true",
       "MENU_ITEM m CREATED"},
      {{kCreate, kItem, pluginContextMyself, L"A b", L"", L"", false, kNoType, true},
       R"(CREATE MENU_ITEM m CONTEXT MYSELF CAPTION "A b" HINT "" ICON "" )"
       "ENABLED false ENABLE_MULTIPLE_CONTACTS true",
       "MENU_ITEM m CREATED"},
      {{kCreate, kItem, pluginContextTools, L"A b", L"", L"", false, kNoType, true},
       R"(CREATE MENU_ITEM m CONTEXT TOOLS CAPTION "A b" HINT "" ICON "" )"
       "ENABLED false ENABLE_MULTIPLE_CONTACTS true",
       "MENU_ITEM m CREATED"},
      {{kCreate, kItem, pluginContextContact, L"A b", L"", L"", true, pluginContactTypeAll, true},
       R"(CREATE MENU_ITEM m CONTEXT CONTACT CAPTION "A b" HINT "" ICON "" )"
       "ENABLED true CONTACT_TYPE_FILTER ALL ENABLE_MULTIPLE_CONTACTS true",
       "MENU_ITEM m CREATED"},
      {{kCreate, kItem, pluginContextContact, L"A b", L"", L"", true, pluginContactTypeOrvix, true},
       R"(CREATE MENU_ITEM m CONTEXT CONTACT CAPTION "A b" HINT "" ICON "" )"
       "ENABLED true CONTACT_TYPE_FILTER ORVIX ENABLE_MULTIPLE_CONTACTS true",
       "MENU_ITEM m CREATED"},
      {{kCreate, kItem, pluginContextContact, L"A b", L"", L"", true, pluginContactTypeOrvixOut, true},
       R"(CREATE MENU_ITEM m CONTEXT CONTACT CAPTION "A b" HINT "" ICON "" )"
       "ENABLED true CONTACT_TYPE_FILTER ORVIXOUT ENABLE_MULTIPLE_CONTACTS true",
       "MENU_ITEM m CREATED"},
  });
  rig.ExpectInvalid({
      {kCreate, kItem, pluginContextUnknown, L"A", L"", L"", true, pluginContactTypeAll, true},
      {kCreate, kItem, TPluginContext{5}, L"A", L"", L"", true, pluginContactTypeAll, true},
      {kCreate, kItem, pluginContextContact, L"A", L"", L"", true, kNoType, true},
  });
}

TEST(Plugins, AQuotedTextCannotEndItsQuotes) {
  CCommandRig rig;
  constexpr Text kEscape = LR"(A" ICON "b)";
  rig.ExpectInvalid({
      {&Api::CreateEvent, L"e", kEscape, L""},
      {&Api::CreateEvent, L"e", L"A", kEscape},
      {&Api::SetMenuItemCaption, kItem, kEscape},
      {&Api::SetMenuItemHint, kItem, kEscape},
      {kCreate, kItem, pluginContextTools, kEscape, L"", L"", true, kNoType, true},
      {kCreate, kItem, pluginContextTools, L"A", kEscape, L"", true, kNoType, true},
      {kCreate, kItem, pluginContextTools, L"A", L"", kEscape, true, kNoType, true},
  });
}

}  // namespace
}  // namespace Testing
