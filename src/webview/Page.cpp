/*
 * Carries out the app's orders on one off-screen WebKit page and sends back its picture and
 * events. Obey finds the handler for an order; answers leave through Tell, or through Answer for a
 * script. GTK signals come in beside the orders: a damaged window leads to Paint, a navigation to
 * Decide, a finished load to Tell. Painting is a handshake: Paint copies a picture into shared
 * memory, tells "painted" and copies no other until a "taken" order comes. A "frame" order has to
 * come first, since it shows the window that focus and input need.
 */
#include "webview/Page.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace webview {
namespace {

using engine::Json;

template <class Handler>
void Connect(void* object, const char* signal, Handler* handler, void* data) {
  g_signal_connect(object, signal, reinterpret_cast<GCallback>(handler), data);
}

GdkSeat* Seat() { return gdk_display_get_default_seat(gdk_display_get_default()); }

// Outlives its page, since every script is answered.
struct Question {
  webapp::Channel& channel;
  Json id;
};

// Takes back the Question that Evaluate allocated and frees it on return. It uses the channel and
// not the page, which may be closed by now. A script that fails gives an error instead of a value,
// and its text goes out with ok false.
void Answer(GObject* web, GAsyncResult* result, void* data) {
  std::unique_ptr<Question> question(static_cast<Question*>(data));
  g_autoptr(GError) error = nullptr;
  g_autoptr(JSCValue) value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(web), result, &error);
  g_autofree char* text = value ? jsc_value_to_string(value) : g_strdup(error->message);
  question->channel.Send(Json::Map{
      {"what", "result"}, {"id", question->id}, {"ok", value != nullptr}, {"data", text}});
}

}  // namespace

Page::Page(int64_t view, WebKitWebContext* context, webapp::Channel& channel)
    : _view(view),
      _channel(channel),
      _window(gtk_offscreen_window_new()),
      _web(WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context))) {
  if (GdkVisual* withAlpha = gdk_screen_get_rgba_visual(gdk_screen_get_default())) {
    gtk_widget_set_visual(_window, withAlpha);
  }
  gtk_widget_set_app_paintable(_window, true);
  WebKitSettings* settings = webkit_web_view_get_settings(_web);
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The web app's sounds and films play at once, in the page.
  webkit_settings_set_media_playback_requires_user_gesture(settings, false);
  webkit_settings_set_media_playback_allows_inline(settings, true);
  gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_web));

  Connect(
      _web, "decide-policy",
      +[](void*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
          Page* page) -> gboolean { return page->Decide(decision, type), true; },
      this);
  Connect(
      _web, "load-changed",
      +[](void*, WebKitLoadEvent event, Page* page) {
        if (event == WEBKIT_LOAD_FINISHED) page->Tell("loaded");
      },
      this);
  // Claiming these keeps the browser's own error page, menu and dialogs away.
  for (const char* signal : {"load-failed", "context-menu", "script-dialog"}) {
    Connect(_web, signal, +[]() -> gboolean { return true; }, nullptr);
  }
  // When a web process ends, the main loop ends too, and with it the whole helper and its other
  // pages.
  Connect(_web, "web-process-terminated", +[] { gtk_main_quit(); }, nullptr);
  Connect(
      _window, "damage-event",
      +[](void*, GdkEvent*, Page* page) -> gboolean {
        // Noted before painting, because Paint may have to give up; the change then waits for a
        // later call that can show it.
        page->_changed = true;
        return page->Paint(), false;
      },
      this);
}

Page::~Page() {
  // These handlers carry this page as their data, so they go before the web view, which is
  // destroyed along with its window.
  g_signal_handlers_disconnect_by_data(_web, this);
  gtk_widget_destroy(_window);
}

void Page::Obey(const Json& order) {
  // An unknown name makes at() throw; Helper::Serve catches that, logs it and goes on with the
  // next order.
  static const std::map<std::string, void (Page::*)(const Json&)> Orders = {
      {"frame", &Page::SetFrame},    {"look", &Page::SetLook},   {"load", &Page::Load},
      {"evaluate", &Page::Evaluate}, {"pointer", &Page::Point},  {"key", &Page::PressKey},
      {"text", &Page::Type},         {"taken", &Page::NoteTaken}};
  (this->*Orders.at(order["what"].AsText()))(order);
}

void Page::Tell(const char* what, Json message) {
  _channel.Send(message.Set("what", what).Set("view", _view));
}

void Page::SetFrame(const Json& order) {
  _width = order["width"].AsInt();
  _height = order["height"].AsInt();
  webkit_web_view_set_zoom_level(_web, order["zoom"].AsDouble());
  gtk_widget_set_size_request(GTK_WIDGET(_web), _width, _height);
  gtk_window_resize(GTK_WINDOW(_window), _width, _height);
  gtk_widget_show_all(_window);
  // The old pixels are let go before the new ones are opened. If opening throws, the pointer stays
  // null and Paint does nothing, so a picture of the new size is not written into memory of the
  // old one.
  _pixels = nullptr;
  _pixels = std::make_unique<webapp::SharedPixels>(order["pixels"].AsText(),
                                                   size_t{4} * _width * _height);
}

