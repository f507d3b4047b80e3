/*
 * Answers GET and POST requests from a scenario of scripted replies and media bytes, and records
 * each request with the outcome of its signature check. A scenario is read and checked as a whole
 * before a server is made from it. For each request the handler picks the reply, checks the
 * signature and records under one mutex, then does any waiting and fills in the response after
 * letting go of it. That mutex guards the scenario, the per-path counters, the records and the
 * release flag, which server threads and the owner's thread share.
 */
#include "PromotTestServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

namespace promosim {

namespace {

using nlohmann::json;

// Each byte becomes two lowercase digits, high half first: 0xA7 gives "a7". A SHA-1 digest is 20
// bytes, so the text has 40 characters.
std::string Sha1Hex(const std::string& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), out, &n, EVP_sha1(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < n; ++i) {
        text += hex[out[i] >> 4];
        text += hex[out[i] & 15];
    }
    return text;
}

// Splits each pair at its first '=', so "b=2=3" gives "2=3" for b, and the first matching name
// wins. The value is not percent-decoded. A missing key and an empty value both give an empty
// string.
std::string QueryValue(const std::string& query, const std::string& key) {
    std::stringstream in(query);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
    }
    return {};
}

// Fields that are absent keep the defaults of ScenarioReply. A wrong type for status, bodyText or
// delayMs refuses the reply, while a wrong type for hold, redirect or contentType is ignored.
bool ReadReply(const json& j, ScenarioReply& r, std::string* error) {
    if (!j.is_object()) {
        if (error) *error = "a reply must be an object";
        return false;
    }
    if (auto it = j.find("status"); it != j.end()) {
        // Compared as long long before it is narrowed to int, so 4294967496 is refused instead of
        // turning into 200.
        if (!it->is_number_integer() || it->get<long long>() < 100 || it->get<long long>() > 599) {
            if (error) *error = "status must be 100..599";
            return false;
        }
        r.status = it->get<int>();
    }
    // Any JSON value is sent as its serialized text, so a string keeps its quotes. bodyText is
    // sent as it stands, which allows bodies that are not JSON, and it wins when both are given
    // because it is read second.
    if (auto it = j.find("body"); it != j.end()) r.body = it->dump();
    if (auto it = j.find("bodyText"); it != j.end()) {
        if (!it->is_string()) {
            if (error) *error = "bodyText must be text";
            return false;
        }
        r.body = it->get<std::string>();
    }
    if (auto it = j.find("delayMs"); it != j.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 60000) {
            if (error) *error = "delayMs must be 0..60000";
            return false;
        }
        r.delayMs = it->get<int>();
    }
    if (auto it = j.find("hold"); it != j.end() && it->is_boolean()) r.hold = it->get<bool>();
    if (auto it = j.find("redirect"); it != j.end() && it->is_string()) r.redirect = it->get<std::string>();
    if (auto it = j.find("contentType"); it != j.end() && it->is_string()) r.contentType = it->get<std::string>();
    return true;
}

}  // namespace

// Refuses nesting deeper than any scenario needs before parsing, so a
// hostile file cannot exhaust the stack of the recursive dump.
static bool ShallowEnough(std::string_view text, int maxDepth) {
    // Brackets inside strings do not count, and a backslash covers the character after it, so \"
    // does not end a string. Malformed text may pass here; the parser turns it down afterwards.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<Scenario> Scenario::Parse(std::string_view text, const std::string& baseDir, std::string* error) {
    if (!ShallowEnough(text, 64)) {
        if (error) *error = "a scenario nests deeper than 64 levels";
        return std::nullopt;
    }
    // The last argument switches exceptions off: text that is not JSON comes back as a discarded
    // value, tested next.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = "a scenario must be a JSON object";
        return std::nullopt;
    }
    Scenario s;
    if (auto it = root.find("appKey"); it != root.end() && it->is_string()) s.appKey = it->get<std::string>();
    if (auto it = root.find("appSecretId"); it != root.end() && it->is_string())
        s.appSecretId = it->get<std::string>();
    if (auto it = root.find("routes"); it != root.end()) {
        if (!it->is_object()) {
            if (error) *error = "routes must be an object";
            return std::nullopt;
        }
        for (auto r = it->begin(); r != it->end(); ++r) {
            std::vector<ScenarioReply> replies;
            // A single reply may stand without an array and is wrapped so that both forms share
            // the loop. The conditional yields a temporary, which the const reference keeps alive.
            const json& list = r.value().is_array() ? r.value() : json::array({r.value()});
            for (const json& entry : list) {
                ScenarioReply reply;
                if (!ReadReply(entry, reply, error)) return std::nullopt;
                replies.push_back(std::move(reply));
            }
            // An empty list leaves the path out of the routes, so NextReply answers it with 404,
            // or Handle serves its media unscripted.
            if (!replies.empty()) s.routes[r.key()] = std::move(replies);
        }
    }
    if (auto it = root.find("media"); it != root.end() && it->is_object()) {
        for (auto m = it->begin(); m != it->end(); ++m) {
            if (m.value().is_string()) {
                // A plain string is the content itself; an object with "file" names a file to
                // read. Other shapes are skipped without an error.
                s.media[m.key()] = m.value().get<std::string>();
            } else if (m.value().is_object() && m.value().contains("file") && m.value()["file"].is_string()) {
                // Media files sit beside the scenario; nothing outside it is served.
                std::string name = m.value()["file"].get<std::string>();
                // The test looks at the text alone, so a harmless "a..b.bin" is refused too.
                if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
                    if (error) *error = "media file names must be plain names beside the scenario";
                    return std::nullopt;
                }
                std::ifstream in(std::filesystem::path(baseDir) / name, std::ios::binary);
                if (!in) {
                    if (error) *error = "media file missing: " + name;
                    return std::nullopt;
                }
                std::stringstream bytes;
                bytes << in.rdbuf();
                s.media[m.key()] = bytes.str();
            }
        }
    }
    return s;
}

