/*
 * Drives all requests of a world through one libcurl multi handle from a frame hook. Start queues
 * a file read or builds an easy handle whose callbacks write into the request through a
 * heap-allocated Transfer. Pump advances the transfers and, for each finished one, collects the
 * result, calls Remove and then Finish. Remove is the single place that frees an easy handle and
 * its Transfer. The lists hold raw pointers and no lock, so a request must be removed before it
 * dies and calls must stay on one thread.
 */
#include "engine/net/NetSystem.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>

#include "engine/net/WebRequest.h"

namespace engine {

namespace {

// Network first, so routines that wait for a transfer see it finish in the
// same frame.
constexpr int kPumpOrder = -50;

// Borrows pointers into one WebRequest, which must stay at its address while the transfer runs.
// The easy handle's private pointer leads back to this object, and Remove deletes it.
struct Transfer {
    WebRequest* request;
    std::string* body;
    std::string* statusLine;
    size_t cap;
    bool* overflow;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before appending, so the body never exceeds cap: with 90 bytes held, a cap of 100
    // and 20 arriving, it stays at 90. Returning less than n makes libcurl abort the transfer, and
    // the flag lets Pump tell this from other write errors.
    if (request->body->size() + n > request->cap) {
        *request->overflow = true;
        return 0;
    }
    request->body->append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    // Each response of a redirect chain starts with its status line; the
    // last one is the answer.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        *request->statusLine = std::string(line);
    }
    // Returning the full count tells libcurl to go on; every line other than a status line is
    // simply passed over.
    return n;
}

// Adds the file's certificates to the store libcurl has prepared, so they extend the configured
// CAs instead of replacing them. An error code here fails the transfer.
CURLcode AddExtraCa(CURL*, void* sslContext, void* user) {
    const auto* file = static_cast<const std::string*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (!store || X509_STORE_load_file(store, file->c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

std::string WithoutQuery(std::string text, const std::string& url) {
    size_t q = url.find('?');
    // Without a query there is nothing to hide. An empty one must return here as well, since an
    // empty search string would match for ever in the loop below.
    if (q == std::string::npos || q + 1 >= url.size()) return text;
    std::string query = url.substr(q + 1);
    for (size_t at; (at = text.find(query)) != std::string::npos;) text.replace(at, query.size(), "...");
    // A transport may also quote the URL cut short; drop any key=value tail.
    for (size_t at; (at = text.find(url.substr(0, q + 1))) != std::string::npos;)
        text.replace(at, q + 1, url.substr(0, q));
    return text;
}

}  // namespace

NetSystem::NetSystem(World& world) : world_(world) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    hook_ = world_.AddFrameHook(FramePhase::BeginFrame, [this] { Pump(); }, kPumpOrder);
}

NetSystem::~NetSystem() {
    // The hook captures this, so it goes first. The loops walk copies because Remove erases from
    // the lists, and the multi handle is cleaned up only after every easy handle has left it.
    world_.RemoveFrameHook(hook_);
    for (WebRequest* r : std::vector<WebRequest*>(active_)) {
        Remove(*r);
        r->Finish("network stopped");
    }
    for (WebRequest* r : std::vector<WebRequest*>(fileReads_)) {
        Remove(*r);
        r->Finish("network stopped");
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

NetSystem& NetSystem::Install(World& world) {
    // Reusing the registered service keeps one pump per world, however often Get is called.
    if (auto* net = world.GetService<NetSystem>()) return *net;
    return world.AddService(std::make_unique<NetSystem>(world));
}

NetSystem* NetSystem::Get() {
    World* world = World::Current();
    return world ? &Install(*world) : nullptr;
}

void NetSystem::Start(WebRequest& r) {
    r.net_ = this;
    if (r.file_) {
        // Nothing is read yet; the next Pump does it, so a file request is not completed inside
        // Send.
        fileReads_.push_back(&r);
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        // The request joined no list, so its link is cleared before it ends with an error.
        r.net_ = nullptr;
        return r.Finish("could not start the transfer");
    }
    auto* transfer = new Transfer{&r, &r.body_, &r.statusLine_, r.settings_.maxBodyBytes, &r.overflow_};
    const char* protocols = (r.settings_.schemes & kSchemeHttp) ? "http,https" : "https";
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects obey the same limit, so a request restricted to https cannot be sent on to http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // libcurl takes -1 as unlimited, so negative settings are raised to 0, which allows no
    // redirects.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, r.settings_.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, r.settings_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.settings_.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (!r.settings_.extraCaFile.empty()) {
        // The shared CA cache would carry this CA over to other transfers.
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        // Passes a pointer into the request's own settings, which must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &r.settings_.extraCaFile);
    }
    if (r.method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy this buffer, so requestBody_ must stay untouched until Remove. The
        // explicit size lets bodies contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.requestBody_.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.requestBody_.size()));
    }
    r.easy_ = easy;
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(&r);
}

void NetSystem::Remove(WebRequest& r) {
    if (r.easy_) {
        CURL* easy = static_cast<CURL*>(r.easy_);
        Transfer* transfer = nullptr;
        // The Transfer pointer has to be fetched while the handle exists. The handle then leaves
        // the multi handle before its cleanup, and the Transfer goes last, when no callback can
        // use it.
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        delete transfer;
        r.easy_ = nullptr;
    }
    std::erase(active_, &r);
    std::erase(fileReads_, &r);
    r.net_ = nullptr;
}

void NetSystem::Pump() {
    // Iterates over a copy, as Remove erases from fileReads_.
    for (WebRequest* r : std::vector<WebRequest*>(fileReads_)) {
        Remove(*r);
        r->ReadFile();
    }
    if (active_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out now because msg becomes invalid once Remove takes the handle off the multi
        // handle; the status below is read before that for the same reason.
        CURLcode result = msg->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        WebRequest& r = *transfer->request;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.status_ = status;
        Remove(r);
        std::string error;
        if (result != CURLE_OK) {
            if (r.overflow_)
                error = "body larger than the size cap";
            else
                error = WithoutQuery(curl_easy_strerror(result), r.url_);
        } else if (status >= 400) {
            // To libcurl a 404 is a successful transfer, so it becomes an error here, with text
            // such as "HTTP/1.1 404 Not Found". The received body stays available.
            error = r.statusLine_.empty() ? "HTTP error " + std::to_string(status) : r.statusLine_;
        }
        r.Finish(std::move(error));
    }
}

}  // namespace engine
