// The tile of one book on a shelf: it shows whether the book can be fetched, is on its way (with
// its progress) or is ready; a tap fetches it, or opens it once it is on the device.
#pragma once

#include "content/zip/BookData.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "shell/services/components/AdditiveUI.h"

namespace Vezododod::ZoltGame {

class BaseStore;
class CoversData;

class BaseBook : public Component {
 public:
  // Of progress 0 to 1, what is shown while nothing downloads.
  float loadingOffset = 0.05f;
  int Index = -1;
  Ref<BaseStore> store;
  Event<> LoadSceneInvoked;

  static Ref<BaseBook> CreateBook(const Ref<SceneObject>& bookTemplate, BookRef book,
                                  Ref<SceneObject> parent, BaseStore& store, float scale = 1);

  const BookRef& GetBookData() const { return _bookData; }
  void SetBookData(BookRef book);
  void OnClick() { OpenBook(); }
  virtual void OpenBook();
  virtual void UpdateLabel();
  void DownloadOrResumeDownload(const BookData* skipBook);
  void Download(BookRef book);
  void UpdateDownloadProgress(int key, float progress);
  bool IsDownloadControlVisible() const {
    return allowDownloadGo && allowDownloadGo->IsActiveSelf();
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A download that ended while no tile listened is counted now.
  void OnFirstFrame() override;
  virtual void OnStartDownloadBook(BookRef book);
  virtual void OnFinishDownload(BookRef book);
  virtual std::string AnalyticsName() const { return _miniGamesType; }
  void OnCanceled();

  Ref<SceneObject> allowDownloadGo, downloadProgressBar;
  Ref<Slider> downloadProgress;
  Ref<UiImage> fillImageRoundBar;
  Ref<Text> downloadPercents;
  std::string _miniGamesType;
  BookRef _bookData;
  std::string currentMenuScene;
  bool _isStartDownload = false;

 private:
  void OpenBookRun();

  ENGINE_COMPONENT(BaseBook, Component,
                   Fields(allowDownloadGo, downloadProgressBar, downloadProgress, fillImageRoundBar,
                          downloadPercents, _miniGamesType, loadingOffset, LoadSceneInvoked),
                   Operations(OnClick, OpenBook, UpdateLabel));
};

// A tale on the bookcase, with its cover and title.
class FairyTailsBook : public BaseBook {
 public:
  void SetCoverData(CoversData* coversData);
  void LoadData();
  void UpdateLabel() override;

 private:
  std::string AnalyticsName() const override { return _bookData ? _bookData->Title : ""; }

  Ref<RawImage> coverImage;
  Ref<Text> titleText;
  Ref<CanvasGroup> coverGroup;
  CoversData* _coversData = nullptr;
  bool _shown = false;

  ENGINE_COMPONENT(FairyTailsBook, BaseBook, Fields(coverImage, titleText, coverGroup));
};

// The book of a slot that a scene places, with the overlays that light up while its slot is
// pressed.
class SlotBook : public BaseBook {
 public:
  Ref<UiImage> downloadAdditive, lockAdditive;

  ENGINE_COMPONENT(SlotBook, BaseBook, Fields(downloadAdditive, lockAdditive));
};

// A dinosaurs' book: it lights up with its slot, and does not open over a popup.
class DinoBook : public SlotBook {
 public:
  void OpenBook() override;

 private:
  void OnFirstFrame() override;

  ENGINE_COMPONENT(DinoBook, SlotBook);
};

// A farm's book, and a vehicle's; their slots light their overlays.
class FermYarroGame : public SlotBook {
  ENGINE_COMPONENT(FermYarroGame, SlotBook);
};

class CarsYarroGame : public SlotBook {
  ENGINE_COMPONENT(CarsYarroGame, SlotBook);
};

// The penguin's book on its island: a play button once the book is there.
class NuboMainMenuGame : public BaseBook {
 public:
  void UpdateLabel() override;
  // The scene's own controls, which the store hands over.
  void UseControls(Ref<SceneObject> download, Ref<SceneObject> progress, Ref<UiImage> round,
                   Ref<Text> percents, Ref<SceneObject> play);

  Ref<SceneObject> PlayButton;
  Event<> DownloadFinished;

 private:
  void OnStartDownloadBook(BookRef book) override;
  void OnFinishDownload(BookRef book) override;

  ENGINE_COMPONENT(NuboMainMenuGame, BaseBook, Fields(PlayButton, DownloadFinished));
};

// A slot of a scene that is bound to one project; the store puts the book's tile in it.
class BaseYarroItemContainer : public Component {
 public:
  int ProjectId() const { return _projectId; }
  const std::string& MiniGamesType() const { return _miniGamesType; }
  virtual void SetBookData(BookRef book) { _bookData = std::move(book); }
  Ref<Button> button() const { return _button; }
  // The bow of a slot whose book is new.
  void Bow();

 private:
  int _projectId = 0;
  std::string _miniGamesType;
  Ref<Button> _button;
  Ref<Animation> _bowAnimation;
  BookRef _bookData;

  ENGINE_COMPONENT(BaseYarroItemContainer, Component,
                   Fields(_projectId, _miniGamesType, _button, _bowAnimation));
};

// A slot whose press lights the overlays of the book in it, through its own `AdditiveUI`.
class AdditiveYarroItemContainer : public BaseYarroItemContainer {
 public:
  void SetBookData(BookRef book) override;

 private:
  void OnFirstFrame() override { CopyOverlays(); }
  void CopyOverlays();

  Ref<AdditiveUI> _additiveButtons;

  ENGINE_COMPONENT(AdditiveYarroItemContainer, BaseYarroItemContainer, Fields(_additiveButtons));
};

// The farm's slot and a vehicle's.
class FarmYarroItem : public AdditiveYarroItemContainer {
  ENGINE_COMPONENT(FarmYarroItem, AdditiveYarroItemContainer);
};

class CarsYarroItem : public AdditiveYarroItemContainer {
  ENGINE_COMPONENT(CarsYarroItem, AdditiveYarroItemContainer);
};

}  // namespace Vezododod::ZoltGame
