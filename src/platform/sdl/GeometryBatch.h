#pragma once

#include <vector>

#include <SDL_render.h>

#include "engine/math/Vec2.h"

namespace platform {

// Triangles batched for SDL_RenderGeometry: one call per run of the same
// texture (and, untextured, of opaque or translucent fills), drawn when the
// texture changes or the caller flushes.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    // Starts a new batch unless `texture` (nullptr: untextured) and the
    // opacity of an untextured fill continue the current one.
    void use(SDL_Texture* texture, bool opaque);
    // A vertex of the batch; returns its index for triangles().
    int vertex(engine::Vec2 p, SDL_Color c, engine::Vec2 uv);
    // Indices of the batch's triangles, three a triangle.
    std::vector<int>& triangles() { return indices_; }

    // Draws the pending triangles.
    void flush();

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = true;
};

}  // namespace platform
