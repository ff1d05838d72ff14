#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <memory>

namespace wickerlore::standin {

/// A new self-signed certificate for the loopback address. Its key never leaves memory.
class Certificate {
public:
    Certificate();

    /// Writes the public half as PEM, for a client to trust.
    void WriteTo(const std::filesystem::path& file) const;

    /// Presents the certificate on one connection.
    [[nodiscard]] bool UseFor(SSL& connection) const;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> _key;
    std::unique_ptr<X509, void (*)(X509*)> _certificate;
};

} // namespace wickerlore::standin
