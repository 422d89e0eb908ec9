// The ids of the pictures. They are macros because the resource compiler reads them too.
#pragma once

#define IDB_TOOLBOX 207
#define IDB_LOGO 216
#define IDB_MARKS 217
#define IDB_ZONES 220
#define IDI_DIALOG 221
