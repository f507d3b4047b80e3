/*
 * Takes a request from creation through Send to Finish, which records the outcome. Send validates
 * the URL and hands the request to the current world's NetSystem, whose pump completes web
 * transfers and calls ReadFile for file URLs. While net_ is set the NetSystem holds a raw pointer
 * to this object, so both the destructor and Abort detach it first.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/net/NetSystem.h"

namespace engine {

namespace {

std::string SchemeOf(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool SchemeAllowed(const std::string& scheme, unsigned schemes) {
    if (scheme == "https") return schemes & kSchemeHttps;
    if (scheme == "http") return schemes & kSchemeHttp;
    if (scheme == "file") return schemes & kSchemeFile;
    // Schemes other than these three are refused whatever the mask contains.
    return false;
}

bool HasControlCharacters(std::string_view text) {
    // Reading bytes as unsigned keeps UTF-8 bytes from 0x80 up out of the range below 0x20, where
    // a signed char would put them. Line breaks are caught; a space passes.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::string body,
                       WebRequestSettings settings)
    : method_(std::move(method)),
      url_(std::move(url)),
      requestBody_(std::move(body)),
      settings_(std::move(settings)) {}

WebRequest::~WebRequest() {
    if (net_) net_->Remove(*this);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestSettings settings) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}, std::move(settings)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             WebRequestSettings settings) {
    return std::shared_ptr<WebRequest>(
        new WebRequest("POST", std::move(url), std::move(body), std::move(settings)));
}

// An empty error means success.
void WebRequest::Finish(std::string error) {
    error_ = std::move(error);
    done_ = true;
}

void WebRequest::Send() {
    if (sent_) return;
    // Set before the checks, so a request that fails them is not tried again by a second Send.
    sent_ = true;
    std::string scheme = SchemeOf(url_);
    if (scheme.empty()) return Finish("malformed URL");
    if (!SchemeAllowed(scheme, settings_.schemes)) return Finish("scheme not allowed: " + scheme);
    if (HasControlCharacters(url_)) return Finish("malformed URL");
    if (scheme == "file" && method_ != "GET") return Finish("file URLs are read only");
    file_ = scheme == "file";
    NetSystem* net = NetSystem::Get();
    if (!net) return Finish("no network in this world");
    net->Start(*this);
}

void WebRequest::Abort() {
    if (done_) return;
    // Detaching first stops the transfer and its callbacks; body bytes already received are left
    // in place.
    if (net_) net_->Remove(*this);
    Finish("aborted");
}

void WebRequest::ReadFile() {
    namespace fs = std::filesystem;
    if (settings_.fileRoot.empty()) return Finish("file reads are not allowed here");
    // "file://" + an absolute path; the cache writes "file:///" + absolute
    // path, so extra leading slashes are folded into one.
    std::string path = url_.substr(std::string_view("file://").size());
    size_t first = path.find_first_not_of('/');
    if (first == std::string::npos || first == 0) return Finish("file URL needs an absolute path");
    path = "/" + path.substr(first);
    std::error_code ec;
    // Canonical paths have "..", "." and symbolic links resolved, so the prefix test below
    // compares real locations. A path that does not exist fails here.
    fs::path root = fs::canonical(settings_.fileRoot, ec);
    if (ec) return Finish("file root is not readable");
    fs::path target = fs::canonical(path, ec);
    if (ec) return Finish("file not found");
    std::string rootText = root.string();
    std::string targetText = target.string();
    // The separator check matters: with root "/data/app", the target "/data/app2/x" shares the
    // prefix but has '2' where '/' is required. The size test excludes the root itself and keeps
    // the index in range.
    if (targetText.size() <= rootText.size() + 1 ||
        targetText.compare(0, rootText.size(), rootText) != 0 || targetText[rootText.size()] != '/')
        return Finish("file outside the allowed folder");
    if (!fs::is_regular_file(target, ec)) return Finish("file not found");
    auto size = fs::file_size(target, ec);
    if (ec) return Finish("file not readable");
    // Tested before the resize, so an oversized file is never loaded into memory.
    if (size > settings_.maxBodyBytes) return Finish("body larger than the size cap");
    std::ifstream in(target, std::ios::binary);
    body_.resize(static_cast<size_t>(size));
    // An empty file needs no read. If the file shrank after its size was taken, the read falls
    // short and the partial body is dropped.
    if (size > 0 && !in.read(body_.data(), static_cast<std::streamsize>(size))) {
        body_.clear();
        return Finish("file not readable");
    }
    // Reports the HTTP success code, so callers can check files and web responses alike.
    status_ = 200;
    Finish({});
}

}  // namespace engine
