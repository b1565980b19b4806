#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace tarvik::support {

// A key and a certificate for "127.0.0.1" and "localhost", valid for a day, signed with its own key: a
// certificate that no client's trust store vouches for.
struct SelfSignedCertificate {
  struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
  };

  // Throws std::runtime_error when OpenSSL cannot make one.
  [[nodiscard]] static SelfSignedCertificate make();

  std::unique_ptr<EVP_PKEY, KeyFree> key;
  std::unique_ptr<X509, CertificateFree> certificate;
};

}  // namespace tarvik::support
