#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/describe/ForgivingReader.h"
#include "engine/net/HttpMessages.h"

namespace VelmoCore::Utils {

// What a caller posts. The address tells the operation.
struct RequestData {
  Json Params;

  // Its "Id" is the present time in seconds.
  std::string ToJsonText() const;
};

struct ErrorData {
  int Code = 0;
  std::string Message, Data;

  ENGINE_RECORD(ErrorData, Fields(Code, Message, Data));
};

template <class T>
struct ResponseData {
  int64_t Id = 0;
  std::string JsonRpc;
  std::optional<T> Result;
  std::optional<ErrorData> Error;

  ENGINE_RECORD(ResponseData, Fields(Id, JsonRpc, Result, Error));
};

// A failed transfer, or a reply with an error status.
class WebRequestError : public std::runtime_error {
 public:
  explicit WebRequestError(HttpResponse reply)
      : runtime_error(reply.error), status(reply.status), text(std::move(reply.body)) {}

  int status;
  std::string text;
};

// Sends a request and reads as much of the reply as fits `T`. A reply that is not JSON, or is
// null, gives none.
class WebRequestSender {
 public:
  template <class T>
  static Task<std::optional<T>> PostRequest(std::string url, std::string json) {
    return RequestCallback<T>({.url = std::move(url),
                               .method = "POST",
                               .headers = {{"Content-Type", "application/json"}},
                               .body = std::move(json)});
  }

  template <class T>
  static Task<std::optional<T>> GetRequest(std::string url) {
    return RequestCallback<T>({.url = std::move(url)});
  }

 private:
  static Task<Json> Send(HttpRequest request);

  template <class T>
  static Task<std::optional<T>> RequestCallback(HttpRequest request) {
    co_return SalvageFromJson<T>(co_await Send(std::move(request)));
  }
};

}  // namespace VelmoCore::Utils
