/*
 * Fades the child nodes of a panel in and out together, and for one of its types also moves them
 * between the middle and their places in the book data. Showing, hiding, progress and taps all end
 * in `SetVisible`, which starts the tweens.
 */
#include "bookplayer/hud/PanelToggle.h"

#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

void PanelToggle::Listen() {
  Ref<MeshComponent> mesh = node ? node->meshComponent : nullptr;
  if (!mesh) return;
  int count = mesh->ColliderReferenceCount();
  mesh->AddEvent(PointerEventType::Click, this, &PanelToggle::Click);
  mesh->SetColliderReferenceCount(count);
}

void PanelToggle::OnEnable() {
  HUDPanel::OnEnable();
  visible = false;
  if (!node) return;
  for (const Ref<BaseBehaviour>& child : node->children) {
    Ref<Node> each = child.As<Node>();
    if (!each) continue;
    if (type == Type::MoveFromCenter) each->Object().SetLocalPosition(Vec3(0));
    each->SetOpacity(0);
  }
}

void PanelToggle::SetVisible(bool value) {
  // A drag of another panel may report progress many times; only a change of side gets past here.
  if (visible == value) return;
  visible = value;
  if (!node || node->children.empty()) return;
  std::vector<Ref<Node>> children;
  for (const Ref<BaseBehaviour>& child : node->children) {
    if (Ref<Node> each = child.As<Node>()) children.push_back(each);
  }
  if (type == Type::MoveFromCenter) {
    for (const Ref<Node>& child : children) {
      TweenUI::Move(child->Object(), SpreadSeconds)
          ->To(value ? child->data.Get("position", Vec3(0)) : Vec3(0))
          ->Tags({TweenTag})
          ->Start();
    }
  }
  // One child with a mesh supplies the starting opacity for all, so a fade cut short at 0.4 goes
  // on from 0.4.
  auto first = std::ranges::find_if(
      children, [](const Ref<Node>& child) { return bool(child->meshComponent); });
  if (first == children.end()) return;
  TweenUI::Stop(this);
  TweenUI::Value(FadeSeconds)
      ->From((*first)->Opacity())
      ->To(value ? 1.f : 0.f)
      ->OnUpdate(this,
                 [children](float opacity) {
                   // The list is captured by value because the tween outlives this call.
                   for (const Ref<Node>& child : children) {
                     if (child) child->SetOpacity(opacity);
                   }
                 })
      ->Tags({TweenTag})
      ->Start(this);
}

}  // namespace BookPlayer
