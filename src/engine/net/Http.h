// Web requests. They run on a thread of their own and finish on the main thread in a later frame.
// The server's certificate is always verified.
//
//   HttpResponse reply = co_await Http::Fetch({.url = address, .timeoutSeconds = 1});
//   if (reply.Ok()) Read(reply.body);
#pragma once

#include <memory>

#include "engine/net/HttpMessages.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

// A request under way, for those who watch its progress. Destroying it cancels the request.
class HttpCall {
 public:
  explicit HttpCall(HttpRequest request, CancellationToken token = {});
  HttpCall(const HttpCall&) = delete;
  HttpCall& operator=(const HttpCall&) = delete;
  ~HttpCall();

  bool IsDone() const { return Completion().IsDone(); }
  // Succeeds however the request ends.
  Task<> Completion() const;
  // Valid once it is done.
  HttpResponse& Response() const;

  int64_t ReceivedBytes() const;
  // From 0 to 1; it stays at 0 while the body's length is unknown.
  float Progress() const;

  // It ends in the next frame with `RequestCanceled`.
  void Cancel() const;

  struct State;

 private:
  std::shared_ptr<State> _state;
};

namespace Http {

// A failure is told by the response. Only the token makes this throw, and then `Cancelled`.
// Stopping the task cancels the request.
Task<HttpResponse> Fetch(HttpRequest request, CancellationToken token = {});

// Whether the bytes will do as a request's `clientIdentity`.
bool IsReadableIdentity(ByteView identity);

}  // namespace Http
}  // namespace engine
