/*
 * Builds, in memory, a P-256 key and a version 3 X.509 certificate for the loopback names that
 * names itself as issuer and is signed with that same key. Each OpenSSL step is checked, and the
 * first one that fails throws.
 */
#include "support/SelfSignedCertificate.h"

#include <openssl/x509v3.h>

#include <stdexcept>

namespace tarvik::support {
namespace {

// Turns an OpenSSL status into an exception whose message names the step; a failed signature, for
// example, reads "self-signed certificate: signature".
void require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("self-signed certificate: ") + what);
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::make() {
  SelfSignedCertificate made;
  made.key.reset(EVP_EC_gen("P-256"));
  require(made.key != nullptr, "no key");
  made.certificate.reset(X509_new());
  X509* certificate = made.certificate.get();
  require(certificate != nullptr, "no certificate");

  // The version field counts from zero, so 2 means X.509 v3, which the alternative-names extension
  // needs.
  require(X509_set_version(certificate, 2) == 1, "version");
  require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) == 1, "serial number");
  // Validity starts 60 seconds back and ends 86400 seconds (one day) ahead, so a peer whose clock
  // lags a little still accepts it.
  require(X509_gmtime_adj(X509_getm_notBefore(certificate), -60) != nullptr, "start of validity");
  require(X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60) != nullptr, "end of validity");
  X509_NAME* name = X509_get_subject_name(certificate);
  require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0) == 1,
          "name");
  require(X509_set_issuer_name(certificate, name) == 1, "issuer");
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* altNames =
      X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  require(altNames != nullptr, "alternative names");
  // The extension is freed before the check, so it is released whether or not adding it worked;
  // X509_add_ext keeps its own copy.
  const bool added = X509_add_ext(certificate, altNames, -1) == 1;
  X509_EXTENSION_free(altNames);
  require(added, "alternative names");
  require(X509_set_pubkey(certificate, made.key.get()) == 1, "public key");
  require(X509_sign(certificate, made.key.get(), EVP_sha256()) > 0, "signature");
  return made;
}

}  // namespace tarvik::support
