// The least a game window can be: SDL opens a window and a renderer the way the game does, then clears and presents
// at the game's frame rate until it is closed. scripts/measure starts it beside the game, so that the game's launch
// time, memory and idle cost are read against what the display stack alone costs on the same machine.
//
//   bare-window [--size WxH]
//
// It prints "First frame drawn" on standard error once the first frame is presented. SIGTERM closes it.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <SDL.h>

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) {
    quitSignalled = 1;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    const bool sized =
        argc == 3 && std::strcmp(argv[1], "--size") == 0 && std::sscanf(argv[2], "%dx%d", &width, &height) == 2;
    if (argc != 1 && !sized) {
        std::fprintf(stderr, "usage: bare-window [--size WxH]\n");
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    std::signal(SIGTERM, &OnQuitSignal);
    std::signal(SIGINT, &OnQuitSignal);

    // Paced as the game paces itself without vsync: sleep to the next sixtieth of a second.
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point due = Clock::now();
    bool first = true;
    bool running = true;
    while (running && quitSignalled == 0) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        SDL_SetRenderDrawColor(renderer, 12, 10, 30, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (first) {
            std::fprintf(stderr, "First frame drawn\n");
            first = false;
        }
        due += interval;
        const Clock::time_point now = Clock::now();
        if (now < due) {
            std::this_thread::sleep_until(due);
        } else {
            due = now;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
