/*
 * Builds a voyage's row of islands in two stages. When the scene is created, the sand pieces swap
 * places and their chosen variants fill the shared list of spawn points. When the boats scene
 * reports that it has loaded, the generator loads templates, picks the port's list and walks those
 * spawn points, placing and wiring one island at a time. Edges and positions go to the layout,
 * which other code reads through a seam, and the generators of objects between islands run last.
 */
#include "games/boats/islands/IslandsGeneration.h"

#include <algorithm>

#include "core/signals/SceneTransition.h"
#include "engine/assets/Assets.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/activities/minigame/MiniGame.h"
#include "games/boats/boat/BoatDetection.h"
#include "games/boats/islands/Island.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/BoatsManager.h"
#include "games/vehicles/track/LinkPosition.h"

namespace Boats {

using Vehicles::Reusable::LinkPos::LinkPositionIsland;
using Vehicles::Reusable::LinkPos::LinkPositionParallaxFrontIslands;

namespace {

const DeclaredTag SandTag(ConstantsBoat::sandTag);

}  // namespace

// --- The edges ---

void IslandsPositionsAndSizes::OnCreate() {
  if (!instance) instance = this;
}

void IslandsPositionsAndSizes::OnEnable() {
  Vehicles::Seam<Vehicles::IIslandLayout>::Fill(*this, *this);
}
void IslandsPositionsAndSizes::OnDisable() {
  Vehicles::Seam<Vehicles::IIslandLayout>::Empty(*this);
}

void IslandsPositionsAndSizes::OnDestroy() {
  // A second copy never took the slot, so its end must leave the first one registered.
  if (instance == Ref<IslandsPositionsAndSizes>(this)) instance = {};
}

void IslandsPositionsAndSizes::AddIslandInfo(SceneObject& island) {
  Ref<GetIslandInfo> info = island.GetComponent<GetIslandInfo>();
  // An island without edge info takes no number, so the numbers count only islands with info,
  // while AddPosition records each placed one.
  if (!info) return;
  _islandEndPos = info->EndPosX();
  _islandStartPos = info->StartPosX();
  _islandsInfo[_index++] = {_islandStartPos, _islandEndPos};
}

std::vector<std::pair<int, Vehicles::IslandEdges>> IslandsPositionsAndSizes::IslandsInfo() const {
  return {_islandsInfo.begin(), _islandsInfo.end()};
}

std::string IslandsPositionsAndSizes::CurrentPort() const {
  return BoatsManager::instance ? BoatsManager::instance->CurrentPort : "";
}

// --- The generator ---

void IslandsGeneration::OnCreate() {
  _islandsPosAndSize = GetComponent<IslandsPositionsAndSizes>();
  if (_closeButton) _closeButton->Clicked.Add(this, [] { Island::CloseIsland(); });
}

void IslandsGeneration::OnEnable() {
  SceneTransition::OnBoatsLoaded.Add(this, &IslandsGeneration::Init);
}

void IslandsGeneration::OnDisable() {
  SceneTransition::OnBoatsLoaded.Remove(this, &IslandsGeneration::Init);
  ReleaseContent();
}

void IslandsGeneration::Init() {
  // A repeated signal drops the load in progress and starts afresh, so two generations don't run
  // side by side.
  _init.Stop();
  _init = StartRoutine(InitAsync());
}

Task<> IslandsGeneration::InitAsync() {
  // Each step feeds the next: GetPort looks up the loaded templates by name and Generate needs the
  // port's list. A failed load throws and ends the routine here, before anything is placed.
  co_await LoadIslandTemplates();
  GetPort();
  Generate();
  if (Ref<BoatData> data = BoatData::instance) {
    data->islandDictionary.clear();
    int number = 0;
    for (auto& [entry, at] : _spawnPointsDictionary) data->islandDictionary[number++] = at;
  }
  // Comes after Generate, when the layout already holds the islands' edges.
  if (_waterObjectsGenerator) _waterObjectsGenerator->GenerateOffIslands();
  if (_frontIslandsGenerator) _frontIslandsGenerator->GenerateOffIslands();
  // Once generation is done, further signals are ignored until the component is enabled again.
  SceneTransition::OnBoatsLoaded.Remove(this, &IslandsGeneration::Init);
}

Task<> IslandsGeneration::LoadIslandTemplates() {
  _islandsByName.clear();
  ReleaseContent();
  _contentHandles.clear();
  for (const TemplateKey& key : _islandAssetReferences) {
    auto handle = Delivery::LoadAsset(key);
    // The handle is stored before the wait, so that OnDisable can release a template that is still
    // loading.
    _contentHandles.push_back(handle);
    std::shared_ptr<Template> loaded = co_await handle;
    if (!loaded) throw std::runtime_error("The island template " + key.key + " did not load");
    std::string name = loaded->Root().Name();
    // Port lists refer to templates by root name, so a duplicate would make the lookup ambiguous.
    if (!_islandsByName.emplace(name, loaded).second) {
      throw std::runtime_error("Two island templates are named " + name);
    }
  }
}

void IslandsGeneration::ReleaseContent() {
  for (auto& handle : _contentHandles) {
    if (handle.IsValid()) handle.Release();
  }
}

void IslandsGeneration::GetPort() {
  if (lastIslandTemplatesList) {
    lastIslandTemplatesList->Object().Destroy();
    lastIslandTemplatesList = {};
  }
  // A new voyage starts from nothing: a port whose list is broken places no island.
  _port = {};
  // The port matches when its text contains the enum name, so "PortPirate2" would select
  // PortPirate. The first matching list wins, and an empty text selects none.
  std::string current = BoatsManager::instance ? BoatsManager::instance->CurrentPort : "";
  auto entry = std::find_if(_templateLists.begin(), _templateLists.end(), [&](auto& list) {
    return current.find(EnumName(list.portName)) != std::string::npos;
  });
  if (entry == _templateLists.end()) return;
  auto found = _islandsByName.find(entry->templateName);
  if (found == _islandsByName.end()) {
    Log::Error("No island list {} was loaded", entry->templateName);
    return;
  }
  // Generate marks entries as placed on this copy, leaving the loaded template's flags untouched
  // for the next voyage.
  Ref<SceneObject> copy = Instantiate(found->second, {.parent = &Object()});
  Ref<IslandsGenerationList> list = copy->GetComponent<IslandsGenerationList>();
  if (!list) {
    Log::Error("IslandsGenerationList is null");
    copy->Destroy();
    return;
  }
  lastIslandTemplatesList = list;
  _port = list;
}

// Entries A and C kept, B and D not, give A, C and then B and D in random order. The result points
// into the list's own vector, which must stay alive and unresized while the pointers are used.
std::vector<IslandGenerationParameters*> IslandsGeneration::GetGenerablesList(
    IslandsGenerationList& list) {
  std::vector<IslandGenerationParameters*> kept, shuffled;
  for (auto& entry : list.templates) (entry.isConsistently ? kept : shuffled).push_back(&entry);
  Random::Shuffle(shuffled);
  kept.insert(kept.end(), shuffled.begin(), shuffled.end());
  return kept;
}

IslandGenerationParameters* IslandsGeneration::GetNextTemplate(
    const std::vector<IslandGenerationParameters*>& generables, float x) {
  for (IslandGenerationParameters* entry : generables) {
    // Both ends are excluded: with the default range 0 to 1000, a spawn at exactly 0 or 1000 gets
    // nothing.
    if (!entry->IsPasted && entry->positionMinMax.x < x && x < entry->positionMinMax.y) {
      return entry;
    }
  }
  return nullptr;
}

// A big island takes three spawn points. On its first offer the point is left free and _skipped is
// set; on the next point it is placed, and HandleIsland sets _isBigIsland, which frees the point
// after. With points 1 to 4, the big island stands on 2 and a normal one on 4. Two big islands in
// a row share the free point between them.
void IslandsGeneration::Generate() {
  if (_templateLists.empty() || _distance <= 0 || !_port) return;
  Ref<RandomSandGenerator> sand = RandomSandGenerator::instance;
  if (!sand) return;
  _generables = GetGenerablesList(*_port);
  size_t placed = 0;
  for (const Ref<SceneObject>& spawn : sand->islandSpawns) {
    if (placed >= _generables.size()) break;
    if (!spawn) continue;
    IslandGenerationParameters* entry = GetNextTemplate(_generables, spawn->Position().x);
    if (!entry) continue;
    // The template is inspected before any copy is made, as the point may be left free.
    std::shared_ptr<Template> found = Assets::Load(entry->obj);
    Ref<BigIsland> big = found ? found->Root().GetComponent<BigIsland>() : Ref<BigIsland>();
    if (big && !_skipped) {
      _skipped = true;
      _isBigIsland = big->isBigIsland;
      if (_isBigIsland) {
        _isBigIsland = false;
        continue;
      }
    } else if (_isBigIsland) {
      _isBigIsland = false;
      continue;
    }
    _skipped = false;
    Ref<SceneObject> island = Instantiate(entry->obj.key, {.parent = &Object()});
    Vec3 at = spawn->Position();
    // With the last island at 100, a spawn at 120 is only 20 away and moves to 135, while one at
    // 140 stays. The spawn object moves too, keeping it in step with the island.
    if (at.x - _lastIslandPositionX < NearDistance) {
      at.x += NearShift;
      spawn->SetPosition(at);
    }
    _lastIslandPositionX = at.x;
    island->SetPosition({at.x, island->Position().y, 1});
    entry->IsPasted = true;
    if (_islandsPosAndSize) {
      _islandsPosAndSize->AddIslandInfo(*island);
      _islandsPosAndSize->AddPosition(at);
    }
    _spawnPointsDictionary.emplace_back(entry, at);
    _placed.push_back(island);
    HandleIsland(*island);
    ++placed;
  }
  Log::Info("{} islands on the voyage", placed);
}

void IslandsGeneration::SetLinkPosition(SceneObject& island) {
  if (Ref<LinkPositionIsland> link = island.GetComponent<LinkPositionIsland>()) {
    link->target = _horizont;
    link->SetOffsetY();
  } else if (auto front = island.GetComponent<LinkPositionParallaxFrontIslands>()) {
    front->target = _horizont;
  }
}

// Big islands and mini-games return early and so never get the open and close wiring. A mini-game
// receives its icon before its own Handle runs.
void IslandsGeneration::HandleIsland(SceneObject& island) {
  SetLinkPosition(island);
  if (Ref<BigIsland> big = island.GetComponent<BigIsland>()) {
    _isBigIsland = big->isBigIsland;
    return;
  }
  if (Ref<MiniGame> miniGame = island.GetComponent<MiniGame>()) {
    miniGame->miniGameIcon = _sprayButton ? &_sprayButton->Object() : Ref<SceneObject>();
    miniGame->Handle();
    return;
  }
  Handle(island);
}

void IslandsGeneration::ShowButton(const Ref<Button>& button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void IslandsGeneration::Handle(SceneObject& root) {
  Ref<Island> island = root.GetComponent<Island>();
  if (!island) return;
  Ref<OnBoatDetected> zone = root.GetComponentInChildren<OnBoatDetected>(Search::All);
  Ref<OnObjectClick> click = root.GetComponentInChildren<OnObjectClick>(Search::All);
  if (zone) {
    zone->OnEnter().Add(this, [this] {
      ShowButton(_sprayButton, false);
      if (!Island::opened) ShowButton(_openButton, true);
    });
    zone->OnExit().Add(this, [this] {
      ShowButton(_openButton, false);
      ShowButton(_sprayButton, true);
    });
    // One listener for the island, however often the boat comes by.
    if (_openButton && click) {
      // The open button is shared and each island adds a listener, so the boatIn test lets only
      // the island with the boat answer.
      _openButton->Clicked.Add(this, [zone, click] {
        if (zone && zone->boatIn && click) click->OnClick();
      });
    }
  }
  island->OnOpen().Add(this, [this] {
    ShowButton(_openButton, false);
    ShowButton(_closeButton, true);
    _onOpen();
  });
  island->OnClose().Add(this, [this, zone] {
    // The boat may still be in the zone after closing, and no new enter event would bring the open
    // button back.
    if (zone && zone->boatIn) ShowButton(_openButton, true);
    ShowButton(_closeButton, false);
    _onClose();
  });
}

// --- The sand ---

void ChangeDecoration::Init() {
  if (decoration.empty()) return;
  _random.emplace(0, static_cast<int>(decoration.size()) - 1);
  Ref<SceneObject> chosen = decoration[_random->Next()];
  if (!chosen) return;
  chosen->SetActive(true);
  // Only the chosen variant's spawn points join the row, in the order the sand pieces are visited;
  // Generate walks them in that order.
  if (Ref<RandomSandGenerator> sand = RandomSandGenerator::instance) {
    for (auto& spawn : chosen->GetComponentsInChildren<IslandSpawn>()) {
      sand->islandSpawns.push_back(&spawn->Object());
    }
  }
}

// Must follow Init, whose additions it takes back. It goes through all variants, but those not
// chosen have no spawn points in the row to erase. Only direct children with the configured name
// are switched off.
void ChangeDecoration::DisableDecoration() {
  Ref<RandomSandGenerator> sand = RandomSandGenerator::instance;
  for (const Ref<SceneObject>& variant : decoration) {
    if (!variant) continue;
    for (SceneObject& child : variant->Children()) {
      if (child.Name() == entertainment) child.SetActive(false);
    }
    if (!sand) continue;
    for (auto& spawn : variant->GetComponentsInChildren<IslandSpawn>()) {
      std::erase(sand->islandSpawns, Ref<SceneObject>(&spawn->Object()));
    }
  }
}

void RandomSandGenerator::OnCreate() {
  // Set before any piece is initialised, because ChangeDecoration reaches the spawn list through
  // it.
  instance = this;
  islandSpawns.clear();
  _sandPositionX.clear();
  // The places are noted before any piece moves; reading them during the shuffle would pick up
  // changed values.
  for (auto& piece : _intervalSand) _sandPositionX.push_back(piece ? piece->Position().x : 0);
  int n = static_cast<int>(_intervalSand.size());
  if (n == 0) return;
  URandom order(0, n - 1);
  for (int i = 0; i < n; ++i) {
    // Relies on the draw giving each index once: a repeat would move one piece twice and leave a
    // place empty.
    Ref<SceneObject> piece = _intervalSand[order.Next()];
    if (!piece) continue;
    Vec3 at = piece->Position();
    piece->SetPosition({_sandPositionX[i], at.y, at.z});
    Ref<ChangeDecoration> change = piece->GetComponent<ChangeDecoration>();
    if (!change) continue;
    change->Init();
    // Places at 40 or 950 lose their attractions and spawn points, while those at exactly 60 or
    // 900 keep them. The new place counts here, not the one the piece came from.
    if (_sandPositionX[i] > QuietEnd || _sandPositionX[i] < QuietStart) change->DisableDecoration();
  }
}

}  // namespace Boats
