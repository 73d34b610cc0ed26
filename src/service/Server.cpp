#include "service/Server.h"

#include <httplib.h>

#include <thread>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/io/Sockets.h"
#include "service/Router.h"

namespace service {
namespace {

// Enough that a few downloads leave threads for the probes, which wait only a second.
constexpr size_t WorkerThreads = 16;
constexpr size_t LargestBody = 4 << 20;

// Makes one of the library's servers work on a socket that it did not open.
template <class Base>
class OnSocket : public Base {
 public:
  template <class... Args>
  explicit OnSocket(std::atomic<socket_t>*& socket, Args... args) : Base(args...) {
    socket = &this->svr_sock_;
  }
};

bool ConfigureTls(SSL_CTX& context, const TlsOptions& tls) {
  SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
  SSL_CTX_set_verify(&context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
  // Without a name for its sessions, a server that verifies clients fails those that resume one.
  engine::ByteView name = engine::AsBytes("zolt-service");
  return SSL_CTX_set_session_id_context(&context, name.data(), name.size()) == 1 &&
         SSL_CTX_use_certificate_chain_file(&context, tls.certificate.c_str()) == 1 &&
         SSL_CTX_use_PrivateKey_file(&context, tls.key.c_str(), SSL_FILETYPE_PEM) == 1 &&
         SSL_CTX_load_verify_file(&context, tls.clientAuthority.c_str()) == 1;
}

}  // namespace

class Server::Running {
 public:
  Running(const ServerOptions& options, std::string address, engine::FileDescriptor socket)
      : _router(options, std::move(address)), _socket(std::move(socket)) {
    if (options.tls) {
      _http = std::make_unique<OnSocket<httplib::SSLServer>>(
          _accepting, [&](SSL_CTX& context) { return ConfigureTls(context, *options.tls); });
    } else {
      _http = std::make_unique<OnSocket<httplib::Server>>(_accepting);
    }
    if (!_http->is_valid()) throw engine::IoError("Cannot use the TLS certificates or the key");

    httplib::Server::Handler handler = std::bind_front(&Router::Answer, &_router);
    _http->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    _http->new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    _http->set_payload_max_length(LargestBody);
    // An idle connection would hold a thread, and delay stopping.
    _http->set_keep_alive_max_count(1);
    int on = 1;
    setsockopt(_socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    *_accepting = _socket.Get();
    _thread = std::thread([this] { Accept(); });
  }

  // The library's own `stop` does nothing until its thread has got going.
  ~Running() {
    socket_t socket = _accepting->exchange(INVALID_SOCKET);
    if (socket != INVALID_SOCKET) shutdown(socket, SHUT_RDWR);
    _thread.join();
  }

 private:
  void Accept() {
    if (_http->listen_after_bind()) return;
    // The library has closed the socket.
    *_accepting = INVALID_SOCKET;
    _socket.Release();
    engine::Log::Error("[Service] Cannot accept connections any more");
  }

  Router _router;
  engine::FileDescriptor _socket;
  std::unique_ptr<httplib::Server> _http;
  // Inside `_http`, which accepts for as long as this holds a socket.
  std::atomic<socket_t>* _accepting = nullptr;
  std::thread _thread;
};

Server::Server(ServerOptions options) : _options(std::move(options)) {}

Server::~Server() = default;

void Server::Start() { Start(engine::ListenOnLoopback(_options.port)); }

void Server::Start(engine::FileDescriptor listeningSocket) {
  _options.port = engine::ListeningPort(listeningSocket);
  _running = std::make_unique<Running>(_options, Address(), std::move(listeningSocket));
}

void Server::Stop() { _running.reset(); }

std::string Server::Address() const {
  return fmt::format("{}://{}:{}", _options.tls ? "https" : "http", engine::LoopbackHost, Port());
}

}  // namespace service
