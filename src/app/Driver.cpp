/*
 * Reads text commands, plays them on the app through the hand, and turns each result or exception
 * into one JSON object. A line goes from the serving loop to a table of member functions, which
 * take their arguments in order from the word reader. App time moves only while a command steps
 * frames, so between commands the app stands still. Sounds, opened links and logged exceptions
 * gather in the recorder meanwhile, until they are asked for.
 */
#include "app/Driver.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/CountedNew.h"
#include "app/Monkey.h"
#include "app/Sight.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"

namespace app {
namespace {

// What the allocator has handed out and not had back, as `Device::Memory` counts it, cheap enough
// to ask between frames.
int64_t HeapInUse() {
  // Blocks that the allocator maps one by one are not in the first figure, so the second has to be
  // added or large buffers would be missed.
  struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

// Counted in frames of app time, not by the clock: 60 s are 3600 steps.
constexpr float PatienceSeconds = 60;
constexpr float DefaultDragSeconds = 0.5f;

[[noreturn]] void Refuse(const std::string& message) { throw std::runtime_error(message); }

// Takes its own copy, because it sorts. The index rounds down: of 200 samples it picks number 197
// counting from 0, so the two slowest are left out. The result is in milliseconds with three
// decimals, and 0 when there are no samples.
double Percentile99Ms(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  std::ranges::sort(seconds);
  return std::round(seconds[(seconds.size() - 1) * 99 / 100] * 1e6) / 1e3;
}

// The kernel gives these counts in pages, the total first and the resident ones second. The
// product is formed before the shift, which rounds down to whole units of 2^20 bytes.
int64_t ResidentMegabytes() {
  int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

int CountObjects(const SceneObject& object) {
  int count = 1;
  for (const SceneObject& child : object.Children()) count += CountObjects(child);
  return count;
}

}  // namespace

// The words of a command. Every getter throws when its word is missing or wrong.
class Driver::Words {
 public:
  explicit Words(const std::string& line) : _line(line) {}

  // Also skips the blanks before the next word, which lets the caller peek at that word's first
  // character.
  bool AtEnd() { return (_line >> std::ws).eof(); }

  std::string Next(std::string_view what) {
    std::string word;
    if (!(_line >> std::quoted(word))) Refuse(fmt::format("expected {}", what));
    return word;
  }

  // Unquoted text may hold spaces: after "until visible", the words Play now are one name. A
  // quoted one ends at its closing quote, and an empty rest is refused by the call to Next.
  std::string Rest(std::string_view what) {
    if (AtEnd() || _line.peek() == '"') return Next(what);
    std::string rest;
    std::getline(_line, rest);
    return rest;
  }

  float Number(std::string_view what) {
    constexpr float Largest = 1e6f;
    auto number = ParseNumber<float>(Next(what));
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // upper limit keeps a frame count within an int: a million seconds are 60 million frames.
    if (!number || !(*number >= 0 && *number <= Largest)) Refuse(fmt::format("expected {}", what));
    return *number;
  }

  // In the engine's pixels, from the bottom left.
  Vec2 Target() {
    // A name with spaces needs quotes here, since further words may follow it.
    std::string target = Next("a target");
    std::vector<std::string> pieces = Split(target, ',');
    auto x = ParseNumber<float>(pieces.front()), y = ParseNumber<float>(pieces.back());
    // Commands count y from the top: on a screen 1000 high, "120,80" becomes (120, 920). Whatever
    // is not exactly two numbers is looked up as a name, even if it has a comma in it.
    if (pieces.size() == 2 && x && y) return {*x, Screen::Height() - *y};
    auto seen = LookFor(target);
    if (!seen) Refuse(fmt::format("'{}' is not visible", target));
    return seen->rect.Center();
  }

 private:
  std::istringstream _line;
};

Driver::Recorder::Recorder() {
  Audio::Started().Add(this, [this](const AudioClip& clip) {
    sounds.push_back(clip.Name());
    soundKeys.push_back(Audio::HeardAs(clip));
  });
  Links::Opened().Add(this, [this](const std::string& address) { opened.push_back(address); });
  Application::LogWritten().Add(this, [this](const Log::Line& line) {
    if (line.level == Log::Level::Exception) errors.push_back(line.text);
  });
}

Driver::Driver(const Options& options) : _app(options), _hand(_app, !options.headless) {}

void Driver::Serve(std::istream& commands, std::ostream& answers) {
  // The quit check comes before the read, or the loop would wait for one more line after "quit".
  // Each answer is flushed, as the other side may be waiting for it before it sends more.
  for (std::string line; !Application::IsQuitRequested() && std::getline(commands, line);) {
    if (!Trim(line).empty()) answers << Obey(line).Dump() << std::endl;
  }
}

// An exception from a command becomes its answer, and serving goes on. Frames already played by
// then are not undone.
Json Driver::Obey(const std::string& line) try {
  static const std::map<std::string, Json (Driver::*)(Words&)> Commands = {
      {"wait", &Driver::Wait},   {"until", &Driver::Until},   {"tap", &Driver::Tap},
      {"drag", &Driver::Drag},   {"touch", &Driver::Touch},   {"back", &Driver::Back},
      {"type", &Driver::Type},   {"pause", &Driver::Pause},   {"resume", &Driver::Resume},
      {"look", &Driver::Look},   {"shot", &Driver::Shot},     {"outputs", &Driver::Outputs},
      {"stats", &Driver::Stats}, {"monkey", &Driver::Monkey}, {"quit", &Driver::Quit}};

  Words words(line);
  std::string name = words.Next("a command");
  auto command = Commands.find(name);
  if (command == Commands.end()) Refuse(fmt::format("unknown command '{}'", name));

  Json result = (this->*command->second)(words);
  Json answer = Json::Map{{"ok", true}};
  for (const auto& [key, value] : result.Members()) answer.Set(key, value);
  return answer;
} catch (const std::exception& error) {
  return Json::Map{{"ok", false}, {"error", error.what()}};
}

Json Driver::Wait(Words& words) {
  _hand.Wait(words.Number("seconds"));
  return {};
}

Json Driver::Until(Words& words) {
  std::string kind = words.Next("'scene', 'visible' or 'gone'"), name = words.Rest("a name");
  if (kind != "scene" && kind != "visible" && kind != "gone") {
    Refuse("expected 'scene', 'visible' or 'gone'");
  }
  // One comparison serves both kinds: "visible" needs the lookup to succeed, "gone" needs it to
  // fail.
  auto holds = [&] {
    return kind == "scene" ? Scenes::Active().Name() == name
                           : LookFor(name).has_value() == (kind == "visible");
  };
  // The condition is tested before the first step, so one that holds already costs no frame.
  for (int frames = Hand::FramesIn(PatienceSeconds); !holds(); --frames) {
    if (frames == 0) Refuse(fmt::format("still not {} {} after {} s", kind, name, PatienceSeconds));
    _hand.Step();
  }
  return {};
}

Json Driver::Tap(Words& words) {
  _hand.Tap(words.Target());
  return {};
}

Json Driver::Drag(Words& words) {
  // Both ends are found before the finger goes down, so a missing second target leaves no touch
  // begun.
  Vec2 from = words.Target(), to = words.Target();
  _hand.Drag(from, to, words.AtEnd() ? DefaultDragSeconds : words.Number("seconds"));
  return {};
}

Json Driver::Touch(Words& words) {
  using enum FingerEvent::Action;
  static const std::map<std::string, FingerEvent::Action> Actions = {
      {"down", Down}, {"move", Move}, {"up", Up}};
  int finger = static_cast<int>(words.Number("a finger's number"));
  auto action = Actions.find(words.Next("'down', 'move' or 'up'"));
  if (action == Actions.end()) Refuse("expected 'down', 'move' or 'up'");
  // Nothing here lifts the finger again: it stays down over later commands, and other numbers can
  // join it.
  _hand.Touch(action->second, words.Target(), finger);
  return {};
}

Json Driver::Back(Words&) {
  _hand.PressKey(Key::Back);
  return {};
}

Json Driver::Type(Words& words) {
  // One event for each code point, not each byte, so a letter of several bytes arrives whole.
  for (char32_t letter : DecodeUtf8(words.Rest("text")))
    _hand.Send(TextEvent{EncodeUtf8({&letter, 1})});
  return {};
}

Json Driver::Pause(Words&) {
  // Until the app is resumed, commands that send input fail. Waiting still adds up time, which the
  // first frame afterwards gets in one piece: "wait 5" in between makes that frame about 5 s long.
  _app.SetPaused(true);
  return {};
}

Json Driver::Resume(Words&) {
  _app.SetPaused(false);
  return {};
}

Json Driver::Look(Words&) {
  Json::List objects;
  for (const auto& [object, rect, text, tappable] : app::Look()) {
    // Turned to count from the top, as targets do: with a screen 1000 high, a box from y 100 to
    // 300 is given as y 700, height 200.
    Json::List box{RoundToInt(rect.x), RoundToInt(Screen::Height() - rect.Max().y),
                   RoundToInt(rect.width), RoundToInt(rect.height)};
    objects.push_back(
        Json::Map{{"path", object->Path()}, {"rect", box}, {"text", text}, {"tappable", tappable}});
  }
  return Json::Map{{"scene", Scenes::Active().Name()}, {"objects", std::move(objects)}};
}

Json Driver::Shot(Words& words) {
  ReplaceFile(absolute(Path(words.Rest("a file name"))), Graphics::CaptureScreen().EncodePng());
  return {};
}

Json Driver::Outputs(Words&) {
  std::vector<std::string> heard = Audio::HeardKeys();
  // Taking each list leaves it empty, so an answer holds what came since the last one. Only
  // "playing" tells of the present moment.
  return Json::Map{{"sounds", std::exchange(_outputs.sounds, {})},
                   {"sound_keys", std::exchange(_outputs.soundKeys, {})},
                   {"playing", Json::List(heard.begin(), heard.end())},
                   {"opened", std::exchange(_outputs.opened, {})},
                   {"errors", std::exchange(_outputs.errors, {})}};
}

Json Driver::Stats(Words& words) {
  int frames = Hand::FramesIn(words.Number("seconds"));
  std::vector<double> logic, total;
  int drawCalls = 0, objects = 0;
  // Sampled before the first frame too, so that a run of no frames still has a figure.
  int64_t leastHeap = HeapInUse();
  while (frames-- > 0) {
    // Measured drawing waits for the graphics to finish, which puts that work into the frame's
    // total and keeps it out of the logic time.
    App::FrameCost cost = _hand.Step(App::Drawing::Measured);
    logic.push_back(cost.logicSeconds);
    total.push_back(cost.totalSeconds);
    drawCalls = std::max(drawCalls, cost.drawCalls);
    leastHeap = std::min(leastHeap, HeapInUse());
  }
  for (const Ref<SceneObject>& root : Scenes::Roots()) objects += CountObjects(*root);
  Device::MemoryUse memory = Device::Memory();
  // Rounds to a tenth: 1,600,000 bytes give 1.5.
  auto megabytes = [](int64_t bytes) { return std::round(bytes / 1048576.0 * 10) / 10; };
  return Json::Map{{"logic_ms_p99", Percentile99Ms(logic)},
                   {"frame_ms_p99", Percentile99Ms(total)},
                   {"draw_calls", drawCalls},
                   {"objects", objects},
                   {"rss_mb", ResidentMegabytes()},
                   {"rss_anon_mb", megabytes(memory.anonymous)},
                   {"rss_file_mb", megabytes(memory.file)},
                   {"heap_mb", megabytes(memory.heapInUse)},
                   {"least_heap_mb", megabytes(leastHeap)},
                   {"own_heap_mb", megabytes(HeldThroughNew())},
                   {"device_mb", megabytes(static_cast<int64_t>(Graphics::DeviceBytes()))}};
}

Json Driver::Monkey(Words& words) {
  PlayLikeAToddler(_hand, words.Number("seconds"));
  return {};
}

Json Driver::Quit(Words&) {
  // Only asks for the end: this command is still answered, and then the serving loop stops.
  Application::Quit();
  return {};
}

}  // namespace app
