// A picture as a task: it loads the picture and registers its zones, turns a tap on a zone into
// a report of whether the chosen paint belongs there, and finds the zone that shows the feedback.
#pragma once

#include "engine/delivery/Delivery.h"
#include "games/coloring/play/Paints.h"
#include "kit/tasks/Feedback.h"
#include "kit/tasks/PurposeOrder.h"

namespace Coloring {

// A tap on a zone: the zone's id, and whether the paint chosen is the zone's.
struct ColoringPurposeData : Owner, tasks::ITaskPurposeData {
  ColoringPurposeData(int id, bool match) : ColoringObjectId(id), _isMatch(match) {}
  bool IsMatch() const { return _isMatch; }

  int ColoringObjectId;

 private:
  bool _isMatch;
};

using OrrinColoringGameplayDataEvent = Event<Ref<tasks::BaseGameplayData>>;

// Met by a tap with the zone's own paint.
class ColoringTaskActionData : public tasks::TaskPurpose {
 public:
  bool Passed(Ref<tasks::ITaskPurposeData> data) override {
    return data->GetData<ColoringPurposeData>().IsMatch();
  }

 private:
  ENGINE_TYPE(ColoringTaskActionData, tasks::TaskPurpose);
};

class ColoringActionObserver : public Component, public tasks::IActionsObserver {
 public:
  void SetAction(Ref<tasks::ITaskAction> action) override { _action = action; }
  void PaintButtonPressed(std::vector<int> identifiers) {
    _paintButtonIdentifier = std::move(identifiers);
  }
  // A zone that is painted already is no match.
  void CollectIdentifierColoringZone(int id);
  // Reports the zone kept last; before any paint was chosen it reports nothing, and the child is
  // shown the paints instead (`noPaintChosen`).
  void CheckAction();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<FreeColoringZonesHolder> _freeColoringZones;
  Ref<tasks::ITaskAction> _action;
  int _coloringZoneId = 0;
  std::vector<int> _paintButtonIdentifier;
  bool _isMatch = false;
  Event<> _noPaintChosen;

  ENGINE_COMPONENT(ColoringActionObserver, Component, Fields(_freeColoringZones, _noPaintChosen),
                   Operations(PaintButtonPressed, CollectIdentifierColoringZone, CheckAction));
};

class ColoringVisualizationProvider : public Component,
                                      public tasks::IVisualizationProvider,
                                      public kit::IDisposable {
 public:
  // Loads the task's picture and hands out its zones.
  void InitialProvider(Ref<tasks::BaseGameplayData> data);
  Ref<SceneObject> GetByObjectIdentifier(int id) override;
  std::vector<int> GetIdentifiersByVisualId(int id) override { return _idPair.at(id); }
  void Dispose() override;

 private:
  void OnDestroy() override { Dispose(); }
  Task<> InitializeGameplay(Ref<ColoringGameplayData> data);
  // Hands the zone's taps on as `answerSelected`, and keeps what the zone stands for.
  void ConfigureSimpleAction(ColoringZone& zone);

  Ref<SceneObject> _pictureParent;
  kit::Config<tasks::RepeatableSequencedPurposeOrderModifier> _repeatableSequencedPurpose;
  OrrinColoringGameplayDataEvent _instantiatedPicture, _distributeColoringGameplayData;
  OrrinColoringZonesContainerEvent _initialized;
  Event<int> _answerSelected;
  Delivery::InstanceHandle _pictureOperationHandle;
  Ref<SceneObject> _pictureObject;
  std::map<int, Ref<tasks::TaskActionInvoker>> _spawnedObjects;
  std::map<int, std::vector<int>> _idPair;

  ENGINE_COMPONENT(ColoringVisualizationProvider, Component,
                   Fields(_pictureParent, _repeatableSequencedPurpose, _instantiatedPicture,
                          _distributeColoringGameplayData, _initialized, _answerSelected),
                   Operations(InitialProvider, Dispose));
};

// The feedback of a report plays on the zone that was tapped.
class ColoringProvider : public Component, public tasks::ITaskActionVisualizerProvider {
 public:
  std::optional<tasks::TaskActionCollection> GetActionVisualizers(
      Ref<tasks::ITaskPurposeData> data) override;

 private:
  Ref<tasks::IVisualizationProvider> _visualizationProvider;

  ENGINE_COMPONENT(ColoringProvider, Component, Fields(_visualizationProvider));
};

}  // namespace Coloring
