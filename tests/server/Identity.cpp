/*
 * Makes a fresh P-256 key and a certificate that names itself as issuer and is signed with that
 * key, so the one file can serve as certificate, as key and as the authority that vouches for
 * them.
 */
#include "server/Identity.h"

#include <openssl/pem.h>

engine::Path MakeIdentity(const engine::Path& file) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  // Valid from an hour before now until an hour after, so a file kept for later would be refused.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, engine::AsBytes("127.0.0.1").data(), -1, -1,
                             0);
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());

  std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(output.get(), certificate);
  // Without a cipher the key is written unencrypted, so loading it asks for no passphrase.
  PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  return file;
}
