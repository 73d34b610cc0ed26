/*
 * Runs an HTTP or TLS server on a free loopback port and answers through the handlers a test
 * registers. The library's threads enter at `Answer`, which records the request, picks a route and
 * runs its handler under one recursive mutex, then gives up the lock before it waits or sends, so
 * that a held reply does not block the others. `Release` raises a counter, and a waiting reply
 * goes on once the counter has passed the value it saw when it was handled. The outer class takes
 * the same mutex to add routes and to copy the requests.
 */
#include "server/TestServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>

#include "engine/base/Strings.h"
#include "engine/base/io/Sockets.h"

using namespace engine;

namespace {

// A held reply keeps its thread until it is released, so this many can wait at once; further
// requests then stay in the queue.
constexpr size_t Threads = 16;

bool Matches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1))
                                : path == pattern;
}

}  // namespace

class TestServer::Running {
 public:
  Running(const Path& identity, const Path& clientAuthority) {
    if (identity.empty()) {
      _http = std::make_unique<httplib::Server>();
    } else {
      // The same file is given as certificate and as key, so it must hold both, as the one from
      // `MakeIdentity` does.
      _http = std::make_unique<httplib::SSLServer>(
          identity.c_str(), identity.c_str(),
          clientAuthority.empty() ? nullptr : clientAuthority.c_str());
    }
    httplib::Server::Handler handler = std::bind_front(&Running::Answer, this);
    _http->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    _http->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // The library's own options would let two tests share a port.
    _http->set_socket_options([](socket_t) {});
    // One request for each connection, so that no idle client keeps a thread of the pool.
    _http->set_keep_alive_max_count(1).set_tcp_nodelay(true);

    int port = _http->bind_to_any_port(LoopbackHost);
    if (port < 0) throw std::runtime_error("The test server cannot listen");
    address = fmt::format("{}://{}:{}", identity.empty() ? "http" : "https", LoopbackHost, port);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // Until then it could not be stopped.
    while (!_http->is_running()) std::this_thread::yield();
  }

  // The flag goes up before the wake-up, so that replies waiting now and those that come to wait
  // later both go on. Otherwise their threads would never finish and the join would hang.
  ~Running() {
    _closing = true;
    Release();
    _http->stop();
    _thread.join();
  }

  void Release() {
    std::lock_guard lock(mutex);
    ++_releases;
    _released.notify_all();
  }

  std::string address;
  // Recursive, so that a handler may look at the requests or script the next reply.
  std::recursive_mutex mutex;
  std::vector<std::pair<std::string, Handler>> routes;
  std::vector<Request> requests;

