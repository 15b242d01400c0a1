/*
 * Checks that opening a window on a video driver that does not exist fails with a single line of
 * error text.
 */
#include "platform/sdl/sdl_window.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace px::sdl {
namespace {

TEST(SdlWindow, ReportsAMissingDisplayInOneLine) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned. The pointer itself still
    // tells an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace px::sdl
