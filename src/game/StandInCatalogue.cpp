/*
 * Fills an empty country catalogue with generated scene files, so that code loading countries by
 * scene finds one per code. ensure decides whether anything is needed, write lays the codes out on
 * grid points and saves one JSON scene each, and the root is registered only after the files are
 * on disk. Codes early in the list land nearest the centre.
 */
#include "game/StandInCatalogue.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace game {
namespace {

struct Point {
    int x, y;
};

// Grid points around the drum's centre, nearest first.
std::vector<Point> grid_points(std::size_t n) {
    // 29 by 29 points, 841 in all, reaching 14 * 22 = 308 px from the centre each way.
    constexpr int kCx = 960, kCy = 420, kStep = 22, kHalf = 14;
    std::vector<Point> pts;
    for (int j = -kHalf; j <= kHalf; ++j)
        for (int i = -kHalf; i <= kHalf; ++i) pts.push_back({kCx + i * kStep, kCy + j * kStep});
    // Squared distance gives the same order as the true one and stays in integers. The stable sort
    // keeps ties in row order, so placement is repeatable: (960, 420) first, then (960, 398),
    // (938, 420), (982, 420) and (960, 442).
    std::stable_sort(pts.begin(), pts.end(), [](const Point& a, const Point& b) {
        const auto d = [](const Point& p) {
            return (p.x - kCx) * (p.x - kCx) + (p.y - kCy) * (p.y - kCy);
        };
        return d(a) < d(b);
    });
    if (pts.size() > n) pts.resize(n);
    return pts;
}

}  // namespace

void StandInCatalogue::write(const std::filesystem::path& root,
                             const std::vector<std::string>& codes) {
    const auto dir = root / "scenes" / "countries";
    std::filesystem::create_directories(dir);
    const auto pts = grid_points(codes.size());
    // The second bound matters past 841 codes: the grid has no more points, and the remaining
    // codes get no scene.
    for (std::size_t k = 0; k < codes.size() && k < pts.size(); ++k) {
        const std::string& code = codes[k];
        nlohmann::json scene = {
            {"root",
             {{"type", "RigidBody"},
              {"behaviour", "CountryMarble"},
              {"name", code},
              {"props",
               {{"position", {pts[k].x, pts[k].y}},
                {"mass", 65535},
                {"friction", 1},
                {"bounce", 0.3},
                {"gravity_scale", 1},
                {"layer", 7},
                {"mask", 7}}},
              {"children",
               {{{"type", "CollisionShape"},
                 {"name", "ColShape"},
                 {"props", {{"shape", {{"kind", "circle"}, {"radius", 9}}}}},
                 {"children",
                  {{{"type", "Sprite"},
                    {"name", "S_Rectangle"},
                    {"props",
                     {{"texture", "textures/flags/rect/" + code + ".png"}, {"visible", false}}}},
                   {{"type", "Sprite"},
                    {"name", "S_Round"},
                    {"props", {{"texture", "textures/flags/round/" + code + ".png"}}}}}}}}}}}};
        // The temporary stream is flushed and closed at the end of this statement, before ensure
        // goes on to add the root.
        std::ofstream(dir / (code + ".scene")) << scene.dump(1);
    }
}

bool StandInCatalogue::ensure(engine::Resources& resources, const std::filesystem::path& root,
                              const std::vector<std::string>& codes) {
    // A single scene file is enough to count as a catalogue; nothing is then written, even if some
    // codes have none.
    for (const auto& name : resources.list_dir("scenes/countries"))
        if (name.ends_with(".scene")) return false;
    write(root, codes);
    resources.add_root(root);
    resources.clear_scene_cache();
    return true;
}

}  // namespace game
