#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/Singleton.h"
#include "core/storage/Prefs.h"
#include "shell/services/preferences/IslandType.h"
#include "shell/services/preferences/StickerModel.h"

namespace Utils::UserPrefs {

// The boats game's drag controller, which must let go of the boat when the app is paused.
class IBoatDrag {
 public:
  virtual ~IBoatDrag() = default;
  virtual void StopMove() = 0;
  virtual void SetAcceptsTouches(bool accepts) = 0;
};

// The app-wide preferences: `UserPreferences::Instance()->TrackCounter()`. Everything is saved when
// the app is paused or quits, and some setters save at once. The framework's class of the same name
// (core/app) shares the store "user-prefs".
class UserPreferences : public Singleton<UserPreferences> {
  enum Saves { Later, Store, All };

 public:
// Defines `Name()` and `SetName(value)`.
#define PREFERENCE(Name, key, fallback, saves)           \
  auto Name() { return UserPrefs().Get(key, fallback); } \
  void Set##Name(decltype(Prefs::Get(key, fallback)) value) { Write(key, std::move(value), saves); }

  // How often the app has been launched, this time included.
  PREFERENCE(Session, "app-session-brio-to-zolt", 0, Store)
  PREFERENCE(IsSendUserId, "IsSendUserId", false, Store)
  PREFERENCE(IsShowedWelcomeBanner, "is_showed-welcome", false, Later)
  PREFERENCE(IsShowedWelcomeBannerSecond, "is_showed-welcome-second", false, Later)

  // About the predecessor app.
  PREFERENCE(UserUpdatedFromBrio, "user_updated_from_brio", false, Later)
  PREFERENCE(IsNeedToImportFromBrio, "imported-from-brio", true, Later)
  PREFERENCE(IsSignedIn, "user_sign_in_brio", false, Later)
  PREFERENCE(UserEmail, "user_email_brio", "", Later)

  // Whether that dinosaur's book has been completed.
  PREFERENCE(IsBrahiozavr, "Complete_Brahiozavr", false, Later)
  PREFERENCE(IsOviraptor, "Complete_Oviraptor", false, Later)
  PREFERENCE(IsPleziozavr, "Complete_Pleziozavr", false, Later)
  PREFERENCE(IsIguanodon, "Complete_Iguanodon", false, Later)
  PREFERENCE(IsStegozavr, "Complete_Stego", false, Later)
  PREFERENCE(IsCompsognat, "Complete_Compsognad", false, Later)
  PREFERENCE(IsVelociraptor, "Complete_Velo", false, Later)
  PREFERENCE(IsPahicifalozavr, "Complete_Pahicifalozavr", false, Later)

  // Of the vehicle games. A sticker earned and a flight flown are written as they happen, so that
  // an app killed before it pauses keeps them.
  PREFERENCE(EarnedStickersAmout, "earnedStickers", 0, Store)
  PREFERENCE(TrackCounter, "trackCounter", 0, Store)
  PREFERENCE(GarageName, "garage_name", IslandType::None, Later)
  PREFERENCE(UseLastBrush, "use_Last_Brush", "", Store)
  PREFERENCE(EndOfRace, "EndOfRace", false, Later)
#undef PREFERENCE

  // The progress only grows, and 0 resets it.
  int TutorialStepsComplete();
  void SetTutorialStepsComplete(int steps);
  Event<int> OnTutorialStepComplete;
  bool GetTutorialPass(const std::string& scene);
  void SetTutorialPass(const std::string& scene, bool value);

  // Day or night. The date is local, as "12/31/2030 23:59:00".
  int ViewMode();
  void SetViewMode(int mode);
  std::string ViewModeLastChangeDate();

  std::vector<StickerModel> PastedStickers();
  void SetPastedStickers(const std::vector<StickerModel>& stickers);

  // Of the button click.
  float SoundFXVolume() { return UserPrefs().Get("sfx_volume", 1.f); }