 private:
  void Answer(const httplib::Request& in, httplib::Response& out) {
    Request request{in.method, in.path, in.target, {}, in.body};
    for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;

    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The handler is copied out of the list, because it may register routes while it runs, and
    // that can move the elements of the vector.
    Handler handler = [](const Request&) { return Reply{.status = 404}; };
    for (const auto& [pattern, each] : routes) {
      if (Matches(pattern, request.path)) handler = each;
    }
    Reply reply = handler(request);
    // Read under the lock that also covered recording the request. A test that sees the request in
    // `Requests` and then calls `Release` therefore always raises the counter past this value,
    // even if the wait below has not begun.
    int releases = _releases;
    lock.unlock();

    if (reply.hold) AwaitRelease(releases);
    // Only a 200 becomes 206; a scripted error keeps its status even when a range was asked for.
    out.status = reply.status == 200 && !in.ranges.empty() ? 206 : reply.status;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.chunked) {
      out.set_chunked_content_provider(
          "application/octet-stream", [body = reply.body](size_t offset, httplib::DataSink& sink) {
            // A body of 150,000 bytes goes out as 65,536, 65,536 and 18,928; the call after that
            // finds the offset at the end and finishes. The body is captured by copy, since the
            // library calls this after `Answer` has returned.
            constexpr size_t piece = 64 << 10;
            if (offset >= body.size()) {
              sink.done();
              return true;
            }
            return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
          });
      return;
    }
    if (!reply.cutAfter && !reply.holdAfter) {
      out.body = reply.body;
      return;
    }
    // When both are set the cut wins and `holdAfter` is ignored.
    size_t stop = reply.cutAfter ? *reply.cutAfter : *reply.holdAfter;
    out.set_content_provider(reply.body.size(), "application/octet-stream",
                             [=, this](size_t offset, size_t length, httplib::DataSink& sink) {
                               // With a body of 10 bytes and a stop at 4, the first write is
                               // shortened to 4, so the next call comes at offset 4 exactly. A cut
                               // then returns false, which ends the connection short of the
                               // announced length; a hold waits and then sends the other 6.
                               if (offset == stop && reply.cutAfter) return false;
                               if (offset == stop) AwaitRelease(releases);
                               if (offset < stop) length = std::min(length, stop - offset);
                               return sink.write(reply.body.data() + offset, length);
                             });
  }

  // Call it without holding the mutex: the wait gives up only one level of the recursive lock, and
  // `Release` could then never get in.
  void AwaitRelease(int releasesSoFar) {
    std::unique_lock lock(mutex);
    _released.wait(lock, [&] { return _closing || _releases > releasesSoFar; });
  }

  std::unique_ptr<httplib::Server> _http;
  std::thread _thread;
  // The plain `std::condition_variable` works only with `std::mutex`, not with a recursive one.
  std::condition_variable_any _released;
  int _releases = 0;
  std::atomic<bool> _closing = false;
};

TestServer::TestServer(const Path& identity, const Path& clientAuthority)
    : _running(std::make_unique<Running>(identity, clientAuthority)) {}

// Defined here because `Running` is incomplete in the header, where the `unique_ptr` could not
// delete it.
TestServer::~TestServer() = default;

std::string TestServer::Address(std::string_view path) const {
  return _running->address + std::string(path);
}

void TestServer::On(std::string path, Reply reply) {
  Handle(std::move(path), [reply](const Request&) { return reply; });
}

void TestServer::Handle(std::string path, Handler handler) {
  std::lock_guard lock(_running->mutex);
  _running->routes.emplace_back(std::move(path), std::move(handler));
}

void TestServer::ServeFolder(const std::string& prefix, Path folder) {
  Handle(prefix + "/*", [=](const Request& request) -> Reply {
    // With the prefix "/content", the path "/content/a/b.pack" asks for "a/b.pack". The pattern
    // ensures that the slash skipped by the extra one is there.
    auto file = PathInside(folder, request.path.substr(prefix.size() + 1));
    if (!file || !is_regular_file(*file)) return {.status = 404};
    return {.body = ReadTextFile(*file)};
  });
}

void TestServer::Release() { _running->Release(); }

std::vector<TestServer::Request> TestServer::Requests(std::string_view path) const {
  std::lock_guard lock(_running->mutex);
  std::vector<Request> requests = _running->requests;
  std::erase_if(requests, [&](const Request& each) { return !Matches(path, each.path); });
  return requests;
}

TestServer::Reply TestServer::Forward(const std::string& address, const Request& request) {
  httplib::Client client(address);
  // The target is passed on as it was received, still escaped; escaping it again would turn "%20"
  // into "%2520".
  client.set_url_encode(false);
  client.set_read_timeout(std::chrono::minutes(2));
  httplib::Request forwarded;
  forwarded.method = request.method;
  forwarded.path = request.target;
  forwarded.body = request.body;
  for (const auto& [name, value] : request.headers) {
    if (name == "cookie" || name == "content-type" || name == "accept")
      forwarded.set_header(name.c_str(), value);
  }
  httplib::Result answer = client.send(forwarded);
  if (!answer) return {.status = 502};
  Reply reply{.status = answer->status, .body = answer->body};
  for (const char* header : {"Set-Cookie", "Content-Type"}) {
    if (answer->has_header(header))
      reply.headers.emplace_back(header, answer->get_header_value(header));
  }
  return reply;
}
