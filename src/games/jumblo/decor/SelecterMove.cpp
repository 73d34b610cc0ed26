/*
 * Lowers the button chosen last, hangs the marker under the new one and raises that, with the last
 * choice remembered between calls.
 */
#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace Jumblo {

// Raises the chosen button of a row, and puts a marker on it.
class SelecterMove : public Component {
 public:
  static inline Ref<SelecterMove> instance;

  void MoveSelecter(int buttonId) {
    // Looked up first, so that an id out of range throws before anything has moved.
    Ref<RectTransform> chosen = transformButtons.at(buttonId);
    // Lowering comes before raising, so when the same button is chosen twice the raised pose is
    // the last one asked for.
    Pose(transformButtons[std::exchange(_previousButtonId, buttonId)], initialYPosition, 1);
    selecter->SetParent(chosen->Object(), Keep::Local);
    // The index counts among the new parent's children, so this follows `SetParent`.
    selecter->SetSiblingIndex(MarkerIndex);
    Pose(chosen, initialYPosition + Rise, ChosenScale);
  }

 private:
  void OnFirstFrame() override {
    if (!instance) instance = this;
  }

  static void Pose(Ref<RectTransform> button, float y, float scale) {
    Tweens::Kill(button->Object());
    Tweens::AnchoredMoveY(button, y, MoveSeconds);
    Tweens::Scale(button->Object(), scale, MoveSeconds);
  }

  static constexpr float Rise = 10, ChosenScale = 1.07f, MoveSeconds = 0.3f;
  static constexpr int MarkerIndex = 2;

  Ref<SceneObject> selecter;
  std::vector<Ref<RectTransform>> transformButtons;
  float initialYPosition = 0;
  int _previousButtonId = 0;

  ENGINE_COMPONENT(SelecterMove, Component, Fields(selecter, transformButtons, initialYPosition),
                   Operations(MoveSelecter));
};

}  // namespace Jumblo
