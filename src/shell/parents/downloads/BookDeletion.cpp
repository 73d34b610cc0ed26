/*
 * Deletes the books of a settings row on confirmation and writes how much space rows take up.
 * Selecting the toggle deletes nothing yet: it hands a closure to `TrashButtonViewController`, and
 * only when that runs does the row's book list reach `DeleteBooks`. The size setters fill their
 * text when the row is enabled, one from a pack's cached size, the other by summing its downloaded
 * books. Missing references and null books are skipped.
 */
#include "shell/parents/downloads/BookDeletion.h"

#include "content/zip/AssetsManager.h"
#include "content/zip/BooksDownloadManager.h"
#include "content/zip/GameManagerBrio.h"
#include "shell/services/preferences/UserPreferences.h"

using namespace Vezododod::ZoltGame;
using Common::ContentPackDownload::DeleteGameSignal;
using Common::DeleteButtonComponents::TrashButtonViewController;

using BrioGame::Game::Store::BaseSettingsGameBookStore;

void DeleteLegacyProject::OnCreate() {
  if (!baseSettingsGameBookStore) {
    baseSettingsGameBookStore = Object().GetComponentInParent<BaseSettingsGameBookStore>();
  }
}

void DeleteLegacyProject::OnSelected() {
  // The closure tests its own reference when it runs, because confirmation can come long after the
  // tap.
  TrashButtonViewController::Schedule(Ref(this), [row = Ref(this)] {
    if (row) row->DeletedBooks();
  });
}

void DeleteLegacyProject::OnUnSelected() { TrashButtonViewController::Unschedule(*this); }

void DeleteLegacyProject::DeletedBooks() {
  // Without loaded data, a current language and a book list, a confirmed deletion leaves the row's
  // books as they are.
  const auto& data = GameManagerBrio::Instance ? GameManagerBrio::Instance->GetData() : nullptr;
  if (!data || !data->CurrentLanguageData() || !baseSettingsGameBookStore) return;
  DeleteBooks(baseSettingsGameBookStore->GetBooks());
}

void DeleteLegacyProject::DeleteBooks(const std::vector<BookRef>& books) {
  for (const BookRef& book : books) {
    if (!book) continue;
    BooksDownloadManager::instance->PauseDownload(book);
    // Leaving the queue also takes the book's folder and archive off the device.
    BooksDownloadManager::instance->RemoveFromDownloadQueue(book);
    AssetsManager::instance->SaveBookProgress(book->ProjectID, book->LocaleBook, 0);
    book->SetDownloadProgress(0);
    // Raised once for each book that is not null, so a row of three books dispatches three times.
    Signals::Get<DeleteGameSignal>().Dispatch();
  }
}

void ContentPackSettingGameSizeTextSetter::OnSetTextTheGameSize(TextBlock& text) {
  if (_settingsGameItem) text.SetText(fmt::format("{:.1f}", _settingsGameItem->CachedSize()));
}

// Downloaded books cached at 12.5, -1 and 30 add up to 42.5; a row with nothing downloaded gives
// 0.
float LegacySettingGameSizeTextSetter::DownloadedSize(const std::vector<BookRef>& books) {
  float sum = 0;
  for (const BookRef& book : books) {
    if (!book || !AssetsManager::instance->IsBookDownloaded(*book, false)) continue;
    float size = UserPreferences::Instance()->GetCachedBookSize(book->ProjectID,
                                                                book->GetLocaleForSavingPrefs());
    // A size never learned counts as nothing rather than as -1.
    if (size > 0) sum += size;
  }
  return sum;
}

void LegacySettingGameSizeTextSetter::OnAwake() {
  // A list already set on the component wins over the one found among the parents.
  if (!_baseSettingsGameBookStore) {
    _baseSettingsGameBookStore = Object().GetComponentInParent<BaseSettingsGameBookStore>();
  }
}

void LegacySettingGameSizeTextSetter::OnSetTextTheGameSize(TextBlock& text) {
  if (!_baseSettingsGameBookStore) return;
  text.SetText(BrioGame::Game::Store::SettingsLegacyGameItem::FormatSize(
      DownloadedSize(_baseSettingsGameBookStore->GetBooks())));
}
