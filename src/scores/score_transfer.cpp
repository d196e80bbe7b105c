/*
 * Performs one HTTPS request to the score service and sorts how it ended into accepted, refused,
 * failed or no handle. performServiceRequest configures an easy handle from the settings, and
 * performWhileWaiting wraps it in a multi handle and a RunningTransfer. That transfer's worker
 * thread runs libcurl's loop while the main thread draws waiting frames through serviceWaitPass.
 * collect grows the reply up to scoreServiceReplyCap, and after the worker ends the main thread
 * reads the status.
 */
#include "scores/score_transfer.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <thread>

#include "scores/service_settings.h"
#include "scores/service_wait.h"

namespace {

// Write-callback state: the reply text being filled, the byte limit it may reach, and whether that
// limit stopped the transfer.
struct Collected {
    std::string* body;
    std::size_t cap;
    bool overflowed = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* into = static_cast<Collected*>(user);
    const std::size_t bytes = size * count;
    // A chunk that would pass the cap is dropped whole; with a cap of 1048576 and 1048000 bytes
    // kept, a 1000-byte chunk ends the transfer and none of it is appended.
    if (into->body->size() + bytes > into->cap) {
        into->overflowed = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    into->body->append(data, bytes);
    return bytes;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// Only the status decides: 204 gives Accepted, 404 Refused, and 503 or 0 Failed.
TransferOutcome outcomeOfStatus(long status) {
    if (status >= 200 && status < 300) return TransferOutcome::Accepted;
    if (status >= 400 && status < 500) return TransferOutcome::Refused;
    return TransferOutcome::Failed;
}

}  // namespace

std::string formEscape(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep the shifts in range for bytes above 127; a space becomes %20 and the
    // bytes C3 A9 become %C3%A9.
    for (const unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

namespace {

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The part of a transfer that runs on its worker thread: libcurl's transfer loop and nothing
// else. The handles are made, read and freed on the main thread.
class RunningTransfer {
public:
    RunningTransfer(CURL* easy, CURLM* multi) : easy_(easy), multi_(multi) {
        curl_multi_add_handle(multi_, easy_);
        worker_ = std::thread([this] { run(); });
    }
    ~RunningTransfer() {
        abandon();
        // The easy handle leaves the multi only after abandon has joined the worker, so no libcurl
        // call on it overlaps the worker's.
        curl_multi_remove_handle(multi_, easy_);
    }
    RunningTransfer(const RunningTransfer&) = delete;
    RunningTransfer& operator=(const RunningTransfer&) = delete;

    bool finished() const { return finished_.load(); }
    ServiceWaitStage stage() const { return connected_.load() ? ServiceWaitStage::Sending : ServiceWaitStage::Connecting; }
    // Joins the finished worker; the transfer's result.
    CURLcode result() {
        if (worker_.joinable()) worker_.join();
        return result_;
    }
    // Ends the transfer where it stands and joins the worker: the wake-up ends its wait at once.
    void abandon() {
        // Returns at once once the worker is joined, so the destructor's call after result() or an
        // earlier abandon does nothing.
        if (!worker_.joinable()) return;
        abort_.store(true);
        curl_multi_wakeup(multi_);
        worker_.join();
    }

private:
    void run() {
        int running = 1;
        while (running != 0 && !abort_.load()) {
            if (curl_multi_perform(multi_, &running) != CURLM_OK) break;
            curl_off_t connectedAt = 0;
            // An APPCONNECT time above zero means the TLS handshake finished, which switches the
            // status line to Sending.
            if (curl_easy_getinfo(easy_, CURLINFO_APPCONNECT_TIME_T, &connectedAt) == CURLE_OK && connectedAt > 0) {
                connected_.store(true);
            }
            // Waits up to 1000 ms for socket activity; curl_multi_wakeup from abandon ends this
            // wait early.
            if (running != 0) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // This result stands when no DONE message arrives: aborted if abandon asked for it,
        // otherwise a failed connection. A DONE message for this handle replaces it with the real
        // result.
        result_ = abort_.load() ? CURLE_ABORTED_BY_CALLBACK : CURLE_COULDNT_CONNECT;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) result_ = message->data.result;
        }
        finished_.store(true);
    }

    CURL* easy_;
    CURLM* multi_;
    std::thread worker_;
    std::atomic<bool> abort_{false}, finished_{false}, connected_{false};
    CURLcode result_ = CURLE_OK;
};

// Runs the transfer on a worker while the main thread keeps the waiting screen drawing; a quit
// asked for meanwhile abandons the transfer and ends the game.
CURLcode performWhileWaiting(CURL* easy) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi) return CURLE_OUT_OF_MEMORY;
    RunningTransfer transfer(easy, multi.get());
    while (!transfer.finished()) {
        if (serviceWaitPass(transfer.stage())) {
            transfer.abandon();
            // quitDuringServiceWait does not return, so the abandoned transfer's result is never
            // read.
            quitDuringServiceWait();
        }
    }
    return transfer.result();
}

}  // namespace

ServiceReply performServiceRequest(const ServiceRequest& request, const std::string& caBundle) {
    ServiceReply reply;
    if (scoreServiceHost.empty()) {
        reply.error = "no score service host set";
        return reply;
    }
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        reply.outcome = TransferOutcome::NoHandle;
        reply.error = "create curl failed";
        return reply;
    }
    CURL* curl = handle.get();
    Collected collected{&reply.body, scoreServiceReplyCap};
    const std::string url = "https://" + scoreServiceHost + request.path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only HTTPS is allowed, for the first request and every redirect, with at most 5 redirects
    // and the peer and host checked against caBundle.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.c_str());
    // Needed because the transfer runs on a worker thread, where libcurl must not use signals for
    // its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, scoreServiceConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, scoreServiceTransferTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
    if (request.hasBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        // The body is set as POST fields first, then the method name is replaced by GET for the
        // board filters.
        if (request.getWithBody) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");
    }
    const CURLcode result = performWhileWaiting(curl);
    if (result != CURLE_OK) {
        // A write error caused by the cap is reported as "reply too large" instead of libcurl's
        // generic text.
        reply.error = collected.overflowed ? "reply too large" : curl_easy_strerror(result);
        return reply;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.outcome = outcomeOfStatus(reply.status);
    if (reply.outcome != TransferOutcome::Accepted) {
        // A refusal reports the service's own reply text; when that text is empty, or for any
        // other status, the number is used, as in "HTTP status 503".
        reply.error = reply.outcome == TransferOutcome::Refused ? reply.body : "HTTP status " + std::to_string(reply.status);
        if (reply.error.empty()) reply.error = "HTTP status " + std::to_string(reply.status);
    }
    return reply;
}
