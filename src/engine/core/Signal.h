#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A notification with any number of listeners, run in connection order.
// Listeners may connect or disconnect (themselves or others) while it is
// being emitted; a listener connected during an emit runs from the next one.
template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;

    Id connect(std::function<void(Args...)> fn) {
        slots_.push_back({next_id_, std::move(fn)});
        return next_id_++;
    }
    void disconnect(Id id) {
        for (auto& s : slots_)
            if (s.id == id) s.fn = nullptr;
    }
    void disconnect_all() {
        for (auto& s : slots_) s.fn = nullptr;
    }
    bool empty() const {
        for (const auto& s : slots_)
            if (s.fn) return false;
        return true;
    }

    void emit(Args... args) {
        ++emitting_;
        const std::size_t n = slots_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!slots_[i].fn) continue;
            auto fn = slots_[i].fn;  // the slot may be disconnected while it runs
            fn(args...);
        }
        if (--emitting_ == 0) std::erase_if(slots_, [](const Slot& s) { return !s.fn; });
    }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Slot> slots_;
    Id next_id_ = 1;
    int emitting_ = 0;
};

}  // namespace engine
