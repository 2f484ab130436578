#include "platform/HttpBackend.h"

#include "platform/web/FetchHttpClient.h"

namespace platform {

void install_http_client() {
    FetchHttpClient::install_as_default();
}

}  // namespace platform
