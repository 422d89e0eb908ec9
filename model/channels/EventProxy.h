#pragma once

#include "platform/Win32.h"

#include "platform/EventSource.h"

#include "OrvixAuto.h"

/// The channel manager's connection point, with one operation for each event under its dispid.
class CProxy_ICallChannelManagerEvents : public Platform::CEventSource<_ICallChannelManagerEvents> {
 protected:
  HRESULT Fire_Channels(ICallChannelManager* manager, ICallChannelCollection* channels) noexcept {
    return Fire(1, {manager, channels});
  }
  HRESULT Fire_Message(ICallChannelManager* manager, ICallChannel* channel, ICallChannelMessage* message) noexcept {
    return Fire(2, {manager, channel, message});
  }
  HRESULT Fire_Created() noexcept { return Fire(3); }
};
