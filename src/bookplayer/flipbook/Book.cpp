/*
 * Turns the pages and covers of a 3D book, either by a timed tween the player asks for or by the
 * finger dragging across the book. Both ways write the same values on the cover object:
 * pagesProgress runs from 0 to 1 as one sheet turns, progress is 0 for an open book and 1 or -1
 * for a closed one, and bookProgress is the place in the whole book. OnLateFrame drives the rest:
 * it reads the pointer, lets hits start or move a turn, moves a released sheet on by itself, then
 * tests whether the turn has ended. The flags processing, flipping, coverFlipping and autoFlip
 * keep the two ways apart, so a new kind of turn must set and clear them too. A turn by hand also
 * loads the target page's pictures and hands over to the scene switch once the sheet has landed.
 */
#include "bookplayer/flipbook/Book.h"

#include <cmath>

#include "bookplayer/Player.h"
#include "bookplayer/components/controls/ButtonComponent.h"
#include "bookplayer/components/controls/PhysicsRaycaster2D.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/SceneSwitch.h"
#include "bookplayer/resources/AssetsManager.h"
#include "engine/input/Input.h"
#include "engine/pointers/EventSystem.h"
#include "engine/tasks/Time.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer::FlipBook {
namespace {

// The sheet starts and ends a little off the blocks, so that it is seen at once and to the last.
constexpr float SheetStart = 0.01f, SheetEnd = 0.99f;
// A sheet under the finger stays strictly between 0 and 1, because EndTurn takes exactly 1 as a
// finished turn even while the finger still holds it.
constexpr float HandMin = 0.0001f, HandMax = 0.9999f;
// How much of the finger's move a cover follows.
constexpr float CoverPull = 0.6f;
// The sheet's particles are shown between these shares of a turn.
constexpr float SparklesFrom = 0.1f, SparklesTo = 0.9f;
constexpr float RayLength = 1000;

// Handed to the assets manager both on loading and on unloading a page for a turn by hand, so the
// two calls pick out the same resources.
bool IsPagePicture(const std::string&, const std::string& tag) { return tag == Scene::PageTag; }

// While the screen's pointer events are switched off, as during a switch, no page is taken.
bool PointerEventsOn() {
  Ref<EventSystem> events = EventSystem::Current();
  return events && events->IsActiveAndEnabled();
}

void SetMainTexture(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> texture) {
  if (material) material->SetMainTexture(std::move(texture));
}

}  // namespace

void Book::OnCreate() {
  if (backgroundRenderer) backgroundRenderer->SetMaterial(backgroundMaterial);
  if (floorRenderer) floorRenderer->SetMaterial(floorMaterial);
  if (tableRenderer) tableRenderer->SetMaterial(tableMaterial);
}

// A book's own scenery may have come already.
void Book::OnFirstFrame() {
  for (auto [material, texture] : {std::pair(backgroundMaterial, defaultBackground),
                                   {floorMaterial, defaultFloor},
                                   {tableMaterial, defaultTable}}) {
    if (material && !material->MainTexture()) material->SetMainTexture(texture);
  }
  UpdatePages();
}

// Drops this object's hold on its sheet materials; the next turn clones them afresh.
void Book::OnDisable() { leftFlippingPage = rightFlippingPage = nullptr; }

// --- The pages' places ---

void Book::UpdatePages() {
  // Spreads the pages over 0 to 1, with every page from the first to the last 3D one held at 0.5.
  // With six pages of which the third and fourth are 3D, first3D is 2 and after3D is 4, giving 0,
  // 0.25, 0.5, 0.5, 0.75 and 1. Must run again when the list of pages changes, since ProgressOf
  // only reads this table.
  if (!player || !player->project) return;
  const std::vector<Ref<Scene>>& pages = player->project->pages;
  int n = static_cast<int>(pages.size());
  pagesProgress.assign(n, 0);
  if (n == 0) {
    cover->bookProgress = 0;
    return;
  }
  auto is3D = [&](int i) { return pages[i]->type == Scene::Type::Scene3D; };
  int first3D = n - 1, after3D = 0;
  for (int i = n - 1; i >= 0; --i) {
    if (is3D(i)) first3D = i;
  }
  for (int i = 0; i < n; ++i) {
    if (is3D(i)) after3D = i + 1;
  }
  // When the first page is 3D this loop does not run, so first3D is never 0 as a divisor; the last
  // loop is spared n - after3D being 0 in the same way.
  for (int j = 0; j < first3D; ++j) pagesProgress[j] = j * 0.5f / first3D;
  for (int j = first3D; j < after3D; ++j) pagesProgress[j] = 0.5f;
  for (int k = 0; after3D + k < n; ++k) {
    pagesProgress[after3D + k] = 0.5f + (k + 1) * 0.5f / (n - after3D);
  }
  // All three are set together, so the book stands at the current page with no move left over from
  // an earlier turn. An index below 0 counts as the first page.
  float current = ProgressOf(std::max(player->GetCurrentPageIndex(), 0));
  currentBookProgress = targetBookProgress = cover->bookProgress = current;
}

