// The ids of the dialogs and their controls. They are macros because the resource compiler reads them too.
#pragma once

#define IDC_HEADING 211

#define IDD_PROMPT 147
#define IDC_ALLOW_SITE 208
#define IDC_ALLOW_ONCE 209
#define IDC_DENY_SITE 210
#define IDC_MESSAGE 212

#define IDD_SETTINGS 9
#define IDC_LIST_HEADING 213
#define IDC_TREE_HEADING 214
#define IDC_APPLY 1000
#define IDC_LIST 1001
#define IDC_TREE 1003
#define IDC_REMOVE 1007
