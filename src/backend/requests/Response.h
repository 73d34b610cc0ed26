// What the player service answers, and how a call fails.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/requests/DateTime.h"
#include "engine/Engine.h"

namespace VezodOdod::PlayerService {
inline namespace Models {

struct ErrorDescription {
  // The service's own code, an HTTP error status, 408 for a time-out or 400 for a lost connection.
  int Code = 0;
  std::string Description;
  // A key such as "NOT_FOUND_ACCOUNT", or the kind of transport failure.
  std::string StatusCode;

  ENGINE_RECORD(ErrorDescription, Fields(Code, Description, StatusCode));
};

// The envelope of every reply. A call whose envelope has an `Error` fails instead of giving it.
template <class T>
struct Response {
  std::optional<T> Data;
  std::optional<ErrorDescription> Error;
  std::string Description;
  // The reply was no envelope at all, such as a hotspot's sign-in page: the call took no effect.
  bool IsEmpty = false;

  // For callers that want no payload. Throws `DecodeError`.
  void ThrowIfEmpty() const {
    if (IsEmpty) throw DecodeError("The reply is not the player service's");
  }
  // Throws `DecodeError` when there is none.
  T Payload() const {
    ThrowIfEmpty();
    if (!Data) throw DecodeError("The player service's reply has no data");
    return *Data;
  }

  ENGINE_RECORD(Response, Fields(Data, Error, Description));
};

template <class T>
struct ArrayData {
  std::vector<T> Array;

  ENGINE_RECORD(ArrayData, Fields((Array, "array")));
};

// One entry of the store's custom data.
template <class T>
struct CustomDataResponse {
  int Id = 0;
  DateTime CreatedAt, UpdatedAt;
  std::string Key;
  std::optional<T> Json;

  ENGINE_RECORD(CustomDataResponse, Fields(Id, CreatedAt, UpdatedAt, Key, Json));
};

}  // namespace Models

class PlayerRequestException : public std::runtime_error {
 public:
  PlayerRequestException(Models::ErrorDescription error, std::string path);

  // Whether the connection failed, so that the service has said nothing about the call.
  bool IsTransportFailure() const;

  Models::ErrorDescription ErrorDescription;
  // Of the request's address, without host and query.
  std::string Path;
};

// No connection could be opened for a call with a body. The message begins with the failure's kind.
class ConnectionException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace VezodOdod::PlayerService
