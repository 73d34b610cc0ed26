/*
 * Connects spawned objects, their identifiers and the room's container to the task framework. The
 * two providers record a spawned object under its instance id, subscribe to its action, and later
 * report completion by that id, which callers can turn back into the object or its identifiers.
 * The container handler listens for finished actions and passes what they stand for to the
 * visualization. The randomizer keeps its free indexes in a list, where taking from the front and
 * returning to the back prevents repeats.
 */
#include "games/cooking/tasks/TaskBridge.h"

namespace Cooking {

namespace {

int IdOf(const SceneObject& object) { return static_cast<int>(object.InstanceId()); }

std::vector<int> IdentifiersOf(const Ref<IObjectIdentifier>& identifier) {
  // No identifier gives an empty list, so callers need no null check of their own.
  if (!identifier) return {};
  auto identifiers = identifier->Identifiers();
  return {identifiers.begin(), identifiers.end()};
}

}  // namespace

void CookingVisualizationProvider::OnEnable() {
  if (_taskHandler)
    _taskHandler->TaskInitialized.Add(this, &CookingVisualizationProvider::InitialProvider);
}

void CookingVisualizationProvider::OnDisable() {
  if (_taskHandler) _taskHandler->TaskInitialized.RemoveAllOf(this);
}

Ref<SceneObject> CookingVisualizationProvider::GetByObjectIdentifier(int id) {
  auto found = _spawnedObjects.find(id);
  return found == _spawnedObjects.end() ? nullptr : found->second;
}

std::vector<int> CookingVisualizationProvider::GetIdentifiersByVisualId(int id) {
  // Looked up in a map that Dispose leaves alone, so the identifiers can still be asked for after
  // the object is destroyed.
  auto found = _idPair.find(id);
  return found == _idPair.end() ? std::vector<int>{} : IdentifiersOf(found->second);
}

void CookingVisualizationProvider::OnSpawnedObject(Ref<SceneObject> spawnedObject) {
  auto transmitter =
      spawnedObject ? spawnedObject->GetComponent<GlobalGameplayActionTransmitter>() : nullptr;
  if (!transmitter || !transmitter->ActionInvoker() || !transmitter->Identifier()) return;
  int id = IdOf(*spawnedObject);
  // A second report of the same object stops here; otherwise its action would be subscribed twice
  // and announce completion twice.
  if (_spawnedObjects.contains(id)) return;
  // The handler captures the id, not the object, so it adds no reference to the object.
  transmitter->ActionInvoker()->ActionComplete.Add(this, [this, id] { objectActionComplete(id); });
  _spawnedObjects[id] = spawnedObject;
  _idPair[id] = transmitter->Identifier();
}

void CookingVisualizationProvider::Dispose() {
  for (auto& [id, object] : _spawnedObjects)
    if (object) object->Destroy();
  _spawnedObjects.clear();
}

void TaskContainerProvider::InitialProvider(Ref<BaseGameplayData> data) {
  auto* colors = data ? data->GetVisualizationData<ColorIdentifierData>() : nullptr;
  // Missing data or data without colours throws before the container is touched, even when no
  // container is set.
  if (!colors) throw std::bad_cast();
  if (_container) _container->Init(colors);
}

Ref<SceneObject> TaskContainerProvider::GetByObjectIdentifier(int id) {
  auto found = _spawnedObjects.find(id);
  return found == _spawnedObjects.end() ? nullptr : found->second.SceneObject;
}

std::vector<int> TaskContainerProvider::GetIdentifiersByVisualId(int id) {
  auto found = _spawnedObjects.find(id);
  return found == _spawnedObjects.end() ? std::vector<int>{}
                                        : IdentifiersOf(found->second.Identifier);
}

void TaskContainerProvider::OnObjectSpawned(Ref<SceneObject> spawnedObject) {
  if (!spawnedObject) return;
  auto invoker = spawnedObject->GetComponent<tasks::TaskActionInvoker>();
  auto identifier = spawnedObject->GetComponent<IObjectIdentifier>();
  // Both components must sit on the spawned object itself; without either one it is not recorded
  // and cannot be chosen.
  if (!invoker || !identifier) return;
  int id = IdOf(*spawnedObject);
  if (_spawnedObjects.contains(id)) return;
  invoker->ActionComplete.Add(this, [this, id] { _onChooseObject(id); });
  _spawnedObjects[id] = {identifier, spawnedObject};
}

Color ColorIdentifierData::GetColor(std::span<const int> identifiers) const {
  // Entry order matters: when two entries match the same identifiers, the earlier one gives the
  // colour.
  for (const auto& entry : _objectColorIdentifiers)
    if (entry.IdentifiersData().Compare(identifiers)) return entry.GetColor();
  return Magenta;
}

void ContainerHandler::OnEnable() {
  if (_taskHandler) _taskHandler->ActionDone.Add(this, &ContainerHandler::Collect);
}

void ContainerHandler::OnDisable() {
  if (_taskHandler) _taskHandler->ActionDone.RemoveAllOf(this);
}

void ContainerHandler::Init(Ref<ColorIdentifierData> data) {
  _colorIdentifierData = data;
  if (_containerVisualization) _containerVisualization->SetData(data);
}

void ContainerHandler::Collect(Ref<tasks::ITaskPurposeData> data) {
  // The purpose data is asked at run time whether it also carries identifiers. If not, the error
  // is logged and _onCollect is not raised.
  auto* identifier = data ? dynamic_cast<IObjectIdentifier*>(data.Get()) : nullptr;
  if (!identifier) return Log::Error("Identifier not found");
  // The visualization takes the ingredient before _onCollect is raised, so listeners run after it
  // was told.
  if (_containerVisualization) _containerVisualization->CollectIdentifier(*identifier);
  _onCollect();
}

void ContainerHandler::ResetContainer() {
  if (_containerVisualization) _containerVisualization->ResetVisualization();
  _onResetContainer();
}

void CookingVisualizeSequencedRandomizer::SetMax(int max) {
  // A limit that is not larger than the current one is ignored, which keeps the indexes already
  // handed out from coming back. Dispose sets the count to 0, so the next positive limit rebuilds
  // the list.
  if (max <= 0 || max <= _maxCount) return;
  _maxCount = max;
  std::vector<int> indexes(max);
  std::iota(indexes.begin(), indexes.end(), 0);
  Random::Shuffle(indexes);
  _objectsIndexes.assign(indexes.begin(), indexes.end());
  // The repeatable index moves to the back: with a limit of 5 and index 2, a shuffle of 3, 2, 0,
  // 4, 1 becomes 3, 0, 4, 1, 2. The default of -1 matches none of them.
  if (std::ranges::find(_objectsIndexes, _repeatableIndex) != _objectsIndexes.end()) {
    _objectsIndexes.remove(_repeatableIndex);
    _objectsIndexes.push_back(_repeatableIndex);
  }
}

// An empty list hands out 0.
int CookingVisualizeSequencedRandomizer::GetIndex() {
  return _objectsIndexes.empty() ? 0 : _objectsIndexes.front();
}

int CookingVisualizeSequencedRandomizer::GetValue() {
  // The 0 from an empty list looks the same as index 0, so callers cannot tell them apart by the
  // value.
  if (_objectsIndexes.empty()) return 0;
  int value = _objectsIndexes.front();
  _objectsIndexes.pop_front();
  return value;
}

void CookingVisualizeSequencedRandomizer::ForceProvideRepeatableIndex() {
  // An index already handed out is not put back here, which would let it be given twice.
  if (std::ranges::find(_objectsIndexes, _repeatableIndex) == _objectsIndexes.end()) return;
  _objectsIndexes.remove(_repeatableIndex);
  _objectsIndexes.push_front(_repeatableIndex);
}

void CookingVisualizeSequencedRandomizer::ReturnValueToList(int value) {
  if (std::ranges::find(_objectsIndexes, value) != _objectsIndexes.end()) return;
  // Raised before the index is back in the list, so a listener that reads the list does not find
  // it yet.
  if (value == _repeatableIndex) _forceIndexReturned();
  // Returned values go behind the repeatable one too: 4, 2 with 0 given back becomes 4, 2, 0.
  _objectsIndexes.push_back(value);
}

void CookingVisualizeSequencedRandomizer::AddFirstItemToEnd() {
  if (_objectsIndexes.empty()) return;
  // The splice relinks the first node without copying: 3, 0, 4 becomes 0, 4, 3.
  _objectsIndexes.splice(_objectsIndexes.end(), _objectsIndexes, _objectsIndexes.begin());
}

// Each copy appears where its original stands, and is shown even when the original is kept hidden.
void SimpleSpawner::SpawnObject(int count) {
  if (!_spawnableObject) return;
  for (int i = 0; i < count; ++i) {
    Ref<SceneObject> copy = Instantiate(
        _spawnableObject,
        {.position = _spawnableObject->Position(), .rotation = _spawnableObject->Rotation()});
    // Activated before the event, so listeners receive a copy that is already switched on. A count
    // of 0 or less makes none.
    copy->SetActive(true);
    _onObjectSpawned(copy);
  }
}

}  // namespace Cooking