// An index outside the table, or a table not yet filled, gives 0.
float Book::ProgressOf(int pageIndex) const {
  return pageIndex >= 0 && pageIndex < std::ssize(pagesProgress) ? pagesProgress[pageIndex] : 0;
}

// --- Surfaces and pages ---

void Book::SetCover(int slot, std::shared_ptr<Texture> texture) {
  // A null texture is passed on as it is; only the background, the table and the floor have a
  // default to fall back on.
  SetMainTexture(cover->coverMaterialsInstance[slot], std::move(texture));
}

void Book::SetPageSide(std::shared_ptr<Texture> texture) {
  SetMainTexture(cover->pagesMaterialsInstance[0], std::move(texture));
}

void Book::SetBackground(std::shared_ptr<Texture> texture) {
  SetMainTexture(backgroundMaterial, texture ? std::move(texture) : defaultBackground);
}

void Book::SetTable(std::shared_ptr<Texture> texture) {
  SetMainTexture(tableMaterial, texture ? std::move(texture) : defaultTable);
}

void Book::SetFloor(std::shared_ptr<Texture> texture) {
  SetMainTexture(floorMaterial, texture ? std::move(texture) : defaultFloor);
}

// A null material leaves the page as it was. The material is shared with the caller rather than
// cloned, and the collider is updated after the new one is in place.
void Book::SetLeftPage(std::shared_ptr<Material> material) {
  if (!material) return;
  cover->pagesMaterialsInstance[1] = std::move(material);
  cover->materialsChanged = true;
  cover->UpdateLeftPageCollider();
}

void Book::SetRightPage(std::shared_ptr<Material> material) {
  if (!material) return;
  cover->pagesMaterialsInstance[2] = std::move(material);
  cover->materialsChanged = true;
  cover->UpdateRightPageCollider();
}

void Book::SetLeftFlippingPage(const std::shared_ptr<Material>& material) {
  if (!material) return;
  // The sheet has a clone of its own, made once and overwritten for each turn, so that setting the
  // queue below does not alter the material the page itself lies with.
  if (!leftFlippingPage) leftFlippingPage = material->Clone();
  *leftFlippingPage = *material;
  leftFlippingPage->SetQueue(2900);
  cover->flippingPageMaterialsInstance[0] = leftFlippingPage;
  cover->materialsChanged = true;
}

void Book::SetRightFlippingPage(const std::shared_ptr<Material>& material) {
  if (!material) return;
  if (!rightFlippingPage) rightFlippingPage = material->Clone();
  *rightFlippingPage = *material;
  rightFlippingPage->SetQueue(2900);
  cover->flippingPageMaterialsInstance[1] = rightFlippingPage;
  cover->materialsChanged = true;
}

// Shows a spread at once, with no tween. A progress of 0 also lets the buttons on the pages take
// taps.
void Book::ShowPages(Spread pages) {
  cover->progress = 0;
  SetLeftPage(pages.left);
  SetRightPage(pages.right);
}

void Book::SetCameraTarget(Vec3 position, Quat rotation) {
  cameraControl->targetPosition = position;
  cameraControl->targetRotation = rotation;
}

// Counts moves that may overlap: two starts and one end leave 1, so the camera still counts as
// moving. An end without a start stays at 0 instead of cancelling a later start.
void Book::CountCameraMove(bool started) {
  int& moves = cameraControl->cameraMoving;
  moves = std::max(moves + (started ? 1 : -1), 0);
}

