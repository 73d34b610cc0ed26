// A popup for one book: its progress while it comes, with a picture of it, and buttons to go on,
// pause or give up. It closes by itself when the book is there.
#pragma once

#include "content/zip/BookData.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "shell/books/popups/PopupManager.h"

namespace Vezododod::ZoltGame {

class Preview : public Component {
 public:
  // Pictures 19 pixels wide or less are taken for broken.
  static constexpr int NarrowestPicture = 20;

  void LoadPreview(const std::string& url, const std::string& textureUrl,
                   const std::string& textureVersion);
  void UnloadPreview();

 private:
  void OnCreate() override { _previewImage = Object().GetComponent<RawImage>(); }

  Ref<RawImage> _previewImage;
  Ref<Text> _loading;

  ENGINE_COMPONENT(Preview, Component, Fields(_loading));
};

class DownloadPopup : public Legacy::Popup {
 public:
  using Popup::Show;
  void Show(BookRef bookData);
  void Hide(Callback<> onComplete = {}) override;
  void OpenBook() { Hide(); }
  void ValidateDownload();
  void Download();
  void PauseDownload();
  void RemoveFromDownloadQueue();
  // Asks whether to download without Wi-Fi; no runs at once when the question cannot show.
  void ShowNoNetworkWindow(Callback<> onBtnYes, Callback<> onBtnNo);
  const BookRef& Book() const { return _bookData; }

  // "12.5 %" style: the share in the device's format, one decimal.
  void OnProgress(BookRef book, float progress);

  Ref<Text> progressText;
  Ref<Slider> progressSlider;
  Ref<SceneObject> previewContainer, downloadButton, progressGo, continueButton, loadingText;
  Ref<Preview> _preview;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFinished(BookRef book);
  void ShowNoConnection(Callback<> onOk, Callback<> onCancel);
  // Goes on with a queued book; without a connection, asks again until there is one or the
  // parent gives up. The book is held here, since the popup lets it go once it has closed.
  void Resume(BookRef book);
  Task<> ResumeOnceAsked(BookRef book, float delay = 0);
  Task<> ShowAgain(BookRef book);

  // After the no-connection alert, in real seconds.
  static constexpr float RetrySeconds = 0.5f;

  BookRef _bookData;

  ENGINE_COMPONENT(DownloadPopup, Popup,
                   Fields(progressText, progressSlider, previewContainer, downloadButton,
                          progressGo, continueButton, loadingText, _preview),
                   Operations(OpenBook, ValidateDownload, Download, PauseDownload,
                              RemoveFromDownloadQueue));
};

}  // namespace Vezododod::ZoltGame
