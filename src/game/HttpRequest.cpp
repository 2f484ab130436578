#include "game/HttpRequest.h"

namespace game {

HttpRequest::HttpRequest(std::string name) : engine::Node(std::move(name)) {
    set_pause_mode(engine::PauseMode::Always);
    set_physics_processing(true);
    set_client(HttpClient::create());
}

bool HttpRequest::request(const std::string& url) {
    return client_ && client_->request(url);
}

bool HttpRequest::is_idle() const {
    return !client_ || client_->is_idle();
}

void HttpRequest::set_client(std::unique_ptr<HttpClient> client) {
    client_ = std::move(client);
    if (client_)
        client_->set_completion(
            [this](HttpResult result, int code) { request_completed.emit(result, code); });
}

void HttpRequest::physics_process(double /*dt*/) {
    if (client_) client_->poll();
}

}  // namespace game