void Book::SetCameraBackground(Color color) {
  if (cameraControl->rayCamera) cameraControl->rayCamera->SetBackground(color);
}

// Holds add up like the camera's moves: each hold needs its own release, and a spare release
// changes nothing.
void Book::HoldCamera(bool held) {
  int& holds = cameraControl->freezeMoveByHand;
  holds = std::max(holds + (held ? 1 : -1), 0);
}

void Book::SetRaycasterScene(Ref<Scene> scene) {
  if (!cameraControl->rayCamera) return;
  if (auto raycaster = cameraControl->rayCamera->Object().GetComponent<PhysicsRaycaster2D>()) {
    raycaster->scene = scene;
  }
}

// --- Turns the player asks for ---

void Book::OpenBook(int pageIndex, Spread pages, Callback<> onComplete) {
  // The pages go in before the cover moves, so the right spread is there as soon as it starts to
  // open.
  SetLeftPage(pages.left);
  SetRightPage(pages.right);
  currentBookProgress = targetBookProgress = cover->bookProgress = ProgressOf(pageIndex);
  processing = true;
  TweenUI::Value(OpenSeconds)
      ->From(cover->progress)
      ->To(0)
      ->OnUpdate(this, [this](float value) { cover->progress = value; })
      ->OnComplete(this,
                   [this, onComplete] {
                     // Cleared before the callback, so that the caller may begin the next action
                     // from inside it.
                     processing = false;
                     onComplete();
                   })
      ->Start(this);
}

// The sheet carries one old and one new page. Going forwards, its right face is the old right page
// and its left face the new left one; going backwards, the reverse. While it turns, the new page
// is uncovered on the side it leaves, and the old page on the other side stays until it lands.
void Book::FlipPage(int pageIndex, FlipSide side, Spread oldPages, Spread newPages,
                    Callback<> onComplete) {
  cover->flipSide = side;
  cover->activateFlippingPages = true;
  targetBookProgress = ProgressOf(pageIndex);
  if (flipParticles) flipParticles->Play();
  // With autoFlip set, MoveFreely leaves the sheet to the tween. As the tween runs only from
  // SheetStart to SheetEnd, EndTurn does not meet an exact 0 or 1 and cannot take this for a turn
  // by hand.
  processing = flipping = autoFlip = true;
  bool forwards = side == FlipSide::right2left;
  SetLeftFlippingPage(forwards ? newPages.left : oldPages.left);
  SetRightFlippingPage(forwards ? oldPages.right : newPages.right);
  cover->pagesProgress = SheetStart;
  PlayFlipSound();

  auto step = [this, forwards, newPages, first = true](float value) mutable {
    cover->pagesProgress = value;
    // True on the first update only: the page under the sheet is swapped once the sheet has a
    // place from the tween, and not again on later updates.
    if (!std::exchange(first, false)) return;
    if (forwards) SetRightPage(newPages.right);
    if (!forwards) SetLeftPage(newPages.left);
  };
  auto landed = [this, forwards, newPages, onComplete] {
    if (forwards) SetLeftPage(newPages.left);
    if (!forwards) SetRightPage(newPages.right);
    cover->pagesProgress = 1;
    SetEmitting(false);
    autoFlip = flipping = processing = false;
    // FollowSheet blends from currentBookProgress to the target, so the start of that blend may
    // move on only after the sheet has landed.
    currentBookProgress = targetBookProgress;
    onComplete();
  };
  TweenUI::Value(FlipSeconds)
      ->From(SheetStart)
      ->To(SheetEnd)
      ->OnUpdate(this, step)
      ->OnComplete(this, landed)
      ->Start(this);
}

// The volume is read at each play, so a changed setting counts from the next turn; without a host
// the sound plays at full volume.
void Book::PlayFlipSound() {
  if (!pageFlipSound) return;
  const Ref<PlayerStoreBinding>& host = player ? player->playerStoreBinding : nullptr;
  pageFlipSound->SetVolume(host ? host->SoundFXVolume() : 1);
  pageFlipSound->Play();
}

void Book::SetEmitting(bool emitting) {
  if (flipParticles) flipParticles->SetEmitting(emitting);
}

// --- Every frame ---

