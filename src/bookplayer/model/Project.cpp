/*
 * Builds the scenes of a book and keeps the list of those that count as pages for the current
 * locale, reading mode and rating. `Initialize` creates all scenes, works out the pages, prepares
 * the actions unless the player defers that, and for a 3D book registers the textures of its
 * surfaces. `UpdatePages` can run again whenever a condition of `IsPage` changes.
 */
#include "bookplayer/model/Project.h"

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/resources/AssetsManager.h"

namespace BookPlayer {

void Project::Initialize() {
  // Set before any scene is built, since each child copies its project from its parent.
  project = this;
  uuid = data.Get("uuid", "");
  type = data.Get("type", "") == "3d" ? ProjectType::ThreeD : ProjectType::TwoD;
  IsAugmentedReality = data.Get("augmented", false);
  // What is built below asks the player for its project.
  player->project = this;

  for (const Hashtable& table : ItemsOf<Hashtable>(data["scenes"])) {
    Ref<Scene> created = CreateChild<Scene>(table);
    scenes.push_back(created);
    children.push_back(created);
    // Scenes absent from the locale cannot take these roles; if several qualify for one, the last
    // wins.
    if (created->ExistsInLocale()) {
      if (created->type == Scene::Type::HUDPopup) hudPopupScene = created;
      if (created->type == Scene::Type::HUD) hudScene = created;
      if (created->type == Scene::Type::MainMenu) mainMenuScene = created;
    }
    created->UpdateHierarchyOrder();
  }
  UpdatePages();

  if (!player->postInitializeScenes) {
    // A separate loop, so that every scene exists before the first one prepares its actions.
    for (const Ref<Scene>& each : scenes) each->PrepareActions();
  }
  if (Is3D()) RegisterBookTextures();
}

void Project::RegisterBookTextures() {
  constexpr std::pair<const char*, IFlipBook::TextureSetter> Surfaces[] = {
      {"cover-front", &IFlipBook::SetCoverLeft},
      {"cover-back", &IFlipBook::SetCoverRight},
      {"cover-inside-left", &IFlipBook::SetCoverInsideLeft},
      {"cover-inside-right", &IFlipBook::SetCoverInsideRight},
      {"cover-binding", &IFlipBook::SetCoverBinding},
      {"cover-page-side", &IFlipBook::SetPageSide},
      {"background", &IFlipBook::SetBackground},
      {"table", &IFlipBook::SetTable},
      {"floor", &IFlipBook::SetFloor},
  };
  Hashtable settings = TableOf(data["settings"]);
  for (auto [name, set] : Surfaces) {
    auto show = [this, set](std::shared_ptr<Texture> texture) {
      // The flip book is looked up when the texture arrives, not when it is registered, and may be
      // missing then.
      if (player->flipBook) ((*player->flipBook).*set)(texture);
    };
    player->assetsManager->Register<Texture>(this, LocalizedKey(settings[name], player->locale),
                                             {this, show});
  }
}

bool Project::IsPage(const Scene& candidate) const {
  if (!candidate.isEnabled || !candidate.ExistsInLocale() || !candidate.CanBePage()) return false;
  const Ref<PlayerStoreBinding>& host = player->playerStoreBinding;
  switch (candidate.filter) {
    case Scene::Filter::All:
      return true;
    case Scene::Filter::ReadToMe:
      return !player->readMyself;
    case Scene::Filter::ReadMySelf:
      return player->readMyself;
    case Scene::Filter::RateBefore:
      // Without a store binding neither rating filter matches, so both kinds of scene are left
      // out.
      return host && !host->IsRated();
    case Scene::Filter::RateAfter:
      return host && host->IsRated();
  }
  return false;
}

void Project::UpdatePages() {
  // Pages keep the order of `scenes`. The list is complete before the flip book, the listeners and
  // the display are told, so they can read it.
  pages.clear();
  std::vector<int> ids;
  for (const Ref<Scene>& each : scenes) {
    if (!IsPage(*each)) continue;
    pages.push_back(each);
    ids.push_back(each->id);
  }

  if (player->flipBook) player->flipBook->UpdatePages();
  for (const auto& listener : player->Object().GetComponentsInChildren<IPagesListener>()) {
    listener->OnPagesChanged();
  }
  player->UpdateHudState();
  player->state.Set("pages", std::move(ids));
}

Ref<Scene> Project::FindScene(int sceneId) const {
  // Searches all scenes, pages or not, and returns the first match or null.
  auto found = std::ranges::find(scenes, sceneId, [](const Ref<Scene>& each) { return each->id; });
  return found == scenes.end() ? nullptr : *found;
}

Ref<Scene> Project::FindPage(std::string_view name) const {
  // Only current pages are searched, so a scene that its filter excludes is not found by name.
  auto found = std::ranges::find_if(
      pages, [&](const Ref<Scene>& page) { return page->data["name"] == Value(name); });
  return found == pages.end() ? nullptr : *found;
}

int Project::PageIndex(const Ref<Scene>& page) const {
  auto found = std::ranges::find(pages, page);
  // -1 means that the scene is not a page at present; check for it before using the result as an
  // index.
  return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

}  // namespace BookPlayer
