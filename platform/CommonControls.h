// The list view, the tree view and their image lists.
#pragma once

#include "platform/Win32.h"

#include <commctrl.h>

#include "platform/Handles.h"

// The controls' macros send their messages through this one, which names the macro that Win32.h removes.
#undef SNDMSG
#define SNDMSG ::SendMessageW

namespace Platform {

using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;

}  // namespace Platform