void Book::OnLateFrame() {
  if (!player || !cameraControl || !cameraControl->rayCamera) return;
  cover->viewer =
      cover->Object().InverseTransformPoint(cameraControl->rayCamera->Object().Position());
  if (flipping) FollowSheet();

  // Switching touches off hides presses and holds but not releases, so a button already pressed
  // still gets its UpEvent.
  bool touches = PhysicsRaycaster2D::touchesEnabled;
  bool pressed = Input::WasPointerPressed() && touches;
  bool held = Input::IsPointerDown() && touches;
  bool released = Input::WasPointerReleased();
  if (pressed) {
    mouseDownPosition = Input::PointerPosition();
    pageHit = false;
    mouseDownTime = engine::Time::RealNow();
  }
  if (activeButton && released) {
    // The button is forgotten before it is called, so it gets one UpEvent for its press, wherever
    // the finger is lifted.
    std::exchange(activeButton, nullptr)->UpEvent(PagePointer());
  }
  if (held || released) {
    HandleHits(pressed, held, released);
  } else if (flippingByFinger) {
    // Reached on the first frame with neither a hold nor a release. A flick let go before 0.8 of
    // the turn gets the sound here, as the sheet goes the rest of the way by itself.
    if (flipping && cover->pagesProgress < 0.8f && flipSpeed >= FlickSpeed) PlayFlipSound();
    flippingByFinger = false;
  }
  // The free move comes before the two end tests, so a sheet or cover that arrives in this frame
  // is also finished in it.
  if (!flippingByFinger) MoveFreely();
  if (flipping) EndTurn();
  if (coverFlipping) EndCoverMove();
}

void Book::FollowSheet() {
  if (flipParticles) {
    // At the sheet's moving corner, turned about the spine as the sheet is.
    SceneObject& sparkles = flipParticles->Object();
    sparkles.SetPosition(cover->Object().TransformPoint(cover->flipPageCornerCenter));
    // The particles' own rotation relative to the book is kept from the first time. Reading it
    // again each frame would add the sheet's turn on top of the last one.
    if (!_sparklesLie)
      _sparklesLie = glm::inverse(cover->Object().Rotation()) * sparkles.Rotation();
    Quat turn = glm::angleAxis(cover->flipPageAngle * DegreesToRadians, Vec3(0, 0, 1));
    sparkles.SetRotation(cover->Object().Rotation() * turn * *_sparklesLie);
    float p = cover->pagesProgress;
    if (p > SparklesFrom && p < SparklesTo) SetEmitting(true);
    if (!flipParticles->IsPlaying()) flipParticles->Play();
  }
  // With the current place at 0.25, the target at 0.5 and the sheet at 0.4, the book stands at
  // 0.35.
  cover->bookProgress = currentBookProgress +
                        (targetBookProgress - currentBookProgress) * Clamp01(cover->pagesProgress);
}

