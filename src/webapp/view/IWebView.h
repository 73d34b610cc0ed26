#pragma once

#include <string>

#include "engine/Engine.h"

namespace webapp {

// A web page laid over the app. It starts hidden, and loads and talks while hidden too. No task of
// it waits for ever, whatever becomes of the page.
class IWebView {
 public:
  enum class Edge { None, Top, Left, Bottom, Right };
  struct Transition {
    bool fade = false;
    // It slides in from, or out to, this edge of the screen.
    Edge edge = Edge::None;
    // Real ones.
    float seconds = 0;
  };
  struct ScriptResult {
    bool ok = false;
    // The script's value as text, or what went wrong.
    std::string data;
  };
  struct Message {
    // Of "zolt://path?query": the path, and all of it.
    std::string path, rawMessage;
  };

  virtual ~IWebView() = default;

  // In screen pixels from the top left.
  virtual void SetFrame(Rect frame) = 0;
  virtual Rect Frame() const = 0;
  virtual void SetBackground(Color color) = 0;
  // Whether touches on the page's transparent pixels reach the app below.
  virtual void SetClickThrough(bool through) = 0;
  // Lets the page's contents be inspected, and the browser tell all that it does in the log.
  virtual void SetDebug(bool debug) {}

  // The view shows, and takes messages from, only pages of `trustedOrigin`, which is that of
  // `url` unless given.
  virtual void Load(const std::string& url, const std::string& trustedOrigin = {}) = 0;
  virtual Task<ScriptResult> Evaluate(const std::string& script) = 0;

  // Each finishes with its transition, or when another takes over.
  virtual Task<> Show(Transition transition) = 0;
  virtual Task<> Hide(Transition transition) = 0;
  virtual bool IsShown() const = 0;

  virtual void Close() = 0;

  // Whether pages can be shown on this machine at all: not, for one, without a display.
  virtual bool CanShowPages() const { return true; }

  // In the order in which the page sent them.
  Event<const Message&> MessageReceived;
  // The page has crashed or hung, or cannot be shown on this machine. The view has hidden itself,
  // and cannot be shown until a page has been loaded again.
  Event<> Lost;
};

}  // namespace webapp
