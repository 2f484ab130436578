/*
 * Creates HTTP clients through a replaceable factory, with NullHttpClient as the fallback when
 * there is no factory or it returns null.
 */
#include "game/HttpClient.h"

#include "game/NullHttpClient.h"

namespace game {
namespace {

// A function-local static is built on first use, so set_factory can be called even during static
// initialisation.
HttpClient::Factory& factory_slot() {
    static HttpClient::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<HttpClient> HttpClient::create() {
    if (factory_slot())
        if (auto client = factory_slot()()) return client;
    return std::make_unique<NullHttpClient>();
}

void HttpClient::set_factory(Factory factory) {
    factory_slot() = std::move(factory);
}

}  // namespace game