// The ray goes through everything under the finger, so one frame can both tap a page and drag the
// book: page objects lead to TapPage, the cover object to a turn.
void Book::HandleHits(bool pressed, bool held, bool released) {
  Ray ray = cameraControl->rayCamera->ScreenRay(Input::PointerPosition());
  bool forwards = cover->flipSide == FlipSide::right2left;
  for (const RayHit3D& hit : Physics3D::RaycastAll(ray, RayLength)) {
    SceneObject& object = hit.collider->Object();
    bool onPage = &object == cover->leftPageGo.Get() || &object == cover->rightPageGo.Get();
    if (onPage && cover->progress == 0 && !player->CurrentPopup) TapPage(hit, pressed, released);
    if (&object == &cover->Object()) {
      // Taken by its outer half, a page or a cover follows the finger.
      float x = hit.point.x;
      // A grab needs a finger still down that has moved sideways by more than GrabPixels, which
      // keeps taps from turning pages, and nothing else under way. World x is 0 at the spine, and
      // its sign tells the side.
      if (cameraControl->GetCameraView() == CameraView::Top && !player->CurrentPopup &&
          PointerEventsOn() && !flipping && !coverFlipping && !processing && !player->loading &&
          std::abs(x) > GrabFromSpine && !loading &&
          std::abs(Input::PointerPosition().x - mouseDownPosition.x) > GrabPixels && held) {
        StartByHand(hit);
        forwards = cover->flipSide == FlipSide::right2left;
      }
      if (flipping && flippingByFinger) {
        // Counted positive in the direction of the turn. The smoothing is short: a step of 0.2
        // from rest gives 0.18, and one frame standing still brings that to 0.018, so a finger
        // that stops before lifting does not flick.
        float delta = (x - flipPrevPos) * (forwards ? -1 : 1);
        flipSpeed = 0.1f * flipSpeed + 0.9f * delta;
        flipPrevPos = x;
        // The finger's way as a share of its distance from the spine: 1 at the spine, 2 at the
        // mirrored point. The next line bends it so the sheet ends there: taken at x = 4, the
        // finger gives 0.39 at x = 2, 0.625 at 0, and 1 at -4, which is then capped at HandMax.
        float p = (flipStartPoint.x - x) / std::abs(flipStartPoint.x) * (forwards ? 1 : -1);
        float r = p * (0.5f * std::pow(1 - std::abs(p) / 2, 2.f) + 0.5f);
        cover->pagesProgress = r >= HandMin ? std::min(r, HandMax) : HandMin;
        FlipByHandProgress(cover->pagesProgress);
      } else if (coverFlipping && flippingByFinger) {
        // Forwards starts at 1 and falls, backwards starts at 0 and rises. Dragged from x = 4 to
        // the spine, q goes from 1 to 0.4. On the first page that is the cover's progress itself,
        // between 1 and 0; otherwise it is shifted down by 1 to run between 0 and -1, here -0.6.
        float q = (forwards ? 1.f : 0.f) +
                  (flipStartPoint.x - x) * -CoverPull / std::abs(flipStartPoint.x);
        if (player->IsFirstPage()) {
          cover->progress = Clamp01(q);
        } else {
          cover->progress = q < 0 ? -1 : std::min(q, 1.f) - 1;
        }
        FlipByHandProgress(cover->progress);
      }
    }
  }
}

PointerEvent Book::PagePointer() const {
  PointerEvent event;
  event.position = Input::PointerPosition();
  event.pressPosition = mouseDownPosition;
  return event;
}

// The buttons of a page lie on it by their place and size in 1024 by 768 units across the spread,
// from its top left.
void Book::TapPage(const RayHit3D& hit, bool pressed, bool released) {
  SceneObject& page = hit.collider->Object();
  bool right = &page == cover->rightPageGo.Get();
  const Bounds& bounds = right ? cover->rightPageBounds : cover->leftPageBounds;
  Vec3 local = page.InverseTransformPoint(hit.point);
  // A page with no thickness or size along an axis would divide by zero below, so the extents have
  // a tiny floor.
  Vec3 centre = bounds.Center(), extent = glm::max(bounds.Extents(), Vec3(1e-6f));
  // Each page fills one half of the spread's width, and z is turned round so that 0 is the top.
  // The middle of the right page gives (0.75, 0.5), or 768 by 384 in button units.
  Vec2 spot(((local.x - centre.x) / (2 * extent.x) + 0.5f) * 0.5f + (right ? 0.5f : 0.f),
            (centre.z - local.z) / (2 * extent.z) + 0.5f);
  auto covers = [&](const ButtonComponent& button) {
    // A button's local position is its top left corner and its local scale is its size; its edges
    // count as inside.
    Vec3 at = button.Object().LocalPosition(), size = button.Object().LocalScale();
    Vec2 area(ButtonAreaWidth, ButtonAreaHeight);
    Vec2 from = Vec2(at) / area, to = Vec2(at + size) / area;
    return spot.x >= from.x && spot.x <= to.x && spot.y >= from.y && spot.y <= to.y;
  };
  std::vector<Ref<ButtonComponent>> buttons;
  if (player->CurrentScene) {
    buttons = player->CurrentScene->Object().GetComponentsInChildren<ButtonComponent>();
  }
  // Only the first button under the press gets DownEvent, while on release each button under the
  // finger gets ClickEvent. pageHit makes sure the press began on a page.
  if (pressed) {
    pageHit = true;
    for (const Ref<ButtonComponent>& button : buttons) {
      if (!covers(*button)) continue;
      button->DownEvent(PagePointer());
      activeButton = button;
      break;
    }
  } else if (pageHit && released) {
    Vec2 moved = Input::PointerPosition() - mouseDownPosition;
    // On a screen 1200 pixels wide, a finger that moved 300 or more no longer taps.
    bool tapped = glm::length(moved) < float(Screen::Width() / 4) &&
                  engine::Time::RealNow() - mouseDownTime < TapSeconds;
    for (const Ref<ButtonComponent>& button : buttons) {
      if (tapped && button && covers(*button)) button->ClickEvent(PagePointer());
    }
  }
}

