/*
 * Makes, lends and takes back copies, and keeps track of which are free. `GrowingPooler` serves
 * from its list of returned copies first and asks its subclass for a new one only when that list
 * is empty. `AvailablePooler` instead draws from a line of template ids and remembers the place
 * each was drawn from, so that `Return` can put it back there.
 */
#include "kit/spawners/Poolers.h"

#include <numeric>

namespace VezodOdod::CoreFramework {

Task<Ref<SceneObject>> ContentReferenceFactory::Create(TemplateKey reference) {
  // If the factory goes first, the copy must not turn up in whichever scene comes next.
  struct Load {
    Delivery::InstanceHandle handle;
    ~Load() { handle.Release(); }
  } load{Delivery::Instantiate(reference)};
  Ref<SceneObject> instance = co_await load.handle;
  // The exchange leaves an empty handle for `~Load` to release, so the copy lives on until
  // `UnloadAsync` releases it.
  _handles.push_back(std::exchange(load.handle, {}));
  co_return instance;
}

Task<> ContentReferenceFactory::UnloadAsync() {
  // The list is emptied before the loop, so a second call finds no handle to release again.
  for (const auto& handle : std::exchange(_handles, {})) handle.Release();
  return {};
}

Task<Ref<SceneObject>> GrowingPooler::Get() {
  // Empty references are dropped first, or one of them could be given out as the oldest object.
  std::erase(ReturnedObjects, Ref<SceneObject>());
  if (ReturnedObjects.empty()) return GetAsync();
  Ref<SceneObject> oldest = ReturnedObjects.front();
  ReturnedObjects.erase(ReturnedObjects.begin());
  return Completed(oldest);
}

void GrowingPooler::Return(Ref<SceneObject> item) {
  // An object returned twice is listed once; otherwise two later calls of `Get` would give out the
  // same object.
  if (std::ranges::find(ReturnedObjects, item) == ReturnedObjects.end())
    ReturnedObjects.push_back(item);
}

Task<Ref<SceneObject>> Pooler::GetAsync() {
  co_return _factory.Create(PoolingObjects.at(GetIndex(PoolingObjects.size())));
}

Task<Ref<SceneObject>> ContentPooler::GetAsync() {
  return _factory.Create(PoolingObjects.at(GetIndex(PoolingObjects.size())));
}

void ContentPooler::Dispose() {
  // Releases the copies that are out as well as those that came back. The base then clears its
  // list, so no released copy is given out again.
  _factory.Dispose();
  GrowingPooler::Dispose();
}

AvailablePooler::AvailablePooler(std::vector<Ref<SceneObject>> templates,
                                 Ref<IRandomizer> randomizer)
    : _randomizer(randomizer), _poolingObjects(std::move(templates)) {
  FillIds();
}

void AvailablePooler::FillIds() {
  _availableIds.resize(_poolingObjects.size());
  std::iota(_availableIds.begin(), _availableIds.end(), 0);
}

int AvailablePooler::DrawPlace() {
  // A shuffling randomizer goes on giving the indexes of its widest range.
  constexpr int MostDraws = 10000;
  int count = _availableIds.size();
  _randomizer->SetMax(count);
  for (int draw = 0; draw < MostDraws; ++draw) {
    // If the randomizer still shuffles five indexes while two ids are left, a 4 is passed over and
    // drawn again. When the draws run out it throws before `Get` has changed anything.
    if (int place = _randomizer->GetIndex(); place >= 0 && place < count) return place;
  }
  throw std::out_of_range(fmt::format("The randomizer gives no index below {}", count));
}

Task<Ref<SceneObject>> AvailablePooler::Get() {
  if (_availableIds.empty()) {
    Log::Error("[AvailablePooler] The objects ran out");
    co_return nullptr;
  }
  // With ids 0, 1, 2 left, drawing place 1 twice gives id 1 and then id 2, and both are recorded
  // with place 1.
  int place = DrawPlace(), id = _availableIds.at(place);
  _occupiedQueues[id] = place;
  _availableIds.erase(_availableIds.begin() + place);
  // A copy is made the first time its id is drawn and is used again after that.
  if (!_spawnedObject[id]) _spawnedObject[id] = _factory.Create(_poolingObjects[id]);
  co_return _spawnedObject[id];
}

void AvailablePooler::Return(Ref<SceneObject> item) {
  for (auto [id, place] : _occupiedQueues) {
    // A null item must not match an id whose copy is null. An object that is not out matches
    // nothing, so returning it twice has no effect.
    if (!item || _spawnedObject[id] != item) continue;
    // The line may have become shorter than the recorded place. If ids 2, 0 and 1 are drawn in
    // that order from 0, 1, 2, returning id 2 first finds an empty line, and place 2 becomes 0.
    _availableIds.insert(_availableIds.begin() + std::min<int>(place, _availableIds.size()), id);
    // The loop works on copies of the entries and ends here, because erasing makes its iterator
    // invalid.
    _occupiedQueues.erase(id);
    return;
  }
}

void AvailablePooler::Dispose() {
  for (const auto& [id, copy] : std::exchange(_spawnedObject, {})) {
    if (copy) copy->Destroy();
  }
  _occupiedQueues.clear();
  // Puts all ids back in their first order, whatever order the returns had left them in.
  FillIds();
}

}  // namespace VezodOdod::CoreFramework