// Media names resolve against the scenario's own folder. For a bare "x.json" the parent path is
// empty, which means the working directory.
std::optional<Scenario> Scenario::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), std::filesystem::path(path).parent_path().string(), error);
}

// One handler takes every GET and POST path, so unknown paths are recorded as well. It captures
// this, so the object must outlive the running server.
PromotTestServer::PromotTestServer(Scenario scenario, testing_support::LocalServerSettings settings)
    : server_(std::move(settings)), scenario_(std::move(scenario)) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server_.http().Get(".*", handler);
    server_.http().Post(".*", handler);
}

// Members are destroyed in reverse order, the mutex and scenario before server_, so the server has
// to be stopped while they still exist.
PromotTestServer::~PromotTestServer() { Stop(); }

bool PromotTestServer::Start() { return server_.Start(); }

// Held replies are released first; otherwise a handler could sit in its wait for up to 60 seconds
// during the stop.
void PromotTestServer::Stop() {
    ReleaseHeld();
    server_.Stop();
}

// The flag changes under the mutex so that a handler about to wait cannot miss the notification.
// It stays set, and later held replies go out at once until SetReplies clears it.
void PromotTestServer::ReleaseHeld() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
}

void PromotTestServer::SetLogFile(std::string path) {
    std::lock_guard lock(mutex_);
    logFile_ = std::move(path);
}

// Resetting the counter makes the new list play from its first reply. Clearing the flag makes hold
// work again, for all paths and not just this one.
void PromotTestServer::SetReplies(const std::string& path, std::vector<ScenarioReply> replies) {
    std::lock_guard lock(mutex_);
    scenario_.routes[path] = std::move(replies);
    served_[path] = 0;
    releasing_ = false;
}

std::vector<RecordedRequest> PromotTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t PromotTestServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(requests_.begin(), requests_.end(), [&](const RecordedRequest& r) { return r.path == path; }));
}

// Joins the parts, drops spaces, sorts the characters and hashes the result. Body "b a", stamp
// "2", secret "d" and key "c" join to "ba2dc" and sort to "2abcd". Tabs and line breaks stay in.
std::string PromotTestServer::ExpectedSign(std::string_view body, std::string_view timeStamp,
                                           std::string_view secret, std::string_view key) {
    std::string all;
    all += body;
    all += timeStamp;
    all += secret;
    all += key;
    std::erase(all, ' ');
    std::sort(all.begin(), all.end());
    return Sha1Hex(all);
}

// The caller must hold mutex_. With two replies listed, successive requests get entries 0, 1, 1
// and so on, as the index is capped at the last. The reply is returned as a copy, so it stays
// valid after the lock is gone.
ScenarioReply PromotTestServer::NextReply(const std::string& path) {
    auto it = scenario_.routes.find(path);
    if (it == scenario_.routes.end() || it->second.empty()) {
        ScenarioReply missing;
        missing.status = 404;
        missing.body = "{\"code\":\"404\",\"msg\":\"no such path\"}";
        return missing;
    }
    size_t& n = served_[path];
    const ScenarioReply& r = it->second[std::min(n, it->second.size() - 1)];
    ++n;
    return r;
}

void PromotTestServer::Handle(const httplib::Request& req, httplib::Response& res) {
    std::string query;
    size_t q = req.target.find('?');
    if (q != std::string::npos) query = req.target.substr(q + 1);
    RecordedRequest record{req.method, req.path, query, req.body, false};
    ScenarioReply reply;
    std::string logFile;
    {
        // Choosing, checking and recording happen in one locked step, so counters and records
        // agree when requests overlap. The lock ends before any delay, so a slow reply does not
        // block the others.
        std::lock_guard lock(mutex_);
        auto media = scenario_.media.find(req.path);
        if (media != scenario_.media.end() && req.method == "GET") {
            auto rit = scenario_.routes.find(req.path);
            if (rit != scenario_.routes.end()) {
                // A route on a media path scripts the download: with statuses 503 then 200, the
                // first GET fails and the second delivers the bytes.
                reply = NextReply(req.path);
                if (reply.status == 200 && reply.redirect.empty()) reply.body = media->second;
            } else {
                reply.body = media->second;
            }
            reply.contentType = "application/octet-stream";
        } else {
            reply = NextReply(req.path);
        }
        std::string sign = QueryValue(query, "sign");
        std::string stamp = QueryValue(query, "timestamp");
        // The outcome is only recorded; a wrong signature does not change the reply.
        record.signatureOk = QueryValue(query, "appkey") == scenario_.appKey && !sign.empty() &&
                             sign == ExpectedSign(req.body, stamp, scenario_.appSecretId, scenario_.appKey);
        requests_.push_back(record);
        logFile = logFile_;
        if (!logFile.empty()) {
            json line = {{"method", record.method}, {"path", record.path}, {"query", record.query},
                         {"body", record.body}, {"signatureOk", record.signatureOk}};
            // The stream is closed at the end of this statement, so each line is handed over
            // before the next request is logged. The replace handler substitutes bytes that are
            // not UTF-8, where dump would otherwise throw.
            std::ofstream(logFile, std::ios::app) << line.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
        }
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    if (reply.hold) {
        std::unique_lock lock(mutex_);
        // Waiting lets go of the mutex, so ReleaseHeld and other requests can proceed. After 60
        // seconds the reply goes out anyway.
        released_.wait_for(lock, std::chrono::seconds(60), [this] { return releasing_; });
    }
    if (!reply.redirect.empty()) {
        res.set_redirect(reply.redirect);
        return;
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace promosim
