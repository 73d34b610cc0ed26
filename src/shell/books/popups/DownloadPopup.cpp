/*
 * Follows one book's download in a dialog and puts a connection check in front of showing it or
 * resuming the download. An offline answer leads to the shared alert of `GameWindow`, whose yes
 * starts a routine that waits and then repeats the check, until the device is online or the alert
 * is cancelled. While the popup is enabled, the static events of `BooksDownloadManager` feed it
 * progress and the finish, both matched to `_bookData` by `ProjectID`. That book is dropped when
 * the closing has ended, so the retry routines carry their own reference to it.
 */
#include "shell/books/popups/DownloadPopup.h"

#include "content/zip/AssetsManager.h"
#include "content/zip/BooksDownloadManager.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "shell/books/popups/GameWindow.h"

namespace Vezododod::ZoltGame {

using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

void Preview::LoadPreview(const std::string& url, const std::string& textureUrl,
                          const std::string& textureVersion) {
  if (_loading) _loading->SetText(Localization::Translate("loading_text"));
  if (!AssetsManager::instance) return;
  AssetsManager::instance->Load(
      url, textureUrl, textureVersion,
      {this, [this](std::optional<Bytes> bytes) {
         std::shared_ptr<Texture> texture;
         // Missing bytes and a failed decode both end with a null texture, so one branch below
         // reports either.
         try {
           if (bytes) texture = Texture::Decode(*bytes);
         } catch (const std::exception&) {
         }
         if (!texture) {
           if (_loading)
             _loading->SetText(Localization::Translate("error_no_internet_connection_popup_text"));
           Log::Info("Failad loadin project screenshot!");
           return;
         }
         if (_loading) _loading->Object().SetActive(false);
         // A picture 19 wide still takes the loading words away but leaves the image as it was;
         // one 20 wide is shown.
         if (texture->Width() >= NarrowestPicture && _previewImage)
           _previewImage->SetTexture(texture);
       }});
}

void Preview::UnloadPreview() {
  if (_previewImage) _previewImage->SetTexture(nullptr);
  Object().Destroy();
}

void DownloadPopup::OnEnable() {
  BooksDownloadManager::OnProgressBook.Add(this, &DownloadPopup::OnProgress);
  BooksDownloadManager::OnBookDownloadedBook.Add(this, &DownloadPopup::OnFinished);
}

void DownloadPopup::OnDisable() {
  BooksDownloadManager::OnProgressBook.RemoveAllOf(this);
  BooksDownloadManager::OnBookDownloadedBook.RemoveAllOf(this);
  Tweens::Kill(this);
  // The base must run too: it gives touches back if an animation had switched them off, and takes
  // the popup off the back stack.
  Popup::OnDisable();
}

void DownloadPopup::ShowNoConnection(Callback<> onOk, Callback<> onCancel) {
  auto window = Legacy::GameWindow::instance;
  // Without an alert to show, the answer is cancel at once, so the caller is not left waiting.
  if (!window || !window->noConnectionAlert) return onCancel();
  window->noConnectionAlert->Show(
      Localization::Translate("alert_btn_yes"), Localization::Translate("alert_btn_cancel"),
      Localization::Translate("error_no_internet_connection_popup_text"), onOk, onCancel);
}

void DownloadPopup::ShowNoNetworkWindow(Callback<> onBtnYes, Callback<> onBtnNo) {
  auto window = Legacy::GameWindow::instance;
  if (!window || !window->availableNetwork) return onBtnNo();
  window->availableNetwork->Show(
      Localization::Translate("quit_alert_yes"), Localization::Translate("quit_alert_no"),
      Localization::Translate("popup_download_question_wifi"), onBtnYes, onBtnNo);
}

void DownloadPopup::Show(BookRef bookData) {
  InternetChecker::Instance()->CheckConnection({this, [this, bookData](bool online) {
                                                  if (online) {
                                                    _bookData = bookData;
                                                    return Popup::Show();
                                                  }
                                                  ShowNoConnection(
                                                      {this,
                                                       [this, bookData] {
                                                         // A hide of a popup that never showed
                                                         // would finish after the retry and
                                                         // take its book and picture away.
                                                         if (IsShown()) Hide();
                                                         StartRoutine(ShowAgain(bookData));
                                                       }},
                                                      {this, [] {}});
                                                }});
}

Task<> DownloadPopup::ShowAgain(BookRef book) {
  co_await RealSeconds(RetrySeconds);
  Show(book);
  // The picture waits in the popup, with the loading words over it, until it comes.
  if (_preview && previewContainer) _preview->Object().SetParent(previewContainer);
  if (loadingText) loadingText->SetActive(true);
}

void DownloadPopup::Hide(Callback<> onComplete) {
  // Book and picture go only after the closing animation. If the canvas is already inactive,
  // `Popup::Hide` returns early, and neither this cleanup nor `onComplete` runs.
  Popup::Hide({this, [this, onComplete] {
                 _bookData = nullptr;
                 if (_preview) _preview->UnloadPreview();
                 onComplete();
               }});
}

void DownloadPopup::ValidateDownload() {
  // Cancel closes the popup here, while in `Resume` it leaves it as it is. Once online, `Download`
  // goes through `Resume`, which checks the connection again.
  InternetChecker::Instance()->CheckConnection(
      {this, [this](bool online) {
         if (online) return Download();
         ShowNoConnection(
             {this, [this] { StartRoutine(ResumeOnceAsked(_bookData, RetrySeconds)); }},
             {this, [this] { Hide(); }});
       }});
}

void DownloadPopup::Download() { Resume(_bookData); }

void DownloadPopup::Resume(BookRef book) {
  InternetChecker::Instance()->CheckConnection(
      {this, [this, book](bool online) {
         if (!online) {
           return ShowNoConnection({this,
                                    [this, book] {
                                      Hide();
                                      StartRoutine(ResumeOnceAsked(book));
                                    }},
                                   {this, [] {}});
         }
         auto* queue = BooksDownloadManager::instance.Get();
         if (!queue || !book) return;
         // Only a book in the queue is resumed, paused or not; `paused` is there because the call
         // fills it.
         bool inQueue = false, paused = false;
         queue->BookDownloadingStatus(*book, inQueue, paused);
         if (inQueue) queue->ResumeDownloading(book);
       }});
}

Task<> DownloadPopup::ResumeOnceAsked(BookRef book, float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  // The alert cannot ask again while it is still closing.
  auto window = Legacy::GameWindow::instance;
  // `BtnOkClick` runs the action before it hides the alert, so the alert is still shown when this
  // begins. `Popup::Show` refuses a popup that is shown, and `WindowAlert` turns a refusal into
  // cancel, which would end the retries without the parent having chosen it.
  while (window && window->noConnectionAlert && window->noConnectionAlert->IsShown())
    co_await NextFrame();
  Resume(book);
}

void DownloadPopup::PauseDownload() {
  if (BooksDownloadManager::instance) BooksDownloadManager::instance->PauseDownload(_bookData);
}

void DownloadPopup::RemoveFromDownloadQueue() {
  if (BooksDownloadManager::instance)
    BooksDownloadManager::instance->RemoveFromDownloadQueue(_bookData);
}

void DownloadPopup::OnProgress(BookRef book, float progress) {
  // A report for another book, or of exactly 0, changes nothing on screen.
  if (!_bookData || !book || book->ProjectID != _bookData->ProjectID || progress == 0) return;
  // 0.125 puts the slider at 0.125 and the text at "12.5%". At 1 the slider goes to 0 while the
  // text reads "100.0%"; a negative value gives 0 and "0.0%".
  if (progressSlider)
    progressSlider->SetValueSilently(progress >= 0 && progress < 1 ? progress : 0);
  if (progressText) {
    float percent = std::min(std::max(progress, 0.0f) * 100, 100.0f);
    progressText->SetText(fmt::format("{:.1f}%", percent));
  }
}

void DownloadPopup::OnFinished(BookRef book) {
  if (_bookData && book && book->ProjectID == _bookData->ProjectID) Hide();
}

}  // namespace Vezododod::ZoltGame
