#include "support/https/LocalHttpsServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace testing_support {

LocalHttpsServer::LocalHttpsServer(LocalServerSettings settings) : settings_(std::move(settings)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "parking-https-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) folder_ = made;
    caFile_ = folder_ + "/ca.pem";
    ca_.WriteCaPem(caFile_);
    if (settings_.tls) {
        TestCertificates::Server cert = ca_.IssueServer(settings_.certificateHost);
        // The server keeps its own references to both.
        server_ = std::make_unique<httplib::SSLServer>(cert.cert.get(), cert.key.get());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // One request per connection, so stopping never waits out a client's
    // idle keep-alive.
    server_->set_keep_alive_max_count(1);
}

LocalHttpsServer::~LocalHttpsServer() {
    Stop();
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

bool LocalHttpsServer::Start() {
    if (thread_.joinable()) return true;
    if (settings_.port > 0) {
        if (!server_->bind_to_port("127.0.0.1", settings_.port)) return false;
        port_ = settings_.port;
    } else {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost and the join would hang.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void LocalHttpsServer::Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string LocalHttpsServer::baseUrl() const {
    return std::string(settings_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

}  // namespace testing_support
