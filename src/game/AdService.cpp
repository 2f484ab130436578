/*
 * Keeps one process-wide service pointer, not owned here; while it is null, callers share a single
 * NullAdService.
 */
#include "game/AdService.h"

#include "game/NullAdService.h"

namespace game {
namespace {

AdService* installed = nullptr;

}  // namespace

AdService& AdService::get() {
    static NullAdService none;
    return installed ? *installed : none;
}

void AdService::install(AdService* service) {
    installed = service;
}

}  // namespace game
