/*
 * Runs one download on a curl multi handle of its own, which moves only when the owner polls. The
 * constructor checks the address, sets the limits and queues the request. Poll then lets curl do
 * what it can without waiting, and curl hands the bytes to Receive during that call. Once curl
 * reports the end, Finish turns its code and the server's status into the final Result, with an
 * Error for a failure. Curl keeps the address of the Transfer, so that stays in one place on the
 * heap.
 */
#include "engine/platform/WebRequest.h"

#include "engine/platform/Device.h"

#include <curl/curl.h>

namespace torvane {

namespace {

constexpr long MaxRedirects = 5;
constexpr const char* Protocols = "http,https";

} // namespace

struct WebRequest::Transfer {
    std::size_t MaxBytes = 0;
    Status Result = Status::Running;
    std::string Body, Error;
    CURLM* Pump = curl_multi_init();
    CURL* Request = curl_easy_init();

    // The request must leave the multi handle before either is cleaned up. Removing it in
    // mid-transfer is what cancels a download.
    ~Transfer() {
        curl_multi_remove_handle(Pump, Request);
        curl_easy_cleanup(Request);
        curl_multi_cleanup(Pump);
    }

    static std::size_t Receive(const char* bytes, std::size_t /*size*/, std::size_t count, void* receiver) {
        auto& transfer = *static_cast<Transfer*>(receiver);
        // This ends the transfer with CURLE_WRITE_ERROR, which Finish words as an answer too long.
        // A body of exactly MaxBytes still passes.
        if (transfer.Body.size() + count > transfer.MaxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.Body.append(bytes, count);
        return count;
    }

    void Fail(Status how, std::string reason) {
        Result = how;
        Error = std::move(reason);
        Body.clear();
    }

    void Finish(CURLcode code) {
        // Curl calls a 404 a success, so the status is judged here by its hundreds: 204 / 100 is 2
        // and succeeds, 404 / 100 is 4 and fails.
        long answer = 0;
        curl_easy_getinfo(Request, CURLINFO_RESPONSE_CODE, &answer);
        if (code == CURLE_WRITE_ERROR) Fail(Status::Failed, "the answer is too long");
        else if (code != CURLE_OK)
            Fail(code == CURLE_OPERATION_TIMEDOUT ? Status::TimedOut : Status::Failed, curl_easy_strerror(code));
        else if (answer / 100 != 2) Fail(Status::Failed, "the server answered " + std::to_string(answer));
        else Result = Status::Succeeded;
    }
};

WebRequest::WebRequest(std::string_view url, float timeout, std::size_t maxBytes)
    : transfer(std::make_unique<Transfer>()) {
    // A refused address is over at once: nothing is queued, and the first Poll returns true
    // without calling curl.
    if (!Device::IsWebAddress(url)) {
        transfer->Fail(Status::Failed, "not an http or https address");
        return;
    }
    transfer->MaxBytes = maxBytes;
    CURL* request = transfer->Request;
    // Curl copies the string, so the temporary may die at the end of the line.
    curl_easy_setopt(request, CURLOPT_URL, std::string(url).c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(transfer->Pump, request);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (transfer->Result != Status::Running) return true;
    int remaining = 0;
    curl_multi_perform(transfer->Pump, &remaining);
    // The handle carries a single request, so one message is all there is to read.
    if (const CURLMsg* done = curl_multi_info_read(transfer->Pump, &remaining)) transfer->Finish(done->data.result);
    return transfer->Result != Status::Running;
}

WebRequest::Status WebRequest::Result() const {
    return transfer->Result;
}
const std::string& WebRequest::Body() const {
    return transfer->Body;
}
const std::string& WebRequest::Error() const {
    return transfer->Error;
}

} // namespace torvane
