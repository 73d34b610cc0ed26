/*
 * Drives all transfers on one thread with a curl multi handle. `Start` queues an exchange under
 * the lock and wakes the thread; `Run` turns it into a `Transfer`, lets curl work, finishes what
 * is done and sleeps until there is more.
 */
#include "engine/net/Transport.h"

#include <curl/curl.h>

#include <csignal>
#include <list>

#include "engine/net/Transfer.h"
#include "engine/tasks/Worker.h"

namespace engine {

Transport::Transport() {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  // Started last, since `Run` uses `_multi` at once.
  _thread = std::thread(&Transport::Run, this);
}

Transport::~Transport() {
  _closing = true;
  Wake();
  // `Run` destroys its transfers as it returns, so they are gone before the multi handle they
  // belong to is cleaned up.
  _thread.join();
  curl_multi_cleanup(_multi);
}

void Transport::Start(std::shared_ptr<Exchange> exchange) {
  std::lock_guard lock(_mutex);
  _arriving.push_back(std::move(exchange));
  Wake();
}

// May be called from either thread. A wake-up that comes while the thread is busy makes its next
// poll return at once.
void Transport::Wake() { curl_multi_wakeup(_multi); }

void Transport::Run() {
  constexpr int IdleMilliseconds = 60'000;
  // Writing to a closed connection, or past the limit of a file's size, must only fail.
  sigset_t fatal;
  sigemptyset(&fatal);
  sigaddset(&fatal, SIGPIPE);
  sigaddset(&fatal, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &fatal, nullptr);

  // A list, because curl holds pointers to the transfers.
  std::list<Transfer> transfers;
  while (!_closing) {
    std::vector<std::shared_ptr<Exchange>> arrived;
    {
      std::lock_guard lock(_mutex);
      arrived.swap(_arriving);
    }
    for (auto& exchange : arrived) transfers.emplace_back(_multi, std::move(exchange));
    auto isOver = [](const Transfer& transfer) { return transfer.IsOver(); };
    // Before curl works, so a request cancelled while it was queued is never sent.
    transfers.remove_if(isOver);

    int count = 0;
    curl_multi_perform(_multi, &count);
    bool finished = false;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      Transfer::Of(message->easy_handle).Finish(message->data.result);
      finished = true;
    }
    if (finished) BackgroundWork::Announce();
    // Only after the loop, since removing a handle invalidates the messages curl has given for it.
    transfers.remove_if(isOver);
    curl_multi_poll(_multi, nullptr, 0, IdleMilliseconds, nullptr);
  }
}

}  // namespace engine
