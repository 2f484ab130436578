#pragma once

namespace platform {

// Makes the platform's HTTP client the one the game creates: libcurl on a
// desktop (net/), the browser's fetch in a page (web/).
void install_http_client();

}  // namespace platform
