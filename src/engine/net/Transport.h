// The network's thread. Only `HttpCall` uses it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/net/HttpMessages.h"
#include "engine/net/Network.h"

namespace engine {

// What the two threads share of one request. `response` is the transport's until `finished`.
struct Exchange {
  HttpRequest request;
  Network::TlsFiles tls;
  HttpResponse response;
  std::atomic<int64_t> receivedBytes = 0, expectedBytes = 0;
  std::atomic<bool> cancelled = false, finished = false;
};

inline bool IsPem(ByteView bytes) { return Contains(AsText(bytes), "-----BEGIN "); }

class Transport {
 public:
  Transport();
  // Drops what is under way, and waits for no server.
  ~Transport();

  void Start(std::shared_ptr<Exchange> exchange);
  // Makes the thread notice a cancellation.
  void Wake();

 private:
  void Run();

  void* _multi;
  std::mutex _mutex;
  std::vector<std::shared_ptr<Exchange>> _arriving;
  std::atomic<bool> _closing = false;
  std::thread _thread;
};

}  // namespace engine
