#pragma once

#include <memory>

#include "bookplayer/model/BaseBehaviour.h"
#include "bookplayer/model/Kinds.h"
#include "bookplayer/resources/RenderOrder.h"

namespace BookPlayer {

// The game of a popup scene. The scene calls these in its own operations of the same names.
class BasePopup : public Component {
 public:
  static constexpr int POPUP_RENDER_ORDER = 6;

  virtual void Initialize() {}
  virtual void Reset() {}
  virtual void PreparePlaying() {}
  virtual void StartPlaying() {}
  virtual void StopPlaying() {}
  virtual void UpdateRenderOrder(int sortingOrder) {}
  // The game is won. The popup closes, unless one of its actions has asked to be told instead.
  virtual void PopupComplete();

  // The resource key that a sound's value in the scene's data stands for; empty for none.
  std::string GetAudioKey(const Value& value) const;

  Ref<Scene> scene;

 protected:
  // A place of the popup's own in the book's drawing order, `order` steps deep, held with the
  // player's manager while the popup is enabled; `onUpdate` is told the number that it gets.
  std::unique_ptr<RenderOrder> MakeRenderOrder(int order, Callback<int> onUpdate);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<RenderOrder>> _renderOrders;

  ENGINE_COMPONENT(BasePopup, Component);
};

// One that is made of the book's own nodes and actions.
class CustomPopup : public BasePopup {
  ENGINE_COMPONENT(CustomPopup, BasePopup);
};

using PopupMaker = Ref<BasePopup> (*)(SceneObject&);

// Gives a game its name as a scene's "popup". Define one at namespace scope:
//
//   const PopupKind<JigsawPopup> kind("jigsaw");
template <class T>
struct PopupKind {
  explicit PopupKind(std::string name) {
    Kinds<PopupMaker>::Add(std::move(name), [](SceneObject& object) {
      return Ref<BasePopup>(object.AddComponent<T>());
    });
  }
};

}  // namespace BookPlayer
