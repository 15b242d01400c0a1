#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/app/host.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_render_device.h"

struct SDL_Window;
struct SDL_Renderer;

namespace px::sdl {

struct WindowSettings {
    std::string title = "Morvantis";
    // In points; zero picks a portrait window that fits the screen.
    glm::ivec2 size{0, 0};
    bool vsync = true;
};

// A resizable, HiDPI-aware window that draws at its drawable size, with its renderer, events and frame pacing.
// Pointer positions and sizes in its events are drawable pixels, the same as the render device's; the first poll
// starts with a Resize to the drawable size.
class SdlWindow final : public app::Host {
public:
    // Empty, with `error` set to one line for the player, when there is no display or no renderer.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollEvents(std::vector<input::InputEvent>& events) override;
    render::RenderDevice* Renderer() override { return device_.get(); }
    void WaitForNextFrame() override { pacer_.Wait(); }

    // Drawable pixels per window point: 2 on a typical HiDPI screen.
    float PixelsPerPoint() const { return pixelsPerPoint_; }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    void UpdateScale();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderDevice> device_;
    FramePacer pacer_;
    float pixelsPerPoint_ = 1;
    bool minimised_ = false;
    bool pressed_ = false;
    bool sizeSent_ = false;
};

}  // namespace px::sdl
