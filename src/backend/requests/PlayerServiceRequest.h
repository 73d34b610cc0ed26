#pragma once

#include <optional>
#include <string>

#include "backend/requests/Response.h"
#include "engine/describe/ForgivingReader.h"
#include "engine/tasks/Worker.h"

namespace VezodOdod::PlayerService {

template <class T>
using Reply = Task<Response<T>>;

// Whether the cookie of a successful reply becomes the stored session.
enum class Cookie { Ignore, Save };

// The one HTTP client of the player service. Every call carries the stored session cookie and is
// tried once. Bodies and replies are never logged. A reply longer than a few mebibytes is refused
// unread, and one of more than some kilobytes is read off the frame.
class PlayerServiceRequest : public Owner {
 public:
  // An empty certificate stands for the one named at launch, if any; an unreadable one throws.
  // Time-outs are in milliseconds.
  PlayerServiceRequest(std::string baseUrl, Bytes certificateBytes, bool sendLogs,
                       int defaultTimeOut);

  // `url` is relative to the base address; a null `body` is none; a `timeOut` of 0 is the default.
  // Fails with `PlayerRequestException` or `ConnectionException`, or with `DecodeError` when the
  // reply has no text at all.
  template <class T>
  Reply<T> SendAsync(std::string method, std::string url, Json body = {},
                     Cookie cookie = Cookie::Ignore, int timeOut = 0) {
    Envelope envelope = co_await Exchange(method, url, body, cookie, timeOut);
    auto read = [json = std::move(envelope.json)] {
      auto response = ForgivingReader().Read<Response<T>>(json);
      response.IsEmpty = json.IsNull();
      return response;
    };
    // A large reply is read off the frame.
    co_return envelope.large ? co_await RunOnWorker(std::move(read)) : read();
  }

  // The session cookie, which lies in the secret store.
  std::string CookiePrefs() const;
  void SetCookiePrefs(const std::string& cookie);
  Event<const std::string&> OnCookiesUpdated;

 private:
  struct Envelope {
    // Null when the reply is something else.
    Json json;
    bool large = false;
  };
  Task<Envelope> Exchange(std::string method, std::string url, Json body, Cookie cookie,
                          int timeOut);

  std::string _baseUrl;
  Bytes _certificate;
  bool _sendLogs;
  int _defaultTimeOut;
};

}  // namespace VezodOdod::PlayerService
