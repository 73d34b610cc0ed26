/*
 * Opens a book from a folder and leads the ways out of it to one exit. The back key raises the
 * store binding's event, and that event and a failed load both end in the exit, which unloads the
 * player before it loads the scene to return to.
 */
#include "bookplayer/host/FolderHost.h"

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/hud/HUD.h"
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
  // Only the first hyphen splits: "tale-en-US" gives "tale" and "en-US". Without one, the whole
  // name is the id and the locale stays.
  size_t hyphen = name.find('-');
  if (hyphen != name.npos) player.locale = name.substr(hyphen + 1);

  // Nothing else covers the screen while the book comes in.
  Ref<HUD> hud = player.hud;
  if (hud) hud->SetLoading(true);
  auto loaded = [hud] {
    if (hud) hud->SetLoading(false);
  };
  auto fail = [host, hud](RedactorPlayerError error) {
    Log::Error("The book cannot be opened: {}", EnumName(error));
    if (hud) hud->SetLoading(false);
    host->Leave();
  };
  player.Load(name.substr(0, hyphen), whole, {host, loaded}, {host, fail});
}

void FolderHost::OnFrame() {
  if (Input::WasKeyPressed(Key::Back)) PlayerStoreBinding::instance->SwitchBackToStore();
}

void FolderHost::Leave() {
  // Being enabled means that leaving has not begun, so a second request does not unload again.
  if (!IsEnabled()) return;
  SetEnabled(false);
  Player::instance->Unload({this, [this] { Scenes::Load(_sceneAfter); }});
}

}  // namespace BookPlayer
