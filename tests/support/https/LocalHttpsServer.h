#pragma once
// The one local server every network test talks to: cpp-httplib on
// 127.0.0.1, over TLS with a certificate from an authority made at start
// (or plain HTTP when asked), on a free port, answering on its own threads.
// Register routes on http() before Start; the authority's PEM file lies in
// a temporary folder that goes with the server.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "support/https/TestCertificates.h"

namespace testing_support {

struct LocalServerSettings {
    bool tls = true;
    // Host named by the server certificate; anything but 127.0.0.1 makes a
    // certificate that a client connecting to 127.0.0.1 must refuse.
    std::string certificateHost = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
};

class LocalHttpsServer {
public:
    explicit LocalHttpsServer(LocalServerSettings settings = {});
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    httplib::Server& http() { return *server_; }
    // Binds and starts answering; false when the port cannot be bound.
    bool Start();
    void Stop();

    int port() const { return port_; }
    // "https://127.0.0.1:<port>" (or http://).
    std::string baseUrl() const;
    // PEM file of the authority that signed the server certificate.
    const std::string& caFile() const { return caFile_; }
    const std::string& folder() const { return folder_; }

private:
    LocalServerSettings settings_;
    TestCertificates ca_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string folder_;
    std::string caFile_;
};

}  // namespace testing_support
