/*
 * Runs the endless game: a round first fills the hole points, then drops shapes at intervals while
 * the evolution steps raise the difficulty. Each shape and its hole point at one another, and the
 * spawner, the hole generator and the event handlers all rely on that pairing being kept on both
 * sides. Holes that vanish free their point and start the generator again. A separate progress bar
 * shows a value as a number of lit images.
 */
#include "games/shapes/ExtraGame.h"

#include "engine/canvas/graphics/Image.h"
#include "games/shapes/Common.h"
#include "games/shapes/TouchManager.h"
#include "games/shapes/engine/Audio.h"
#include "kit/gamebase/IoC.h"

namespace Shapes::ExtraGame {

// Channels are written with three decimals, as in "RGBA(1.000, 0.500, 0.000, 1.000)", so colours
// that differ only beyond that share an id.
std::string GameField::ColorId(Color color) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

void GameField::OnExpose() {
  ResettableComponent::OnExpose();
  mPaused = false;
  mAudioManager = GameBase::IoC::Resolve<AudioManager>("Sfx");
}

// Outside listeners are dropped as well, so they have to subscribe again after the next expose.
void GameField::OnDispose() {
  mAudioManager = nullptr;
  ShapeLostEvent.RemoveAll();
  ShapeFixedEvent.RemoveAll();
  ResettableComponent::OnDispose();
}

void GameField::OnFirstFrame() {
  mHolePoints.assign(_HolePoints.size(), nullptr);
  StartGame();
}

void GameField::SetShapeFormCount(int count) {
  if (count == mShapeFormCount) return;
  mShapeFormCount = count;
  FormCountChangeEvent(*this);
}

void GameField::FreeAll() {
  MainGame::ReleaseAll(mShapes, mHoles, mShapePool.Get(), mHolePool.Get());
}

void GameField::StartGame() {
  // The first frame and the form's restart both start a round: one generation runs.
  StopRoutines();
  FreeAll();
  if (mEvolution) {
    mSpawnPeriod = mEvolution->StartSpawnPeriod;
    mShapeSpeed = mEvolution->StartSpeed;
    mShapeFormCount = mEvolution->StartFormCount;
    mShapeColorCount = mEvolution->StartColorCount;
    mHolesCount = mEvolution->StartHolesCount;
  } else {
    mSpawnPeriod = 2, mShapeSpeed = 3, mShapeFormCount = 2, mShapeColorCount = 2, mHolesCount = 2;
  }
  mShapeSpawnCount = 0;
  mHolePoints.assign(_HolePoints.size(), nullptr);
  StartRoutine(GenerationRoutine());
}

void GameField::StopGame() {
  // Routines stop before the pieces are freed; a running generator would otherwise fill the
  // emptied field again.
  StopRoutines();
  FreeAll();
  mHolePoints.assign(_HolePoints.size(), nullptr);
}

void GameField::Pause() { MainGame::PauseField(mPaused, true, mShapes, mHoles); }

void GameField::Continue() { MainGame::PauseField(mPaused, false, mShapes, mHoles); }

Task<> GameField::GenerationRoutine() {
  // Holes come first, so that the first shapes can be made to match holes already waiting.
  co_await HoleGenerationRoutine();
  co_await SpawnerRoutine();
}

void GameField::StartHoleGeneration() { StartRoutine(HoleGenerationRoutine()); }

// Several runs may overlap, as each lost hole starts one. From the search for a free point to its
// assignment nothing is awaited, so two runs cannot take the same point or miss each other's holes
// in the count.
Task<> GameField::HoleGenerationRoutine() {
  while (static_cast<int>(mHoles.size()) < mHolesCount) {
    if (mPaused) {
      co_await RealSeconds(mSpawnPeriod);
      continue;
    }
    auto free = std::ranges::find_if(mHolePoints, [](const Ref<Hole>& hole) { return !hole; });
    if (free == mHolePoints.end()) {
      Log::Info("No Free Hole Points");
      co_return;
    }
    size_t point = free - mHolePoints.begin();
    Vec3 position = _HolePoints[point] ? _HolePoints[point]->Position() : Vec3();
    position.z = 1;
    // A shape that still lacks a hole decides the new hole's form and colour; only when there is
    // none are they random.
    auto unpaired = std::ranges::find_if(
        mShapes, [](const Ref<Shape>& shape) { return shape && !shape->GetHole(); });
    Ref<Shape> shape = unpaired != mShapes.end() ? *unpaired : nullptr;
    Hole* made = shape ? CreateHole(shape->FormId(), shape->GetColor(), position)
                       : CreateHole(RandomForm(), RandomColor(), position);
    if (!made) {
      Log::Info("Hole was not created");
      // A template that is missing stays missing within a frame.
      co_await NextFrame();
      continue;
    }
    if (mAudioManager) mAudioManager->Play(mShowAudioClip);
    Ref<Hole> hole(made);
    if (shape) {
      shape->SetHole(hole);
      hole->SetShape(shape);
    }
    mHolePoints[point] = hole;
    // Holes of one run appear one after another. The check for null ends the wait if the hole is
    // destroyed meanwhile.
    co_await Until([hole] { return !hole || hole->Mode() != MainGame::HoleMode::Appear; });
  }
}

Task<> GameField::SpawnerRoutine() {
  for (;;) {
    if (!mPaused && !_SpawnPoints.empty()) {
      const Ref<SceneObject>& point =
          _SpawnPoints[Random::Range(0, static_cast<int>(_SpawnPoints.size()))];
      Vec3 position = point ? point->Position() : Vec3();
      Ref<Hole> free;
      int count = static_cast<int>(mHoles.size());
      // A random start with wrap-around looks at each hole once: with three holes and start 2 the
      // order is 2, 0, 1. The count is tested first because an empty range has no index to draw.
      for (int start = count ? Random::Range(0, count) : 0, i = 0; i < count && !free; ++i) {
        const Ref<Hole>& hole = mHoles[(start + i) % count];
        if (hole && !hole->GetShape()) free = hole;
      }
      if (free) {
        if (Shape* shape = CreateShape(free->FormId(), free->GetColor(), position)) {
          shape->SetHole(free);
          free->SetShape(Ref<Shape>(shape));
        }
      } else {
        // With no free hole the shape stays unpaired until a later hole generation makes one to
        // match it.
        CreateShape(RandomForm(), RandomColor(), position);
      }
      ++mShapeSpawnCount;
      ApplyEvolution();
    }
    // The period is read after ApplyEvolution, so a changed value already applies to this wait.
    // While paused the loop keeps turning but spawns nothing.
    co_await RealSeconds(mSpawnPeriod);
  }
}

// Steps are looked up by the number of spawn rounds so far and add to the current values: a period
// of 2 with a delta of -0.1 becomes 1.9. Shapes already flying keep the speed they were made with.
void GameField::ApplyEvolution() {
  const ExtraGameStep* step = mEvolution ? mEvolution->Get(mShapeSpawnCount) : nullptr;
  if (!step) return;
  mSpawnPeriod += step->SpawnPeriodDelta;
  mShapeColorCount += step->ColorCountDelta;
  SetShapeFormCount(mShapeFormCount + step->FormCountDelta);
  mShapeSpeed += step->SpeedDelta;
  if (step->HoleCountDelta > 0) {
    mHolesCount += step->HoleCountDelta;
    // The earlier generator run ends once its count is reached, so a higher count needs a new one.
    StartHoleGeneration();
  }
}

std::string GameField::RandomForm() const {
  if (!mFormIds) return "";
  // The upper bound is exclusive: a count of 2 draws index 0 or 1. A count past the list throws
  // only when an index beyond its end is drawn.
  const std::string* form = mFormIds->GetByIndex(Random::Range(0, mShapeFormCount));
  if (!form) throw std::out_of_range("The form count reaches past the endless game's forms");
  return *form;
}

Color GameField::RandomColor() const {
  if (!mColors) return Color(1, 1, 1, 1);
  const Color* color = mColors->GetByIndex(Random::Range(0, mShapeColorCount));
  if (!color) throw std::out_of_range("The colour count reaches past the endless game's colours");
  return *color;
}

Shape* GameField::CreateShape(const std::string& formId, Color color, Vec3 position) {
  if (!mShapePool || !mShapePool->Templates() || _SpawnPoints.empty()) return nullptr;
  Ref<Shape> shape = MainGame::TakePiece<Shape>(mShapePool.Get(), formId);
  if (!shape) return nullptr;
  shape->SetLooks({"", ColorId(color), formId, color, mShapeScale, mShapeSpeed, {0, -1}});
  shape->SetSnapRange(mSnapRange);
  shape->Object().SetPosition(position);
  // Handlers are attached before Fly, so that no event of the flight is missed.
  MainGame::AddOnce(shape->FixingEvent, this, &GameField::OnShapeFixing);
  MainGame::AddOnce(shape->FixedEvent, this, &GameField::OnShapeFixed);
  MainGame::AddOnce(shape->DisappearEvent, this, &GameField::OnShapeDisappear);
  MainGame::AttachTrail(*shape, mTrails.Get());
  shape->Fly();
  if (mPaused) shape->Pause();
  mShapes.push_back(shape);
  return shape.Get();
}

Hole* GameField::CreateHole(const std::string& formId, Color color, Vec3 position) {
  if (!mHolePool || !mHolePool->Templates()) return nullptr;
  Ref<Hole> hole = MainGame::TakePiece<Hole>(mHolePool.Get(), formId);
  if (!hole) return nullptr;
  // Holes share the shapes' scale but have neither speed nor direction.
  hole->SetLooks({"", ColorId(color), formId, color, mShapeScale, 0, {0, 0}});
  hole->Object().SetPosition(position);
  MainGame::AddOnce(hole->DisappearEvent, this, &GameField::OnHoleDisappeared);
  hole->Appear();
  mHoles.push_back(hole);
  return hole.Get();
}

void GameField::ClearPoint(const Hole& hole) {
  for (Ref<Hole>& point : mHolePoints) {
    if (point.Get() == &hole) point = nullptr;
  }
}

// Suppose two alike shapes each have their own hole and the first lands in the second's hole. The
// first keeps that hole, and the second is sent to the one left over. A shape landing in its own
// hole finds no former partner, and nothing is swapped.
void GameField::OnShapeFixing(Shape& shape, Hole& hole) {
  // The shape already points at the hole it fits into: its former hole is the one pointing back.
  auto paired = std::ranges::find_if(mHoles, [&](const Ref<Hole>& each) {
    return each && each.Get() != &hole && each->GetShape().Get() == &shape;
  });
  // Both former partners are read before any pairing is written, since the writes below overwrite
  // them. Either may be null, which leaves the other side free for the spawner or the hole
  // generator.
  Ref<Hole> formerHole = paired != mHoles.end() ? *paired : nullptr;
  Ref<Shape> formerShape = hole.GetShape().Get() != &shape ? hole.GetShape() : nullptr;
  // The two pairs swap, so that no hole waits for a shape that went elsewhere.
  shape.SetHole(Ref<Hole>(&hole));
  hole.SetShape(Ref<Shape>(&shape));
  if (formerHole) formerHole->SetShape(formerShape);
  if (formerShape) formerShape->SetHole(formerHole);
  // Raised as the fixing begins, before OnShapeFixed makes the pair disappear.
  ShapeFixedEvent(*this);
}

void GameField::OnShapeFixed(Shape& shape) { MainGame::DisappearWithHole(shape); }

// The hole is left alone here; its own disappear event brings it to OnHoleDisappeared.
void GameField::OnShapeDisappear(Shape& shape) {
  MainGame::RemovePiece(mShapes, shape);
  MainGame::ReleaseShape(shape, mShapePool.Get());
}

void GameField::OnHoleDisappeared(Hole& hole) {
  // The hole must be off the list and its point empty before generation restarts, which counts the
  // one and searches the other.
  MainGame::RemovePiece(mHoles, hole);
  ClearPoint(hole);
  if (mHolePool) mHolePool->Free(Ref<SceneObject>(&hole.Object()));
  StartHoleGeneration();
}

void GameField::OnTriggerEnter(Collider& other) {
  Ref<Shape> shape = other.Object().GetComponent<Shape>();
  // Other objects, and shapes already lost, are ignored, so a second contact does not count as
  // another loss.
  if (!shape || std::ranges::find(mShapes, shape) == mShapes.end()) return;
  // Taken off the list before its hole is cleared; otherwise the generator would see an unpaired
  // shape and make a hole for it.
  MainGame::RemovePiece(mShapes, *shape);
  if (Ref<Hole> hole = shape->GetHole()) {
    MainGame::RemovePiece(mHoles, *hole);
    ClearPoint(*hole);
    // The hole goes back to the pool directly, without disappearing first, so the clean-up of
    // OnHoleDisappeared is done here. The shape still disappears and is released by
    // OnShapeDisappear.
    if (mHolePool) mHolePool->Free(Ref<SceneObject>(&hole->Object()));
    shape->SetHole(nullptr);
    StartHoleGeneration();
  }
  shape->Disappear();
  ShapeLostEvent(*this);
  if (mAudioManager) mAudioManager->Play(mLostAudioClip);
}

void PointProgressBar::OnExpose() {
  StateComponent::OnExpose();
  mImages = Object().GetComponentsInChildren<engine::canvas::Image>(Search::All);
  // Forces an update for the newly collected images even when the value has not changed.
  InvalidateState();
}

void PointProgressBar::OnDispose() {
  mImages.clear();
  StateComponent::OnDispose();
}

void PointProgressBar::OnUpdateState() {
  for (int i = 0; i < static_cast<int>(mImages.size()); ++i) {
    // A value of 3 with five images lights the first three; zero or less lights none, and a value
    // above the count lights all.
    if (mImages[i]) mImages[i]->SetEnabled(i < mValue);
  }
}

}  // namespace Shapes::ExtraGame
