// The catalogue of the books that come as zip packs: one record for each book in each language,
// built from the store's catalogue, with the marks that the device keeps for it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/StoreData.h"
#include "engine/Engine.h"

namespace Vezododod::ZoltGame {

enum class BookState { Open = 1, Loading = 2, Loaded = 3 };

class BookData;
using BookRef = std::shared_ptr<BookData>;

// One book in one language. Its marks live in the store "user-book-prefs", keyed by the project id
// and the locale suffix, so that they outlast the record.
class BookData : public Owner {
 public:
  BookData() = default;
  BookData(const VezodOdod::PlayerService::Project& project, const std::string& locale);

  int ProjectID = 0;
  std::string Title, LocaleBook, ZipPath, Version, ImagesVersion, CoverPath, CoverSaveLocation;
  // The archive's size in bytes as the catalogue gives it; 0 when it gives none.
  int64_t ZipSize = 0;

  // Reads the disk first: a book that is there is `Loaded`, one that is not is `Open`.
  BookState State();
  void SetState(BookState state);
  Event<> OnStateChange;
  Event<int, float> OnBookDownloadProgress;

  // Empty for English, else the locale.
  std::string GetLocaleForSavingPrefs() const { return LocaleBook == "en" ? "" : LocaleBook; }

  std::string DownloadedVersion() const;
  // Also stamps the time of the download.
  void SetDownloadedVersion(const std::string& version);
  // At most 1.
  float DownloadProgress() const;
  void SetDownloadProgress(float progress);
  bool IsLowQuality() const { return Get("is-lowres-", false); }
  void SetIsLowQuality(bool value) { SetIfChanged("is-lowres-", value); }
  bool IsReadBook() const { return Get("is-read-", false); }
  void SetIsReadBook();
  bool IsNew() const { return Get("book-is-new-", true); }
  void SetIsNew(bool value) { SetIfChanged("book-is-new-", value); }
  bool IsClicked() const { return Get("is_clicked_", false); }
  void SetIsClicked(bool value) { SetIfChanged("is_clicked_", value); }
  int ReadsCount() const { return Get("book-reads-count-", 0); }
  void SetReadsCount(int count);

  std::string ToString() const;

  // Picks the asset of a language: that language's own, else the last English or unmarked one,
  // else the first. None when there are none.
  static const VezodOdod::PlayerService::LegacyAsset* Choose(
      const std::vector<VezodOdod::PlayerService::LegacyAsset>& assets, const std::string& locale);
  // "2021 March 05" and the locale suffix.
  static std::string VersionOf(formats::DateTime updated, const std::string& suffix);

 private:
  std::string Key(std::string_view prefix) const;
  template <class T>
  T Get(std::string_view prefix, T fallback) const;
  void SetIfChanged(std::string_view prefix, bool value);

  BookState _state = BookState::Open;
};

struct Collection {
  int CollectionId = 0;
  std::vector<int> BooksId;
  std::vector<BookRef> Books;
};

enum class BookType { Book3D, Book2D, InteractiveCartoon, AllBooks, AudioBook, Undefined };

// A category and a help entry of older catalogue data, read from its JSON objects.
struct Category {
  explicit Category(const Json& data);

  std::string title;
  BookType BookType = BookType::Undefined;
  std::vector<std::string> booksID;
  std::vector<BookRef> books;
};

struct Help {
  explicit Help(const Json& data);

  std::string title, description;
};

// The books of one language.
class Language {
 public:
  Language(const VezodOdod::PlayerService::StoreData& data, const std::string& locale);

  std::string Locale;
  BookRef GetGameFromKey(int key) const;
  const Collection* GetCollectionFromKey(int key) const;
  // In the catalogue's order.
  const std::vector<BookRef>& Books() const { return _books; }

 private:
  std::vector<BookRef> _books;
  std::map<int, BookRef> _booksCache;
  std::optional<std::map<int, Collection>> _collections;
};

struct LocalLegacyLanguagesCode {
  static inline const std::vector<std::string> LanguagesCode = {"en", "ru", "de", "es", "it",
                                                                "pt", "fr", "nl", "sv"};
};

class Data {
 public:
  static constexpr const char* DefaultLocale = "en";

  static std::shared_ptr<Data> Parse(const std::optional<VezodOdod::PlayerService::StoreData>& data,
                                     bool isUpdate);
  // With `isUpdate`, every language that the app has; else the fixed list.
  static std::vector<std::string> GetSupportedLanguagesCode(bool isUpdate);
  static bool IsSupportedLanguageByBook(const std::string& locale);

  // The app's language when the books have it, else English; empty with no languages at all.
  std::string CurrentLanguageDataLocale() const;
  const Language* CurrentLanguageData() const;
  const Language* LanguageOf(const std::string& locale) const;

 private:
  std::map<std::string, Language> _languages;
  static inline std::vector<std::string> _supportedLanguageBooks;
};

// The app's language, which the language chooser sets.
std::string CurrentLanguageCode();

}  // namespace Vezododod::ZoltGame