void Book::StartByHand(const RayHit3D& hit) {
  flipStartPoint = hit.point;
  cover->flipSide = hit.point.x >= 0 ? FlipSide::right2left : FlipSide::left2right;
  bool forwards = cover->flipSide == FlipSide::right2left;
  // An open book turns a sheet, unless there is no further page on that side; then its cover moves
  // instead. A closed book answers only to the direction that opens it.
  if (cover->progress == 0) {
    if ((!forwards && player->IsFirstPage()) || (forwards && player->IsLastPage())) {
      return StartCoverMove(hit.point.x);
    }
    flipping = flippingByFinger = true;
    flipTargetPage = player->GetCurrentPageIndex() + (forwards ? 1 : -1);
    processing = true;
    // Side, target and the flipping flag must be set by now: with nothing to load, ShowTarget runs
    // inside this call and reads them.
    StartFlippingByHand();
    flipPrevPos = hit.point.x;
    flipSpeed = 0;
    autoFlip = false;
  } else if ((cover->progress == 1 && forwards) || (cover->progress == -1 && !forwards)) {
    StartCoverMove(hit.point.x);
  }
}

void Book::StartCoverMove(float x) {
  // No page is the target of a cover's move.
  flipTargetPage = -1;
  flippingByFinger = coverFlipping = processing = true;
  flipPrevPos = x;
  flipSpeed = 0;
  autoFlip = false;
}

void Book::MoveFreely() {
  float dt = engine::Time::Delta();
  if (flipping && !autoFlip) {
    float p = cover->pagesProgress;
    // A flick completes the turn from any point; a slow release completes it only from
    // CompleteFrom on and otherwise lets the sheet fall back. flipSpeed keeps its last value from
    // the drag.
    float direction = flipSpeed >= FlickSpeed || p >= CompleteFrom ? 1 : -1;
    // The clamp brings the value to exactly 0 or 1, which the equality tests in EndTurn rely on.
    cover->pagesProgress = Clamp01(p + direction * dt * FreeTurnSpeed);
    FlipByHandProgress(cover->pagesProgress);
  }
  if (coverFlipping && !autoFlip) {
    float& p = cover->progress;
    if (player->IsFirstPage()) {
      p = Clamp01(p + (p >= CompleteFrom ? dt : -dt));
    } else {
      // Worked on the distance from open and put back as a negative. With dt at 0.1, -0.7 becomes
      // -0.8 if it is past -CompleteFrom, and -0.6 if not.
      float closed = std::abs(p) + (p <= -CompleteFrom ? dt : -dt);
      p = -std::clamp(closed, 0.f, 1.f);
    }
  }
}

void Book::EndTurn() {
  float p = cover->pagesProgress;
  if (!((!flippingByFinger && (p == 0 || p == 1)) || p == 1)) return;
  // The sheet arrived before its pictures. The turn stays open and ShowTarget is told to leave the
  // pages alone; once it has cleared loading, a later frame ends the turn.
  if (loading) {
    cancelLoading = true;
    return;
  }
  SetEmitting(false);
  // Cleared before the two calls, since completing sets processing again for the scene switch.
  flipping = processing = false;
  if (p == 0) CancelFlippingByHand();
  if (p == 1) CompleteFlippingByHand();
}

void Book::EndCoverMove() {
  float p = cover->progress;
  bool forwards = cover->flipSide == FlipSide::right2left;
  bool ended;
  // Reaching the far end finishes the move even under the finger. Being back at the start finishes
  // it only after release, because each move begins at that very value and would otherwise end at
  // once.
  if (player->IsFirstPage()) {
    ended = (!flippingByFinger && ((forwards && p == 1) || (!forwards && p == 0))) ||
            (!forwards && p == 1) || (forwards && p == 0);
  } else {
    ended = (!flippingByFinger && ((forwards && p == 0) || (!forwards && p == -1))) ||
            (!forwards && p == 0) || (forwards && p == -1);
  }
  if (!ended) return;
  coverFlipping = flippingByFinger = false;
  processing = false;
}

