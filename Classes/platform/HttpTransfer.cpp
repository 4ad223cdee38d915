/*
 * Carries out one request through libcurl and returns what came back. performTransfer prepares the
 * handle, whose callbacks takeBody and takeHeader fill the response, and run drives it until it
 * ends or a stop is requested. A transfer that fails keeps NoStatus and gets an error text, though
 * part of the headers or body may have arrived; a completed one gets its status, with an error
 * text unless that is 200.
 */
#include "platform/HttpTransfer.h"

#include <curl/curl.h>

namespace aror {
namespace {

constexpr long ConnectSeconds = 30;
constexpr long TransferSeconds = 60;
constexpr long MostRedirects = 10;

std::string withoutCarriageReturns(const char* bytes, std::size_t length)
{
    std::string text(bytes, length);
    std::erase(text, '\r');
    return text;
}

// A body may come in several pieces, so each is appended. libcurl's element size is always 1,
// which makes length the byte count; returning any other number would abort the transfer.
std::size_t takeBody(char* bytes, std::size_t, std::size_t length, void* response)
{
    static_cast<HttpResponse*>(response)->body += withoutCarriageReturns(bytes, length);
    return length;
}

std::size_t takeHeader(char* bytes, std::size_t, std::size_t length, void* response)
{
    auto& headers = static_cast<HttpResponse*>(response)->headers;
    std::string line = withoutCarriageReturns(bytes, length);
    std::erase(line, '\n');
    // A status line begins the headers of a new reply, as after a redirect.
    if (line.starts_with("HTTP/"))
        headers.clear();
    // "X-Toggle-Analytics: True" is split at the first ": ". A line without one, such as the
    // status line, becomes a name with an empty value, and the blank line that ends the headers is
    // skipped. A repeated name keeps its last value.
    if (const auto colon = line.find(": "); colon != line.npos)
        headers[line.substr(0, colon)] = line.substr(colon + 2);
    else if (!line.empty())
        headers[line].clear();
    return length;
}

void configure(CURL* transfer, const HttpRequest& request, HttpResponse& response)
{
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A player id of dots must not lead to another path.
    curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Giving up does not wait for a name lookup that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // This limit covers the whole transfer, including the time spent connecting.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, TransferSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(transfer, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(transfer, CURLOPT_HEADERDATA, &response);
    if (!request.userAgent.empty())
        curl_easy_setopt(transfer, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (request.method == HttpRequest::Method::Post) {
        // libcurl does not copy the body, so the request has to stay alive until the transfer
        // ends.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.c_str());
    } else {
        // Only a GET follows redirects. A redirected POST ends with its 3xx status, which counts
        // as a failure.
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirects);
    }
}

// The multi interface, because its wait can be interrupted.
CURLcode run(CURL* transfer, const std::stop_token& stop)
{
    const Ref<CURLM> multi(curl_multi_init(), curl_multi_cleanup);
    // A stop ends the poll below at once instead of after up to a second. Declared after multi,
    // the callback is removed before the handle it wakes is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    int further = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &further);
    // No message means that the loop ended before the transfer did. The result is copied here
    // because removing the handle invalidates the message.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

} // namespace

HttpResponse performTransfer(const HttpRequest& request, const std::stop_token& stop)
{
    HttpResponse response;
    // The response, this buffer and the header list are declared before the handle that points to
    // them, so they outlive it.
    std::array<char, CURL_ERROR_SIZE> error{};
    // The empty "Expect:" keeps a POST's body from waiting for a go-ahead.
    curl_slist* first = request.analyticsEnabled ? curl_slist_append(nullptr, "X-Analytics: True") : nullptr;
    const Ref<curl_slist> headers(curl_slist_append(first, "Expect:"), curl_slist_free_all);
    const Ref<CURL> transfer(curl_easy_init(), curl_easy_cleanup);
    configure(transfer.get(), request, response);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, error.data());

    if (const CURLcode result = run(transfer.get(), stop); result != CURLE_OK) {
        // The buffer stays empty when libcurl has no details, and the general text for the code
        // serves instead.
        response.error = error[0] != '\0' ? error.data() : curl_easy_strerror(result);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.responseCode = static_cast<int>(status);
    if (!response.isSucceed())
        response.error = fmt::format("status {}", status);
    return response;
}

} // namespace aror
