#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/image.h"
#include "platform/sdl/sdl_render_device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace px::headless {

// The real renderer with no display: SDL's offscreen video driver (OpenGL through EGL where there is one), else
// SDL's software renderer. Draw a frame with Device().Draw, then read it with Device().ReadPixels.
class OffscreenRenderer {
public:
    // Empty, with `error` set to one line, when neither way works.
    static std::unique_ptr<OffscreenRenderer> Create(glm::ivec2 size, std::string& error);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    render::RenderDevice& Device() { return *device_; }
    // The SDL renderer's name, e.g. "opengl" or "software".
    const std::string& RendererName() const { return rendererName_; }

private:
    OffscreenRenderer() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::string rendererName_;
    std::unique_ptr<sdl::SdlRenderDevice> device_;
};

// Writes the image as a PNG; false, with `error` set, when it cannot.
bool SavePng(const render::Image& image, const std::filesystem::path& path, std::string& error);

}  // namespace px::headless
