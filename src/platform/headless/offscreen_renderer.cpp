/*
 * Starts an SDL renderer on a hidden window, or failing that a software renderer over a surface in
 * memory, wraps it in an sdl::SdlRenderDevice and writes images out as PNG files. Create fills in
 * one object step by step, and the destructor undoes the steps that succeeded. A frame is drawn
 * and read back through the device, and the image can then go to SavePng.
 */
#include "platform/headless/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/log/log.h"
#include "platform/sdl/driver_allocations.h"

namespace px::headless {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = fmt::format("Cannot draw a frame of {}x{} pixels", size.x, size.y);
        return nullptr;
    }
    std::unique_ptr<OffscreenRenderer> result(new OffscreenRenderer());
    const sdl::DriverAllocations driver;
    // The hint only takes effect when video starts here, which is the case in a program without a window.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        result->videoStarted_ = true;
        result->window_ = SDL_CreateWindow("offscreen", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        // A driver that cannot give an OpenGL window may still give a plain one, so the window
        // gets a second try.
        if (!result->window_) result->window_ = SDL_CreateWindow("offscreen", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
        if (result->window_) {
            result->renderer_ = SDL_CreateRenderer(result->window_, -1, SDL_RENDERER_ACCELERATED);
        }
    }
    if (!result->renderer_) {
        // Without a usable GPU, SDL's software renderer draws into a surface of our own.
        log::Info("Drawing offscreen in software ({})", SDL_GetError());
        result->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (result->surface_) result->renderer_ = SDL_CreateSoftwareRenderer(result->surface_);
    }
    // Returning here destroys the partial result, whose destructor skips what is still null.
    if (!result->renderer_) {
        error = fmt::format("Cannot draw offscreen: {}", SDL_GetError());
        return nullptr;
    }
    // Zeroed first, so that a failed query leaves a null name and RendererName gives an empty
    // string.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(result->renderer_, &info);
    result->rendererName_ = info.name ? info.name : "";
    result->device_ = std::make_unique<sdl::SdlRenderDevice>(result->renderer_);
    return result;
}

OffscreenRenderer::~OffscreenRenderer() {
    const sdl::DriverAllocations driver;
    // The device's textures belong to the renderer, so they go first; the renderer in turn goes
    // before the surface or window it draws on. Video stops last, and only if Create started it,
    // as SDL counts the starts.
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SavePng(const render::Image& image, const std::filesystem::path& path, std::string& error) {
    if (image.Empty()) {
        error = "There is no frame to save";
        return false;
    }
    // SDL only reads the pixels; the surface does not own them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = fmt::format("Cannot save {}: {}", path.string(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = fmt::format("Cannot save {}: {}", path.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace px::headless
