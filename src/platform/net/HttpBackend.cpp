/*
 * Leaves the installing of the HTTP client to the libcurl class.
 */
#include "platform/HttpBackend.h"

#include "platform/net/CurlHttpClient.h"

namespace platform {

void install_http_client() {
    CurlHttpClient::install_as_default();
}

}  // namespace platform
