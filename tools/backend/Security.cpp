/*
 * Uses OpenSSL for random tokens, request signatures and the service's own TLS certificate.
 * OpenSSL reports failure through return values, which Check turns into exceptions. What it
 * allocates is held in Owned, so it is freed when one of them is thrown.
 */
#include "Security.h"

#include "Document.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Backend {
namespace {

constexpr long DAY_SECONDS = 24 * 60 * 60;
// 3650 days of 86400 seconds make 315360000, which fits even a 32-bit long.
constexpr long CERTIFICATE_LIFE_SECONDS = 10 * 365 * DAY_SECONDS;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("a cryptographic operation failed");
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Owned<X509> MakeCertificate(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* const x = certificate.get();
    Check(x && X509_set_version(x, X509_VERSION_3) && ASN1_INTEGER_set_int64(X509_get_serialNumber(x), Now()));
    // Starting a day in the past keeps a client whose clock is a little behind from finding the
    // certificate not yet valid.
    Check(X509_gmtime_adj(X509_getm_notBefore(x), -DAY_SECONDS));
    Check(X509_gmtime_adj(X509_getm_notAfter(x), CERTIFICATE_LIFE_SECONDS));

    X509_NAME* const name = X509_get_subject_name(x);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Bytes("crestrider-backend"), -1, -1, 0));
    // Clients match the address they connect to against this extension, not against the common
    // name.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    Check(address && X509_add_ext(x, address.get(), -1) && X509_set_issuer_name(x, name));
    // Signing comes last because the signature covers the fields set above.
    Check(X509_set_pubkey(x, key) && X509_sign(x, key, EVP_sha256()));
    return certificate;
}

template <typename Encoder>
void WritePem(const std::filesystem::path& file, Encoder encode) {
    // BIO_vfree returns nothing, as the deleter type of Owned requires; BIO_free returns an int.
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    Check(memory && encode(memory.get()));
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied into a string before the BIO goes.
    const long length = BIO_get_mem_data(memory.get(), &text);
    WriteFile(file, std::string(text, static_cast<size_t>(length)));
}

} // namespace

std::string RandomToken(int bytes) {
    std::vector<unsigned char> noise(static_cast<size_t>(bytes));
    Check(RAND_bytes(noise.data(), bytes) == 1);
    // Two digits a byte, padded, so 0x0a gives "0a" and 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(noise, ""));
}

bool IsSignedWith(const std::string& key, const std::string& text, const std::string& signature) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    Check(
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), digest, &digestLength));
    // The 32 bytes of a SHA-256 digest become 44 characters, and EVP_EncodeBlock adds a
    // terminating zero.
    unsigned char expected[2 * EVP_MAX_MD_SIZE];
    const auto length = static_cast<size_t>(EVP_EncodeBlock(expected, digest, static_cast<int>(digestLength)));
    // The lengths are compared first, because CRYPTO_memcmp reads that many bytes from both sides.
    return signature.size() == length && CRYPTO_memcmp(expected, signature.data(), length) == 0;
}

void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    // If either file is missing both are made anew, since a certificate works only with the key it
    // was made for.
    if (exists(certificateFile) && exists(keyFile))
        return;
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    Check(key != nullptr);
    const Owned<X509> certificate = MakeCertificate(key.get());
    WritePem(keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

} // namespace Backend
