/*
 * Runs one picture from loading to feedback. The visualization provider instantiates the picture,
 * fills its zones and records each zone's invoker and identifiers under the zone's id. The
 * observer remembers the last paint and the last zone, compares them when the zone is collected,
 * and reports the result to the task's action. The zone id in that report leads back through the
 * provider's map to the object that shows the feedback.
 */
#include "games/coloring/play/ColoringPlay.h"

namespace Coloring {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;
using PaintSignal = ColoringGameplayPaintChannel::SelectedPaintId;

void ColoringActionObserver::OnEnable() {
  // Paint choices are heard only while the component is enabled; disabling keeps the paint chosen
  // last.
  Bus::GetSignal<PaintSignal>().AddListener(this, &ColoringActionObserver::PaintButtonPressed);
}

void ColoringActionObserver::OnDisable() {
  Bus::GetSignal<PaintSignal>().RemoveListener(this, &ColoringActionObserver::PaintButtonPressed);
}

void ColoringActionObserver::CollectIdentifierColoringZone(int id) {
  _coloringZoneId = id;
  Ref<ColoringZone> zone = _freeColoringZones->GetColoringZoneByInstanceId(id);
  // The match is settled here with the paint of this moment, so a paint chosen later does not
  // alter it. An id for which the holder gives no zone counts as a mismatch.
  _isMatch = zone && zone->ZoneIdentifier().Compare(_paintButtonIdentifier);
}

void ColoringActionObserver::CheckAction() {
  // Needs `CollectIdentifierColoringZone` to have run for the tap, as the id and the match come
  // from there.
  if (_paintButtonIdentifier.empty()) return _noPaintChosen();
  // The report lives on the stack and is gone once this method returns, so the action must not
  // keep the pointer.
  ColoringPurposeData report(_coloringZoneId, _isMatch);
  _action->DoAction(&report);
}

void ColoringVisualizationProvider::InitialProvider(Ref<tasks::BaseGameplayData> data) {
  StartRoutine(InitializeGameplay(data->GetVisualizationData<ColoringGameplayData>()));
}

Task<> ColoringVisualizationProvider::InitializeGameplay(Ref<ColoringGameplayData> data) {
  _pictureOperationHandle =
      Delivery::Instantiate(data->MainPictureAsset(), {.parent = _pictureParent});
  // The rest waits for the loaded object, so `InitialProvider` can return before any zone is
  // registered.
  _pictureObject = co_await _pictureOperationHandle.Completion();
  _instantiatedPicture(data);
  auto& container = *_pictureObject->GetComponent<ColoringZonesContainer>();
  container.SetValue(*data);
  for (const Ref<ColoringZone>& zone : container.ColoringZones()) ConfigureSimpleAction(*zone);
  // The first purpose is not a repeat: a picture of 12 zones sets 11.
  _repeatableSequencedPurpose->SetRepeatCount(static_cast<int>(container.ColoringZones().size()) -
                                              1);
  // Sent after the loop, so listeners to this and the next event can already look zones up by id.
  _initialized(&container);
  _distributeColoringGameplayData(data);
}

void ColoringVisualizationProvider::ConfigureSimpleAction(ColoringZone& zone) {
  int id = zone.Id();
  Ref<tasks::TaskActionInvoker> invoker =
      zone.ZoneTransform().GetComponent<tasks::TaskActionInvoker>();
  // The id is captured by value because the handler runs after this method has returned.
  invoker->ActionComplete.Add(this, [this, id] { _answerSelected(id); });
  _spawnedObjects[id] = invoker;
  _idPair[id] = zone.ZoneIdentifier().SelectedIdentifiers();
}

Ref<SceneObject> ColoringVisualizationProvider::GetByObjectIdentifier(int id) {
  auto found = _spawnedObjects.find(id);
  // Gives null for an unknown id as well as for an empty reference.
  if (found == _spawnedObjects.end() || !found->second) return nullptr;
  return &found->second->Object();
}

// Also called on destruction. With the maps cleared, a later lookup by id finds no object, while
// `GetIdentifiersByVisualId` throws.
void ColoringVisualizationProvider::Dispose() {
  _pictureOperationHandle.Release();
  _idPair.clear();
  _spawnedObjects.clear();
}

std::optional<tasks::TaskActionCollection> ColoringProvider::GetActionVisualizers(
    Ref<tasks::ITaskPurposeData> data) {
  Ref<SceneObject> zone = _visualizationProvider->GetByObjectIdentifier(
      data->GetData<ColoringPurposeData>().ColoringObjectId);
  // Without a registered zone there is nothing to play the feedback on, which the caller sees as
  // an empty optional.
  if (!zone) return std::nullopt;
  return tasks::TaskActionCollection{{zone->GetComponent<tasks::TaskActionVisualizer>()}};
}

}  // namespace Coloring