// The page's sounds fade as the sheet, or the cover, turns.
void Book::FlipByHandProgress(float value) {
  // Scales linearly: halfway through the turn the mixer gets half of QuietDecibels, and 0 brings
  // it back to 0.
  std::shared_ptr<AudioMixer> mixer = player->audioMixer;
  if (mixer)
    mixer->SetParameter(SceneSwitch::SceneVolume, Clamp01(value) * SceneSwitch::QuietDecibels);
}

// --- Turning by hand ---

void Book::StartFlippingByHand() {
  if (coverFlipping) return;
  const std::vector<Ref<Scene>>& pages = player->project->pages;
  targetBookProgress = ProgressOf(flipTargetPage);
  loadedScene =
      flipTargetPage >= 0 && flipTargetPage < std::ssize(pages) ? pages[flipTargetPage] : nullptr;
  cover->sheetShown = false;
  // The sheet stays off until ShowTarget has given it its faces; otherwise it could turn with
  // those of the last turn.
  cover->activateFlippingPages = false;
  loading = true;
  cancelLoading = false;
  // A page waiting in scenesToUnload still has its pictures from a cancelled turn, so it is shown
  // without loading it twice.
  if (loadedScene && !std::ranges::count(scenesToUnload, loadedScene)) {
    loadedScene->InitChildren();
    player->assetsManager->Load(loadedScene, {this, [this] { ShowTarget(); }}, IsPagePicture);
  } else {
    ShowTarget();
  }
}

void Book::ShowTarget() {
  if (!cancelLoading && loadedScene) {
    Ref<Scene> current = player->GetCurrentPage();
    // The faces are laid as in FlipPage. The page on the side where the sheet will land is left
    // alone until CompleteFlippingByHand.
    if (cover->flipSide == FlipSide::right2left) {
      if (current) SetRightFlippingPage(current->RightPage());
      SetLeftFlippingPage(loadedScene->LeftPage());
      SetRightPage(loadedScene->RightPage());
    } else {
      if (current) SetLeftFlippingPage(current->LeftPage());
      SetRightFlippingPage(loadedScene->RightPage());
      SetLeftPage(loadedScene->LeftPage());
    }
    if (!flipping) processing = false;
    cover->activateFlippingPages = true;
  }
  loading = false;
}

void Book::CancelFlippingByHand() {
  // Kept loaded for another try instead of being unloaded, and listed once however often the turn
  // is cancelled.
  if (loadedScene && !std::ranges::count(scenesToUnload, loadedScene)) {
    scenesToUnload.push_back(loadedScene);
  }
  // ShowTarget may have put the target's page under the sheet, so both current pages are laid
  // back.
  if (Ref<Scene> current = player->GetCurrentPage()) {
    SetLeftPage(current->LeftPage());
    SetRightPage(current->RightPage());
  }
  cancelLoading = true;
}

void Book::CompleteFlippingByHand() {
  for (const Ref<Scene>& scene : std::exchange(scenesToUnload, {})) {
    // The page just turned to may be in the list from an earlier cancelled turn. It is passed over
    // here and unloaded in the switch below, so its one load meets one unload.
    if (scene && scene != loadedScene) {
      player->assetsManager->Unload(scene, {}, {}, IsPagePicture);
    }
  }
  if (Ref<Scene> target = std::exchange(loadedScene, nullptr)) {
    processing = true;
    SetLeftPage(target->LeftPage());
    SetRightPage(target->RightPage());
    // The pictures loaded for the sheet are released within the switch, just before the target
    // becomes the current scene.
    auto middle = [this, target] {
      player->assetsManager->Unload(target, {}, {}, IsPagePicture);
      player->SetCurrentScene(target);
    };
    player->sceneSwitch->ImmediateSwitch(player->GetCurrentScene(), target, {this, middle},
                                         {this, [this] { processing = false; }});
  }
  currentBookProgress = targetBookProgress;
}

}  // namespace BookPlayer::FlipBook
