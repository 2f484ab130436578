#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A small, fast pseudo-random source (xoshiro256**) whose sequence depends only
// on its seed, on every platform and standard library, so a seed reproduces a
// run exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { set_seed(seed); }
    void set_seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    std::uint64_t next_u64();
    // Uniform in [0, 1).
    double randf();
    // Uniform in [lo, hi].
    double randf_range(double lo, double hi);
    // Uniform integer in [lo, hi] (inclusive).
    std::int64_t randi_range(std::int64_t lo, std::int64_t hi);

    // Fisher-Yates shuffle.
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(randi_range(0, static_cast<std::int64_t>(i - 1)));
            using std::swap;
            swap(v[i - 1], v[j]);
        }
    }

private:
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
};

}  // namespace engine
