#include "platform/DataDir.h"

#include <SDL.h>

namespace platform {

std::string user_data_dir() {
    char* path = SDL_GetPrefPath("Quandrel", "Quandrel");
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace platform