void Page::SetLook(const Json& order) {
  const Json::List& channels = order["background"].Items();
  GdkRGBA color{channels.at(0).AsDouble(), channels.at(1).AsDouble(), channels.at(2).AsDouble(),
                channels.at(3).AsDouble()};
  webkit_web_view_set_background_color(_web, &color);
  _visible = order["visible"].AsBool();
  gtk_widget_queue_draw(_window);
  if (!_visible) return;

  // No window manager gives this window the focus, without which a text field shows no caret.
  gtk_widget_grab_focus(GTK_WIDGET(_web));
  GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
  focus->focus_change.in = true;
  // Freeing the event drops a reference to its window, so the event needs one of its own.
  focus->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(_window)));
  gtk_widget_send_focus_change(GTK_WIDGET(_web), focus);
  gdk_event_free(focus);
}

void Page::Load(const Json& order) {
  bool debug = order["debug"].IsBool() && order["debug"].AsBool();
  webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(_web), debug);
  if (debug) engine::Log::SetPrintedLevel(engine::Log::Level::Debug);
  // Set before the load starts, since Decide compares navigations with it, this first one
  // included.
  _origin = order["origin"].AsText();
  const std::string& url = order["url"].AsText();
  if (!_origin.empty() && webapp::OriginOf(url) == _origin)
    return webkit_web_view_load_uri(_web, url.c_str());
  engine::Log::Warning("[WebView] Refused a page of '{}'", webapp::OriginOf(url));
  // Nothing will load, so no signal would report the end of it.
  Tell("loaded");
}

// The browser does not say which frame navigates. So no frame may leave the trusted origin, and
// then whichever sends a message is trusted.
void Page::Decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  // A response belongs to a navigation that was decided before, and the cast below would not fit
  // it.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return webkit_policy_decision_use(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (url.starts_with(webapp::MessageScheme)) Tell("message", Json::Map{{"url", url}});

  bool trusted = url == "about:blank" || webapp::OriginOf(url) == _origin;
  // A request for a new window is ignored even within the origin, because it comes with another
  // decision type.
  if (trusted && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
}

void Page::Evaluate(const Json& order) {
  const std::string& script = order["script"].AsText();
  webkit_web_view_evaluate_javascript(_web, script.data(), script.size(), nullptr, nullptr, nullptr,
                                      Answer, new Question{_channel, order["id"]});
}

// Takes over the event and frees it, so callers must not touch it afterwards.
void Page::Inject(GdkEvent* event, GdkDevice* device) {
  event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(_web))));
  gdk_event_set_device(event, device);
  gtk_widget_event(GTK_WIDGET(_web), event);
  gdk_event_free(event);
}

void Page::Point(const Json& order) {
  auto place = [&](auto& event) {
    event.time = g_get_monotonic_time() / 1000;
    event.x = event.x_root = order["x"].AsDouble();
    event.y = event.y_root = order["y"].AsDouble();
    // The state tells what was held just before the event: nothing for a press, the first button
    // for a release, and also for a move, which thus counts as a drag.
    event.state = order["action"] == "down" ? 0 : GDK_BUTTON1_MASK;
  };
  bool moves = order["action"] == "move";
  GdkEvent* event = gdk_event_new(moves                       ? GDK_MOTION_NOTIFY
                                  : order["action"] == "down" ? GDK_BUTTON_PRESS
                                                              : GDK_BUTTON_RELEASE);
  if (moves) {
    place(event->motion);
  } else {
    place(event->button);
    event->button.button = GDK_BUTTON_PRIMARY;
  }
  Inject(event, gdk_seat_get_pointer(Seat()));
}

void Page::PressKey(const Json& order) {
  const std::string& name = order["name"].AsText();
  Press(name == "Backspace" ? GDK_KEY_BackSpace
        : name == "Enter"   ? GDK_KEY_Return
                            : gdk_keyval_from_name(name.c_str()));
}

void Page::Press(guint key) {
  // Editing keys are bound by where they lie on the keyboard.
  g_autofree GdkKeymapKey* places = nullptr;
  int count = 0;
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), key,
                                    &places, &count);
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.keyval = key;
    event->key.hardware_keycode = count > 0 ? places[0].keycode : 0;
    Inject(event, gdk_seat_get_keyboard(Seat()));
  }
}

// As key presses, which keeps it in order with the other keys.
void Page::Type(const Json& order) {
  for (char32_t letter : engine::DecodeUtf8(order["text"].AsText())) {
    // A letter without a keysym of its own becomes 0x01000000 plus its code point: U+1F600 gives
    // 0x0101F600.
    Press(gdk_unicode_to_keyval(letter));
  }
}

void Page::NoteTaken(const Json&) {
  _taken = true;
  Paint();
}

void Page::Paint() {
  if (!_visible || !_changed || !_taken || !_pixels) return;
  g_autoptr(GdkPixbuf) picture = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(_window));
  // After SetFrame the window may still have its old size. The change stays marked, so a later
  // damage or "taken" order can paint it.
  if (!picture || gdk_pixbuf_get_width(picture) != _width ||
      gdk_pixbuf_get_height(picture) != _height) {
    return;
  }
  g_autoptr(GdkPixbuf) rgba = gdk_pixbuf_add_alpha(picture, false, 0, 0, 0);
  for (int row = 0; row < _height; ++row) {
    // Rows are copied singly because they may be padded and because their order is turned round:
    // at 2 by 3 pixels, the top row goes to byte 4 * 2 * 2 = 16, the last row of the shared
    // picture.
    std::copy_n(gdk_pixbuf_read_pixels(rgba) + row * gdk_pixbuf_get_rowstride(rgba), 4 * _width,
                &_pixels->Bytes()[size_t{4} * _width * (_height - 1 - row)]);
  }
  _changed = _taken = false;
  Tell("painted", Json::Map{{"width", _width}, {"height", _height}});
}

}  // namespace webview
