/*
 * Feeds a settings row from a set of zip books. A store component builds the book list from the
 * current language's catalogue, and the row subscribes to those books, sums their sizes and
 * progress, and derives one state from them. A tap resets the progress of each book that is
 * missing or outdated and hands it to the download manager, whose static events then lead back to
 * the row. Sizes come from the preferences cache or from a small HTTP probe, and both end in
 * CalculateSizeValue. A language change makes the store rebuild its list first and only then tell
 * the row, which subscribes afresh and starts its size sum again.
 */
#include "content/zip/SettingsBookRows.h"

#include <cfenv>
#include <charconv>
#include <cmath>

#include "analytics/AppTrackZolt.h"
#include "content/zip/AssetsManager.h"
#include "content/zip/BooksDownloadManager.h"
#include "content/zip/GameManagerBrio.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/localization/Localization.h"
#include "engine/net/Http.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"

namespace BrioGame::Game::Store {

using namespace Vezododod::ZoltGame;
using Common::ContentPackDownload::DeleteGameSignal;
using Common::ContentPackDownload::GameState;
using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

namespace {

// Both ends of the range count, so this asks for 2049 bytes. The bytes themselves are not used,
// only the total that the reply's Content-Range gives.
constexpr const char* SizeProbeRange = "bytes=0-2048";
// The probe reads only the headers: a server that sends more than its range is refused early.
constexpr int64_t SizeProbeBodyBytes = 64 << 10;
constexpr double Mebibyte = 1 << 20;

const Vezododod::ZoltGame::Language* CurrentLanguageData() {
  if (!GameManagerBrio::Instance || !GameManagerBrio::Instance->GetData()) return nullptr;
  return GameManagerBrio::Instance->GetData()->CurrentLanguageData();
}

bool IsOnline() { return InternetChecker::Instance()->IsInternetAvailable(); }

void ShowConnectionPopup() {
  if (UIController::Instance) {
    Signals::Get<ShowScreenSignal>().Dispatch(UIController::Instance->connectionPopupID.ID());
  }
}

bool IsLoadedAndCurrent(const BookData& book) {
  AssetsManager& assets = *AssetsManager::instance;
  return !assets.IsBookNotLoaded(&book) && !assets.IsBookNeedUpdate(&book);
}

}  // namespace

// --- The book lists ---

const std::vector<BookRef>& BaseSettingsGameBookStore::GetBooks() {
  // The method returns a reference, so the empty list has to outlive the call.
  static const std::vector<BookRef> none;
  if (!_bookData) GenerateBooks(_bookData);
  return _bookData ? *_bookData : none;
}

void BaseSettingsGameBookStore::OnCreate() {
  Localization::LanguageChanged().Add(this, &BaseSettingsGameBookStore::OnLanguageChanged);
}

void BaseSettingsGameBookStore::OnDestroy() { Localization::LanguageChanged().RemoveAllOf(this); }

void BaseSettingsGameBookStore::OnLanguageChanged() {
  // A list that has not been read yet needs no rebuilding, as the next GetBooks makes it in the
  // new language. The event comes after the rebuild, so that listeners who call GetBooks get the
  // new books.
  if (!_bookData) return;
  _bookData.reset();
  GenerateBooks(_bookData);
  OnChangedBooks();
}

void SettingsGameBookStoreByCollection::GenerateBooks(std::optional<std::vector<BookRef>>& list) {
  const Vezododod::ZoltGame::Language* language = CurrentLanguageData();
  const Collection* collection =
      language ? language->GetCollectionFromKey(_singleContainerData) : nullptr;
  // A missing language or collection leaves the list unset, which makes GetBooks try again on its
  // next call.
  if (collection) list = collection->Books;
}

void SettingsGameBookStoreByProjects::GenerateBooks(std::optional<std::vector<BookRef>>& list) {
  const Vezododod::ZoltGame::Language* language = CurrentLanguageData();
  // Before the catalogue is there, so that the next call tries again.
  if (!language) return;
  std::vector<BookRef> books;
  for (int id : _serverGameMultiContainerData) books.push_back(language->GetGameFromKey(id));
  list = std::move(books);
}

void BaseSettingsGameBookStore::DownloadOrResumeDownload(const BookRef& book) {
  if (!IsOnline()) return ShowConnectionPopup();
  bool inQueue = false, isPaused = false;
  if (book) BooksDownloadManager::instance->BookDownloadingStatus(*book, inQueue, isPaused);
  inQueue ? BooksDownloadManager::instance->ResumeDownloading(book) : Download(book);
}

void BaseSettingsGameBookStore::Download(const BookRef& book) {
  InternetChecker::Instance()->CheckConnection(
      {BooksDownloadManager::instance.Get(), [book](bool online) {
         if (!online) return ShowConnectionPopup();
         if (!book) return;
         AssetsManager& assets = *AssetsManager::instance;
         // The book's state is read in the answer to the check, not before it, since it may have
         // changed meanwhile. A book that is already queued and not paused is left alone.
         bool upToDate = assets.IsBookDownloaded(*book, true) &&
                         !assets.IsPartiallyDownloaded(*book) && !assets.IsBookNeedToUpdate(*book);
         if (upToDate) return;
         bool inQueue = false, isPaused = false;
         BooksDownloadManager::instance->BookDownloadingStatus(*book, inQueue, isPaused);
         if (!inQueue || isPaused) BooksDownloadManager::instance->DownloadBook(book);
       }});
}

// --- The row ---

float SettingsLegacyGameItem::RoundSize(float size) {
  int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  // Ties go to the even tenth: 0.25 becomes 2.5, then 2, and gives 0.2, while 0.75 becomes 7.5,
  // then 8, and gives 0.8. nearbyint follows the current rounding mode, so the mode is set for
  // this step and put back afterwards.
  float rounded = static_cast<float>(std::nearbyint(static_cast<double>(size) * 10) / 10);
  std::fesetround(mode);
  return rounded;
}

std::string SettingsLegacyGameItem::FormatSize(float size) {
  // Seven significant digits, so that the sum of tenths does not show the float's last bits.
  return fmt::format("{:.7g}", size);
}

// The first book that is loading or open decides, so the order matters: loaded, open, loading
// gives CanDownload, while loaded, loading, open gives Processing. Empty entries are skipped, and
// a list without books counts as Complete.
GameState SettingsLegacyGameItem::StateOf(const std::vector<BookRef>& books) {
  for (const BookRef& book : books) {
    if (!book) continue;
    BookState state = book->State();
    if (state == BookState::Loading) return GameState::Processing;
    if (state == BookState::Open) return GameState::CanDownload;
  }
  return GameState::Complete;
}

void SettingsLegacyGameItem::OnAwaken() {
  if (!store) store = GetComponent<BaseSettingsGameBookStore>();
  if (store) store->OnChangedBooks.Add(this, &SettingsLegacyGameItem::ReSubscribeToBookEvents);
  BooksDownloadManager::OnUpdateButtonsBook.Add(this, &SettingsLegacyGameItem::UpdateItemState);
}

void SettingsLegacyGameItem::OnStarted() {
  // The conditional yields a temporary copy of the list, which the reference keeps alive until the
  // method ends.
  const std::vector<BookRef>& books = store ? store->GetBooks() : std::vector<BookRef>{};
  _previousDownloadValues.clear();
  _currentLanguageOfBooks = CurrentLanguageData() ? CurrentLanguageData()->Locale : "";
  for (const BookRef& book : books) {
    if (!book) continue;
    if (book->State() == BookState::Loaded) {
      ++_downloadedCount;
      _amountValue = 1;
    }
  }
  SubscribeToBooks(books);
  BooksDownloadManager::OnStartDownloadBook.Add(this, &SettingsLegacyGameItem::OnStartDownloadBook);
  BooksDownloadManager::OnBookDownloadedBook.Add(this, &SettingsLegacyGameItem::OnFinishDownload);
  TryConfigureDownloadBooksSize();
  Signals::Get<DeleteGameSignal>().AddListener(this, &SettingsLegacyGameItem::OnDeletedGame);
  _isStarted = true;
  UpdateItemState();
}

void SettingsLegacyGameItem::OnEnabled() {
  // The first enabling may come before OnStarted, which asks for the sizes itself.
  if (!_isStarted) return;
  // CalculateSizeValue adds to the sum, so it must start from zero: without this a row of 2.5
  // would show 5 after being enabled again.
  _downloadSizeValue = 0;
  TryConfigureDownloadBooksSize();
}

void SettingsLegacyGameItem::OnDestroyed() {
  UnsubscribeFromBooks();
  Signals::Get<DeleteGameSignal>().RemoveListenersOf(this);
  if (store) store->OnChangedBooks.RemoveAllOf(this);
  BooksDownloadManager::OnStartDownloadBook.RemoveAllOf(this);
  BooksDownloadManager::OnBookDownloadedBook.RemoveAllOf(this);
  BooksDownloadManager::OnUpdateButtonsBook.RemoveAllOf(this);
  if (_connectionWait != ListenerId{}) {
    InternetChecker::Instance()->UnsubscribeWaitAction(_connectionWait);
  }
}

void SettingsLegacyGameItem::SubscribeToBooks(const std::vector<BookRef>& books) {
  // Dropping the old subscriptions first keeps a book from reporting its progress twice to this
  // row.
  UnsubscribeFromBooks();
  for (const BookRef& book : books) {
    if (!book) continue;
    _previousDownloadValues[book->ProjectID] = book->DownloadProgress();
    book->OnBookDownloadProgress.Add(this, &SettingsLegacyGameItem::UpdateDownloadProgress);
    // The subscribed books are remembered here because, after a language change, the store's list
    // already holds other books and could not be used to unsubscribe from the old ones.
    _subscribedBooks.push_back(book);
  }
}

void SettingsLegacyGameItem::UnsubscribeFromBooks() {
  for (const BookRef& book : _subscribedBooks) book->OnBookDownloadProgress.RemoveAllOf(this);
  _subscribedBooks.clear();
}

void SettingsLegacyGameItem::ReSubscribeToBookEvents() {
  if (!_isStarted) return;
  _currentLanguageOfBooks = CurrentLanguageData() ? CurrentLanguageData()->Locale : "";
  SubscribeToBooks(store->GetBooks());
  _downloadSizeValue = 0;
  TryConfigureDownloadBooksSize();
  UpdateItemState();
}

void SettingsLegacyGameItem::UpdateItemState() {
  if (!store) return;
  const std::vector<BookRef>& books = store->GetBooks();
  bool anyDownloaded =
      AssetsManager::instance && AssetsManager::instance->IsAnyBooksDownloaded(books);
  SetCurrentState(StateOf(books), anyDownloaded);
}

void SettingsLegacyGameItem::TryConfigureDownloadBooksSize() {
  if (IsOnline()) return ConfigureDownloadBooksSize();
  // At most one wait is kept; a newer request replaces the older, so that the sizes are not added
  // twice when the connection returns.
  if (_connectionWait != ListenerId{}) {
    InternetChecker::Instance()->UnsubscribeWaitAction(_connectionWait);
  }
  _connectionWait = InternetChecker::Instance()->InvokeOnConnection(this, [this] {
    // The id is cleared before the retry, which may find the device offline again and would
    // otherwise unsubscribe a wait that has already fired.
    _connectionWait = {};
    TryConfigureDownloadBooksSize();
  });
}

void SettingsLegacyGameItem::ConfigureDownloadBooksSize() {
  if (!store) return;
  ShowSize();
  for (const BookRef& book : store->GetBooks()) {
    if (!book) continue;
    float cached = UserPreferences::Instance()->GetCachedBookSize(book->ProjectID,
                                                                  book->GetLocaleForSavingPrefs());
    // Zero means that the size is unknown, so a book whose probe failed is asked for again next
    // time. The same goes for a size that rounds to nothing, such as 0.04.
    if (cached > 0) {
      CalculateSizeValue(book->ProjectID, book->GetLocaleForSavingPrefs(), cached);
    } else {
      StartRoutine(GetDownloadSize(book));
    }
  }
}

// Until some book's size has been learned, as when every probe has failed, the row shows no size
// rather than a size of nothing.
void SettingsLegacyGameItem::ShowSize() {
  if (sizeText) sizeText->SetText(_downloadSizeValue > 0 ? FormatSize(_downloadSizeValue) : "");
}

void SettingsLegacyGameItem::CalculateSizeValue(int id, const std::string& locale, float size) {
  float rounded = RoundSize(size);
  // The sum is made of rounded sizes, so 1.26 and 2.34 add up as 1.3 and 2.3 to 3.6. The cache
  // gets the rounded size too, and rounding it again on a later read changes nothing.
  _downloadSizeValue += rounded;
  ShowSize();
  UserPreferences::Instance()->SetBookSizeToCache(id, locale, rounded);
}

Task<> SettingsLegacyGameItem::GetDownloadSize(BookRef book) {
  // The language is noted before the wait, so that a reply which arrives under another language is
  // dropped below and does not join the new list's sum.
  std::string askedFor = _currentLanguageOfBooks;
  std::string address = AssetsManager::AddressOf(book->ZipPath);
  HttpResponse reply = co_await Http::Fetch(
      {.url = address, .headers = {{"Range", SizeProbeRange}}, .sizeLimit = SizeProbeBodyBytes});
  float size = 0;
  if (!reply.Ok()) {
    Log::Warning("{}: {}", address, reply.error);
  } else {
    std::string range = reply.Header("Content-Range").value_or("");
    // A reply whose range does not start at byte 0 ends the probe with nothing added or cached.
    if (!range.starts_with("bytes 0-")) co_return;
    int32_t total = 0;
    if (size_t slash = range.find('/'); slash != range.npos) {
      // With "bytes 0-2048/5242880" the total is 5242880, which makes 5 MiB. An unknown total,
      // written as "*", or one too large for 32 bits leaves zero here, and so a size of zero.
      std::from_chars(range.data() + slash + 1, range.data() + range.size(), total);
    }
    size = total < 1 ? 0 : static_cast<float>(total / Mebibyte);
  }
  if (askedFor != _currentLanguageOfBooks) co_return;
  CalculateSizeValue(book->ProjectID, book->GetLocaleForSavingPrefs(), size);
}

void SettingsLegacyGameItem::OnItemClicked() {
  AppTrackZolt::Current().NameOfObject = std::string(EnumName(GameType()));
  if (!store) return;
  std::vector<BookRef> books = store->GetBooks();
  if (books.empty()) return;
  AssetsManager& assets = *AssetsManager::instance;
  for (const BookRef& book : books) {
    if (!book || !(assets.IsBookNotLoaded(book.get()) || assets.IsBookNeedUpdate(book.get()))) {
      continue;
    }
    // Offline the row keeps its state, and the call below shows the connection popup instead of
    // downloading.
    if (IsOnline()) SetCurrentState(GameState::Processing, false);
    assets.SaveBookProgress(book->ProjectID, book->LocaleBook, 0);
    book->SetDownloadProgress(0);
    BaseSettingsGameBookStore::DownloadOrResumeDownload(book);
  }
  ResetProgressValue(books, true);
}

void SettingsLegacyGameItem::ShowProgress(size_t count) {
  // The visualizer gets the mean over the whole list, empty entries included: a sum of 1.5 over 4
  // entries shows 0.375. A count of zero is kept out of the division.
  if (buttons && count > 0) buttons->UpdateProgressVisualizer(_amountValue / count);
}

void SettingsLegacyGameItem::UpdateDownloadProgress(int id, float fraction) {
  // Only the change is added: a book that goes from 0.25 to 0.5 raises the sum by 0.25. An id not
  // seen before starts from zero, as the map creates it.
  _amountValue += fraction - _previousDownloadValues[id];
  ShowProgress(store ? store->GetBooks().size() : 0);
  _previousDownloadValues[id] = fraction;
}

void SettingsLegacyGameItem::ResetProgressValue(const std::vector<BookRef>& books,
                                                bool resetToZero) {
  _amountValue = 0;
  for (const BookRef& book : books) {
    if (!book) continue;
    float progress = std::max(book->DownloadProgress(), 0.0f);
    _amountValue += progress - _previousDownloadValues[book->ProjectID];
    ShowProgress(books.size());
    _previousDownloadValues[book->ProjectID] = resetToZero ? 0 : progress;
  }
}

void SettingsLegacyGameItem::OnStartDownloadBook(BookRef started) {
  if (!store || !started) return;
  for (const BookRef& book : store->GetBooks()) {
    // The event is static and reaches the row for books of other rows too, hence the match by
    // project.
    if (!book || book->ProjectID != started->ProjectID) continue;
    UserPreferences::Instance()->SetStartDownloadCurrentGame(book->Title, true, *book);
    AppTrackZolt& tracker = AppTrackZolt::Current();
    tracker.CurrentGameType = EnumName(game.MiniGamesType());
    tracker.CurrentMiniGameType = book->Title;
    tracker.SendEventStartDownloadGame();
  }
}

void SettingsLegacyGameItem::OnFinishDownload(BookRef finished) {
  if (!store || !finished) return;
  const std::vector<BookRef>& books = store->GetBooks();
  for (const BookRef& book : books) {
    if (!book || book->ProjectID != finished->ProjectID) continue;
    if (IsLoadedAndCurrent(*book)) ++_downloadedCount;
    UserPreferences::Instance()->SetIsDownloadCurrentGame(book->Title, true, *book);
    AppTrackZolt::Current().SendEventFinishDownloadedGame(
        book->Title, std::string(EnumName(game.MiniGamesType())));
  }
  // Before the count reaches the list's length, the row's state is left to OnUpdateButtonsBook.
  if (_downloadedCount >= static_cast<int>(books.size())) UpdateItemState();
}

void SettingsLegacyGameItem::OnDeletedGame() {
  if (!store) return;
  // The signal does not say which book went, so the count is made anew from the whole list.
  _downloadedCount = 0;
  for (const BookRef& book : store->GetBooks()) {
    if (book && IsLoadedAndCurrent(*book)) ++_downloadedCount;
  }
  ResetProgressValue(store->GetBooks(), false);
  UpdateItemState();
}

}  // namespace BrioGame::Game::Store
