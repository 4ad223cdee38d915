#pragma once

#include "platform/HttpClient.h"

#include <stop_token>

namespace aror {

// Performs one request with libcurl, on the calling thread. It gives up promptly once a stop is requested.
HttpResponse performTransfer(const HttpRequest& request, const std::stop_token& stop);

} // namespace aror
