#include "game/Console.h"

#include <cstdio>

namespace game {
namespace {

Console::Sink& sink_slot() {
    static Console::Sink sink;
    return sink;
}

}  // namespace

void Console::print(const std::string& line) {
    if (sink_slot()) {
        sink_slot()(line);
        return;
    }
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Console::set_sink(Sink sink) {
    sink_slot() = std::move(sink);
}

}  // namespace game
