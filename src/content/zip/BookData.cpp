/*
 * Turns the store's catalogue into a record for each book in each language, and keeps the records'
 * marks in the device's book preferences. Data::Parse builds a Language for each supported code;
 * its constructor makes the BookData records first and then links the collections to them by
 * project id. A record takes its locale from the asset that Choose picked, and Key joins that
 * locale and the id into the names its marks are stored under. The state isn't stored: State
 * checks it against the disk through AssetsManager.
 */
#include "content/zip/BookData.h"

#include <charconv>
#include <chrono>

#include "content/zip/AssetsManager.h"
#include "core/storage/Prefs.h"
#include "engine/localization/Localization.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Vezododod::ZoltGame {
namespace {

using VezodOdod::PlayerService::LegacyAsset;
using VezodOdod::PlayerService::Project;
using VezodOdod::PlayerService::StoreData;

Prefs::Data& BookPrefs() { return UserPreferences::Instance()->BookPrefs(); }

int UnixNow() {
  using namespace std::chrono;
  return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

BookData::BookData(const Project& project, const std::string& locale)
    : ProjectID(static_cast<int>(project.ID)) {
  if (const LegacyAsset* zip = Choose(project.Assets, locale)) {
    Title = project.Name;
    // The locale of the chosen asset, not the one asked for: a French request that falls back to
    // English gets the English keys, and so shares its marks with the English record. It has to be
    // set before VersionOf below, whose suffix comes from it.
    LocaleBook = zip->Locale;
    ZipPath = zip->Location;
    // Text that doesn't start with a number, or holds one too large, leaves ZipSize at 0, and a
    // negative number is raised to 0 next.
    std::from_chars(zip->Size.data(), zip->Size.data() + zip->Size.size(), ZipSize);
    ZipSize = std::max<int64_t>(ZipSize, 0);
    Version = VersionOf(zip->UpdatedAt, GetLocaleForSavingPrefs());
    if (const LegacyAsset* cover = Choose(project.Covers, locale)) {
      ImagesVersion = VersionOf(cover->UpdatedAt, GetLocaleForSavingPrefs());
      CoverPath = cover->Location;
      CoverSaveLocation = cover->Key;
    }
  }
}

const LegacyAsset* BookData::Choose(const std::vector<LegacyAsset>& assets,
                                    const std::string& locale) {
  const LegacyAsset* fallback = nullptr;
  for (const LegacyAsset& asset : assets) {
    bool plain = asset.Locale.empty() || asset.Locale == "en";
    // English isn't returned at once even when asked for: the loop runs on, so the last plain
    // asset wins. Given de, en and an unmarked one in that order, "de" returns the first, while
    // "en" and "fr" both return the unmarked one.
    if (!plain && asset.Locale == locale) return &asset;
    if (plain) fallback = &asset;
  }
  return fallback ? fallback : assets.empty() ? nullptr : &assets.front();
}

std::string BookData::VersionOf(formats::DateTime updated, const std::string& suffix) {
  static constexpr const char* Months[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  // Cut to the whole day in UTC, so two updates on the same day give the same version.
  std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(updated)};
  return fmt::format("{} {} {:02}{}", static_cast<int>(day.year()),
                     Months[static_cast<unsigned>(day.month()) - 1],
                     static_cast<unsigned>(day.day()), suffix);
}

std::string BookData::Key(std::string_view prefix) const {
  // For the prefix "is-read-", project 12 gives "is-read-12ru" in Russian and "is-read-12" in
  // English. A change here would lose the marks already stored.
  return fmt::format("{}{}{}", prefix, ProjectID, GetLocaleForSavingPrefs());
}

template <class T>
T BookData::Get(std::string_view prefix, T fallback) const {
  return BookPrefs().Get<T>(Key(prefix), fallback);
}

// The header's inline getters need these two wherever they are used, and the template's body can't
// be seen there.
template bool BookData::Get<bool>(std::string_view, bool) const;
template int BookData::Get<int>(std::string_view, int) const;

void BookData::SetIfChanged(std::string_view prefix, bool value) {
  // Reading with the opposite value as the fallback makes a missing key differ, so the first call
  // writes it even when the value equals the getter's default.
  if (Get(prefix, !value) != value || !BookPrefs().HasKey(Key(prefix))) {
    BookPrefs().Set(Key(prefix), value);
  }
}

BookState BookData::State() {
  AssetsManager* assets = AssetsManager::instance.Get();
  bool needsDownload =
      !assets || !assets->IsBookDownloaded(*this, true) || assets->IsPartiallyDownloaded(*this);
  switch (_state) {
    case BookState::Open:
      if (!needsDownload) SetState(BookState::Loaded);
      break;
    case BookState::Loaded:
      if (needsDownload) SetState(BookState::Open);
      break;
    // Left as it is whatever the disk holds; the download manager ends it through SetState.
    case BookState::Loading:
      break;
  }
  return _state;
}

void BookData::SetState(BookState state) {
  if (state == _state) return;
  // Stored before the event, so that a listener which asks for the state gets the new one. Since
  // State calls this, merely reading the state can fire the event.
  _state = state;
  OnStateChange();
}

std::string BookData::DownloadedVersion() const { return Get<std::string>("book-version-", ""); }

void BookData::SetDownloadedVersion(const std::string& version) {
  BookPrefs().Set(Key("book-version-"), version);
  BookPrefs().Set(Key("book-download-time-"), UnixNow());
}

float BookData::DownloadProgress() const {
  // Only the top is capped: 1.1 reads as 1, but the -1 left by a deletion reads as -1.
  return std::min(Get("book-download-progress-", 0.0f), 1.0f);
}

void BookData::SetDownloadProgress(float progress) {
  BookPrefs().Set(Key("book-download-progress-"), progress);
  OnBookDownloadProgress(ProjectID, progress);
}

void BookData::SetIsReadBook() {
  BookPrefs().Set(Key("is-read-"), true);
  BookPrefs().Set(Key("read-time-"), UnixNow());
}

void BookData::SetReadsCount(int count) { BookPrefs().Set(Key("book-reads-count-"), count); }

std::string BookData::ToString() const {
  return fmt::format("Book: {} \n key: {} \n language: {}", Title, ProjectID, LocaleBook);
}

Language::Language(const StoreData& data, const std::string& locale) : Locale(locale) {
  // Up to session 2 the books are marked as not new, and the mark stays in the preferences for
  // later sessions.
  bool early = UserPreferences::Instance()->Session() <= 2;
  for (const Project& project : data.Projects) {
    if (!project.Legacy || _booksCache.contains(static_cast<int>(project.ID))) continue;
    auto book = std::make_shared<BookData>(project, locale);
    if (early) book->SetIsNew(false);
    _booksCache.emplace(book->ProjectID, book);
    _books.push_back(book);
  }
  if (data.StoreCollections.empty()) return;
  _collections.emplace();
  for (const auto& stored : data.StoreCollections) {
    Collection& collection = (*_collections)[static_cast<int>(stored.ID)];
    collection.CollectionId = static_cast<int>(stored.ID);
    for (const Project& project : stored.Projects) {
      // Ids without a record stay in BooksId but not in Books, so the two lists can differ in
      // length and their positions need not match.
      collection.BooksId.push_back(static_cast<int>(project.ID));
      if (BookRef book = GetGameFromKey(collection.BooksId.back())) {
        collection.Books.push_back(book);
      }
    }
  }
}

BookRef Language::GetGameFromKey(int key) const {
  auto found = _booksCache.find(key);
  return found == _booksCache.end() ? nullptr : found->second;
}

const Collection* Language::GetCollectionFromKey(int key) const {
  if (!_collections) return nullptr;
  auto found = _collections->find(key);
  return found == _collections->end() ? nullptr : &found->second;
}

std::shared_ptr<Data> Data::Parse(const std::optional<StoreData>& data, bool isUpdate) {
  auto catalogue = std::make_shared<Data>();
  // Shared by all Data objects and replaced on each parse, even one without data, so
  // IsSupportedLanguageByBook answers for the latest call.
  _supportedLanguageBooks = GetSupportedLanguagesCode(isUpdate);
  if (!data) return catalogue;
  for (const std::string& code : _supportedLanguageBooks) {
    catalogue->_languages.emplace(code, Language(*data, code));
  }
  return catalogue;
}

std::vector<std::string> Data::GetSupportedLanguagesCode(bool isUpdate) {
  if (!isUpdate) return LocalLegacyLanguagesCode::LanguagesCode;
  std::vector<std::string> codes;
  for (const engine::Language& language : Localization::Languages()) {
    codes.emplace_back(language.code);
  }
  return codes;
}

bool Data::IsSupportedLanguageByBook(const std::string& locale) {
  return std::ranges::count(_supportedLanguageBooks, locale) > 0;
}

std::string Data::CurrentLanguageDataLocale() const {
  if (_languages.empty()) {
    Log::Info("Language not defined or it doesn't contain language suffix!");
    return "";
  }
  std::string code = CurrentLanguageCode();
  return IsSupportedLanguageByBook(code) ? code : DefaultLocale;
}

const Language* Data::CurrentLanguageData() const {
  return LanguageOf(CurrentLanguageDataLocale());
}

const Language* Data::LanguageOf(const std::string& locale) const {
  auto found = _languages.find(locale);
  return locale.empty() || found == _languages.end() ? nullptr : &found->second;
}

namespace {

std::string TextOf(const Json& value) { return value.IsText() ? value.AsText() : std::string(); }

}  // namespace

Category::Category(const Json& data) : title(TextOf(data["title"])) {
  // The member BookType hides the type of the same name here, hence the `enum` keyword.
  static const std::map<std::string, enum BookType, std::less<>> types = {
      {"2d_book", BookType::Book2D},
      {"3d_book", BookType::Book3D},
      {"audiobook", BookType::AudioBook},
      {"interactive_cartoon", BookType::InteractiveCartoon},
      {"all", BookType::AllBooks}};
  auto type = types.find(TextOf(data["book_type"]));
  if (type != types.end()) BookType = type->second;
  if (data["books"].IsList()) {
    for (const Json& id : data["books"].Items()) booksID.push_back(TextOf(id));
  }
}

Help::Help(const Json& data)
    : title(TextOf(data["question"])), description(TextOf(data["answer"])) {}

std::string CurrentLanguageCode() { return Localization::CurrentLanguageCode(); }

}  // namespace Vezododod::ZoltGame
