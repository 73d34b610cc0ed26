// Uses: bookplayer
//
// Plays a book's data in a headless player, with the packs of the ordinary build in build/content.
// A bad book may be refused, but it must neither crash, nor keep the player from unloading, nor
// open a file beside its folder.
#include <sys/inotify.h>

#include <fstream>

#include "../tests/bookplayer/BookYaml.h"
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/navigation/Reported.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "formats/BOR.h"

namespace BookPlayer {
namespace {

constexpr float FrameSeconds = 0.1f;
constexpr int PlayedFrames = 40, MostFramesToUnload = 2000;

constexpr std::string_view Sample = R"(
uuid: sample
type: 2d
converter_version: 2
locales: [default, de]
files: [a.png, ../b.png, ../b.webp, ../b.borlzf]
groups: {../b: [a.png]}
scenes:
  - id: 1
    name: First
    transition: screen_flip
    nodes:
      - {id: 10, box: [9, 9], render_order: 1, rotation: [0, 0, 9], nodes: [{id: 11, box: [1, 1]}]}
      - id: 12
        components:
          mesh: {materials: [{key: a, key2: ../b}, {key: ../b.png}], indices: [[0, 1, 2]], opacity: 0.5,
                 vertices: [[0, 0, 0], [9, 0, 0], [0, 9, 0]], uv0: [[0, 0], [1, 0], [0, 1]]}
    actions:
      - {id: 20, type: TapTween, objects: [10, 12], autostart: true, animate: true, time: 0.1,
         text: Hello, text_size: 20, stroke_size: 1, on: {Start: 21, Complete: 23}}
      - {id: 21, type: Counter, on: {Complete: 22}}
      - {id: 22, type: Condition, counter: 21, object: 10, property: distance, on: {Greater: 24}}
      - {id: 23, type: Random, unique: true, on: {Random: [24, 25, 26]}}
      - {id: 24, type: Sequence, loop: true, on: {Next: [23, 27, 28]}}
      - {id: 25, type: Popup, scene: 3, on: {Close: 26}}
      - {id: 26, type: ChangeScene, scene: 2}
      - {id: 27, type: Trigger, object: 10, objects: [11], on: {Enter: 28}}
      - {id: 28, type: Tunnel, on: {Start: 28}}
  - id: 2
    filter: READ_TO_ME
    actions:
      - {id: 30, type: Component, autostart: true, actions: [
          {type: ComponentIn, on: {Start: 31}}, {id: 31, type: Timer, time: 0.2, on: {Complete: 32}},
          {id: 32, type: ComponentOut}], on: {Complete: 33}}
      - {id: 33, type: ChangeLanguage, locale: de, on: {Complete: 34}}
      - {id: 34, type: ChangeScene, scene: 1}
      - {id: 35, type: Scenario, objects: [2]}
      - {id: 36, type: ResetScene}
      - {type: Swipe}
      - {type: ScreenTap, autostart: true}
  - {id: 3, type: popup, popup: custom, fullscreen: false, actions: [{id: 40, type: PopupComplete}]}
  - {id: 4, type: hud, actions: [{type: SceneAction}, {id: 41, type: Sender, dispatcher: 42}]}
  - {id: 5, type: hud_popup, actions: [{id: 42, type: Dispatcher}]})";

// Every value of a tree, and how to replace it.
struct Slot {
  Value value;
  std::function<void(Value)> replace;
};

void ListSlots(const Value& holder, std::vector<Slot>& slots) {
  Hashtable table = TableOf(holder);
  for (const auto& [key, value] : table) {
    slots.push_back({value, [table, key](Value other) mutable { table.Set(key, other); }});
    ListSlots(value, slots);
  }
  ArrayList list = ListOf(holder);
  for (size_t i = 0; i < list.Count(); ++i) {
    slots.push_back({list[i], [list, i](Value other) mutable { list.Edit()[i] = other; }});
    ListSlots(list[i], slots);
  }
}

// A list becomes the typed array of its items' kind, or a table gains an integer key: forms that
// books from other makers may take.
bool Retype(const Slot& slot, RandomStream& random) {
  if (Hashtable table = TableOf(slot.value); table.Count() > 0) {
    table.Set(random.Range(-2, 10), table.begin()[random.Range(0, int(table.Count()))].value);
    return true;
  }
  ArrayList list = ListOf(slot.value);
  auto asTyped = [&]<class T>(std::type_identity<T>) {
    std::vector<T> items = ItemsOf<T>(list);
    if (items.empty() || items.size() != list.Count()) return false;
    slot.replace(std::move(items));
    return true;
  };
  return asTyped(std::type_identity<int>()) || asTyped(std::type_identity<float>()) ||
         asTyped(std::type_identity<Vec2>()) || asTyped(std::type_identity<Vec3>());
}

// One value becomes an extreme, a copy of another, most often of its own kind, or another form.
void Mutate(const Value& book, RandomStream& random) {
  std::vector<Slot> slots;
  ListSlots(book, slots);
  if (slots.empty()) return;
  auto pick = [&](const auto& items) { return items[random.Range(0, int(std::size(items)))]; };
  const Value extremes[] = {nullptr, true, 0,  -1,        INT_MAX,     INT_MIN,   NAN,
                            1e30f,   -1.f, "", Vec3(NAN), Vec3(1e30f), Vec2(NAN), ArrayList()};
  Slot slot = pick(slots);
  if (random.Range(0, 6) == 0 && Retype(slot, random)) return;
  if (random.Range(0, 4) == 0) return slot.replace(pick(extremes));
  Value other = pick(slots).value;
  for (int tries = 0; tries < 20 && other.GetKind() != slot.value.GetKind(); ++tries) {
    other = pick(slots).value;
  }
  slot.replace(formats::BOR::Decode(formats::BOR::Encode(other)));
}

// Files that a book may try to reach with "..", and a watch on their folder.
class Decoys {
 public:
  explicit Decoys(const Path& folder) {
    for (const char* name : {"b", "b.png", "b.webp", "b.borlzf", "b.bundle", "b.png.png", "b.wav",
                             "b.ogg", "b.mp3", "b.opus", "b.bor", "b.jpg", "out.data"}) {
      std::ofstream(folder / name) << "decoy";
    }
    _watch = FileDescriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (inotify_add_watch(_watch.Get(), folder.c_str(), IN_OPEN) < 0) std::abort();
  }

