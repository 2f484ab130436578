// The services a tree runs with: the front end's when it hands them over,
// else null ones of the tree's own, and each tree's apart from every other's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/services/AdService.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/Services.h"
#include "engine/ui/Control.h"

namespace {

// A client that reports success at its first poll.
struct AnsweringHttp : engine::HttpClient {
    // True between request() and the poll that answers it; is_idle() is the reverse.
    bool pending = false;
    // The assignment is also the return value, so a request is always accepted.
    bool request(const std::string&) override { return pending = true; }
    bool is_idle() const override { return !pending; }
    void poll() override {
        if (!pending) return;
        // Cleared before the completion runs, so the callback already finds the client idle and a
        // request it starts is not wiped out.
        pending = false;
        complete(engine::HttpResult::Success, 200);
    }
};

// The result one GET to a made-up address ends with, after one poll.
std::optional<engine::HttpResult> one_request(const engine::Services& services) {
    // Stays empty if the completion never runs, which differs from every real result. It is
    // declared before the client that refers to it and so outlives it.
    std::optional<engine::HttpResult> out;
    auto client = services.create_http_client();
    client->set_completion([&](engine::HttpResult r, int) { out = r; });
    EXPECT_TRUE(client->request("https://probe.invalid/"));
    client->poll();
    return out;
}

TEST(Services, AFreshSetIsTheNullBackendsAndTheDefaultChoices) {
    const engine::Services services;
    // The cast gives null for any other backend type, so this checks the concrete class and not
    // just that a backend exists.
    EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(&services.audio()), nullptr);
    EXPECT_EQ(one_request(services), engine::HttpResult::CantConnect);
    EXPECT_EQ(services.device().window_size(), engine::Control::kViewSize);
    EXPECT_FALSE(services.ads().is_initialized());
    // This service has no null version: an unset one is a null pointer, so callers have to test
    // it.
    EXPECT_EQ(services.games(), nullptr);
    EXPECT_EQ(services.fixed_seed(), std::nullopt);
    EXPECT_EQ(services.device_locale(), "en");
}

TEST(Services, EmptyReplacementsPutTheNullBackendsBack) {
    engine::Services services;
    // The raw pointer is kept only to compare addresses; the services own the object from the next
    // line on.
    auto* recording = new engine::NullAudioBackend;
    services.set_audio(std::unique_ptr<engine::AudioBackend>(recording));
    EXPECT_EQ(&services.audio(), recording);
    services.set_audio(nullptr);
    EXPECT_NE(&services.audio(), recording);

    services.set_http_factory([] { return std::make_unique<AnsweringHttp>(); });
    EXPECT_EQ(one_request(services), engine::HttpResult::Success);
    // A factory can be set and still return nothing, so the fallback has to be decided on the
    // client it makes as well as on whether a factory exists.
    services.set_http_factory([] { return std::unique_ptr<engine::HttpClient>(); });
    EXPECT_EQ(one_request(services), engine::HttpResult::CantConnect) << "a factory that made none";
    services.set_http_factory({});
    EXPECT_EQ(one_request(services), engine::HttpResult::CantConnect);
}

TEST(Services, TheConsoleGoesToTheSinkWhileOneIsSet) {
    engine::Services services;
    std::vector<std::string> lines;
    services.set_console_sink([&](const std::string& line) { lines.push_back(line); });
    services.print("banner_loaded");
    EXPECT_EQ(lines, std::vector<std::string>{"banner_loaded"});
    // An empty function removes the sink and sends later lines to standard output.
    services.set_console_sink({});
    testing::internal::CaptureStdout();
    services.print("to standard output");
    // A line end is added on standard output, while the sink above received the bare line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to standard output\n");
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Services, NodesReachTheServicesOfTheirOwnTree) {
    // Declared before the tree, which refers to this object and does not copy it, as the address
    // check below shows.
    engine::Services handed;
    handed.set_fixed_seed(42);
    engine::SceneTree with(handed);
    engine::SceneTree without;
    engine::Node* a = with.set_current_scene(std::make_unique<engine::Node>("A"));
    engine::Node* b = without.set_current_scene(std::make_unique<engine::Node>("B"));
    EXPECT_EQ(&a->tree()->services(), &handed);
    EXPECT_NE(&b->tree()->services(), &handed);
    EXPECT_EQ(b->tree()->services().fixed_seed(), std::nullopt) << "no seed leaks between trees";
    EXPECT_EQ(handed.open_audio_channel(), 0);
    EXPECT_EQ(handed.open_audio_channel(), 1);
    // Two channels are already open on the other set, yet numbering starts at 0 here, so the
    // counter belongs to a Services object and is not global.
    EXPECT_EQ(without.services().open_audio_channel(), 0) << "channels are numbered per game";
}

}  // namespace
