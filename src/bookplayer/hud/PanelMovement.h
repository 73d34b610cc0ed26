#pragma once

#include "bookplayer/hud/HUDPanel.h"
#include "engine/pointers/PointerEvent.h"

namespace BookPlayer {

// A panel of the heads-up display that slides between a closed and an open place, by a tap or
// under the finger, and takes its linked panels along.
class PanelMovement : public HUDPanel {
 public:
  static constexpr float SlideSeconds = 0.5f;

  void Show() override;
  void Hide() override;
  void SetProgress(float progress) override;
  void Toggle() { visible ? Hide() : Show(); }
  // Listens to the node's collider; its button calls it.
  void Listen();

  Vec3 openPosition, closedPosition;
  std::vector<int> linkedPanelIds;
  Vec3 deltaPosition;
  bool dragged = false, visible = false, dragging = false;

 protected:
  void OnEnable() override;

 private:
  void Slide(bool open);
  void UpdateLinkedPanels();
  bool Moves() const;
  std::optional<Vec3> HitInParent(const PointerEvent& event) const;
  void Down(const PointerEvent& event);
  void Up(const PointerEvent&) { dragging = false; }
  void Click(const PointerEvent&);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent&);

  std::optional<std::vector<Ref<HUDPanel>>> _linkedPanels;

  ENGINE_COMPONENT(PanelMovement, HUDPanel);
};

}  // namespace BookPlayer
