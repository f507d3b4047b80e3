#pragma once
// One HTTP(S) request or local-file read, finished over several frames: a
// routine co_awaits it (it is an AsyncOperation) or a caller polls isDone.
// Transfers run on libcurl's multi interface, which the world's NetSystem
// pumps once per frame on the main thread, so nothing ever blocks a frame.
// Each call names the schemes it allows; TLS peer and host checks are always
// on, redirects are re-checked against the same schemes, and every transfer
// has connect and total time-outs and a body size cap. Error texts never
// carry the URL's query, which may hold credentials.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/AsyncOperation.h"

namespace engine {

class NetSystem;

enum WebScheme : unsigned {
    kSchemeHttp = 1u << 0,
    kSchemeHttps = 1u << 1,
    // Reads of files inside `fileRoot` only (compared as canonical paths).
    kSchemeFile = 1u << 2,
};

struct WebRequestSettings {
    // Bit set of WebScheme; https only unless widened.
    unsigned schemes = kSchemeHttps;
    // Folder that file:// reads must stay inside; file reads are refused
    // while it is empty.
    std::string fileRoot;
    // Certificate authorities trusted on top of the system's (PEM file).
    std::string extraCaFile;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t maxBodyBytes = 64u << 20;
    // Redirects followed at most; one more fails the request.
    int maxRedirects = 5;
};

class WebRequest final : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestSettings settings = {});
    // The body is sent as it is, with the transport's default content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            WebRequestSettings settings = {});

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Hands the request to the current world's NetSystem (a request refused
    // up front, or sent without a world, completes at once with an error).
    // A second call does nothing.
    void Send();
    // Stops the transfer; the request completes with the error "aborted".
    void Abort();

    bool isDone() const override { return done_; }
    // Empty on success. A status of 400 or more is an error whose text is
    // the status line ("HTTP/1.1 403 Forbidden"); the body is kept.
    const std::string& error() const { return error_; }
    long responseCode() const { return status_; }
    const std::string& text() const { return body_; }
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

private:
    friend class NetSystem;
    WebRequest(std::string method, std::string url, std::string body, WebRequestSettings settings);
    void Finish(std::string error);
    void ReadFile();

    std::string method_;
    std::string url_;
    std::string requestBody_;
    WebRequestSettings settings_;
    bool sent_ = false;
    bool done_ = false;
    std::string error_;
    long status_ = 0;
    std::string statusLine_;
    std::string body_;
    bool overflow_ = false;
    bool file_ = false;
    void* easy_ = nullptr;
    NetSystem* net_ = nullptr;
};

}  // namespace engine
