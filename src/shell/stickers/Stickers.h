// The sticker page of the penguin's book: a board of the stickers the child has stuck, and a strip
// that offers new ones when the book rewards the child.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/services/preferences/StickerModel.h"

enum class StickerState { OnDrag = 0, OnBoard = 1, OnChoosingContainer = 2 };

class StickersDropArea;

// One sticker: offered in the strip, or stuck on the board. A tap on an offered one sends it to the
// middle of the board.
class StickerObject : public Component, public PointerClickHandler {
 public:
  void Initialize(int renderOrder, StickerState state, std::string number);
  void OnPointerClick(PointerEvent& event) override;
  void SetUserInteractionEnabled(bool enabled);
  // The instance's own handle, by which whoever made it releases it.
  Ref<SceneObject> LoadOperationHandle() const { return _handle; }
  void SetLoadOperationHandle(Ref<SceneObject> handle) { _handle = std::move(handle); }

  std::string id, stickerKey;
  StickerState stickerState = StickerState::OnChoosingContainer;

 private:
  Task<> FlyTo(Ref<StickersDropArea> board);
  void OnStickerPasted(Ref<StickersDropArea> board);

  Ref<SpriteRenderer> _spriteRenderer;
  Ref<Collider> _collider2D;
  Ref<SceneObject> _handle;
  std::string _lastUniqueNumber;
  bool _isPassedStickerOnBoard = false;

  ENGINE_COMPONENT(StickerObject, Component);
};

// The board, whose stored stickers come back where they were stuck.
class StickersDropArea : public Component {
 public:
  static inline int overLayingRenderOrder = 101;

  void GenerateGainedStickers();
  void OnStickerPasted(const std::string& id, const std::string& stickerKey, Vec3 localPosition,
                       const std::string& number);

  std::vector<StickerModel> onBoardStickers;

  ENGINE_COMPONENT(StickersDropArea, Component, Operations(GenerateGainedStickers));
};

namespace BrioGame {

// The strip of new stickers to choose from.
class NewStickersContainer : public Component {
 public:
  static constexpr const char* StickerTemplatePath = "stickers/Sticker_";

  void GenerateRandomStickers(int renderOrder);
  void RemoveStickerFromList(Ref<StickerObject> sticker);
  void HideStickers();
  // The stickers on offer; none while nothing is offered.
  const std::optional<std::vector<Ref<StickerObject>>>& Offered() const {
    return _stickerObjectsList;
  }

 private:
  Task<> InstantiateStickerObject(int stickerIndex, int renderOrder, Vec3 position, int offer);
  static void Release(Ref<StickerObject> sticker);

  int _stikcerSourcesCount = 8;
  int _maxStickersForChoosing = 3;
  float _stickersPading = 1.52f;
  std::optional<std::vector<Ref<StickerObject>>> _stickerObjectsList;
  // Counts offers, so that a sticker that arrives for an offer that has ended is let go.
  int _offer = 0;

  ENGINE_COMPONENT(NewStickersContainer, Component,
                   Fields(_stikcerSourcesCount, _maxStickersForChoosing, _stickersPading),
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

  ENGINE_COMPONENT(StickersController, Component, Fields(newStickersContainer, stickersDropArea),
                   Operations(RewardWithNewStickers, SetActiveView));
};
