#pragma once

#include "platform/ClassInfo.h"
#include "platform/Dispatch.h"
#include "platform/ErrorInfo.h"
#include "platform/Object.h"

namespace Platform {

/// The usual object of a script: one dual interface with error and class information, and any further entries.
template <class Interface, class... More>
using CAutomationObject = CObject<CDispatch<Interface>, CSupportErrorInfo<Interface>, CClassInfo<Interface>, More...>;

}  // namespace Platform
