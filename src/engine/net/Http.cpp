/*
 * Runs web requests on behalf of the main thread. An `HttpCall` shares an `Exchange` with the
 * transport's thread and enters its state in `pending`; a step in the Arrivals phase takes over
 * the finished responses and completes the calls, which resumes whoever awaits them. `Fetch` wraps
 * one such call in a coroutine. The first call creates the transport, and the Shutdown phase ends
 * it and empties the list.
 */
#include "engine/net/Http.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include "engine/net/Network.h"
#include "engine/net/Transport.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Worker.h"

namespace engine {

struct HttpCall::State {
  std::shared_ptr<Exchange> exchange;
  CancellationToken token;
  HttpResponse response;
  CompletionSource<> completion;
};

namespace {

struct Pending {
  std::shared_ptr<HttpCall::State> call;
  BackgroundWork work;
};

std::unique_ptr<Transport> transport;
std::vector<Pending> pending;

// Wakes the thread only for the first cancellation of an unfinished request. A call may outlive
// the transport, which is gone after shutdown.
void Abandon(Exchange& exchange) {
  if (!exchange.finished && !exchange.cancelled.exchange(true) && transport) transport->Wake();
}

void DeliverFinished() {
  // An awaiter may start another request, so none is resumed until the list is in order.
  std::vector<std::shared_ptr<HttpCall::State>> finished;
  std::erase_if(pending, [&](const Pending& each) {
    Exchange& exchange = *each.call->exchange;
    if (each.call->token.IsCancelled()) Abandon(exchange);
    if (exchange.cancelled) {
      // The transport's thread may still be writing to `exchange.response`, so a cancelled call
      // gets a response made here.
      each.call->response = {.failure = HttpFailure::RequestCanceled,
                             .error = "The request was cancelled"};
    } else if (exchange.finished) {
      each.call->response = std::move(exchange.response);
    } else {
      return false;
    }
    finished.push_back(each.call);
    return true;
  });
  for (const auto& call : finished) call->completion.SetResult();
}

const FrameStep deliver(Phase::Arrivals, DeliverFinished);
const FrameStep close(Phase::Shutdown, [] {
  transport.reset();
  pending.clear();
});

}  // namespace

HttpCall::HttpCall(HttpRequest request, CancellationToken token)
    : _state(std::make_shared<State>(std::make_shared<Exchange>(), std::move(token))) {
  Exchange& exchange = *_state->exchange;
  if (Network::IsOfServer(request.url)) exchange.tls = Network::ServerTls();
  exchange.request = std::move(request);
  // When the token is cancelled already, the transport drops the request before anything is sent.
  exchange.cancelled = _state->token.IsCancelled();
  if (!transport) transport = std::make_unique<Transport>();
  transport->Start(_state->exchange);
  pending.push_back({_state});
}

HttpCall::~HttpCall() { Cancel(); }

Task<> HttpCall::Completion() const { return _state->completion.GetTask(); }
HttpResponse& HttpCall::Response() const { return _state->response; }
int64_t HttpCall::ReceivedBytes() const { return _state->exchange->receivedBytes; }

float HttpCall::Progress() const {
  if (IsDone() && Response().Ok()) return 1;
  int64_t expected = _state->exchange->expectedBytes;
  // 500 of 2000 bytes give 0.25. The library reports an unknown length as -1, which gives 0.
  return expected > 0 ? static_cast<float>(ReceivedBytes()) / static_cast<float>(expected) : 0;
}

void HttpCall::Cancel() const { Abandon(*_state->exchange); }

Task<HttpResponse> Http::Fetch(HttpRequest request, CancellationToken token) {
  // Lives in the coroutine's frame, so destroying the frame cancels the request.
  HttpCall call(std::move(request), token);
  co_await call.Completion();
  token.ThrowIfCancelled();
  co_return std::move(call.Response());
}

bool Http::IsReadableIdentity(ByteView identity) {
  if (identity.empty()) return false;
  std::unique_ptr<BIO, decltype(&BIO_free)> input(
      BIO_new_mem_buf(identity.data(), static_cast<int>(identity.size())), BIO_free);
  X509* certificate = nullptr;
  EVP_PKEY* key = nullptr;
  if (IsPem(identity)) {
    // Without it the library would ask at the terminal.
    char noPassword[] = "";
    certificate = PEM_read_bio_X509(input.get(), nullptr, nullptr, noPassword);
    // Back to the start, since the key may stand before the certificate.
    static_cast<void>(BIO_reset(input.get()));
    key = PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, noPassword);
  } else if (PKCS12* bundle = d2i_PKCS12_bio(input.get(), nullptr)) {
    PKCS12_parse(bundle, "", &key, &certificate, nullptr);
    PKCS12_free(bundle);
  }
  // Both parts must be there and belong together; a certificate with another one's key is refused.
  bool readable = certificate && key && X509_check_private_key(certificate, key) == 1;
  X509_free(certificate);
  EVP_PKEY_free(key);
  // A failed parse leaves errors in this thread's queue, where later OpenSSL calls could mistake
  // them for their own.
  ERR_clear_error();
  return readable;
}

}  // namespace engine
