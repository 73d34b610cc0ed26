// The endless game: holes stand at their points, shapes fall from the spawn points, and the child
// drags each into a hole of its form and colour. A fit scores, a shape that falls out costs a life,
// and the longer a round lasts the faster and more varied it grows, by steps set against the number
// of shapes spawned so far.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "games/shapes/Shape.h"
#include "games/shapes/engine/Resettable.h"
#include "kit/gamebase/AssetLists.h"
#include "kit/gamebase/Resettable.h"

namespace Shapes {
class AudioManager;
}
namespace Shapes::Common {
class ObjectPool;
}
namespace Shapes::Trails {
class TrailManager;
}
namespace engine::canvas {
class Image;
}

namespace Shapes::ExtraGame {

using MainGame::Hole;
using MainGame::Shape;

// The changes that apply once, when the round's spawn count reaches `Id`.
struct ExtraGameStep : GameBase::IOwnerId<int32_t> {
  int32_t Id = INT32_MIN;
  float SpeedDelta = 0;
  int32_t FormCountDelta = 0, ColorCountDelta = 0;
  float SpawnPeriodDelta = 0;
  int32_t HoleCountDelta = 0;

  int32_t GetId() const override { return Id; }
  void SetId(int32_t id) override { Id = id; }
  int CompareTo(const ExtraGameStep& other) const { return Id < other.Id ? -1 : other.Id < Id; }

  ENGINE_RECORD(ExtraGameStep, Fields(Id, SpeedDelta, FormCountDelta, ColorCountDelta,
                                      SpawnPeriodDelta, HoleCountDelta));
};

class ExtraGameEvolution : public GameBase::AssetSortedList<int32_t, ExtraGameStep> {
 public:
  using AssetSortedList::AssetSortedList;

  float StartSpeed = 3;
  int32_t StartFormCount = 2, StartColorCount = 2;
  float StartSpawnPeriod = 2;
  int32_t StartHolesCount = 2;

 private:
  ENGINE_TYPE(ExtraGameEvolution, ConfigAsset,
              Fields(StartSpeed, StartFormCount, StartColorCount, StartSpawnPeriod, StartHolesCount,
                     _items));
};

// The form ids that a round draws from, the first ones first.
class ExtraGameForms : public GameBase::AssetList<std::string> {
 public:
  using AssetList::AssetList;

 private:
  ENGINE_TYPE(ExtraGameForms, ConfigAsset, Fields(_items));
};

class ExtraGameColors : public GameBase::AssetList<Color> {
 public:
  using AssetList::AssetList;

 private:
  ENGINE_TYPE(ExtraGameColors, ConfigAsset, Fields(_items));
};

class GameField : public ResettableComponent, public TriggerHandler {
 public:
  // What a round draws from, and how it grows; each may be none.
  void SetLists(std::shared_ptr<ExtraGameForms> forms, std::shared_ptr<ExtraGameColors> colors,
                std::shared_ptr<ExtraGameEvolution> evolution) {
    mFormIds = std::move(forms);
    mColors = std::move(colors);
    mEvolution = std::move(evolution);
  }
  void StartGame();
  // Stops every routine of the field and hands back all shapes and holes.
  void StopGame();
  void Pause();
  void Continue();
  bool Paused() const { return mPaused; }

  int ShapeFormCount() const { return mShapeFormCount; }
  void SetShapeFormCount(int count);
  int ShapeSpawnCount() const { return mShapeSpawnCount; }
  float SpawnPeriod() const { return mSpawnPeriod; }
  float ShapeSpeed() const { return mShapeSpeed; }
  int HolesCount() const { return mHolesCount; }
  const std::vector<Ref<Shape>>& Shapes() const { return mShapes; }
  const std::vector<Ref<Hole>>& Holes() const { return mHoles; }
  // The hole standing at each hole point, or none.
  const std::vector<Ref<Hole>>& HolePoints() const { return mHolePoints; }
  // The text that stands for a colour among the ids.
  static std::string ColorId(Color color);

  Event<GameField&> ShapeLostEvent, ShapeFixedEvent, FormCountChangeEvent;

 protected:
  void OnExpose() override;
  void OnDispose() override;

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void FreeAll();
  void StartHoleGeneration();
  Task<> GenerationRoutine();
  Task<> HoleGenerationRoutine();
  Task<> SpawnerRoutine();
  void ApplyEvolution();
  std::string RandomForm() const;
  Color RandomColor() const;
  Shape* CreateShape(const std::string& formId, Color color, Vec3 position);
  Hole* CreateHole(const std::string& formId, Color color, Vec3 position);
  void ClearPoint(const Hole& hole);

  void OnShapeFixing(Shape& shape, Hole& hole);
  void OnShapeFixed(Shape& shape);
  void OnShapeDisappear(Shape& shape);
  void OnHoleDisappeared(Hole& hole);

  Ref<Common::ObjectPool> mShapePool, mHolePool;
  Ref<Trails::TrailManager> mTrails;
  std::shared_ptr<ExtraGameColors> mColors;
  std::shared_ptr<ExtraGameForms> mFormIds;
  std::shared_ptr<ExtraGameEvolution> mEvolution;
  float mShapeScale = 0.5f, mSnapRange = 0.1f;
  std::vector<Ref<SceneObject>> _SpawnPoints, _HolePoints;
  std::shared_ptr<AudioClip> mShowAudioClip, mLostAudioClip;

  float mSpawnPeriod = 2, mShapeSpeed = 3;
  int mShapeFormCount = 2, mShapeColorCount = 2, mHolesCount = 2;
  int mShapeSpawnCount = 0;
  bool mPaused = false;
  std::vector<Ref<Hole>> mHolePoints;
  std::vector<Ref<Shape>> mShapes;
  std::vector<Ref<Hole>> mHoles;
  AudioManager* mAudioManager = nullptr;

  ENGINE_COMPONENT(GameField, ResettableComponent,
                   Fields(mShapePool, mHolePool, mTrails, mColors, mFormIds, mEvolution,
                          mShapeScale, mSnapRange, _SpawnPoints, _HolePoints, mShowAudioClip,
                          mLostAudioClip),
                   Operations(StartGame, StopGame, Pause, Continue));
};

// A row of pictures of which the first `Value` show.
class PointProgressBar : public GameBase::StateComponent {
 public:
  int Value() const { return mValue; }
  void SetValue(int value) {
    if (value == mValue) return;
    mValue = value;
    InvalidateState();
  }

 protected:
  void OnExpose() override;
  void OnDispose() override;
  void OnUpdateState() override;

 private:
  int mValue = 0;
  std::vector<Ref<engine::canvas::Image>> mImages;

  ENGINE_COMPONENT(PointProgressBar, GameBase::StateComponent, Fields(mValue));
};

}  // namespace Shapes::ExtraGame
