#include "bookplayer/host/FolderHost.h"

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "engine/input/Input.h"

namespace BookPlayer {

void FolderHost::Play(const Path& folder, int sceneAfter) {
  Player& player = *Player::instance;
  FolderHost* host = player.Object().AddComponent<FolderHost>().Get();
  host->_sceneAfter = sceneAfter;
  player.playerStoreBinding->onSwitchBackToStore.Add(host, &FolderHost::Leave);

  // A book's folder is named by its id, a hyphen and its locale.
  Path whole = canonical(folder);
  std::string name = whole.filename();
  size_t hyphen = name.find('-');
  if (hyphen != name.npos) player.locale = name.substr(hyphen + 1);

  auto fail = [host](RedactorPlayerError error) {
    Log::Error("The book cannot be opened: {}", EnumName(error));
    host->Leave();
  };
  player.Load(name.substr(0, hyphen), whole, {}, {host, fail});
}

void FolderHost::OnFrame() {
  if (Input::WasKeyPressed(Key::Back)) PlayerStoreBinding::instance->SwitchBackToStore();
}

void FolderHost::Leave() {
  if (!IsEnabled()) return;
  SetEnabled(false);
  Player::instance->Unload({this, [this] { Scenes::Load(_sceneAfter); }});
}

}  // namespace BookPlayer
