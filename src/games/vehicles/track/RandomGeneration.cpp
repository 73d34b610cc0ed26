/*
 * Places copies of templates along a track by stepping _elapsed forward in random gaps from the
 * object's own x. RandomGeneration fills its track in one loop, at creation or by the first frame.
 * RandomGenerationOffIslands draws a random group for each copy and asks CheckPosition for water
 * between the islands, so it must be called after they are placed. Both pass each copy to Handle
 * and then point its link, if it has one, at _setLPTarget.
 */
#include "games/vehicles/track/RandomGeneration.h"

#include "core/extensions/Extensions.h"
#include "games/vehicles/ConstantsBoat.h"
#include "games/vehicles/track/LinkPosition.h"

namespace Vehicles::Reusable {

namespace {

void LinkTo(SceneObject& obj, const Ref<SceneObject>& target) {
  if (!target) return;
  if (Ref<LinkPos::LinkPosition> link = obj.GetComponent<LinkPos::LinkPosition>())
    link->target = target;
}

float RandomGap(Vec2 minMax) { return Random::Range(minMax.x, minMax.y); }

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         EqualsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace

// --- RandomGeneration ---

void RandomGeneration::OnCreate() {
  // _rand stays empty without templates; CanGenerate refuses that case before Generate draws from
  // it.
  if (!templates.empty()) _rand.emplace(0, static_cast<int>(templates.size()) - 1);
  _elapsed += initElapsedDistance;
  if (_onAwake) Generate();
}

void RandomGeneration::OnFirstFrame() {
  if (!_isGenerated) Generate();
}

bool RandomGeneration::CanGenerate() const {
  Ref<SceneObject> parent = Object().Parent();
  if (parent && EndsWithIgnoringCase(parent->Name(), ConstantsBoat::finishPort_postfix))
    return false;
  if (templates.empty()) return false;
  if (_distance <= 0) {
    Log::Error("Track length < 0");
    return false;
  }
  return true;
}

void RandomGeneration::Generate() {
  if (!CanGenerate()) return;
  _isGenerated = true;
  float baseX = Object().Position().x;
  // With a distance of 100, a copy at 96 followed by a gap of 7 ends the loop at 103. The gaps
  // have to move _elapsed forward for the loop to end. _elapsed is not reset, so a second call
  // adds nothing to a full track.
  while (_elapsed < _distance) {
    Ref<SceneObject> original = templates[_rand->Next()];
    if (original) {
      Ref<SceneObject> obj = Instantiate(original, Ref<SceneObject>(&Object()));
      Vec3 position = obj->Position();
      position.x = baseX + _elapsed;
      position.y += Random::Range(-_verticalOffsetMinMax, _verticalOffsetMinMax);
      obj->SetPosition(position);
      Handle(obj);
      LinkTo(*obj, _setLPTarget);
    }
    _elapsed += RandomGap(_intervalMinMax);
  }
}

// --- RandomGenerationOffIslands ---

void RandomGenerationOffIslands::OnCreate() { _elapsed += initElapsedDistance; }

void RandomGenerationOffIslands::GenerateOffIslands() {
  // Counts the groups not yet done. It has to be set before the port check and the loop below,
  // which both lower it.
  _remainingObjects = static_cast<int>(_generablObjects.size());
  InitializeGeneration();
  RemoveElementsBasedOnPortNameBool();
  // A group without templates is done from the start, so that the others still fill the track.
  for (GenerablObjects& group : _generablObjects) {
    if (group.templates.empty() && !group._done) {
      group._done = true;
      --_remainingObjects;
    }
  }
  while (_remainingObjects > 0) {
    GenerablObjects& group = _generablObjects[_rand->Next()];
    if (group.templates.empty()) continue;
    if (group.maxCountOnTrack > 0) {
      if (group._done) continue;
      Ref<SceneObject> chosen =
          group.isRandomUnique
              ? group.templates[group.randomUnique->Next()]
              : group.templates[Random::Range(0, static_cast<int>(group.templates.size()))];
      GenerateFromObj(chosen);
      // Counts down even when GenerateFromObj found no free place, so the outer loop still ends
      // once the track is full. A group whose count starts at 0 is done at its first draw.
      --group.maxCountOnTrack;
    }
    if (group.maxCountOnTrack <= 0 && !group._done) {
      group._done = true;
      --_remainingObjects;
    }
  }
}

void RandomGenerationOffIslands::InitializeGeneration() {
  if (!_generablObjects.empty()) _rand.emplace(0, static_cast<int>(_generablObjects.size()) - 1);
  _islandPositions.clear();
  _islandEdges.clear();
  if (IIslandLayout* layout = Seam<IIslandLayout>::Get()) {
    _islandPositions = layout->IslandPositions();
    for (const auto& [number, edges] : layout->IslandsInfo()) _islandEdges.push_back(edges);
  }
  for (GenerablObjects& group : _generablObjects) {
    if (group.isRandomUnique && !group.templates.empty())
      group.randomUnique.emplace(0, static_cast<int>(group.templates.size()) - 1);
  }
}

void RandomGenerationOffIslands::RemoveElementsBasedOnPortNameBool() {
  IIslandLayout* layout = Seam<IIslandLayout>::Get();
  std::string port = layout ? layout->CurrentPort() : std::string();
  for (GenerablObjects& group : _generablObjects) {
    for (const GenerateBool& entry : group._canGenerateOnTrack) {
      // The port is compared as the name of an instantiated copy: an entry PortDino with state
      // false takes its group out when the port is PortDino(Clone). The _done test keeps a group
      // from being counted off twice.
      if (group._done || entry.state || entry.name + "(Clone)" != port) continue;
      group._done = true;
      --_remainingObjects;
    }
  }
}

void RandomGenerationOffIslands::GenerateFromObj(Ref<SceneObject> obj) {
  float baseX = Object().Position().x;
  // A negative distance runs the track to the left, which needs negative gaps. _elapsed is shared
  // by all groups, so each copy goes on from where the last one ended.
  auto onTrack = [&] { return _distance > 0 ? _elapsed < _distance : _elapsed > _distance; };
  while (onTrack()) {
    bool free = CheckPosition(baseX + _elapsed);
    if (free) CreateObject(obj, baseX + _elapsed);
    _elapsed += RandomGap(_intervalMinMax);
    if (free) return;
  }
}

bool RandomGenerationOffIslands::CheckPosition(float x) {
  // Without islands all of the track is water.
  if (_islandEdges.empty()) return true;
  if (x < _islandEdges.front().xLeft) return true;
  // Expects the edges in order from left to right. With islands at 10 to 20 and 30 to 40, x = 25
  // is free and 35 is not, while 45 passes the last test below. The search resumes at the gap
  // found last, which suits an x that grows from call to call.
  for (int i = std::max(_index, 1); i < static_cast<int>(_islandEdges.size()); ++i) {
    if (x > _islandEdges[i - 1].xRight && x < _islandEdges[i].xLeft) {
      _index = i;
      return true;
    }
  }
  return x > _islandEdges.back().xRight;
}

void RandomGenerationOffIslands::CreateObject(Ref<SceneObject> selectedObj, float elapsedX) {
  if (!selectedObj) return;
  Ref<SceneObject> obj = Instantiate(selectedObj, Ref<SceneObject>(&Object()));
  VelmoCore::Utils::Extensions::SetPositionX(*obj, elapsedX);
  Handle(obj);
  LinkTo(*obj, _setLPTarget);
}

}  // namespace Vehicles::Reusable