  // Stops the run when a file of the folder itself has been opened since the last call.
  void Check() const {
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(_watch.Get(), events, sizeof events)) > 0;) {
      for (char* at = events; at < events + size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(at);
        if (!(event.mask & IN_ISDIR)) {
          std::fprintf(stderr, "The book opened %s, outside its folder\n", event.name);
          std::abort();
        }
        at += sizeof(inotify_event) + event.len;
      }
    }
  }

 private:
  FileDescriptor _watch;
};

class Stage {
 public:
  Stage() {
    std::filesystem::create_directories(_book);
    Application::Launch().dataFolder = _root / "data";
    Application::Launch().driven = true;
    Log::SetPrintedLevel(Log::Level::Exception);
    Assets::AddFolder("build/content", LaunchInfo().version, Assets::Holds::AllPacks);
    SceneLoad load = Scenes::Load(Player::SceneName);
    while (!load.IsDone()) _loop.Step(FrameSeconds);
  }

  void Play(ByteView book) {
    WriteData(book);
    Player& player = *Player::instance;
    player.locale = "default";
    player.Load("1", _book.native(), {}, {});
    for (int frame = 0; frame < PlayedFrames; ++frame) {
      if (!player.loading && !player.busy && player.project) Poke(*player.project, frame);
      _loop.Step(FrameSeconds);
    }

    Task<> unloading = Reported([&](Callback<> done) { player.Unload(done); });
    for (int frame = 0; unloading.IsRunning(); ++frame) {
      if (frame == MostFramesToUnload) std::abort();
      _loop.Step(FrameSeconds);
    }
    _decoys.Check();
  }

 private:
  // Taps the middle of the screen, and starts whichever action the frame's number names.
  static void Poke(Project& project, int frame) {
    using enum FingerEvent::Action;
    Input::Queue(FingerEvent{frame % 2 ? Up : Down, 0, Vec2(Screen::Size()) / 2.f});
    if (auto action = project.Find<BaseAction>(frame + 10)) {
      Guarded("the fuzzer", action.Get(), [&] { action->InvokeMethod("Start"); });
    }
  }

  // Plain, compressed, or taken for compressed as it stands.
  void WriteData(ByteView book) const {
    std::filesystem::remove(_book / "out.data");
    std::filesystem::remove(_book / "out.datalzf");
    int form = book.size() % 3;
    Bytes bytes = form == 1 ? CompressLzf(book) : Bytes(book.begin(), book.end());
    std::ofstream(_book / (form ? "out.datalzf" : "out.data"), std::ios::binary) << AsText(bytes);
  }

  TemporaryFolder _root;
  Path _book = _root / "book";
  Decoys _decoys{_root.Location()};
  FrameLoop _loop;
};

}  // namespace
}  // namespace BookPlayer

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Bytes changed at random seldom decode, so most changes are made to the decoded tree.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  using namespace BookPlayer;
  RandomStream random(seed);
  if (random.Range(0, 8) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  Value book;
  try {
    book = formats::BOR::Decode({data, size});
  } catch (const DecodeError&) {
  }
  if (!TableOf(book).ContainsKey("scenes")) book = BookYaml::Parse(Sample);
  Mutate(book, random);
  Bytes encoded = formats::BOR::Encode(book);
  size = std::min(encoded.size(), maxSize);
  std::memcpy(data, encoded.data(), size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed, since the engine's statics may go first.
  static auto* stage = new BookPlayer::Stage;
  stage->Play({data, size});
  return 0;
}
