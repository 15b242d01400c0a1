/*
 * Opens the game window, attaches a renderer to it and turns SDL's event queue into input events.
 * Open acquires the video subsystem, the window and the renderer in that order, and a step that
 * fails undoes the earlier ones and returns null with a message. The constructor takes over the
 * finished handles and the destructor releases them. PollEvents converts mouse positions to
 * drawable pixels with pixelsPerPoint_, which UpdateScale refreshes at construction and when the
 * size changes. The pressed_ and minimised_ flags outlive a poll, so a stray release or a second
 * pause is dropped.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "core/log/log.h"
#include "platform/sdl/driver_allocations.h"

namespace px::sdl {

namespace {

// The canvas's reference shape, 1242 x 2208 (9:16).
constexpr float PortraitAspect = 1242.0f / 2208.0f;
// Zoom for one wheel step. Steps multiply: two forward give 1.21, one back gives about 0.91.
constexpr float WheelStepFactor = 1.1f;

// Takes 92% of the first display's usable height, at most 1104, and derives the width from it. A
// usable height of 1040 gives 956 high (956.8 cut down) and 538 wide (537.75 rounded); from about
// 1200 up the cap gives 621 x 1104. When the bounds cannot be read, a fixed 9:16 size stands in.
glm::ivec2 DefaultSize() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {540, 960};
    const int height = std::min(static_cast<int>(static_cast<float>(usable.h) * 0.92f), 1104);
    return {static_cast<int>(std::lround(static_cast<float>(height) * PortraitAspect)), height};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    constexpr const char* noDisplay =
        "No display to open a window on (set DISPLAY or WAYLAND_DISPLAY); playtest runs the game without one";
    // Asked first, so that no display library probes for a server that is not there and prints about it.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = noDisplay;
        return nullptr;
    }
    const DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("No display to open a window on ({}); playtest runs the game without one", SDL_GetError());
        return nullptr;
    }
    // With no display SDL falls back to drivers that draw nowhere; a window nobody sees is no window. They stay
    // available when asked for by name.
    const std::string_view driverName = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // The name must match the variable exactly: SDL_VIDEODRIVER=dummy keeps the dummy driver,
    // while the same driver reached with the variable unset is refused.
    if ((driverName == "offscreen" || driverName == "dummy" || driverName == "evdev") &&
        (!requested || driverName != requested)) {
        error = noDisplay;
        // Balances the SDL_InitSubSystem above, as the later failure paths do; SDL counts these
        // calls.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Both sides must be positive, or the default replaces both: a setting of 800 x 0 does not
    // keep its 800.
    const glm::ivec2 size = settings.size.x > 0 && settings.size.y > 0 ? settings.size : DefaultSize();
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is built before the cleanup calls, which could replace SDL's last error.
        error = fmt::format("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The smallest size keeps the 9:16 shape, but nothing here holds the window to that shape
    // above it.
    SDL_SetWindowMinimumSize(window, 270, 480);
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer) {
        log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
        // The fallback does not ask for vsync, so the flags read back below, not settings.vsync,
        // decide how frames are paced.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = fmt::format("Cannot draw in the window: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Zeroed first, so that a failed query reads as no vsync and no name.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log::Info("Drawing with {}{}", info.name ? info.name : "an unnamed renderer",
              hasVsync ? ", in step with the screen" : ", capped at 60 frames a second");
    // The constructor is private, which rules out make_unique. From here the SdlWindow owns both
    // handles.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, hasVsync));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window), renderer_(renderer), device_(std::make_unique<SdlRenderDevice>(renderer)), pacer_(vsync) {
    // Needs device_, which the initializer list has already built, for the pixel size.
    UpdateScale();
}

SdlWindow::~SdlWindow() {
    const DriverAllocations driver;
    // The device borrows the renderer, so it must go first. Left to the automatic member
    // destruction, it would outlive the renderer destroyed on the next line.
    device_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Compares widths only: 540 points over 1080 pixels give 2. If either width is zero the scale
// falls back to 1, which avoids a division by zero and a scale that would put every pointer at the
// origin.
void SdlWindow::UpdateScale() {
    int points = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &points, &height);
    const glm::ivec2 pixels = device_->PixelSize();
    pixelsPerPoint_ = points > 0 && pixels.x > 0 ? static_cast<float>(pixels.x) / static_cast<float>(points) : 1;
}

// Appends to events without clearing it and drains SDL's queue. The left mouse button plays a
// single finger with id 0.
void SdlWindow::PollEvents(std::vector<input::InputEvent>& events) {
    // SDL reports the mouse in window points; at a scale of 2, (100, 50) becomes (200, 100).
    const auto toPixels = [this](int x, int y) {
        return Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint_;
    };
    if (!sizeSent_) {
        // The frame loop learns the drawable size, which HiDPI makes differ from the window's, before any input.
        const glm::ivec2 pixels = device_->PixelSize();
        events.emplace_back(input::Resize{pixels.x, pixels.y});
        sizeSent_ = true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.emplace_back(input::Quit{}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    pressed_ = true;
                    events.emplace_back(input::PointerDown{0, toPixels(event.button.x, event.button.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // Without a press on record the release is dropped, such as the real one that
                // follows a press already lifted by a loss of focus.
                if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    events.emplace_back(input::PointerUp{0, toPixels(event.button.x, event.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                // A finger only moves while it touches.
                if (pressed_) events.emplace_back(input::PointerMove{0, toPixels(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                // The pinch is centred on the mouse position read here, in points like the other
                // mouse coordinates.
                SDL_GetMouseState(&x, &y);
                // preciseY can be a fraction on smooth wheels, which gives a smaller zoom. A
                // flipped wheel reports the opposite sign, so it is turned back.
                const float steps = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
                if (steps != 0) events.emplace_back(input::Pinch{toPixels(x, y), std::pow(WheelStepFactor, steps)});
                break;
            }
            case SDL_KEYDOWN:
                // Holding the key down sends one Back, since repeats are skipped; Backspace below
                // accepts repeats, so holding it keeps deleting.
                if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
                    !event.key.repeat) {
                    events.emplace_back(input::Back{});
                } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
                    events.emplace_back(input::Backspace{});
                }
                break;
            case SDL_TEXTINPUT: events.emplace_back(input::TextInput{event.text.text}); break;
            // Entering the background and being minimised share one flag, so if both arrive a
            // single Pause is sent.
            case SDL_APP_DIDENTERBACKGROUND:
                if (!minimised_) events.emplace_back(input::Pause{true});
                minimised_ = true;
                break;
            case SDL_APP_WILLENTERFOREGROUND:
                if (minimised_) events.emplace_back(input::Pause{false});
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!minimised_) events.emplace_back(input::Pause{true});
                        minimised_ = true;
                        break;
                    // These also arrive for a window that was not minimised, for instance when it
                    // is maximised from its normal size; the flag keeps that from sending a
                    // resume.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) events.emplace_back(input::Pause{false});
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: events.emplace_back(input::Focus{true}); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A press cannot end once the window has lost the mouse: lift the finger now.
                        if (pressed_) {
                            int x = 0;
                            int y = 0;
                            SDL_GetMouseState(&x, &y);
                            events.emplace_back(input::PointerUp{0, toPixels(x, y)});
                            // Cleared so that a later release of the real button does not send a
                            // second PointerUp.
                            pressed_ = false;
                        }
                        events.emplace_back(input::Focus{false});
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // The scale is refreshed before the Resize is sent, so pointer events
                        // later in the same poll already use the new one.
                        UpdateScale();
                        const glm::ivec2 pixels = device_->PixelSize();
                        events.emplace_back(input::Resize{pixels.x, pixels.y});
                        break;
                    }
                    default: break;
                }
                break;
            default: break;
        }
    }
}

}  // namespace px::sdl
