// What a game that swaps its places inside one scene keeps: the made places by name, and the one
// handle of the place being made or shown. Each place is a template, instantiated when the child
// goes there and released when it leaves, so one lives at a time. The game's own switcher runs the
// switch, covering the screen as it likes, and asks this for each step.
//
// The handle outlives the game's scene, so that a later visit knows a place was made; it counts
// as none once that place has gone.
#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"

namespace VezodOdod::CoreFramework::inline PlacesModule {

// Where a place's template comes from.
template <class Name>
struct PlaceReference {
  Name name{};
  TemplateKey asset;

  ENGINE_RECORD(PlaceReference, Fields(name, asset));
};

template <class Name>
const PlaceReference<Name>* FindPlaceReference(const std::vector<PlaceReference<Name>>& references,
                                               Name name) {
  for (const PlaceReference<Name>& reference : references)
    if (reference.name == name) return &reference;
  return nullptr;
}

template <class Name>
class PlaceSwitcher {
 public:
  // A place was made, on this visit or an earlier one.
  static bool HasHandle() { return _operation.IsValid(); }
  // A place is being made, or one made lives.
  static bool HasLivePlace() {
    if (!_operation.IsValid()) return false;
    return !_operation.IsDone() || _operation.Result();
  }
  static bool IsDone() { return _operation.IsDone(); }
  static bool Succeeded() { return _operation.Succeeded(); }

  bool Knows(Name name) const { return _places.contains(name); }
  Ref<SceneObject> Place(Name name) const {
    auto found = _places.find(name);
    return found == _places.end() ? Ref<SceneObject>() : found->second;
  }
  // Forgets the place, and returns it.
  Ref<SceneObject> Take(Name name) {
    Ref<SceneObject> place = Place(name);
    _places.erase(name);
    return place;
  }
  // Lets the place made go; wait for `IsDone` before making the next.
  static void Release() { _operation.Release(); }
  // Starts making a place; `onMade` hears when it is there, or could not be made.
  static void Make(const TemplateKey& asset, Callback<const Delivery::InstanceHandle&> onMade) {
    _operation = Delivery::Instantiate(asset);
    _operation.OnCompleted(std::move(onMade));
  }
  void Keep(Name name, Ref<SceneObject> place) { _places[name] = place; }

 private:
  static inline Delivery::InstanceHandle _operation;
  std::map<Name, Ref<SceneObject>> _places;
};

}  // namespace VezodOdod::CoreFramework::inline PlacesModule
