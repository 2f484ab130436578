#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {
namespace {
bool runs_while_paused(const Node* owner) {
    for (const Node* n = owner; n; n = n->parent()) {
        if (n->pause_mode() == PauseMode::Always) return true;
        if (n->pause_mode() == PauseMode::Pausable) return false;
    }
    return false;
}
}  // namespace

Scheduler::~Scheduler() { clear(); }

Scheduler::Id Scheduler::add(Entry entry, double seconds) {
    entry.id = next_id_++;
    entry.always = runs_while_paused(entry.owner);
    entry.due = clock(entry.always) + std::max(0.0, seconds);
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

Scheduler::Id Scheduler::after(Node* owner, double seconds, std::function<void()> fn) {
    Entry e;
    e.owner = owner;
    e.fn = std::move(fn);
    return add(std::move(e), seconds);
}

Scheduler::Id Scheduler::every(Node* owner, double period, std::function<void()> fn) {
    Entry e;
    e.owner = owner;
    e.period = std::max(period, 1e-9);
    e.fn = std::move(fn);
    return add(std::move(e), period);
}

Scheduler::Id Scheduler::next_frame(Node* owner, std::function<void()> fn) {
    Entry e;
    e.owner = owner;
    e.fn = std::move(fn);
    return add(std::move(e), 0);
}

Scheduler::Id Scheduler::resume_after(Node* owner, double seconds, std::coroutine_handle<> h) {
    Entry e;
    e.owner = owner;
    e.handle = h;
    return add(std::move(e), seconds);
}

void Scheduler::cancel(Id id) {
    drop_if([id](const Entry& e) { return e.id == id; });
}

void Scheduler::cancel_owner(const Node* owner) {
    drop_if([owner](const Entry& e) { return e.owner == owner; });
}

void Scheduler::drop_if(const std::function<bool(const Entry&)>& match) {
    // Mark first, destroy after: destroying a coroutine frame may run code that
    // adds or cancels entries, which must not happen while we walk the list.
    std::vector<std::coroutine_handle<>> frames;
    for (auto& e : entries_) {
        if (e.id == 0 || !match(e)) continue;
        if (e.handle) frames.push_back(e.handle);
        e.handle = {};
        e.id = 0;
        e.fn = nullptr;
    }
    for (auto h : frames) h.destroy();
}

void Scheduler::clear() {
    // Destroying a coroutine may run destructors that cancel other entries;
    // take the list out first.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e.id != 0 && e.handle) e.handle.destroy();
}

bool Scheduler::pending(Id id) const {
    return id != 0 && std::any_of(entries_.begin(), entries_.end(),
                                  [id](const Entry& e) { return e.id == id; });
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; }));
}

void Scheduler::advance(double dt, bool paused) {
    if (!paused) world_time_ += dt;
    always_time_ += dt;
    // Small tolerance so that a wait of k steps fires after exactly k steps.
    constexpr double kEpsilon = 1e-9;

    // Collect due entries now; entries added while running wait for the next advance.
    std::vector<std::pair<double, Id>> due;
    for (const auto& e : entries_)
        if (e.id != 0 && e.due <= clock(e.always) + kEpsilon) due.emplace_back(e.due, e.id);
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [when, id] : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id = id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;  // cancelled by an earlier entry
        if (it->period > 0) {
            it->due += it->period;
            auto fn = it->fn;  // the entry may be cancelled (and cleared) while running
            fn();
        } else {
            Entry entry = std::move(*it);
            it->id = 0;
            if (entry.handle) entry.handle.resume();
            else if (entry.fn) entry.fn();
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
}

}  // namespace engine
