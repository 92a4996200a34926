// The clipboard: SDL's once a window has started the video subsystem, else a text the phone
// keeps, so a copy before the window (or headless) is neither lost nor a crash.

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/desktop_phone.h"

namespace {

TEST(Clipboard, KeptInMemoryHeadlessAndWithoutVideo) {
  for (bool headless : {true, false}) {
    if (!headless && SDL_WasInit(SDL_INIT_VIDEO)) continue;  // a window test left SDL's on
    plat::PhoneOptions o;
    o.headless = headless;
    plat::DesktopPhone phone(o);
    EXPECT_EQ(phone.ClipboardText(), "") << headless;
    phone.SetClipboardText("MQ1-0300");
    EXPECT_EQ(phone.ClipboardText(), "MQ1-0300") << headless;
    phone.SetClipboardText("");
    EXPECT_EQ(phone.ClipboardText(), "") << headless;
  }
}

}  // namespace
