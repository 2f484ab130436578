/*
 * Holds one program-wide pointer to the games service, null until install() sets it; the pointer
 * is stored without taking ownership.
 */
#include "game/GamesService.h"

namespace game {
namespace {

GamesService* installed_service = nullptr;

}  // namespace

GamesService* GamesService::installed() {
    return installed_service;
}

void GamesService::install(GamesService* service) {
    installed_service = service;
}

}  // namespace game
