/*
 * Plays a level: `GameStarter` loads the file and calls `StartLevel`, which builds the first step
 * in a coroutine that shows its entries one by one and then lets them fly. Pieces that disappear,
 * and speech that ends, only raise `mTryNextStepFlag`; `OnFrame` picks it up and `TryNextStep`
 * decides between waiting, the next step and completing the level. `ShapeAudio` speaks the words
 * for a fitted shape and holds back completion while it does. The cached level and step pointers
 * point into `mLevels`, so they are dropped whenever it is reloaded or disposed.
 */
#include "games/shapes/MainGame.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/Localization.h"
#include "games/shapes/Common.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Levels.h"
#include "games/shapes/TouchManager.h"
#include "games/shapes/engine/Audio.h"
#include "kit/gamebase/Files.h"
#include "kit/gamebase/IoC.h"

namespace Shapes::MainGame {

namespace {

// The lambda takes an `unsigned char` because `std::tolower` is undefined for negative values. The
// game type "Colors" becomes "colors", and so the file name "colors.xml".
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// ---- GameField ----

void GameField::OnExpose() {
  ResettableComponent::OnExpose();
  // With the name forgotten, the next `LoadData` reads the file again instead of taking it for
  // already opened.
  mFileName.clear();
  mGameType.clear();
  mShapeAudio = GetComponent<ShapeAudio>();
  mSfxManager = GameBase::IoC::Resolve<AudioManager>("Sfx");
  mUserPreferences = GameBase::IoC::Resolve<Prefs::Data>();
  mLevels.Expose();
}

void GameField::OnDispose() {
  // The routine goes first because it reads the step through `mLevels`, which is disposed just
  // below.
  mStepRoutine.Stop();
  mLevelCompleteEvent.RemoveAll();
  mLevels.Dispose();
  mLevel = nullptr;
  mStep = nullptr;
  mSfxManager = nullptr;
  mUserPreferences = nullptr;
  ResettableComponent::OnDispose();
}

bool GameField::Load(const std::string& gameType) {
  mGameType = gameType;
  return LoadData(Lower(gameType) + ".xml");
}

bool GameField::LoadData(const std::string& fileName) {
  Log::Info("Open File '{}'", fileName);
  if (fileName == mFileName) {
    Log::Info("File already opened  '{}'", fileName);
    return false;
  }
  mFileName = fileName;
  // Both pointers lead into `mLevels`, whose content the load may replace, so they are dropped
  // beforehand and found again on demand.
  mLevel = nullptr;
  mStep = nullptr;
  if (!mLevels.Load(GameBase::PathEx::Combine(LevelDownloader::LevelsPath(), fileName))) {
    return false;
  }
  UpdateAnchorPositions();
  return true;
}

void GameField::UpdateAnchorPositions() {
  mAnchorPositions = ComputeAnchorPositions(Camera::Main().Get());
}

Vec3 GameField::GetAnchorPosition(Data::EntityAnchor anchor, float x, float y) const {
  auto index = static_cast<size_t>(anchor);
  // Covers values that the file gave as bare numbers as well as `Count`, which is 9 and so just
  // outside the nine positions.
  if (index >= mAnchorPositions.size()) index = static_cast<size_t>(Data::EntityAnchor::Center);
  return mAnchorPositions[index] + Vec3(x, y, 0);
}

// Scales x by the half width of the view and passes y through unchanged. With the right edge at
// 10, a level x of -3 gives -3 * 10 * 0.15 = -4.5. The anchor positions start as zeros, so before
// `UpdateAnchorPositions` has run every x comes out as 0.
Vec3 GameField::FieldPosition(Vec2 position, float z) const {
  float right = mAnchorPositions[static_cast<size_t>(Data::EntityAnchor::MiddleRight)].x;
  return Vec3(position.x * right * WidthShare, position.y, z);
}

// A changed level also invalidates the step, since the same step id means another object there.
// Setting the id already held keeps both caches.
void GameField::SetLevelId(int levelId) {
  if (levelId == mLevelId) return;
  mLevelId = levelId;
  mLevel = nullptr;
  mStep = nullptr;
}

void GameField::SetStepId(int stepId) {
  if (stepId == mStepId) return;
  mStepId = stepId;
  mStep = nullptr;
}

// Looks the level up only when the cached one is absent or has another id. A missing level is not
// remembered, so each call searches for it again. `Step` works the same way within the level found
// here.
Data::Level* GameField::Level() {
  if (!mLevel || mLevel->Id() != mLevelId) mLevel = mLevels.Find(mLevelId);
  return mLevel;
}

Data::Step* GameField::Step() {
  Data::Level* level = Level();
  if (!level) return nullptr;
  if (!mStep || mStep->Id() != mStepId) mStep = level->Find(mStepId);
  return mStep;
}

void GameField::ClearField() { ReleaseAll(mShapes, mHoles, mShapePool.Get(), mHolePool.Get()); }

bool GameField::StartLevel(int levelId) {
  // A step still being built would go on filling the new level.
  mStepRoutine.Stop();
  // A stopped routine never reaches the line that lowers this flag, and while it is up
  // `TryNextStep` returns at once, so the new level could not advance.
  mIsStepGeneration = false;
  mTryNextStepFlag = false;
  ClearField();
  SetLevelId(levelId);
  SetStepId(1);
  BuildStep();
  // The game type is the key under which the level is stored, so nothing is saved until `Load` has
  // set one.
  if (mUserPreferences && !mGameType.empty()) {
    mUserPreferences->Set(mGameType, levelId);
    mUserPreferences->Save();
  }
  Log::Info("StartLevel");
  return true;
}

void GameField::BuildStep() {
  if (!Step()) return;
  // Raised before the routine starts, since the routine itself lowers it at the end.
  mIsStepGeneration = true;
  mStepRoutine = StartRoutine(BuildStepRoutine());
}

Task<> GameField::BuildStepRoutine() {
  Data::Step* step = Step();
  int count = step ? step->Count() : 0;
  for (int i = 0; i < count; ++i) {
    // The step stays in the tree while the level plays; read it anew after each wait.
    step = Step();
    if (!step || i >= step->Count()) break;
    // This reference is used only up to the wait below; the next round fetches the step and entry
    // anew.
    const Data::Entity& entry = (*step)[i];
    if (entry.IsHole()) {
      Hole* made = CreateHole(entry);
      // An entry for which no piece can be made is skipped without a sound or a wait, and the rest
      // of the step still appears.
      if (!made) continue;
      if (mSfxManager) mSfxManager->Play(mShowHoleClip, false, ShowVolume);
      // The piece may be destroyed during the wait. The `Ref` then tests false and ends the wait
      // instead of leaving a dangling pointer in the lambda.
      Ref<Hole> hole(made);
      co_await Until([hole] { return !hole || hole->Mode() != HoleMode::Appear; });
    } else {
      Shape* made = CreateShape(entry);
      if (!made) continue;
      if (mSfxManager) mSfxManager->Play(mShowShapeClip, false, ShowVolume);
      Ref<Shape> shape(made);
      co_await Until([shape] { return !shape || shape->Mode() != ShapeMode::Appear; });
    }
  }
  // Pieces start to fly only after the last one has appeared. Those in any mode other than `None`
  // are left alone, as they are already busy with something else.
  for (Ref<Shape>& shape : mShapes) {
    if (shape && shape->Mode() == ShapeMode::None) shape->Fly();
  }
  for (Ref<Hole>& hole : mHoles) {
    if (hole && hole->Mode() == HoleMode::None) hole->Fly();
  }
  mIsStepGeneration = false;
}

// A missing table gives neutral looks: white, scale 1 and speed 1. The values are matched to the
// fields of `PieceLooks` by position, and the first three are all strings, so swapping them would
// still compile.
PieceLooks GameField::LooksOf(const Data::Entity& entry) const {
  return {entry.SizeId(),
          entry.ColorId(),
          entry.FormId(),
          mShapeColors ? mShapeColors->GetColor(entry.ColorId()) : Color(1, 1, 1, 1),
          mShapeSizes ? mShapeSizes->GetScale(entry.SizeId()) : 1,
          mShapeSpeeds ? mShapeSpeeds->GetValue(entry.SpeedId()) : 1,
          Data::DirectionVector(entry.Direction())};
}

Shape* GameField::CreateShape(const Data::Entity& entry) {
  Ref<Shape> shape = TakePiece<Shape>(mShapePool.Get(), entry.FormId());
  if (!shape) return nullptr;
  shape->SetLooks(LooksOf(entry));
  shape->Object().SetPosition(FieldPosition(entry.Position(), 0));
  shape->SetSnapRange(mSnapRange);
  // The number of shapes already on the field, so the first gets 0 and the third gets 2. Holes
  // count separately and stand at z = 1 rather than 0.
  shape->SetRenderOrder(static_cast<int>(mShapes.size()));
  AddOnce(shape->FixingEvent, this, &GameField::OnShapeFixing);
  AddOnce(shape->FixedEvent, this, &GameField::OnShapeFixed);
  AddOnce(shape->AppearEvent, this, &GameField::OnShapeAppear);
  AddOnce(shape->DisappearEvent, this, &GameField::OnShapeDisappear);
  MainGame::AttachTrail(*shape, mTrails.Get());
  // A step goes on appearing behind the level menu; what it makes there waits to fly.
  if (mPaused) shape->Pause();
  // Comes after the handlers and the pause, so that no event it raises is missed and the shape
  // starts in the field's paused state.
  shape->Appear();
  mShapes.push_back(shape);
  return shape.Get();
}

Hole* GameField::CreateHole(const Data::Entity& entry) {
  Ref<Hole> hole = TakePiece<Hole>(mHolePool.Get(), entry.FormId());
  if (!hole) return nullptr;
  hole->SetLooks(LooksOf(entry));
  hole->Object().SetPosition(FieldPosition(entry.Position(), 1));
  hole->SetRenderOrder(static_cast<int>(mHoles.size()));
  AddOnce(hole->DisappearEvent, this, &GameField::OnHoleDisappeared);
  if (mPaused) hole->Pause();
  hole->Appear();
  mHoles.push_back(hole);
  return hole.Get();
}

// The callback raises the try flag once the words are over; without it a level whose last pieces
// vanished during the speech would never be completed.
void GameField::OnShapeFixing(Shape& shape, Hole& hole) {
  if (mShapeAudio) mShapeAudio->PlayShapeSound(shape, {this, &GameField::OnShapeAudioStop});
}

void GameField::OnShapeFixed(Shape& shape) { DisappearWithHole(shape); }

// Raises a flag instead of calling `TryNextStep` here, so no new step is built in the middle of a
// piece's event, and several pieces leaving in one frame lead to a single try.
void GameField::OnShapeDisappear(Shape& shape) {
  MainGame::RemovePiece(mShapes, shape);
  MainGame::ReleaseShape(shape, mShapePool.Get());
  mTryNextStepFlag = true;
}

void GameField::OnHoleDisappeared(Hole& hole) {
  MainGame::RemovePiece(mHoles, hole);
  if (mHolePool) mHolePool->Free(Ref<SceneObject>(&hole.Object()));
  mTryNextStepFlag = true;
}

void GameField::OnFrame() {
  // While paused the flag stays up, so the try is made on the first frame after `Continue`.
  if (mPaused || !mTryNextStepFlag) return;
  mTryNextStepFlag = false;
  TryNextStep();
}

void GameField::TryNextStep() {
  if (mIsStepGeneration) return;
  // The step is still open while at least one hole has a shape of its kind. A shape that fits no
  // hole does not hold it up, so the next step may arrive while such pieces are still on the
  // field.
  for (const Ref<Hole>& hole : mHoles) {
    if (!hole) continue;
    for (const Ref<Shape>& shape : mShapes) {
      if (shape && shape->SameKind(*hole)) return;
    }
  }
  Data::Step* step = Step();
  Data::Level* level = Level();
  // Only the directly following id counts: with steps 1, 2 and 4, the level ends after 2. A final
  // step ends it even if the next id exists.
  if (!step || (!step->IsFinal() && level && level->ContainsKey(mStepId + 1))) {
    SetStepId(mStepId + 1);
    BuildStep();
    return;
  }
  bool speaking = mShapeAudio && mShapeAudio->IsPlay();
  // The last step is over, but pieces or speech remain. Returning is enough, because each
  // disappearance and the end of the speech raise the flag again.
  if (!mShapes.empty() || !mHoles.empty() || speaking) return;
  mLevelCompleteEvent(*this);
}

void GameField::Pause() { PauseField(mPaused, true, mShapes, mHoles); }

void GameField::Continue() { PauseField(mPaused, false, mShapes, mHoles); }

// ---- GameStarter ----

bool GameStarter::StartGame() {
  if (!mGameManager || !mGameField) return false;
  // The result is not a condition for going on: it is also false when this file is loaded already,
  // and the level must start then too.
  mGameField->Load(mGameManager->GameType());
  mGameField->StartLevel(mGameManager->LevelId);
  return true;
}

// ---- ShapeAudio ----

void ShapeAudio::OnExpose() {
  ResettableComponent::OnExpose();
  mVoiceManager = GameBase::IoC::Resolve<AudioManager>("Voice");
}

void ShapeAudio::OnDispose() {
  // A word cut off by leaving is not heard on in the next scene.
  for (Ref<AudioPlayer>& player : std::exchange(mPlayers, {})) {
    if (player) player->Stop();
  }
  mVoiceManager = nullptr;
  ResettableComponent::OnDispose();
}

// When the words include the name, colour and size prefer a recording made for that form: colour
// "red" on form "Circle" gives "red_Circle" if there is such a sound, otherwise "red". A word of
// any other kind gives an empty id.
std::string ShapeAudio::GetSoundId(const Settings::ShapeDescriptionWords& words, const Shape& shape,
                                   Settings::DescriptionWord word) const {
  using Settings::DescriptionWord;
  auto composite = [&](const std::string& id) {
    if (words.Contains(DescriptionWord::Name) && mShapeSounds) {
      std::string joined = id + "_" + shape.FormId();
      if (mShapeSounds->ContainsId(joined)) return joined;
    }
    return id;
  };
  switch (word) {
    case DescriptionWord::Name:
      return shape.FormId();
    case DescriptionWord::Color:
      return composite(shape.ColorId());
    case DescriptionWord::Size:
      return composite(shape.SizeId());
    default:
      return "";
  }
}

void ShapeAudio::PlayShapeSound(Shape& shape, Callback<> done) {
  if (!mGameField || !mShapeDescriptions) return;
  std::string language = Localization::CurrentLanguageCode();
  Data::Level* level = mGameField->Level();
  std::string gameId(Data::NameOf(level ? level->Type() : Data::LevelType::Unknown));
  const Settings::ShapeDescriptionWords* words =
      mShapeDescriptions->GetDescriptionWords(gameId, language);
  // English steps in twice: here for the whole word list, and below for each single recording. A
  // phrase can therefore mix languages when only some clips exist in the current one.
  if (!words) words = mShapeDescriptions->GetDescriptionWords(gameId, "en");
  if (!words) return;
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (int i = 0; i < words->WordCount(); ++i) {
    std::string soundId = GetSoundId(*words, shape, words->Item(i));
    std::shared_ptr<AudioClip> clip;
    if (mShapeSounds) {
      clip = mShapeSounds->GetAudioClip(soundId, language);
      if (!clip) clip = mShapeSounds->GetAudioClip(soundId, "en");
    }
    // A word without a recording is left out and the others are still said. With no clips at all,
    // `Say` starts with an empty list and goes straight to `done`.
    if (clip) clips.push_back(std::move(clip));
  }
  StartRoutine(Say(std::move(clips), std::move(done)));
}

Task<> ShapeAudio::Say(std::vector<std::shared_ptr<AudioClip>> clips, Callback<> done) {
  // A count rather than a flag, because a second shape can be fitted while the first is still
  // being described.
  ++mAudioCount;
  for (const std::shared_ptr<AudioClip>& clip : clips) {
    AudioPlayer* started = mVoiceManager ? mVoiceManager->Play(clip, false, 1) : nullptr;
    if (!started) continue;
    Ref<AudioPlayer> player(started);
    mPlayers.push_back(player);
    // The wait also ends when the player is gone, inactive or has moved on to another clip;
    // otherwise a reused player would keep this routine waiting on somebody else's sound.
    co_await Until([player, clip] {
      return !player || !player->IsActive() || player->Clip() != clip || !player->IsPlaying();
    });
    std::erase(mPlayers, player);
  }
  // Lowered before `done`, so that whoever is called already sees `IsPlay` without this speech;
  // `TryNextStep` depends on that to complete the level.
  --mAudioCount;
  done();
}

}  // namespace Shapes::MainGame
