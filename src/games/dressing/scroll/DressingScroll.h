// One of the three rows of clothes on `Dressing`, a ring of which three are seen and can be taken:
// the one in the middle and one on each side. Arrows step it; taking a side cloth re-centres it;
// putting a cloth on closes its gap and brings back the cloth worn before.
#pragma once

#include "engine/tasks/Cancellation.h"
#include "games/dressing/scroll/ClothSets.h"
#include "games/dressing/scroll/ScrollData.h"
#include "kit/Config.h"
#include "kit/dressing/DraggableClothCore.h"

namespace Dressing {

class DressingEvents;

// A scroll's two arrows.
class DressingButtons : public kit::ClothRowButtonsOf<DressingEvents> {
  ENGINE_COMPONENT(DressingButtons, kit::ClothRowButtonsOf<DressingEvents>);
};

class DressingScroll : public Component {
 public:
  // For the arrows.
  void MoveObjectsOnClick(bool isDirectionRight);
  // A worn cloth that fell off joins the end of the ring.
  void AddObjectToScroll(Ref<DraggableCloth> obj) { _ring.objects.push_back(obj); }
  // One step. Position `draggingObjectIndex` is left to the finger; with -1, the step's end is
  // announced once.
  void MoveObjects(bool isDirectionRight, float duration, const Curve& animationCurve,
                   int numberOfObjects, int draggingObjectIndex);
  void MoveMultipleObjects(bool isDirectionRight, const Curve& animationCurve, int scrollNumber,
                           float scrollDuration);

  const std::vector<Ref<DraggableCloth>>& CurrentObjects() const { return _ring.objects; }
  Ref<DraggableCloth> SelectedObject() const { return _ring.selectedObject; }
  Ref<DraggableCloth> AppliedObject() const { return _appliedObject; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  DressingEvents& Hub();

  void SortObjects();
  void SetObjectsInitialIndices();
  void InitializeAppliedObject(Ref<DraggableCloth> cloth);
  void InitScroll();
  void MoveObjectsOnDrag();
  void MoveObjectsOnDropSuccess();
  void ReplaceAppliedObject();
  void ResetAppliedObject();
  void EnableColliderVisibleObjects();
  void EnableAppliedObjects();
  Task<> VisualizeAutoScroll();

  kit::Config<DressingScrollData> _data;
  kit::Config<DressingAutoScrollData> _autoScrollData;
  Ref<DressingButtons> _controlButtons;
  Ref<DressingScrollClothSetsContainer> _clothSetsContainer;
  Ref<DressingInitialClothSetter> _initialClothSetter;
  std::vector<Ref<DraggableCloth>> _objects;

  Ref<DraggableCloth> _appliedObject;
  // The ring shrinks by one when a cloth goes onto a hero that wore none of this type.
  kit::ClothRing<DraggableCloth> _ring;
  std::optional<CancellationSource> _cancellationTokenSource;
  std::vector<Ref<DraggableCloth>> _sortedObjects, _appliedSetOtherObjects;
  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(DressingScroll, Component,
                   Fields(_data, _autoScrollData, _controlButtons, _clothSetsContainer,
                          _initialClothSetter, _objects),
                   Operations(MoveObjectsOnClick));
};

}  // namespace Dressing
