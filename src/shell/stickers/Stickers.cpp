#include "shell/stickers/Stickers.h"

#include "analytics/AppTrackZolt.h"
#include "bookplayer/Player.h"
#include "engine/device/Device.h"
#include "shell/services/preferences/UserPreferences.h"

// A sticker

void StickerObject::Initialize(int renderOrder, StickerState state, std::string number) {
  Object().SetLocalScale(Object().LocalScale() * 1.2f);
  _spriteRenderer = GetComponent<SpriteRenderer>();
  if (_spriteRenderer) {
    _spriteRenderer->SetSortingLayer(SortingLayer::Popup);
    _spriteRenderer->SetOrder(renderOrder);
  }
  _collider2D = GetComponent<Collider>();
  if (state == StickerState::OnBoard) _isPassedStickerOnBoard = true;
  if (state == StickerState::OnChoosingContainer) id = engine::Device::NewGuid();
  _lastUniqueNumber = std::move(number);
  stickerKey = Object().Name();
  stickerState = state;
}

void StickerObject::SetUserInteractionEnabled(bool enabled) {
  if (_collider2D) _collider2D->SetEnabled(enabled);
}

void StickerObject::OnPointerClick(PointerEvent&) {
  if (stickerState != StickerState::OnChoosingContainer) return;
  SetUserInteractionEnabled(false);
  auto controller = StickersController::Instance;
  if (!controller || !controller->stickersDropArea) return;
  Ref<StickersDropArea> board = controller->stickersDropArea;
  Object().SetParent(&board->Object(), Keep::World);
  StartRoutine(FlyTo(board));
  if (!_isPassedStickerOnBoard) {
    if (controller->newStickersContainer)
      controller->newStickersContainer->RemoveStickerFromList(this);
    controller->HideStickersContainer(true);
    _isPassedStickerOnBoard = true;
  }
}

Task<> StickerObject::FlyTo(Ref<StickersDropArea> board) {
  co_await Tweens::Move(Object(), board->Object().Position(), 1);
  OnStickerPasted(board);
  SetUserInteractionEnabled(true);
}

void StickerObject::OnStickerPasted(Ref<StickersDropArea> board) {
  if (!board || stickerState == StickerState::OnBoard) return;
  stickerState = StickerState::OnBoard;
  board->OnStickerPasted(id, stickerKey, Object().LocalPosition(), _lastUniqueNumber);
}

// The board

void StickersDropArea::GenerateGainedStickers() {
  onBoardStickers = UserPreferences::Instance()->PastedStickers();
  overLayingRenderOrder = static_cast<int>(onBoardStickers.size()) + 101;
  Log::Info("Get {} count pasted stickers", onBoardStickers.size());
  int order = 1;
  for (const StickerModel& record : onBoardStickers) {
    Ref<SceneObject> copy = Instantiate(
        BrioGame::NewStickersContainer::StickerTemplatePath + record.lastUniqueNumber, Placement{});
    if (auto sticker = copy->GetComponent<StickerObject>()) {
      sticker->Initialize(order, StickerState::OnBoard, record.lastUniqueNumber);
    }
    copy->SetParent(&Object(), Keep::Local);
    copy->SetLocalPosition({record.localPositionX, record.localPositionY, 0});
    ++order;
  }
}

void StickersDropArea::OnStickerPasted(const std::string& id, const std::string& stickerKey,
                                       Vec3 localPosition, const std::string& number) {
  StickerModel model{id, number, stickerKey, localPosition.x, localPosition.y};
  std::erase_if(onBoardStickers, [&](const StickerModel& other) { return other.id == id; });
  onBoardStickers.push_back(model);
  UserPreferences::Instance()->SetPastedStickers(onBoardStickers);
  ++overLayingRenderOrder;
}

// The strip of new stickers

namespace BrioGame {

void NewStickersContainer::GenerateRandomStickers(int renderOrder) {
  if (_maxStickersForChoosing > _stikcerSourcesCount) {
    throw std::invalid_argument("An offer cannot show more stickers than there are");
  }
  // A new offer lets go of whatever the last one still shows.
  HideStickers();
  std::vector<int> numbers(_stikcerSourcesCount);
  std::iota(numbers.begin(), numbers.end(), 1);
  Random::Shuffle(numbers);
  _stickerObjectsList.emplace();
  ++_offer;
  for (int i = 0; i < _maxStickersForChoosing; ++i) {
    float x = (i - 1) / (350 - 230 * _stickersPading);
    StartRoutine(InstantiateStickerObject(numbers[i], renderOrder, {x, 0, 0}, _offer));
  }
}

Task<> NewStickersContainer::InstantiateStickerObject(int stickerIndex, int renderOrder,
                                                      Vec3 position, int offer) {
  // The content arrives in a later frame, as a download would.
  co_await NextFrame();
  std::string number = std::to_string(stickerIndex);
  Ref<SceneObject> copy = Instantiate(StickerTemplatePath + number, Placement{});
  Ref<StickerObject> sticker = copy->GetComponent<StickerObject>();
  if (!sticker) {
    copy->Destroy();
    throw std::runtime_error("A sticker's template has no StickerObject");
  }
  sticker->SetLoadOperationHandle(copy);
  if (offer != _offer || !_stickerObjectsList) {
    Release(sticker);
    co_return;
  }
  _stickerObjectsList->push_back(sticker);
  sticker->Initialize(renderOrder, StickerState::OnChoosingContainer, number);
  copy->SetParent(&Object(), Keep::Local);
  copy->SetLocalPosition(position);
}

void NewStickersContainer::RemoveStickerFromList(Ref<StickerObject> sticker) {
  if (_stickerObjectsList) std::erase(*_stickerObjectsList, sticker);
}

void NewStickersContainer::Release(Ref<StickerObject> sticker) {
  if (!sticker) return;
  sticker->Object().SetActive(false);
  if (auto handle = sticker->LoadOperationHandle()) handle->Destroy();
}

void NewStickersContainer::HideStickers() {
  ++_offer;
  if (!_stickerObjectsList) return;
  for (auto& sticker : *_stickerObjectsList) Release(sticker);
  _stickerObjectsList.reset();
}

}  // namespace BrioGame

// The page

void StickersController::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void StickersController::OnFirstFrame() {
  if (stickersDropArea) stickersDropArea->GenerateGainedStickers();
}

void StickersController::SetActiveView(bool value) {
  if (newStickersContainer) newStickersContainer->Object().SetActive(value);
  if (stickersDropArea) stickersDropArea->Object().SetActive(value);
  HideStickersContainer(false);
}

void StickersController::RewardWithNewStickers() {
  if (UserPreferences::Instance()->PastedStickers().size() <= 14 && newStickersContainer) {
    newStickersContainer->GenerateRandomStickers(StickersDropArea::overLayingRenderOrder + 101);
  }
  if (BookPlayer::Player::instance) BookPlayer::Player::instance->CallMethod("DecrementSticker");
}

void StickersController::HideStickersContainer(bool isStickerPasted) {
  if (isStickerPasted) AppTrackZolt::Current().SendEventOneParam("nubo_get_stickerreward");
  if (newStickersContainer) newStickersContainer->HideStickers();
}
