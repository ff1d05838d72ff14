#include "support/server/Certificate.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace wickerlore::standin {
namespace {

constexpr long secondsPerDay = 24L * 60 * 60;
constexpr long daysValid = 30;

void AddExtension(X509& certificate, int kind, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value);
    X509_add_ext(&certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

Certificate::Certificate() : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    X509* certificate = _certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), daysValid * secondsPerDay);
    X509_set_pubkey(certificate, _key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Stand-in"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    AddExtension(*certificate, NID_subject_alt_name, "IP:127.0.0.1");

    if (X509_sign(certificate, _key.get(), EVP_sha256()) == 0) {
        throw std::runtime_error("The stand-in server's certificate cannot be made.");
    }
}

void Certificate::WriteTo(const std::filesystem::path& file) const {
    const std::unique_ptr<BIO, int (*)(BIO*)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    if (!output || PEM_write_bio_X509(output.get(), _certificate.get()) == 0) {
        throw std::runtime_error("The certificate cannot be written to " + file.string());
    }
}

bool Certificate::UseFor(SSL& connection) const {
    return SSL_use_certificate(&connection, _certificate.get()) == 1 &&
           SSL_use_PrivateKey(&connection, _key.get()) == 1;
}

} // namespace wickerlore::standin
