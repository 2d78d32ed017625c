// The least that a program with a window and a sound device can be: the yardstick for start-up and idleness.

#include <SDL.h>
#include <SDL_mixer.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, 0);
    SDL_Surface* picture = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!picture) return 1;
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 255, 255));
    SDL_UpdateWindowSurface(window);

    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 512) != 0) return 1;
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT) SDL_UpdateWindowSurface(window);
    }
    SDL_Quit();
    return 0;
}
