#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace px::sdl {
namespace {

// Without vsync the pacer must wait out each frame by itself.
TEST(FramePacer, HoldsQuickFramesToTheCap) {
    for (bool vsync : {false, true}) {
        FramePacer pacer(vsync, 200);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 10; ++frame) pacer.Wait();
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45)) << "vsync " << vsync;
    }
}

}  // namespace
}  // namespace px::sdl
