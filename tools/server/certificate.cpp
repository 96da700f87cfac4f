#include "server/certificate.h"

#include "server/files.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <random>

namespace Server {
namespace {

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the server's certificate");
}

void AddExtension(X509* certificate, int id, const char* value)
{
    X509V3_CTX context{};
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

void Describe(X509* certificate)
{
    constexpr long Day = 24L * 60 * 60;
    constexpr unsigned char Name[] = "Velmorinta local server";

    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::random_device()() + 1ULL);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * Day);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, Name, -1, -1, 0);
    X509_set_issuer_name(certificate, subject);
    // No authority: whoever trusts it trusts this one server and nothing signed with its key.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
}

void SavePem(const std::filesystem::path& path, auto write)
{
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()) == 1);
    BUF_MEM* text = nullptr;
    BIO_get_mem_ptr(memory.get(), &text);
    ReplaceFile(path, {text->data, text->length});
}

} // namespace

Certificate EnsureCertificate(const std::filesystem::path& folder)
{
    Certificate paths{folder / "certificate.pem", folder / "key.pem"};
    if (exists(paths.File) && exists(paths.Key))
        return paths;

    // An elliptic-curve key takes microseconds to make, and every test makes one.
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    Require(key && certificate);
    Describe(certificate.get());
    Require(X509_set_pubkey(certificate.get(), key.get()) == 1);
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0);

    SavePem(paths.Key, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    SavePem(paths.File, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return paths;
}

} // namespace Server
