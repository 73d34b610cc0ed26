// The sticker page of the penguin's book: a board of the stickers the child has stuck, and a strip
// that offers new ones when the book rewards the child.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "shell/services/preferences/StickerModel.h"

enum class StickerState { OnDrag = 0, OnBoard = 1, OnChoosingContainer = 2 };

class StickersDropArea;

// One sticker: offered in the strip, or stuck on the board. A finger pulls an offered one onto the
// board, or taps it and it flies to the middle of the board; a stuck one can be moved about within
// the board. A stuck sticker rocks gently.
class StickerObject : public Component,
                      public PointerClickHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
 public:
  // Degrees about z between which a stuck sticker rocks.
  static constexpr Vec3 StartRot{0, 0, 7}, EndRot{0, 0, -7};
  static constexpr float SCALING_FACTOR = 1.25f;

  void Initialize(int renderOrder, StickerState state, std::string number);
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void SetUserInteractionEnabled(bool enabled);
  // The instance's own handle, by which whoever made it releases it.
  Ref<SceneObject> LoadOperationHandle() const { return _handle; }
  void SetLoadOperationHandle(Ref<SceneObject> handle) { _handle = std::move(handle); }
  // The board under a world point, also a little beside it; and where it was found.
  static std::pair<Ref<StickersDropArea>, Vec3> Raycast(Vec3 point);

  std::string id, stickerKey;
  StickerState stickerState = StickerState::OnChoosingContainer;

 private:
  void OnPause(bool paused) override;
  void SetStickerAnimation();
  Vec3 GetTouchWorldPosition() const;
  void KillTweens();
  void OnStickerPastedAfterDrag(Vec3 hit);
  void OnStickerPasted(Ref<StickersDropArea> board);
  void OnStickerFail();
  void AfterDrop();

  static constexpr float TurnSeconds = 0.3f, FailSeconds = 0.6f, TapFlightSeconds = 1;
  static constexpr float RockSeconds = 0.5f;

  Ref<Camera> _sceneCamera;
  Vec3 _startDragPos{}, _initialScale{1}, _draggingScale{1};
  Ref<SceneObject> _lastParent;
  StickerState _lastStickerState = StickerState::OnDrag;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<Collider> _collider2D;
  Ref<SceneObject> _handle;
  std::string _lastUniqueNumber;
  bool _isPassedStickerOnBoard = false;
  Tween _dragMove;

  ENGINE_COMPONENT(StickerObject, Component, Fields(_sceneCamera));
};

// The board, whose stored stickers come back where they were stuck.
class StickersDropArea : public Component {
 public:
  static inline int overLayingRenderOrder = 101;
  // World bounds of the board, from its box, within which a stuck sticker may be moved.
  static inline float LEFT_BORDER_X = 0, RIGHT_BORDER_X = 0, TOP_BORDER_Y = 0, BOTTOM_BORDER_Y = 0;

  void GenerateGainedStickers();
  void OnStickerPasted(const std::string& id, const std::string& stickerKey, Vec3 localPosition,
                       const std::string& number);

  std::vector<StickerModel> onBoardStickers;

 private:
  void OnCreate() override;

  ENGINE_COMPONENT(StickersDropArea, Component, Operations(GenerateGainedStickers));
};

namespace BrioGame {

struct RandomExt {
  // A new array in a random order: each element draws a number, and they are sorted by it, equal
  // draws keeping their order.
  template <class T>
  static std::vector<T> RandomizeOrder(const std::vector<T>& items) {
    // Each draw with its place, so that equal draws keep their order.
    std::vector<std::pair<int, size_t>> drawn;
    for (size_t i = 0; i < items.size(); ++i) drawn.emplace_back(Random::Range(0, INT32_MAX), i);
    std::ranges::sort(drawn);
    std::vector<T> result;
    for (auto [_, place] : drawn) result.push_back(items[place]);
    return result;
  }
};

// The strip of new stickers to choose from.
class NewStickersContainer : public Component {
 public:
  static constexpr const char* StickerTemplatePath = "stickers/Sticker_";

  void GenerateRandomStickers(int renderOrder);
  void RemoveStickerFromList(Ref<StickerObject> sticker);
  // Stands the strip in the middle, a little below the middle of the screen.
  void SetLayout();
  void HideStickers();
  // The stickers on offer; none while nothing is offered.
  const std::optional<std::vector<Ref<StickerObject>>>& Offered() const {
    return _stickerObjectsList;
  }

 private:
  Task<> InstantiateStickerObject(int stickerIndex, int renderOrder, Vec3 position, int offer);
  void OnCreate() override { SetLayout(); }
  static void Release(Ref<StickerObject> sticker);

  // The strip's height is the screen's lower edge over this.
  static constexpr float LayoutDivisor = 54.857143f;

  int _stikcerSourcesCount = 8;
  int _maxStickersForChoosing = 3;
  float _stickersPading = 1.52f;
  std::optional<std::vector<Ref<StickerObject>>> _stickerObjectsList;
  // Counts offers, so that a sticker that arrives for an offer that has ended is let go.
  int _offer = 0;

  ENGINE_COMPONENT(NewStickersContainer, Component,
                   Fields((_stikcerSourcesCount, AtLeast(0)), _maxStickersForChoosing,
                          _stickersPading),
                   Operations(HideStickers));
};

}  // namespace BrioGame

// The page's switch: offers stickers when the book rewards the child.
class StickersController : public Component {
 public:
  static inline Ref<StickersController> Instance;

  void RewardWithNewStickers();
  void HideStickersContainer(bool isStickerPasted);
  void SetActiveView(bool value);

  Ref<BrioGame::NewStickersContainer> newStickersContainer;
  Ref<StickersDropArea> stickersDropArea;

 private:
  void OnCreate() override { Instance = this; }
  void OnDestroy() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnStikcersSceneLoaded();
  void OnCallSceneChange();
  Task<> HideAfterSceneChange();

  // Game seconds from the start of a page switch to hiding the page's views.
  static constexpr float HideSeconds = 0.5f;

  Task<> _hiding;

  ENGINE_COMPONENT(StickersController, Component, Fields(newStickersContainer, stickersDropArea),
                   Operations(RewardWithNewStickers, SetActiveView));
};
