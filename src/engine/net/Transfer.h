/*
 * Declares the curl side of one exchange, which lives on the transport's thread from its
 * construction to its removal. The request is read and the response written in place in the shared
 * `Exchange`, which the transfer keeps alive.
 */
#pragma once

#include <curl/curl.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>

#include "engine/base/io/FileReplacement.h"
#include "engine/net/Transport.h"

namespace engine {

// One exchange as the network's thread carries it out.
class Transfer {
 public:
  Transfer(CURLM* multi, std::shared_ptr<Exchange> exchange);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  static Transfer& Of(CURL* handle);

  // A cancelled transfer is over without `Finish`, and its response is left as it stands.
  bool IsOver() const { return _exchange->finished || _exchange->cancelled; }
  void Finish(CURLcode result);

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // The argument is variadic, so its type must be exactly what the option expects: `1L`, not
    // `1`.
    curl_easy_setopt(_handle.get(), option, value);
  }
  template <class Value>
  Value Get(CURLINFO info) const {
    // `Value` must be the type curl writes for this info, such as `long` for the status. It stays
    // zero if curl gives nothing.
    Value value{};
    curl_easy_getinfo(_handle.get(), info, &value);
    return value;
  }

  void SetRoute();
  void SetMessage();
  void SetTls();
  // False to stop the transfer.
  bool TakeHeader(std::string_view line);
  int64_t SizeLimit() const;
  bool TakeBody(std::string_view bytes);
  void CheckAndKeepBody();
  // The first failure counts.
  void Fail(HttpFailure failure, std::string error);

  CURLM* _multi;
  std::shared_ptr<Exchange> _exchange;
  const HttpRequest& _request = _exchange->request;
  HttpResponse& _response = _exchange->response;
  char _errorText[CURL_ERROR_SIZE] = "";
  std::optional<FileReplacement> _file;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _hash{EVP_MD_CTX_new(), EVP_MD_CTX_free};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr,
                                                                       curl_slist_free_all};
  // Declared last and so destroyed first, while the header list and error buffer it points to
  // still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
