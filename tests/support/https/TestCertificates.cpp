/*
 * Builds a throwaway certificate authority on a P-256 key and signs server certificates with it
 * through OpenSSL. The constructor makes the self-signed root once; IssueServer then takes its
 * issuer name and signing key from that root, and CaPem and WriteCaPem export the root certificate
 * without its key. Root and server certificates both start in NewCert, then get an issuer and
 * extensions, and are signed last because the signature covers the fields set before it.
 */
#include "support/https/TestCertificates.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <fstream>

namespace testing_support {

namespace {

KeyPtr NewKey() { return KeyPtr(EVP_EC_gen("P-256")); }

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    // The context names both certificates because some values are derived: "hash" comes from the
    // subject's key, "keyid" from the issuer's key identifier.
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext) {
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so the extension made here is still ours to free.
        X509_EXTENSION_free(ext);
    }
}

CertPtr NewCert(EVP_PKEY* key, const std::string& cn, long serial) {
    CertPtr cert(X509_new());
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    return cert;
}

// Serial 1 belongs to the root. The counter is shared by the authorities in the process and
// atomic.
std::atomic<long> nextSerial{2};

}  // namespace

TestCertificates::TestCertificates(const std::string& commonName) : caKey_(NewKey()) {
    caCert_ = NewCert(caKey_.get(), commonName, 1);
    X509_set_issuer_name(caCert_.get(), X509_get_subject_name(caCert_.get()));
    AddExtension(caCert_.get(), caCert_.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(caCert_.get(), caCert_.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(caCert_.get(), caCert_.get(), NID_subject_key_identifier, "hash");
    X509_sign(caCert_.get(), caKey_.get(), EVP_sha256());
}

TestCertificates::Server TestCertificates::IssueServer(const std::string& host) const {
    Server s;
    s.key = NewKey();
    s.cert = NewCert(s.key.get(), host, nextSerial++);
    X509_set_issuer_name(s.cert.get(), X509_get_subject_name(caCert_.get()));
    unsigned char ip[16];
    bool isIp = inet_pton(AF_INET, host.c_str(), ip) == 1;
    std::string san = (isIp ? "IP:" : "DNS:") + host;
    AddExtension(s.cert.get(), caCert_.get(), NID_subject_alt_name, san.c_str());
    AddExtension(s.cert.get(), caCert_.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(s.cert.get(), caCert_.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(s.cert.get(), caCert_.get(), NID_authority_key_identifier, "keyid");
    X509_sign(s.cert.get(), caKey_.get(), EVP_sha256());
    return s;
}

std::string TestCertificates::CaPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, caCert_.get());
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // The BIO owns these bytes, so they are copied before it is freed.
    std::string pem(data, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
}

bool TestCertificates::WriteCaPem(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << CaPem();
    return static_cast<bool>(out);
}

}  // namespace testing_support
