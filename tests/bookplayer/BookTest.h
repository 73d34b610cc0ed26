#pragma once

#include "bookplayer/BookYaml.h"
#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "formats/BOR.h"
#include "support/RenderTest.h"

namespace BookPlayer {

// Plays a book that is written in place (see BookYaml.h) in the real player's scene:
//
//   Open(R"(
//   - id: 1
//     nodes: [{id: 10, name: Cat, box: [4, 4]}]
//     actions: [{id: 20, type: TapTween, objects: [10], autostart: true, watch: [Complete]}])");
//   TapNode(10);
//   EXPECT_EQ(Fired(), "20.Complete");
//
// Tests stand in `namespace BookPlayer`. `BookRenderTest` can also look at the screen.
template <class Base>
class BookFixture : public Base {
 protected:
  BookFixture() {
    this->LoadScene(Player::SceneName);
    player = Player::instance;
    host = player->playerStoreBinding;
  }

  // --- The folder. Every file added before the book is written is listed in its "files". ---

  Path Folder() const { return _root / "7-en"; }
  void AddFile(const std::string& name, ByteView content) {
    ReplaceFile(Folder() / name, content);
    _files.Add(name);
  }
  void AddPicture(const std::string& key, Color color) {
    AddFile(key + ".png", Image({4, 4}, Color32::From(color)).EncodePng());
  }
  // A steady level, as a WAV file.
  void AddSound(const std::string& key, float seconds) {
    constexpr uint32_t Rate = 8000;
    uint32_t count = static_cast<uint32_t>(seconds * Rate);
    auto tag = [](const char* s) { return uint32_t(s[0] | s[1] << 8 | s[2] << 16 | s[3] << 24); };
    // One channel of plain samples, a byte each.
    uint32_t header[] = {tag("RIFF"), 36 + count, tag("WAVE"), tag("fmt "), 16,   0x10001,
                         Rate,        Rate,       0x80001,     tag("data"), count};
    Bytes file(sizeof header + count, 160);
    std::memcpy(file.data(), header, sizeof header);
    AddFile(key + ".wav", file);
  }
  void Write(Hashtable book) {
    if (!book.ContainsKey("files")) book.Set("files", _files);
    ReplaceFile(Folder() / "out.data", formats::BOR::Encode(book));
  }
  void Write(std::string_view yaml) { Write(BookYaml::Parse(yaml)); }

  // --- The player ---

  // Loads what has been written, and runs until its first page plays or it is refused.
  std::optional<RedactorPlayerError> TryLoad(Hashtable state = nullptr) {
    std::optional<RedactorPlayerError> error;
    bool done = false;
    Owner call;
    player->Load("7", Folder(), {&call, [&] { done = true; }},
                 {&call, [&](RedactorPlayerError why) { error = why; }}, state);
    this->RunUntil([&] {
      if (player->project) player->project->references[BookYaml::WatcherId] = _watcher;
      return done || error;
    });
    return error;
  }
  void Open(auto book) {
    Write(book);
    if (auto error = TryLoad()) throw std::runtime_error(std::string(EnumName(*error)));
  }
  void Close() {
    player->Unload();
    this->RunUntil([&] { return !player->project && !player->busy; });
  }
  // Runs until the switch, popup or reload that is under way, or about to begin, is over.
  void Settle() {
    int calmFrames = 0;
    this->RunUntil([&] {
      calmFrames = player->loading || player->busy ? 0 : calmFrames + 1;
      return calmFrames > 2;
    });
  }
  int CurrentSceneId() const { return player->CurrentScene ? player->CurrentScene->id : -1; }

  // --- The book ---

  // The node, scene or action of that id. Throws when it is none of that class.
  template <class T = Node>
  T& Find(int id) const {
    return *player->project->Find<T>(id);
  }
  void Invoke(int actionId, std::string_view entry = "Start") {
    Find<BaseAction>(actionId).InvokeMethod(entry);
  }
  // The watched exits that have fired since the last call: "20.Start 20.Complete".
  std::string Fired() { return Join(std::exchange(_watcher.fired, {}), " "); }

  Vec2 ScreenPointOf(int nodeId) const {
    const Node& node = Find(nodeId);
    return node.scene->sceneCamera->renderCamera->WorldToScreen(node.Object().Position());
  }
  void TapNode(int nodeId) { this->Tap(ScreenPointOf(nodeId)); }

  Ref<Player> player;
  Ref<PlayerStoreBinding> host;

 private:
  struct Watcher : BaseAction {
    void InvokeMethod(std::string_view name) override { fired.emplace_back(name); }
    std::vector<std::string> fired;
  };

  TemporaryFolder _root;
  ArrayList _files;
  Watcher _watcher;
};

using BookTest = BookFixture<EngineTest>;
using BookRenderTest = BookFixture<RenderTest>;

}  // namespace BookPlayer
