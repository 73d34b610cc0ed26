// zolt-webview: holds the app's web pages, so that the browser's memory, crashes and hangs stay
// out of the app. The app starts it with one end of a socket (see Channel.h).
#include <fcntl.h>
#include <glib-unix.h>

#include <map>

#include "engine/base/Log.h"
#include "webview/Page.h"

namespace {

constexpr int SocketDescriptor = 3;
constexpr int FlushMilliseconds = 100;

struct Helper {
  void Serve() {
    for (const engine::Json& order : channel.Receive()) {
      try {
        int64_t view = order["view"].AsInt64();
        if (order["what"] == "close") {
          pages.erase(view);
        } else {
          pages.try_emplace(view, view, context, channel).first->second.Obey(order);
        }
      } catch (const std::exception& error) {
        engine::Log::Warning("[WebView] {}", error.what());
      }
    }
    if (channel.IsBroken()) gtk_main_quit();
  }

  webapp::Channel channel{engine::FileDescriptor(SocketDescriptor)};
  // Keeps nothing on the disk: no cache, no cookies.
  WebKitWebContext* context = webkit_web_context_new_ephemeral();
  std::map<int64_t, webview::Page> pages;
};

}  // namespace

int main() {
  // The browser's own processes must not keep the socket open after this one has died.
  fcntl(SocketDescriptor, F_SETFD, FD_CLOEXEC);
  setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", true);
  setenv("NO_AT_BRIDGE", "1", true);
  setenv("GDK_SCALE", "1", true);
  if (!gtk_init_check(nullptr, nullptr)) {
    engine::Log::Warning("[WebView] There is no display");
    return 1;
  }

  Helper helper;
  g_unix_fd_add(
      SocketDescriptor, GIOCondition(G_IO_IN | G_IO_HUP),
      [](int, GIOCondition, void* data) -> gboolean {
        return static_cast<Helper*>(data)->Serve(), true;
      },
      &helper);
  // For what did not fit into the socket at once.
  g_timeout_add(
      FlushMilliseconds,
      [](void* data) -> gboolean { return static_cast<Helper*>(data)->Serve(), true; }, &helper);
  gtk_main();
  // Taking the browser down in order would only be slow.
  std::_Exit(0);
}
