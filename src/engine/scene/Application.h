// The running app and its screen, as game code sees them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/io/Files.h"

namespace engine {

// What the app is and how it was started. The program fills it in before the first scene loads.
struct LaunchInfo {
  std::string productName = "Zolt";
  std::string identifier = "com.zolt.app";
  std::string version = "1.0";
  // The folder of the programs and of the content that ships with them.
  Path installFolder;
  // All that the app and its service write lies below this.
  Path dataFolder;
  // True when that folder was chosen by the user; nothing may then be stored outside it.
  bool ownsDataFolder = false;
  // The backend's address, without a trailing slash.
  std::string server;
  // A test or a script is driving: nothing outside the app is opened, and no sound is heard.
  bool driven = false;
};

namespace Application {

LaunchInfo& Launch();

// Ends the app after this frame.
void Quit();
bool IsQuitRequested();
// True from the quit hooks on.
bool IsQuitting();

// Raised after the components' hooks of the same meaning.
Event<bool>& Paused();
Event<bool>& Focused();
Event<>& Quitting();
bool IsPaused();
bool IsFocused();

// Each line of the log, at the end of the frame in which it was written.
Event<const Log::Line&>& LogWritten();

// Frames a second: 60, unless fewer are asked for.
int FrameRate();
void SetFrameRate(int framesPerSecond);

}  // namespace Application

// In pixels, counted from the bottom left.
namespace Screen {

Vec2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
float Dpi();
// The part that no notch or rounded corner covers.
Rect SafeArea();
Event<>& Resized();

// For the program, and for tests. Resizing makes the whole screen safe.
void Resize(Vec2Int size, float dpi = 96);
void SetSafeArea(Rect area);

}  // namespace Screen
}  // namespace engine
