/*
 * Opens the SDL window with its OpenGL ES 3 context and turns SDL's events into the engine's own.
 * Window forwards its work to Platform or straight to SDL; Platform owns the handles and remembers
 * which fingers are down and whether the window is minimized. Poll takes events off SDL's queue
 * and passes them to Translate, which answers with a WindowEvent or with nothing for those the
 * engine ignores. The mouse and touches share one table of fingers, so both arrive as FingerEvent.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Action = FingerEvent::Action;

constexpr float DefaultDpi = 96;
// In the desktop's points. It limits resizing of a visible window only; a headless one may be
// smaller.
constexpr Vec2Int SmallestSize{320, 240};

// Several codes may lead to one key. A key missing here makes no KeyEvent; typed characters arrive
// as TextEvent instead.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_PASTE, Key::Paste},
};

// Adds SDL's own message, so call it right after the failure, before another SDL call can replace
// that message.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

std::optional<Key> ToKey(const SDL_Keysym& key) {
  // The key's place counts too, since a Cyrillic layout has no V.
  bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
  // Either Ctrl key will do. Without one, V finds no entry in the table and is left to text input.
  if (isV && key.mod & KMOD_CTRL) return Key::Paste;
  if (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT) return Key::Paste;
  for (auto [code, ours] : Keys) {
    if (code == key.sym) return ours;
  }
  return std::nullopt;
}

// The graphics driver keeps memory in its globals. Were it unloaded along with the window, that
// memory would be lost, and the leak checker could not tell whose it was.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  // Paths are collected first and opened afterwards, so that dlopen is not called from inside the
  // loader's own walk.
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        // Zero carries the walk on to the next library; anything else would end it.
        return 0;
      },
      &paths);
  for (const std::string& path : paths)
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Holds SDL's video subsystem for as long as it lives. The hints come before the start, because
// SDL chooses its video driver while starting.
class VideoSystem {
 public:
  explicit VideoSystem(bool headless) {
    // Otherwise SDL would also report each touch as a mouse event, and one finger would count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (headless) {
      // The override priority beats a driver named in the environment, whereas the plain hint for
      // a visible window gives way to it.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Nobody polls for the close event that a signal would become.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      // The last argument keeps a level that is already set in the environment.
      SDL_setenv("EGL_LOG_LEVEL", "fatal", false);
    } else {
      // Left to itself SDL falls back on drawing to memory, where nobody would see the app.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  }
  // A copy would shut the subsystem down a second time.
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

class Window::Platform {
 public:
  // SDL has to be running before the attributes are set, and those have to be set before the
  // window is created, as SDL reads them then. If a step throws, the members already built are
  // released again.
  explicit Platform(const WindowOptions& options) : _video(options.headless) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    // A depth buffer, even an idle one, keeps a software rasteriser off its fast path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.headless && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
    if (!_window) Fail("The window could not be opened");
    if (!options.headless) SDL_SetWindowMinimumSize(Handle(), SmallestSize.x, SmallestSize.y);

    _context.reset(SDL_GL_CreateContext(Handle()));
    if (!_context) Fail("OpenGL ES 3 is not available");
    // The interval belongs to the current context, which creating the context has just set.
    SDL_GL_SetSwapInterval(0);
    // Comes after the context, when the graphics driver has been loaded and can be found.
    KeepLibrariesLoaded();
  }

  SDL_Window* Handle() const { return _window.get(); }

  // On a high-density display this is larger than the window's size in points, in which SDL
  // reports the mouse.
  Vec2Int Pixels() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
  }

  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                     {event.button.x, event.button.y});
      case SDL_MOUSEMOTION:
        return Mouse(Action::Move, {event.motion.x, event.motion.y});
      case SDL_MOUSEWHEEL: {
        // SDL marks a wheel whose direction the desktop has reversed; the factor turns the values
        // back.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        return WheelEvent{Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip};
      }
      case SDL_FINGERDOWN:
        return Touch(Action::Down, event.tfinger);
      case SDL_FINGERMOTION:
        return Touch(Action::Move, event.tfinger);
      case SDL_FINGERUP:
        return Touch(Action::Up, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (auto key = ToKey(event.key.keysym)) {
          return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
        }
        return std::nullopt;
      case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
      case SDL_WINDOWEVENT:
        return WindowChange(event.window);
      case SDL_QUIT:
        return CloseEvent{};
      default:
        return std::nullopt;
    }
  }

 private:
  // A device and one of its fingers.
  using Contact = std::pair<SDL_TouchID, SDL_FingerID>;
  // The mouse passes for a finger on a device of its own, with an id SDL reserves for it.
  static constexpr Contact MouseContact{SDL_MOUSE_TOUCHID, 0};
  static constexpr int MostFingers = 10;

  // `place` runs from 0 to 1, from the top left.
  Vec2 ToPixels(Vec2 place) const { return Vec2(place.x, 1 - place.y) * Vec2(Pixels()); }

  // Adding half a point aims at the middle of the point, not its corner. In a window of 100 by 100
  // points and 200 by 200 pixels, a click at (0, 0) lands on pixel (1, 199), with y counted from
  // the bottom.
  std::optional<WindowEvent> Mouse(Action action, Vec2 point) {
    Vec2Int points;
    SDL_GetWindowSize(Handle(), &points.x, &points.y);
    Vec2 position = ToPixels((point + 0.5f) / Vec2(points));
    if (action == Action::Move && !_fingers[0]) return FingerEvent{Action::Hover, 0, position};
    // The mouse may only take slot 0. While a touch holds it, a press is dropped here, and moves
    // and releases are dropped in Track, which does not know the contact.
    if (action == Action::Down && _fingers[0]) return std::nullopt;
    return Track(action, MouseContact, position);
  }

  std::optional<WindowEvent> Touch(Action action, const SDL_TouchFingerEvent& touch) {
    // A touch pad moves the mouse; its own fingers are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    return Track(action, {touch.touchId, touch.fingerId}, ToPixels({touch.x, touch.y}));
  }

  // Gives each contact a slot, whose number stays the same until it lifts. A new one takes the
  // first free slot: if finger 0 lifts while finger 1 stays, the next touch becomes 0.
  std::optional<WindowEvent> Track(Action action, Contact contact, Vec2 position) {
    auto slot = std::ranges::find(_fingers, std::optional(contact));
    if (slot == _fingers.end() && action == Action::Down) {
      slot = std::ranges::find(_fingers, std::optional<Contact>());
    }
    // Either all slots are taken, or this is a move or release whose press was never accepted.
    if (slot == _fingers.end()) return std::nullopt;
    *slot = action == Action::Up ? std::nullopt : std::optional(contact);
    return FingerEvent{action, static_cast<int>(slot - _fingers.begin()), position};
  }

  std::optional<WindowEvent> WindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return ResizeEvent{Pixels()};
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: {
        bool minimized = change.event == SDL_WINDOWEVENT_MINIMIZED;
        // Reports only real changes. Maximizing a window that was not minimized, for instance,
        // sends nothing.
        if (std::exchange(_minimized, minimized) == minimized) return std::nullopt;
        return MinimizeEvent{minimized};
      }
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FocusEvent{true};
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return FocusEvent{false};
      default:
        return std::nullopt;
    }
  }

  // The order of these three matters. Members are destroyed from the last to the first, so the
  // context goes before its window, and the window before SDL's video.
  VideoSystem _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
  std::array<std::optional<Contact>, MostFingers> _fingers;
  bool _minimized = false;
};

Window::Window(const WindowOptions& options) : _platform(std::make_unique<Platform>(options)) {}

// Defined here, where Platform is a complete type, as unique_ptr needs for deleting it.
Window::~Window() = default;

Vec2Int Window::Size() const { return _platform->Pixels(); }

float Window::Dpi() const {
  // Starts at 0, so a failed query ends in the default too.
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_platform->Handle()), &dpi, nullptr, nullptr);
  return dpi > 0 ? dpi : DefaultDpi;
}

void Window::SetFullscreen(bool fullscreen) {
  // This mode keeps the desktop's resolution instead of switching the display to another.
  SDL_SetWindowFullscreen(_platform->Handle(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::KeepScreenAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Swap() { SDL_GL_SwapWindow(_platform->Handle()); }

// Skips events that translate to nothing, so an empty result means the queue is empty and not that
// one event was ignored.
std::optional<WindowEvent> Window::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = _platform->Translate(event)) return translated;
  }
  return std::nullopt;
}

void Window::WaitForEvent(float timeoutSeconds) {
  // With no place to store it, the event stays in the queue for Poll. A timeout of 0.25 becomes
  // 250 milliseconds.
  SDL_WaitEventTimeout(nullptr, RoundToInt(timeoutSeconds * 1000));
}

std::string Window::ClipboardText() const {
  // SDL allocates this text and wants it back through SDL_free; the returned string is a copy made
  // before that.
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
