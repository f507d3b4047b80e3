#pragma once
// A certificate authority made fresh in memory (nothing is ever committed),
// and server certificates it signs for the loopback address. Tests and the
// simulated promotion server trust the authority by writing its PEM file to
// a folder of their own.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace testing_support {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

class TestCertificates {
public:
    // Makes the authority. `commonName` names it in the certificate.
    explicit TestCertificates(const std::string& commonName = "parking test CA");

    // A server certificate for `host` (an IP address or a DNS name), signed
    // by the authority, with a fresh key.
    struct Server {
        CertPtr cert;
        KeyPtr key;
    };
    Server IssueServer(const std::string& host) const;

    // The authority's certificate as PEM text, and written to `path`.
    std::string CaPem() const;
    bool WriteCaPem(const std::string& path) const;

private:
    KeyPtr caKey_;
    CertPtr caCert_;
};

}  // namespace testing_support