  // The books downloaded, up to 99. `book` is any kind of pointer.
  int BadgeCount();
  void SetBadgeCount(int count);
  void OnDownloadBook(const auto& book) {
    if (book && BadgeCount() < LargestBadge) SetBadgeCount(BadgeCount() + 1);
  }

  // Whether a pack is downloaded. Sizes are in megabytes, and -1 until they are known.
  static bool GetStatusOfContentPacks(const std::string& key);
  static void SetStatusOfContentPacks(const std::string& key, bool value);
  static float GetCachedSizeOfContentPack(const std::string& key);
  static void SetCachedSizeOfContentPack(const std::string& key, float size);
  float GetCachedBookSize(int64_t projectId, const std::string& locale);
  void SetBookSizeToCache(int64_t projectId, const std::string& locale, float size);

  bool GetIsDownloadCurrentGame(const std::string& name);
  void SetIsDownloadCurrentGame(const std::string& name, bool value);
  bool GetIsStartDownloadCurrentGame(const std::string& name);
  void SetStartDownloadCurrentGame(const std::string& name, bool value);
  // The same for one language of a book.
  bool GetIsDownloadCurrentGame(const std::string& name, const auto& book) {
    return GetIsDownloadCurrentGame(name + book.GetLocaleForSavingPrefs());
  }
  void SetIsDownloadCurrentGame(const std::string& name, bool value, const auto& book) {
    SetIsDownloadCurrentGame(name + book.GetLocaleForSavingPrefs(), value);
  }
  bool GetIsStartDownloadCurrentGame(const std::string& name, const auto& book) {
    return GetIsStartDownloadCurrentGame(name + book.GetLocaleForSavingPrefs());
  }
  void SetStartDownloadCurrentGame(const std::string& name, bool value, const auto& book) {
    SetStartDownloadCurrentGame(name + book.GetLocaleForSavingPrefs(), value);
  }

  // For this version of the app only.
  bool GetIsPresentShowedByAttraction(const std::string& attraction);
  void SetIsPresentShowedByAttraction(const std::string& attraction);

  Prefs::Data& UserPrefs();
  Prefs::Data& BookPrefs();
  Prefs::Data& StorePrefsBrio();
  void Save();

  static int UnixTimeNow();

  // --- The rest lasts for the run only. ---

  // A scripted move of the boat is running, which a pause must not disturb.
  bool onMove = false;
  static inline Ref<IBoatDrag> BoatDrag;
  // Chosen on the cars' map; the key is its name for the analytics.
  TemplateKey currentGameLocation, currentGameLocationBackground;
  std::string currentGameLocationKey;
  // The x of every entry of a game's selection list when it was left.
  std::optional<std::vector<float>> LastOffsetContentsPosition;
  bool IsPreviousSceneMenu = true;
  // False while the round menu has yet to zoom out of the game that was left.
  bool IsFromMainMenu = true;
  bool IsInitialScrollItemSet = false;
  bool IsInitialScrollNeed = true;

  static constexpr int FirstPlatformId = 9;
  static inline int ZoltMenuScrollCurrentId = FirstPlatformId;
  static inline int ColoringMenuScrollCurrentId = 0;
  // The x of a selection list's content, and of the item, when that was tapped.
  static inline float LastScrollPositionInGame = 0, LastItemPositionInGame = 0;
  // The welcome slides have been asked for by a link.
  static inline bool MustShowByDeepLink = false;

 private:
  void OnCreate() override;
  void OnDisable() override { SaveWithDefaults(); }
  void OnQuit() override { SaveWithDefaults(); }
  void OnPause(bool paused) override;

  void Write(std::string_view key, Prefs::Value value, Saves saves);
  void SaveWithDefaults();

  static constexpr int LargestBadge = 99;

  std::shared_ptr<Prefs::Data> _userPrefs, _bookPrefs, _storePrefsBrio;

  ENGINE_COMPONENT(UserPreferences, Singleton<UserPreferences>, Operations(Save));
};

}  // namespace Utils::UserPrefs

using Utils::UserPrefs::UserPreferences;
