// The level games' field: it plays one level of the file of its game type, step by step. The
// entries of a step appear one after another, then all fly together; when every shape of the step
// has found its hole the next step comes, and after the last the level is complete.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/Prefs.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "games/shapes/LevelData.h"
#include "games/shapes/Shape.h"
#include "games/shapes/ShapeTables.h"
#include "games/shapes/engine/Resettable.h"

namespace Shapes {
class AudioManager;
class AudioPlayer;
class GameManager;
}  // namespace Shapes
namespace Shapes::Common {
class ObjectPool;
}
namespace Shapes::Trails {
class TrailManager;
}

namespace Shapes::MainGame {

class ShapeAudio;

class GameField : public ResettableComponent {
 public:
  static constexpr float ShowVolume = 0.7f;
  // A level's x of 1 / 0.15 lies on the right edge of the screen.
  static constexpr float WidthShare = 0.15f;

  // Loads "levels/<type in lower case>.xml".
  bool Load(const std::string& gameType);
  // False, keeping what is loaded, for the file that is loaded already.
  bool LoadData(const std::string& fileName);
  // From step 1, on a cleared field; the level is stored as the game type's in the "user" store.
  bool StartLevel(int levelId);
  void Pause();
  void Continue();

  int LevelCount() const { return mLevels.Count(); }
  const std::string& FileName() const { return mFileName; }
  const std::string& GameType() const { return mGameType; }
  int LevelId() const { return mLevelId; }
  void SetLevelId(int levelId);
  int StepId() const { return mStepId; }
  void SetStepId(int stepId);
  // None when the file has no such level or step.
  Data::Level* Level();
  Data::Step* Step();
  bool Paused() const { return mPaused; }
  bool IsStepGeneration() const { return mIsStepGeneration; }
  const std::vector<Ref<Shape>>& Shapes() const { return mShapes; }
  const std::vector<Ref<Hole>>& Holes() const { return mHoles; }

  template <class Self, class Method>
  void AddLevelCompleteHandler(Self* owner, Method method) {
    AddOnce(mLevelCompleteEvent, owner, method);
  }
  template <class Self, class Method>
  void RemoveLevelCompleteHandler(Self* owner, Method method) {
    mLevelCompleteEvent.Remove(owner, method);
  }

  Vec3 GetAnchorPosition(Data::EntityAnchor anchor, float x, float y) const;
  // Where an entry of a level stands on this screen.
  Vec3 FieldPosition(Vec2 position, float z) const;

 protected:
  void OnExpose() override;
  void OnDispose() override;

 private:
  void OnFirstFrame() override { UpdateAnchorPositions(); }
  void OnFrame() override;
  void UpdateAnchorPositions();
  void ClearField();
  void BuildStep();
  Task<> BuildStepRoutine();
  void TryNextStep();
  // The entry's ids with their colour, size and speed from the tables.
  PieceLooks LooksOf(const Data::Entity& entry) const;
  Shape* CreateShape(const Data::Entity& entry);
  Hole* CreateHole(const Data::Entity& entry);

  void OnShapeFixing(Shape& shape, Hole& hole);
  void OnShapeFixed(Shape& shape);
  void OnShapeAppear(Shape& shape) {}
  void OnShapeDisappear(Shape& shape);
  void OnHoleDisappeared(Hole& hole);
  void OnShapeAudioStop() { mTryNextStepFlag = true; }

  Ref<Common::ObjectPool> mShapePool, mHolePool;
  Ref<Trails::TrailManager> mTrails;
  std::shared_ptr<Settings::ShapeColors> mShapeColors;
  std::shared_ptr<Settings::ShapeSizes> mShapeSizes;
  std::shared_ptr<Settings::ShapeSpeeds> mShapeSpeeds;
  float mSnapRange = 0.1f;
  std::shared_ptr<AudioClip> mShowShapeClip, mShowHoleClip;

  std::string mFileName, mGameType;
  int mLevelId = 0, mStepId = 1;
  Data::Level* mLevel = nullptr;
  Data::Step* mStep = nullptr;
  Data::Levels mLevels;
  std::vector<Ref<Shape>> mShapes;
  std::vector<Ref<Hole>> mHoles;
  std::array<Vec3, 9> mAnchorPositions{};
  bool mIsStepGeneration = false, mPaused = false, mTryNextStepFlag = false;
  Task<> mStepRoutine;
  AudioManager* mSfxManager = nullptr;
  Ref<ShapeAudio> mShapeAudio;
  Prefs::Data* mUserPreferences = nullptr;
  Event<GameField&> mLevelCompleteEvent;

  ENGINE_COMPONENT(GameField, ResettableComponent,
                   Fields(mShapePool, mHolePool, mTrails, mShapeColors, mShapeSizes, mShapeSpeeds,
                          mSnapRange, mShowShapeClip, mShowHoleClip),
                   Operations(StartLevel, Pause, Continue));
};

// Starts the field, on its first frame, with the game type and level chosen in the menu.
class GameStarter : public Component {
 public:
  bool StartGame();

 private:
  void OnFirstFrame() override { StartGame(); }

  std::shared_ptr<GameManager> mGameManager;
  Ref<GameField> mGameField;

  ENGINE_COMPONENT(GameStarter, Component, Fields(mGameManager, mGameField));
};

// Says what a fitted shape is, in the app's language, one recording after another.
class ShapeAudio : public ResettableComponent {
 public:
  // `done` runs once every word has been said; never when there is nothing to say.
  void PlayShapeSound(Shape& shape, Callback<> done);
  bool IsPlay() const { return mAudioCount > 0; }
  std::string GetSoundId(const Settings::ShapeDescriptionWords& words, const Shape& shape,
                         Settings::DescriptionWord word) const;

 protected:
  void OnExpose() override;
  void OnDispose() override;

 private:
  Task<> Say(std::vector<std::shared_ptr<AudioClip>> clips, Callback<> done);

  Ref<GameField> mGameField;
  std::shared_ptr<Settings::ShapeSounds> mShapeSounds;
  std::shared_ptr<Settings::ShapeDescriptions> mShapeDescriptions;
  int mAudioCount = 0;
  AudioManager* mVoiceManager = nullptr;
  // What it is saying now, stopped when the field goes.
  std::vector<Ref<AudioPlayer>> mPlayers;

  ENGINE_COMPONENT(ShapeAudio, ResettableComponent,
                   Fields(mGameField, mShapeSounds, mShapeDescriptions));
};

}  // namespace Shapes::MainGame
