/*
 * Builds small scenes from YAML, feeds them hand-made catalogues and checks what shelves, popups,
 * downloads and older helpers then show. ShelvesTest opens a common scene in its constructor; the
 * catalogue tests hand a StoreData to GameManagerBrio and read the result back from the scene,
 * while others load further YAML beside it. Managers, the popup stack, the language and the store
 * source are reached through statics, so a test that changes the language or the source puts it
 * back. Much of the work ends in a later frame, which is why Step, RunFor or RunUntil stands
 * before many checks.
 */
#include "backend/scope/ServerSignals.h"
#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "content/zip/BookData.h"
#include "content/zip/BooksDownloadManager.h"
#include "content/zip/GameManagerBrio.h"
#include "core/signals/AppSignals.h"
#include "engine/localization/Localization.h"
#include "engine/net/Network.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "server/TestServer.h"
#include "shell/books/LoadingOverlays.h"
#include "shell/books/ShellWidgets.h"
#include "shell/books/language/LanguageViews.h"
#include "shell/books/language/LocaleManager.h"
#include "shell/books/player/BookEditorAPIHandler.h"
#include "shell/books/player/PlayerManager.h"
#include "shell/books/player/ScenesManagerBrio.h"
#include "shell/books/popups/DownloadPopup.h"
#include "shell/books/popups/GameWindow.h"
#include "shell/books/shelves/BookGlow.h"
#include "shell/books/shelves/BookStores.h"
#include "shell/books/shelves/CoversData.h"
#include "shell/books/shelves/MergeStoreData.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/stickers/Stickers.h"
#include "support/EngineTest.h"

using namespace Vezododod::ZoltGame;
using namespace Vezododod::ZoltGame::Legacy;
using testing::ElementsAre;
using VezodOdod::PlayerService::LegacyAsset;
using VezodOdod::PlayerService::Project;
using VezodOdod::PlayerService::StoreData;

namespace {

// Gives midnight UTC of that day, since sys_days counts days of the system clock.
formats::DateTime Day(int year, unsigned month, unsigned day) {
  return std::chrono::sys_days(std::chrono::year_month_day(
      std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)));
}

// Makes one asset for each locale: Book(5, {"en"}) has the single location books/5-en.zip. With no
// locales the project has an ID and a name but no edition, which is how the tests fill a
// collection.
Project Book(int id, std::vector<std::string> locales) {
  Project project;
  project.ID = id;
  project.Name = fmt::format("Book {}", id);
  project.Legacy = true;
  for (const std::string& locale : locales) {
    LegacyAsset asset;
    asset.Locale = locale;
    asset.Location = fmt::format("books/{}-{}.zip", id, locale);
    // All editions share one date, so versions made from them can differ only by their locale.
    asset.UpdatedAt = Day(2021, 3, 5);
    project.Assets.push_back(asset);
  }
  return project;
}

class ShelvesTest : public EngineTest {
 protected:
  ShelvesTest() { Open(); }

  // Kept apart from the constructor so that a test can restart the engine and open the scene
  // again. The store shows collection 7, so the tests give their collection that ID; NewBooks
  // lists project 7 as new. The templates sit under an inactive parent, so only their copies are
  // seen.
  void Open() {
    LoadYaml(R"(
- name: Services
  components:
    - Vezododod.ZoltGame.AssetsManager
    - BooksDownloadManager
    - GameManagerBrio
    - ScenesManagerBrio
    - PlayerManager
    - Vezododod.ZoltGame.Legacy.PopupManager
- {name: First, components: [Vezododod.ZoltGame.Legacy.Popup]}
- {name: Second, components: [Vezododod.ZoltGame.Legacy.Popup]}
- name: Gate
  components: [Vezododod.ZoltGame.Legacy.ParentGateNumbers: {answerTexts: [A/T, B/T, C/T], questionText: Q}]
  children:
    - {name: Q, components: [Text]}
    - {name: A, children: [{name: T, components: [Text]}]}
    - {name: B, children: [{name: T, components: [Text]}]}
    - {name: C, children: [{name: T, components: [Text]}]}
- name: Templates
  active: false
  children:
    - {name: Tile, components: [RectTransform, FairyTailsBook, NewContentLegacyItem]}
    - {name: Slot, components: [RectTransform]}
    - {name: Shelf, components: [RectTransform]}
    - {name: Top, components: [RectTransform]}
    - name: Labelled
      components: [RectTransform]
      children: [{name: Sign, children: [{name: Label, components: [Text]}]}]
    - {name: Owl, components: [RectTransform]}
- name: Case
  components: [RectTransform]
  children:
    - {name: Books, components: [RectTransform]}
    - {name: Shelves, components: [RectTransform]}
    - {name: Tops, components: [RectTransform]}
- name: Store
  components:
    - FairyTailsBookStore:
        bookTemplate: /Templates/Tile
        owlTemplate: /Templates/Owl
        owlEmptyGo: /Templates/Slot
        shelfTemplate: /Templates/Shelf
        shelfTopTemplate: /Templates/Top
        shelfTopWithLabelTemplate: /Templates/Labelled
        booksGridLayout: /Case/Books
        shelvesContainer: /Case/Shelves
        shelvesContainerTop: /Case/Tops
        collectionId: 7
        newLegacyProjectsConfigurator: /NewBooks
- name: NewBooks
  components:
    - NewProjectsConfigurator:
        serverGameMultiContainerData: {type: ServerGameMultiContainerData, projects: [{projectId: 7}]}
)");
    // The manager is a component of the scene just loaded, so it can be started only after
    // LoadYaml.
    AssetsManager::instance->Initialize();
  }

  // Turns the children of an object into short names that can be compared as a list. A copy named
  // "Shelf(Clone)" that holds an "Owl(Clone)" becomes "Shelf+Owl", and a top that holds "Sign"
  // becomes "Labelled+Sig".
  static std::vector<std::string> Names(SceneObject& parent) {
    std::vector<std::string> names;
    for (SceneObject& child : parent.Children()) {
      // Without "(Clone)" find gives npos, and substr then keeps the whole name.
      std::string name = child.Name().substr(0, child.Name().find("(Clone)"));
      for (SceneObject& grandchild : child.Children()) name += "+" + grandchild.Name().substr(0, 3);
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(ShelvesTest, LaysTalesOutInRowsOfFourByLanguageWithTheOwlLast) {
  StoreData store;
  store.StoreCollections.emplace_back().ID = 7;
  for (int id = 1; id <= 8; ++id) {
    // Books 1 to 6 are English, 7 and 8 German. With the app in English that makes rows of 4, 2
    // and 2.
    store.Projects.push_back(
        Book(id, id <= 6 ? std::vector<std::string>{"en"} : std::vector<std::string>{"de"}));
    // The collection entry has no assets; the editions come from the project with the same ID in
    // store.Projects.
    store.StoreCollections[0].Projects.push_back(Book(id, {}));
  }
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);

  // Two empty slots fill up the second English row, so that German starts on a row of its own.
  EXPECT_THAT(Names(Get("/Case/Books")), ElementsAre("Tile", "Tile", "Tile", "Tile", "Tile", "Tile",
                                                     "Slot", "Slot", "Tile", "Tile"));
  // The last row holds two books and has room left, so the owl joins its shelf and needs no
  // further one.
  EXPECT_THAT(Names(Get("/Case/Shelves")), ElementsAre("Shelf", "Shelf", "Shelf+Owl"));
  // The sign stands on the second top, above the third row, which is the first German one.
  EXPECT_THAT(Names(Get("/Case/Tops")), ElementsAre("Top", "Labelled+Sig", "Top"));
  EXPECT_EQ(Get("/Case/Tops").Children()[1].Find("Sign/Label")->GetComponent<Text>()->GetText(),
            "German");
  auto* store_ = Get("/Store").GetComponent<FairyTailsBookStore>().Get();
  // ProductsList holds the books without the slots, so its last entry is book 8.
  EXPECT_EQ(store_->ProductsList.back()->GetBookData()->LocaleBook, "de");
}

TEST_F(ShelvesTest, MarksTheBooksThatAreNewInThisVersionUntilOneIsOpened) {
  using Common::NewContentMarking::NewContentLegacyItem;
  StoreData store;
  store.StoreCollections.emplace_back().ID = 7;
  // The common scene lists 7 as new and not 6, so one book of each kind is on the shelf.
  for (int id : {6, 7}) {
    store.Projects.push_back(Book(id, {"en"}));
    store.StoreCollections[0].Projects.push_back(Book(id, {}));
  }
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  auto& items = Get("/Store").GetComponent<FairyTailsBookStore>()->ProductsList;
  ASSERT_EQ(items.size(), 2u);
  auto mark = [&](int index) { return items[index]->GetComponent<NewContentLegacyItem>(); };
  EXPECT_FALSE(mark(0)->IsNew());
  EXPECT_TRUE(mark(1)->IsNew());
  // Stands for the tap on the book. The mark must go within this call, as no frame runs before the
  // check.
  items[1]->LoadSceneInvoked();
  EXPECT_FALSE(mark(1)->IsNew());
}

// Whatever the app's language, each row of books stands on its own shelf, and a sign stands on the
// shelf above the first row of each further language, naming the books of that row.
TEST_F(ShelvesTest, KeepsRowsShelvesAndSignsTogetherInEveryLanguage) {
  StoreData store;
  store.StoreCollections.emplace_back().ID = 7;
  // Book 6 has both editions, so it joins whichever language the app speaks. The others can only
  // stand in their one language.
  std::vector<std::vector<std::string>> locales = {{"en"}, {"de"},       {"en"}, {"en"},
                                                   {"de"}, {"en", "de"}, {"en"}};
  for (size_t i = 0; i < locales.size(); ++i) {
    store.Projects.push_back(Book(static_cast<int>(i + 1), locales[i]));
    store.StoreCollections[0].Projects.push_back(Book(static_cast<int>(i + 1), {}));
  }
  // Worked out by hand. English: 1, 3, 4, 6 | 7 | 2, 5, with the sign above the third row. German:
  // 2, 5, 6 | 1, 3, 4, 7 | owl, as the full second row leaves the owl a row of its own. Russian
  // matches no book, so the catalogue's order stays and each change of language starts a row: 1 |
  // 2 | 3, 4 | 5 | 7, with book 6 in one of the last two.
  struct Case {
    const char* language;
    std::vector<std::string> signs;  // of the shelf tops, "" for a plain one
  } cases[] = {
      {"English", {"", "German", ""}},
      {"German", {"English", "", ""}},
      {"Russian", {"German", "English", "German", "English", ""}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.language);
    // Each language starts from a fresh engine. The language is set before the scene opens, so the
    // case is laid out in it at once and not switched over later.
    Restart();
    Localization::SetLanguage(each.language);
    Open();
    GameManagerBrio::Instance->OnComponentsInitialized(store, false);

    auto& items = Get("/Store").GetComponent<FairyTailsBookStore>()->ProductsList;
    EXPECT_EQ(items.size(), locales.size());
    SceneObject& grid = Get("/Case/Books");
    // Rounds up, as the last row need not be full: 10 places give 13 / 4 = 3 rows.
    size_t rows = (grid.Children().size() + 3) / 4;
    EXPECT_EQ(Get("/Case/Shelves").Children().size(), rows);
    std::vector<std::string> signs;
    for (SceneObject& top : Get("/Case/Tops").Children()) {
      // A plain top has no Sign/Label, so the search finds nothing and the top counts as "".
      Ref<SceneObject> label = top.Find("Sign/Label");
      signs.push_back(label ? label->GetComponent<Text>()->GetText() : "");
    }
    EXPECT_EQ(signs, each.signs);
    // The books of a row share a language, and a sign names the language of the row below it.
    std::vector<std::string> rowLanguage(rows);
    for (const Ref<BaseBook>& item : items) {
      // Finds the book's place in the grid by its address. ProductsList leaves the slots out, so
      // its own index would give a wrong row; place 8 is in row 2. The search ends only because
      // each listed book is a child of the grid.
      size_t index = 0;
      while (&grid.Children()[index] != &item->Object()) ++index;
      std::string locale = item->GetBookData()->LocaleBook;
      std::string& row = rowLanguage[index / 4];
      if (row.empty()) row = locale;
      EXPECT_EQ(row, locale) << "row " << index / 4;
    }
    // The last top has no row below it. Adding one to the index, and not taking one from the
    // sizes, keeps the unsigned numbers from wrapping when a list is empty.
    for (size_t top = 0; top + 1 < signs.size() && top + 1 < rows; ++top) {
      if (signs[top].empty()) continue;
      // A language that is not found gives "", which cannot equal the sign here, so a sign above a
      // row it does not name fails.
      auto named = Localization::FindLanguage(rowLanguage[top + 1]);
      EXPECT_EQ(signs[top], named ? std::string(named->name) : "") << "sign " << top;
    }
  }
  // The language is global and would otherwise stay Russian for the tests that follow.
  Localization::SetLanguage("English");
}

// The flag of the bookcase chooses the app's language, as the parents' settings do, and the case
// then puts the books of that language first.
TEST_F(ShelvesTest, TheBookcasesLanguageIsTheAppsAndOrdersItsBooks) {
  using namespace Vezododod::ZoltGame::Legacy;
  // The common scene has neither a LocaleManager nor a language popup, so both are put together by
  // hand, with one row object for each code.
  SceneObject::Create("Locale")->AddComponent<LocaleManager>();
  Ref<SceneObject> rows = SceneObject::Create("Languages");
  Ref<LanguagePopup> popup = rows->AddComponent<LanguagePopup>();
  for (const char* code : {"en", "de"})
    popup->languages.push_back({code, SceneObject::Create(code, rows)});
  StoreData store;
  store.StoreCollections.emplace_back().ID = 7;
  // Books 1 and 2 are English and 3 is German, so each language has one row, and the single sign
  // changes its name with the order.
  for (int id = 1; id <= 3; ++id) {
    store.Projects.push_back(
        Book(id, id == 3 ? std::vector<std::string>{"de"} : std::vector<std::string>{"en"}));
    store.StoreCollections[0].Projects.push_back(Book(id, {}));
  }
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  // Looks the store up at each call, because a change of language lays the case out again. An
  // empty list gives "", so the check fails without reading a missing front.
  auto first = [] {
    auto& items = Get("/Store").GetComponent<FairyTailsBookStore>()->ProductsList;
    return items.empty() ? std::string() : items.front()->GetBookData()->LocaleBook;
  };
  // Expects a labelled first top, which holds here because the second row is in another language.
  auto sign = [] {
    return Get("/Case/Tops").Children()[0].Find("Sign/Label")->GetComponent<Text>()->GetText();
  };
  ASSERT_EQ(first(), "en");
  EXPECT_EQ(sign(), "German");

  popup->SelectLanguage("de");
  // The new order is there one frame after the choice.
  Step();
  EXPECT_EQ(Localization::CurrentLanguageCode(), "de");
  EXPECT_EQ(first(), "de");
  // Still three: the new layout replaces the old books and does not add to them. The tops below
  // show the same for the shelves.
  EXPECT_EQ(Get("/Store").GetComponent<FairyTailsBookStore>()->ProductsList.size(), 3u);
  EXPECT_THAT(Names(Get("/Case/Tops")), ElementsAre("Labelled+Sig", "Top"));
  EXPECT_EQ(sign(), "English");
  EXPECT_TRUE(Get("/Languages/de").IsActive());
  EXPECT_FALSE(Get("/Languages/en").IsActive());
  Localization::SetLanguage("English");
}

// Four books fill the row exactly, so no room is left beside them. One slot opens a second row,
// and the owl stands on its shelf; with two books in the last row, as in the first test, it needs
// no slot.
TEST_F(ShelvesTest, FillsAFullRowWithAnEmptyPlaceForTheOwl) {
  StoreData store;
  store.StoreCollections.emplace_back().ID = 7;
  for (int id = 1; id <= 4; ++id) {
    store.Projects.push_back(Book(id, {"en"}));
    store.StoreCollections[0].Projects.push_back(Book(id, {}));
  }
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  EXPECT_THAT(Names(Get("/Case/Books")), ElementsAre("Tile", "Tile", "Tile", "Tile", "Slot"));
  EXPECT_THAT(Names(Get("/Case/Shelves")), ElementsAre("Shelf", "Shelf+Owl"));
}

// "ru" has no edition and falls back to the one without a locale. "de" has its own, and its
// version ends in the locale. "en" takes the edition without a locale although an "en" one stands
// first in the list.
TEST_F(ShelvesTest, ChoosesTheBooksEditionAndNamesItsVersion) {
  Project project = Book(9, {"en", "de", ""});
  struct Case {
    const char* wanted;
    const char* locale;
    const char* version;
  } cases[] = {
      {"ru", "", "2021 March 05"}, {"de", "de", "2021 March 05de"}, {"en", "", "2021 March 05"}};
  for (const Case& each : cases) {
    BookData book(project, each.wanted);
    EXPECT_EQ(book.LocaleBook, each.locale) << each.wanted;
    EXPECT_EQ(book.Version, each.version) << each.wanted;
  }
  BookData book(project, "en");
  // Progress above 1 is cut to 1.
  book.SetDownloadProgress(1.1f);
  EXPECT_EQ(book.DownloadProgress(), 1);
}

// Projects are matched by ID. The current ones keep their places and contents, and built-in ones
// with new IDs follow in their own order.
TEST_F(ShelvesTest, MergesTheBuiltInProjectsBehindTheCurrentOnes) {
  Project one = Book(1, {"en"}), two = Book(2, {"en"}), newTwo = Book(2, {"de"}),
          three = Book(3, {"en"}), four = Book(4, {"en"});
  auto merged = Common::MergeStoreData::Merge<Project>({one, two}, {newTwo, three, four});
  // The result is optional and is read below, so the test has to stop here when there is none.
  ASSERT_TRUE(merged);
  std::vector<int64_t> ids;
  for (const Project& project : *merged) ids.push_back(project.ID);
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4));
  // Project 2 is in both lists; "en" shows that the current one was kept and not the built-in
  // "de".
  EXPECT_EQ((*merged)[1].Assets[0].Locale, "en");
  // The same ID twice in the current list gives no result at all.
  EXPECT_FALSE(Common::MergeStoreData::Merge<Project>({one, one}, {three}));
}

// The first popup lies under the second on the back stack. Hiding it must take out its own entry
// and not the top one, or the back key would lose the popup still in view.
TEST_F(ShelvesTest, ClosingALowerPopupTakesOnlyItsOwnEntry) {
  auto& first = *Get("/First").GetComponent<Popup>();
  auto& second = *Get("/Second").GetComponent<Popup>();
  first.Show();
  second.Show();
  ASSERT_EQ(PopupManager::GetBakStackSize(), 2);
  first.Hide();
  // A hide ends in a later frame, and only then is the stack checked.
  Step(2);
  EXPECT_EQ(PopupManager::GetBakStackSize(), 1);
  EXPECT_EQ(PopupManager::PeakFromBackStack(), &second);
  EXPECT_TRUE(second.IsShown());
  second.Hide();
  Step(2);
  EXPECT_EQ(PopupManager::GetBakStackSize(), 0);
}

TEST_F(ShelvesTest, APopupRisesFromTheBottomAndHearsNoTouchWhileItMoves) {
  LoadYaml(R"(
- {name: Touches, components: [EventSystem]}
- name: Rising
  components: [Vezododod.ZoltGame.Legacy.Popup: {showType: MoveBottom, content: Body}]
  children: [{name: Body, components: [RectTransform, CanvasGroup]}]
- name: Leaving
  components: [Vezododod.ZoltGame.Legacy.Popup: {content: Body}]
  children: [{name: Body, components: [RectTransform, CanvasGroup]}]
)");
  // The EventSystem is switched off while a popup moves, so its state tells whether touches are
  // heard.
  auto& touches = *Get("/Touches").GetComponent<EventSystem>();
  auto& rising = *Get("/Rising").GetComponent<Popup>();
  SceneObject& body = *Get("/Rising").Find("Body");
  rising.Show();
  // Two frames in, the move has only begun: the body is still far below its place.
  Step(2);
  EXPECT_FALSE(touches.IsEnabled());
  EXPECT_LT(body.LocalPosition().y, -1000);
  // Long enough for the whole move, which ends at exactly its resting place.
  RunFor(0.7f);
  EXPECT_TRUE(touches.IsEnabled());
  EXPECT_NEAR(body.LocalPosition().y, 0, 1e-3);
  rising.Hide();
  RunFor(0.7f);
  EXPECT_NEAR(body.LocalPosition().y, -2048, 1e-3);
  EXPECT_TRUE(touches.IsEnabled());
  EXPECT_EQ(PopupManager::GetBakStackSize(), 0);

  // One that goes away halfway gives the touches back.
  auto& leaving = *Get("/Leaving").GetComponent<Popup>();
  // This popup has no showType of its own, yet it too holds the touches back while it appears.
  leaving.Show();
  Step(2);
  EXPECT_FALSE(touches.IsEnabled());
  // Switching the object off breaks the show halfway. The touches and the back stack must be put
  // right within this call, as no frame runs before the checks.
  Get("/Leaving").SetActive(false);
  EXPECT_TRUE(touches.IsEnabled());
  EXPECT_EQ(PopupManager::GetBakStackSize(), 0);
}

TEST_F(ShelvesTest, OpensABookOnlyWhenItsSceneIsOnItsWay) {
  // The player is asked for its current book by pointer, so the same shared object is used
  // throughout.
  auto book = std::make_shared<BookData>(Book(5, {"en"}), "en");
  PlayerManager& player = *PlayerManager::instance;
  AssetsManager& assets = *AssetsManager::instance;

  // A popup is open: the scene stack refuses, and nothing stays set.
  Get("/First").GetComponent<Popup>()->Show();
  player.Play(book, "TalesShelf");
  Step(2);
  EXPECT_EQ(player.CurrentPlayingBookData(), nullptr);
  EXPECT_EQ(assets.DownloadsInProgress(), 0);
  Get("/First").GetComponent<Popup>()->Hide();
  Step(2);

  // Two taps in a row: the second changes nothing.
  player.Play(book, "TalesShelf");
  player.Play(book, "TalesShelf");
  // The book is set and one download counted at once, before the scene has loaded. This is what
  // the second tap runs into.
  EXPECT_EQ(player.CurrentPlayingBookData(), book);
  EXPECT_EQ(assets.DownloadsInProgress(), 1);

  // Here the player's scene cannot be loaded; the book is then not open at all.
  Step(3);
  // The failed load takes back the current book, the download and the entry on the scene stack
  // together, so that a later tap starts afresh.
  EXPECT_EQ(player.CurrentPlayingBookData(), nullptr);
  EXPECT_EQ(assets.DownloadsInProgress(), 0);
  EXPECT_TRUE(ScenesManagerBrio::Instance->ScenesBackStack().empty());
}

TEST_F(ShelvesTest, LeavingABookForgetsThePlayerOnTheSceneStack) {
  UseBuiltContent();
  auto book = std::make_shared<BookData>(Book(101, {"en"}), "en");
  PlayerManager& player = *PlayerManager::instance;
  ScenesManagerBrio& stack = *ScenesManagerBrio::Instance;
  // The second argument is the scene to come back to: it goes on the back stack now and is the
  // current scene again at the end.
  player.Play(book, "Test");
  // The scene's name alone is not enough, as it may already be set while the load still runs.
  RunUntil([&] { return stack.CurrentScene() == "Plova_Player" && !stack.IsLoadingScene(); });
  EXPECT_THAT(stack.ScenesBackStack(), ElementsAre("Test"));
  // The shipped copy opens; the reader leaves it.
  RunUntil([] { return BookPlayer::Player::instance && BookPlayer::Player::instance->Loaded(); });
  BookPlayer::PlayerStoreBinding::instance->SwitchBackToStore();
  // No frame runs after the switch back, so the book, the stack, the scene and the download count
  // must all be settled within that call.
  EXPECT_FALSE(player.CurrentPlayingBookData());
  EXPECT_TRUE(stack.ScenesBackStack().empty());
  EXPECT_EQ(stack.CurrentScene(), "Test");
  EXPECT_EQ(AssetsManager::instance->DownloadsInProgress(), 0);
}

TEST_F(ShelvesTest, TheGateAsksForASumAndOpensNothingOnAWrongAnswer) {
  auto& gate = *Get("/Gate").GetComponent<ParentGateNumbers>();
  // The numbers change from one show to the next, so the rules are tried on twenty questions,
  // right and wrong answers in turn.
  for (int question = 0; question < 20; ++question) {
    int passed = 0, failed = 0;
    // Each callback comes with its owner. The counters belong to this round, so both outcomes are
    // counted from zero.
    gate.Show({this, [&passed] { ++passed; }}, {this, [&failed] { ++failed; }});
    EXPECT_GE(gate.Sum(), 11);
    EXPECT_LE(gate.Sum(), 19);
    std::array<int, 3> answers = gate.Answers();
    // Sorts a copy. If unique then finds nothing to drop, the three answers differ and only one
    // can be right.
    std::ranges::sort(answers);
    EXPECT_EQ(std::ranges::unique(answers).begin(), answers.end());
    // The right answer is the first in Answers.
    EXPECT_EQ(gate.Answers()[0], gate.Sum());
    // Odd questions give answer 0, the sum, and pass; even ones give answer 1 and fail. Exactly
    // one callback runs each time.
    gate.CheckAnswer(question % 2 ? 0 : 1);
    EXPECT_EQ(passed, question % 2);
    EXPECT_EQ(failed, 1 - question % 2);
    // The gate has to be gone before the next round shows it again.
    Step(40);
    EXPECT_FALSE(gate.IsShown());
  }
}

}  // namespace

namespace {

TEST_F(ShelvesTest, ABookMarksItsDinosaurByTheMethodOfItsMessage) {
  using Handler = BookEditorAPIHandler;
  // Blanks, tabs and line breaks all part the arguments. The first of two equal names wins, so
  // page stays 3, and a value ends at a second "=", so x is 1.
  auto parsed = Handler::ParseMessage("  page=3   method=Ovi\n\tpage=4 x=1=2 ");
  EXPECT_EQ(parsed.method, "Ovi");
  EXPECT_EQ(parsed.args["page"], "3");
  EXPECT_EQ(parsed.args["x"], "1");

  Handler handler;
  // The first two do nothing but write to the log: "ovi" differs from "Ovi" in case, and "page=1"
  // has no method, which is logged as an empty name.
  for (const char* message : {"method=ovi", "page=1", "method=Stego"})
    handler.RecieveMessage(message);
  EXPECT_FALSE(UserPreferences::Instance()->IsOviraptor());
  EXPECT_TRUE(UserPreferences::Instance()->IsStegozavr());
  EXPECT_THAT(LogText(), testing::HasSubstr("Action with this method name 'ovi' is not defined"));
  EXPECT_THAT(LogText(), testing::HasSubstr("Action with this method name '' is not defined"));
  handler.RecieveMessage("method=Plezio  page=2");
  EXPECT_TRUE(UserPreferences::Instance()->IsPleziozavr());

  // A sticker book asks the board for new stickers.
  LoadYaml(R"(
- name: Board
  components: [StickersController: {newStickersContainer: Offer}]
  children: [{name: Offer, components: [BrioGame.NewStickersContainer]}]
)");
  auto& offer = *Get("/Board/Offer").GetComponent<BrioGame::NewStickersContainer>();
  ASSERT_FALSE(offer.Offered());
  // This method goes to the sticker container in the scene and sets no mark. The log is checked as
  // well, because an unknown method would only be noted there.
  handler.RecieveMessage("method=rewardWithNewStickers");
  EXPECT_TRUE(offer.Offered());
  EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("'rewardWithNewStickers'")));
}

TEST_F(ShelvesTest, TheOlderHelpersReadAndWriteAsBefore) {
  // Six digits hold no alpha, so the 7 is dropped.
  EXPECT_EQ(Misc::ColorToHex(Color32{255, 128, 0, 7}), "FF8000");
  Color color = Misc::HexToColor("FF8000");
  EXPECT_FLOAT_EQ(color.g, 128 / 255.f);
  EXPECT_EQ(Misc::UnixTime(std::chrono::system_clock::time_point(std::chrono::seconds(86400))),
            86400);
  // The terms have no texts here, so they stand for themselves.
  EXPECT_EQ(Misc::GetDaysString(21, 0), "days_4");
  EXPECT_EQ(Misc::GetDaysString(3, 40), "days_234");
  EXPECT_EQ(Misc::GetDaysString(1, 0), "days_1");

  LoadYaml(R"(
- name: Row
  components: [FollowOnSwipe: {distance: 2, followingObjects: [A, B, C]}]
  children: [{name: A}, {name: B}, {name: C}]
)");
  Step(2);
  auto& row = *Get("/Row").GetComponent<FollowOnSwipe>();
  // Objects stand 2 apart, so C, the third, is at 4. The row itself moves to -2, which brings B,
  // the middle one, to 0.
  EXPECT_FLOAT_EQ(Get("/Row/C").LocalPosition().x, 4);
  EXPECT_FLOAT_EQ(Get("/Row").LocalPosition().x, -2);
  row.ScrollMove(7, false);
  // While the swipe goes on its offset is added as it is: 4 + 7 = 11.
  EXPECT_FLOAT_EQ(Get("/Row/C").LocalPosition().x, 11);
  row.ScrollMove(0, true);
  EXPECT_FLOAT_EQ(Get("/Row/C").LocalPosition().x, 5);
}

}  // namespace

namespace {

// A store whose catalogue the test sets, as the backend's start would.
class FakeStore : public Owner, public VezodOdod::PlayerService::IStoreData {
 public:
  // The type is spelled differently here and at the field. Both must name the same type, or _data
  // could not be returned.
  Observable<std::optional<VezodOdod::PlayerService::Models::StoreData>>& StoreData() override {
    return _data;
  }
  // Ends at once and leaves the value alone, so a test plays the outcome of a refresh itself, by
  // Set or by a signal.
  Task<> UpdateData() override { co_return; }

 private:
  // Starts without a value, as a store does that has not started yet. The full name is needed
  // because StoreData alone means the method within this class.
  Observable<std::optional<VezodOdod::PlayerService::StoreData>> _data;
};

class StoreSourceTest : public ShelvesTest {
 protected:
  // The base has opened the scene by now, and the members are built, so the address of store can
  // be given out.
  StoreSourceTest() {
    GameManagerBrio::SetStoreSource(&store);
    cached.Projects = {Book(1, {"en"}), Book(2, {"en"})};
  }
  // The source is a plain pointer to a member. It is cleared here, before the member goes, and the
  // reachability set by a test is dropped too.
  ~StoreSourceTest() override {
    GameManagerBrio::SetStoreSource(nullptr);
    Network::SetReachability(std::nullopt);
  }

  FakeStore store;
  StoreData cached;
};

TEST_F(StoreSourceTest, ShelvesMakeDoWithTheKnownCatalogueWhenTheRefreshFails) {
  store.StoreData().Set(cached);
  GameManagerBrio& games = *GameManagerBrio::Instance;
  // The known catalogue is there from the start, yet nothing counts as loaded after five frames:
  // the manager waits to hear how the refresh went.
  games.Initialize();
  Step(5);
  EXPECT_FALSE(games.IsLoadData);
  // The failure ends the wait within the call, and the books come from the catalogue already
  // known.
  Signals::Get<VelmoCore::Server::OnStoreStateRefreshFailedSignal>().Dispatch();
  ASSERT_TRUE(games.IsLoadData);
  EXPECT_NE(games.GetData()->LanguageOf("en")->GetGameFromKey(2), nullptr);
}

TEST_F(StoreSourceTest, MergesTheBuiltInCatalogueOnlyOnceTheStoreHasStarted) {
  Network::SetReachability(Network::Reachability::None);
  StoreData builtIn;
  builtIn.Projects = {Book(2, {"de"}), Book(3, {"en"}), Book(4, {"en"})};
  // The text goes through fmt, so the braces of the YAML are doubled. The catalogue stands in
  // single quotes, which works because its JSON holds no apostrophe.
  LoadYaml(fmt::format(R"(
- components: [MergeStoreData: {{defaultStoreData: {{type: DefaultStoreData, storeData: '{}'}}}}]
)",
                       ToJson(builtIn).Dump()));
  Signals::Get<AppUpdateSignal>().Dispatch();
  Step(3);
  // The update signal alone must not publish the built-in books, or they would pass for the
  // store's own catalogue.
  EXPECT_FALSE(store.StoreData().Value());
  store.StoreData().Set(cached);
  Step(3);
  std::vector<int64_t> ids;
  for (const Project& project : store.StoreData().Value()->Projects) ids.push_back(project.ID);
  // The merged list is written back to the same observable: 1 and 2 from the store, then 3 and 4.
  // Book 2 is in both and keeps its "en" edition.
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(store.StoreData().Value()->Projects[1].Assets[0].Locale, "en");
}

}  // namespace

namespace {

TEST_F(ShelvesTest, ALoadingScreenShownTwiceFadesOnceAndGoesWithOneHide) {
  LoadYaml(R"(
- name: Screen
  components: [Vezododod.ZoltGame.Legacy.LoadingScreen: {canvas: Canvas, canvasGroup: Canvas}]
  children: [{name: Canvas, active: false, components: [CanvasGroup]}]
- {name: Touches, components: [EventSystem]}
)");
  auto& screen = *Get("/Screen").GetComponent<LoadingScreen>();
  auto& touches = *Get("/Touches").GetComponent<EventSystem>();
  int shown = 0;
  screen.Show({this, [&shown] { ++shown; }});
  screen.Show({this, [&shown] { ++shown; }});
  // Two shows count as one, so a single hide is enough below.
  EXPECT_EQ(screen.VisibleCount(), 1);
  // One of the two callbacks has run already; the other waits for the end of the fade.
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(touches.IsEnabled());
  RunFor(0.6f);
  EXPECT_EQ(shown, 2);
  screen.Hide(0.2f, 0);
  RunFor(0.3f);
  EXPECT_EQ(screen.VisibleCount(), 0);
  // IsActiveSelf looks at the canvas's own switch, which the hide has to turn off again.
  EXPECT_FALSE(Get("/Screen").Find("Canvas")->IsActiveSelf());
  EXPECT_TRUE(touches.IsEnabled());
  EXPECT_NEAR(LoadingScreen::DotAmount(0, 4, 0), 0.75f, 1e-6);
  EXPECT_NEAR(LoadingScreen::DotAmount(2, 4, 0), 0, 1e-6);
}

}  // namespace

namespace {

TEST_F(ShelvesTest, TheBackKeyClosesOnlyTheTopPopupAndAsksBeforeQuitting) {
  LoadYaml(R"(
- name: Window
  components: [GameWindow: {quiteQuestion: Quit}]
  children:
    - name: Quit
      components: [Vezododod.ZoltGame.Legacy.WindowAlert: {lblTitle: Title}]
      children: [{name: Title, components: [Text]}]
- {name: Back, components: [Vezododod.ZoltGame.Legacy.BackButton]}
- {name: First, components: [Vezododod.ZoltGame.Legacy.Popup]}
- {name: Second, components: [Vezododod.ZoltGame.Legacy.Popup]}
)");
  auto& back = *Get("/Back").GetComponent<BackButton>();
  auto& first = *Get("/First").GetComponent<Popup>();
  auto& second = *Get("/Second").GetComponent<Popup>();
  first.Show();
  second.Show();
  // Only the popup shown last may close. Each press is given its frames, so that the next one
  // meets the new top.
  back.Back();
  Step(2);
  EXPECT_TRUE(first.IsShown());
  EXPECT_FALSE(second.IsShown());
  back.Back();
  Step(2);
  EXPECT_EQ(PopupManager::GetBakStackSize(), 0);

  // With no popup left, the same key brings up the question about quitting.
  back.Back();
  auto& quit = *Get("/Window/Quit").GetComponent<WindowAlert>();
  EXPECT_TRUE(quit.IsShown());
  // The term has no text here, so its key is shown.
  EXPECT_EQ(Get("/Window/Quit/Title").GetComponent<Text>()->GetText(), "are_you_sure_to_exit");
  // The question is itself a popup, so another press closes it and counts as a no: no quit is
  // asked for.
  back.Back();
  Step(2);
  EXPECT_FALSE(quit.IsShown());
  EXPECT_FALSE(Application::IsQuitRequested());
}

}  // namespace

namespace {

TEST_F(ShelvesTest, AnAlertFillsItsTitlesOrKeepsThemAndCancelsWhenItCannotShow) {
  LoadYaml(R"(
- name: Alert
  components: [Vezododod.ZoltGame.Legacy.WindowAlert: {lblTitle: Title, lblWindowTitle: Window}]
  children:
    - {name: Title, components: [Text]}
    - {name: Window, components: [Text]}
)");
  auto& alert = *Get("/Alert").GetComponent<WindowAlert>();
  auto title = [&](const char* path) { return Get(path).GetComponent<Text>()->GetText(); };
  std::vector<std::string> calls;
  // The name is copied because the callback outlives this call; the list is shared, so the order
  // across all callbacks can be checked.
  auto note = [&](std::string what) {
    return Callback<>(&alert, [&, what] { calls.push_back(what); });
  };

  alert.Show("Yes", "No", "Download?", "Books", note("ok"), note("cancel"));
  EXPECT_EQ(title("/Alert/Title"), "Download?");
  EXPECT_EQ(title("/Alert/Window"), "Books");
  // A second show is refused and counts as a cancel of the second caller only.
  alert.Show(note("ok 2"), note("cancel 2"), note("closed 2"));
  alert.Show("Sure", "Never", "Other", note("ok 4"), note("cancel 4"));
  // The refused show must leave the texts in view alone, and "Other" was one of them.
  EXPECT_EQ(title("/Alert/Title"), "Download?");
  EXPECT_THAT(calls, ElementsAre("cancel 2", "cancel 4"));
  alert.BtnOkClick();
  Step(2);
  EXPECT_THAT(calls, ElementsAre("cancel 2", "cancel 4", "ok"));

  // A show without texts keeps the last ones and replaces only the callbacks.
  alert.Show(note("ok 3"), note("cancel 3"), note("closed 3"));
  EXPECT_EQ(title("/Alert/Title"), "Download?");
  alert.OnBackButtonPressed();
  Step(2);
  // A show without callbacks must also forget those of the show before, or "cancel 3" and "closed
  // 3" would be noted again.
  alert.Show();
  alert.Hide();
  Step(2);
  EXPECT_THAT(calls, ElementsAre("cancel 2", "cancel 4", "ok", "cancel 3", "closed 3"));
  EXPECT_EQ(PopupManager::GetBakStackSize(), 0);
}

TEST(OlderCatalogueTest, ReadsCategoriesByTheirKindAndHelpByQuestionAndAnswer) {
  // The kinds are pieces of JSON with their own quotes, so the bare 3 is a number. Like the
  // unknown "comic" it reads as Undefined. The first entry spells out the pair, from which the
  // type of the rest follows.
  for (auto [kind, type] : {std::pair{R"("2d_book")", BookType::Book2D},
                            {R"("3d_book")", BookType::Book3D},
                            {R"("audiobook")", BookType::AudioBook},
                            {R"("interactive_cartoon")", BookType::InteractiveCartoon},
                            {R"("all")", BookType::AllBooks},
                            {R"("comic")", BookType::Undefined},
                            {"3", BookType::Undefined}}) {
    Category category(Json::Parse(fmt::format(R"({{"book_type": {}}})", kind)));
    EXPECT_EQ(category.BookType, type) << kind;
    // Without "books" in the JSON the list is empty, and reading it is no error.
    EXPECT_TRUE(category.booksID.empty());
  }
  Category category(Json::Parse(R"({"title": "Bedtime", "books": ["101", "102"]})"));
  EXPECT_EQ(category.title, "Bedtime");
  EXPECT_THAT(category.booksID, ElementsAre("101", "102"));
  Help help(Json::Parse(R"({"question": "Where is my book?", "answer": "On the shelf."})"));
  EXPECT_EQ(help.title, "Where is my book?");
  EXPECT_EQ(help.description, "On the shelf.");
}

TEST_F(ShelvesTest, TheDigitGatePassesOnlyOnTheThreeDigitsAndMutesTheShelf) {
  LoadYaml(R"(
- name: Gate
  components: [Vezododod.ZoltGame.Legacy.ParentGate]
- name: Music
  components: [AudioSource, Vezododod.ZoltGame.Legacy.AudioController]
)");
  auto& gate = *Get("/Gate").GetComponent<ParentGate>();
  auto& music = *Get("/Music").GetComponent<AudioSource>();
  std::vector<bool> results;
  gate.Show({this, [&results](bool passed) { results.push_back(passed); }});
  EXPECT_TRUE(music.IsMuted());
  auto digits = gate.Digits();
  // The first two digits are right and the third is one too high; the remainder turns 9 + 1 into
  // 0, which is still a digit.
  for (int i = 0; i < 3; ++i) gate.BtnDigitClick((digits[i] + (i == 2)) % 10);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(gate.IsShown());
  // Read again, because the gate may ask for other digits after a wrong try.
  digits = gate.Digits();
  for (int digit : digits) gate.BtnDigitClick(digit);
  Step(60);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(music.IsMuted());

  gate.Show({this, [&results](bool passed) { results.push_back(passed); }});
  // Leaving by the back key counts as not passed, and the answer comes within the call.
  gate.OnBackButtonPressed();
  EXPECT_THAT(results, ElementsAre(true, false));
}

}  // namespace

namespace {

TEST_F(ShelvesTest, TheDownloadPopupFollowsItsBookAndClosesWhenItIsThere) {
  TestServer server;
  // The popup asks this path whether there is a connection before it shows, so the answer must be
  // in place before Show.
  server.On("/generate_204", {.status = 204});
  server.On("/", {.status = 200});
  Application::Launch().server = server.Address();
  LoadYaml(R"(
- name: Popup
  components:
    - DownloadPopup: {progressText: Percent, progressSlider: Bar}
  children:
    - {name: Percent, components: [Text]}
    - {name: Bar, components: [Slider]}
)");
  auto& popup = *Get("/Popup").GetComponent<DownloadPopup>();
  auto book = std::make_shared<BookData>(Book(5, {"en"}), "en");
  auto other = std::make_shared<BookData>(Book(6, {"en"}), "en");
  popup.Show(book);
  // The answer comes over the network, so the popup appears some frames later.
  RunUntil([&] { return popup.IsShown(); });
  ASSERT_EQ(popup.Book(), book);

  auto& percent = *Get("/Popup/Percent").GetComponent<Text>();
  auto& bar = *Get("/Popup/Bar").GetComponent<Slider>();
  BooksDownloadManager::OnProgressBook(book, 0.125f);
  EXPECT_EQ(percent.GetText(), "12.5%");
  EXPECT_FLOAT_EQ(bar.Value(), 0.125f);
  // Progress is told to everyone, whichever book it belongs to; the popup must pick out its own.
  BooksDownloadManager::OnProgressBook(other, 0.5f);
  EXPECT_EQ(percent.GetText(), "12.5%");
  BooksDownloadManager::OnProgressBook(book, 1);
  // At the full 1 the bar goes back to empty while the text stays at 100.0%.
  EXPECT_FLOAT_EQ(bar.Value(), 0);
  EXPECT_EQ(percent.GetText(), "100.0%");

  BooksDownloadManager::OnBookDownloadedBook(book);
  RunFor(1);
  EXPECT_FALSE(popup.IsShown());
  EXPECT_EQ(popup.Book(), nullptr);
}

TEST_F(ShelvesTest, AfterNoConnectionTheRetryBringsThePopupBackWithItsPictureAndLoadingWords) {
  TestServer server;
  // The server has no paths yet, so the check for a connection fails and the alert comes up in
  // place of the popup.
  Application::Launch().server = server.Address();
  LoadYaml(R"(
- name: Window
  components: [Vezododod.ZoltGame.Legacy.GameWindow: {noConnectionAlert: Alert}]
  children:
    - {name: Alert, components: [Vezododod.ZoltGame.Legacy.WindowAlert]}
- name: Popup
  components:
    - DownloadPopup: {previewContainer: Frame, loadingText: Loading, _preview: /Picture}
  children:
    - {name: Frame, position: [5, 0, 0]}
    - {name: Loading, active: false}
- {name: Picture, position: [2, 3, 0], components: [Preview]}
)");
  auto& popup = *Get("/Popup").GetComponent<DownloadPopup>();
  auto& alert = *Get("/Window/Alert").GetComponent<WindowAlert>();
  auto book = std::make_shared<BookData>(Book(5, {"en"}), "en");
  popup.Show(book);
  RunUntil([&] { return alert.IsShown(); });
  EXPECT_FALSE(popup.IsShown());

  server.On("/generate_204", {.status = 204});
  alert.BtnOkClick();
  RunUntil([&] { return popup.IsShown(); });
  // Gives a late hide from the first try time to do its harm, if there is one: it would clear the
  // book again.
  RunFor(1);
  EXPECT_EQ(popup.Book(), book) << "the hide of the first try came after the second";
  // The picture is moved under the frame at x 5 but keeps its place in the world, so its local x
  // becomes -3.
  EXPECT_EQ(Get("/Popup/Frame/Picture").Position(), Vec3(2, 3, 0));
  EXPECT_TRUE(Get("/Popup/Loading").IsActiveSelf());
}

}  // namespace

namespace {

TEST_F(ShelvesTest, WithoutAConnectionTheDownloadAsksAgainAfterOkUntilThereIsOne) {
  TestServer server;
  Application::Launch().server = server.Address();
  LoadYaml(R"(
- name: Window
  components: [Vezododod.ZoltGame.Legacy.GameWindow: {noConnectionAlert: Alert}]
  children:
    - {name: Alert, components: [Vezododod.ZoltGame.Legacy.WindowAlert]}
- {name: Popup, components: [DownloadPopup]}
)");
  auto& popup = *Get("/Popup").GetComponent<DownloadPopup>();
  auto& alert = *Get("/Window/Alert").GetComponent<WindowAlert>();
  // Both ways to go on: the popup's download button, and its check before downloading.
  for (auto start : {&DownloadPopup::Download, &DownloadPopup::ValidateDownload}) {
    (popup.*start)();
    RunUntil([&] { return alert.IsShown(); });
    alert.BtnOkClick();
    // The first alert must be gone before the next wait, or that wait would end on it and prove
    // nothing.
    RunUntil([&] { return !alert.IsShown(); });
    EXPECT_TRUE(RunUntil([&] { return alert.IsShown(); }, 5)) << "OK did not try again";
    // Cancel ends the asking and leaves no alert behind for the second way.
    alert.BtnCancelClick();
    RunUntil([&] { return !alert.IsShown(); });
  }
  popup.Download();
  RunUntil([&] { return alert.IsShown(); });

  server.On("/generate_204", {.status = 204});
  alert.BtnOkClick();
  // There is no event to wait for when nothing should happen, so enough time passes for another
  // alert to come up.
  RunFor(3);
  EXPECT_FALSE(alert.IsShown()) << "it asked again with the connection back";
}

using CoversTest = EngineTest;

// A cover is asked for by every tile that shows it before it has come; a broken one, of 10 pixels
// or less on a side, is never handed out, and they wait on.
TEST_F(CoversTest, EveryoneWaitingForACoverGetsItInTurnOnceAWholeOneHasCome) {
  CoversData covers;
  std::vector<std::string> given;
  // The name is copied, as the callback may run long after this call. The width in the note tells
  // which of the pictures was handed out.
  auto waiter = [&](std::string who) {
    return CoversData::Waiting(this, [&given, who](std::shared_ptr<Texture> texture) {
      given.push_back(fmt::format("{} {}", who, texture->Width()));
    });
  };
  covers.LoadImage("https://covers/1.png", "1.png", "v1", waiter("first"));
  covers.LoadImage("https://covers/1.png", "1.png", "v1", waiter("second"));
  // Arrived is called by hand in place of a finished download. 8 x 8 is too small: nobody is
  // served and nothing is cached.
  covers.Arrived("1.png", Image({8, 8}, Color32{1, 2, 3, 255}).EncodePng());
  EXPECT_TRUE(given.empty());
  EXPECT_FALSE(covers.GetTexture2D("1.png"));

  // Both waiters are served from one arrival, in the order they asked.
  covers.Arrived("1.png", Image({16, 12}, Color32{1, 2, 3, 255}).EncodePng());
  EXPECT_THAT(given, ElementsAre("first 16", "second 16"));
  std::shared_ptr<Texture> cached = covers.GetTexture2D("1.png");
  ASSERT_TRUE(cached);
  // A later copy of the same cover changes nothing, and a later tile gets the one cached at once.
  covers.Arrived("1.png", Image({32, 32}, Color32{1, 2, 3, 255}).EncodePng());
  EXPECT_EQ(covers.GetTexture2D("1.png"), cached);
  covers.LoadImage("https://covers/1.png", "1.png", "v1", waiter("third"));
  EXPECT_THAT(given, ElementsAre("first 16", "second 16", "third 16"));
}

TEST_F(CoversTest, AFrameAnimationGoesForwardsAndBackShowingEachEndTwice) {
  UseBuiltContent();
  LoadYaml(R"(
- name: Canvas
  components: [Canvas]
  children:
    - name: Star
      components:
        - Image
        - ResourceImageAnimator: {path: twinkle/, imageName: star, fromIndex: 1, toIndex: 3, image: ., animationSpeed: 0.5, playOnEnable: true}
)");
  std::string shown;
  // Half a frame's time of lead puts each look in the middle of a frame, away from the change.
  RunFor(0.25f);
  for (int frame = 0; frame < 8; ++frame) {
    std::shared_ptr<Sprite> sprite = Get<UiImage>("Star").GetSprite();
    // The last character of the key is the frame's number; "-" marks a missing sprite.
    shown += sprite ? sprite->Key().back() : '-';
    RunFor(0.5f);
  }
  EXPECT_EQ(shown, "12332112");
}

TEST_F(ShelvesTest, AGlowTakesItsImagesColourUnlessGivenOneAndNoneForClear) {
  LoadYaml(R"(
- name: Glow
  components: [BookGlow: {glowImage: Light, particleTemplate: /Sparkles}]
  children: [{name: Light, active: false, components: [Image: {color: "#ff000080"}]}]
- name: Sparkles
  active: false
  components: [ParticleSystem]
  children: [{name: More, components: [ParticleSystem]}]
)");
  auto& glow = *Get("/Glow").GetComponent<BookGlow>();
  ASSERT_TRUE(glow.PulseColor());
  EXPECT_FLOAT_EQ(glow.PulseColor()->r, 1);
  // A clear colour means no glow at all, so StartAll leaves the light off.
  glow.SetGlowColor({0, 0, 0, 0});
  EXPECT_FALSE(glow.PulseColor());
  glow.StartAll();
  EXPECT_FALSE(Get("/Glow").Find("Light")->IsActiveSelf());
  glow.SetGlowColor({0, 1, 0, 1});
  glow.StartAll();
  RunFor(0.5f);
  EXPECT_TRUE(Get("/Glow").Find("Light")->IsActiveSelf());
  // The image was loaded with an alpha of about 0.5, so more than 0.6 shows that the glow has
  // taken over.
  EXPECT_GT(Get("/Glow").Find("Light")->GetComponent<UiImage>()->GetColor().a, 0.6f);
  glow.SetParticleSortingOrder(7);
  auto sparkles = Get("/Glow").GetComponentsInChildren<ParticleSystem>();
  // The copy of the template brings its child along, and both must get the order and play.
  ASSERT_EQ(sparkles.size(), 2u);
  for (const auto& each : sparkles) {
    EXPECT_EQ(each->Order(), 7);
    EXPECT_TRUE(each->IsPlaying());
  }
  glow.StopAll();
  // Setting the order on particles that are stopping must neither bring them back nor fail.
  glow.SetParticleSortingOrder(3);
  EXPECT_FALSE(Get("/Glow").Find("Light")->IsActiveSelf());
  // The particles go with the next frame. The search covers inactive objects too, so they must be
  // gone and not just hidden.
  Step();
  EXPECT_THAT(Get("/Glow").GetComponentsInChildren<ParticleSystem>(Search::All),
              testing::IsEmpty());
}

}  // namespace

namespace {

TEST_F(ShelvesTest, ThePenguinsIslandShowsItsOneBookInItsOwnControls) {
  LoadYaml(R"(
- name: Templates
  active: false
  children: [{name: Penguin, components: [RectTransform, NuboMainMenuGame]}]
- name: Island
  components:
    - NuboBookStore:
        bookTemplate: /Templates/Penguin
        item: Item
        playButton: Play
        downloadButton: Get
        downloadProgressBar: Bar
        projectId: 3
  children: [{name: Item}, {name: Play}, {name: Get}, {name: Bar}]
)");
  StoreData store;
  // There is no collection here: the island finds its book by the project ID alone.
  store.Projects = {Book(3, {"en"})};
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  EXPECT_EQ(Get("/Island/Item").Children().size(), 1);
  // The book has not been downloaded, so only the download button shows.
  EXPECT_TRUE(Get("/Island/Get").IsActiveSelf());
  EXPECT_FALSE(Get("/Island/Play").IsActiveSelf());
  EXPECT_FALSE(Get("/Island/Bar").IsActiveSelf());
}

}  // namespace

namespace {

TEST_F(ShelvesTest, ASlotLightsTheOverlaysOfTheBookInItAndBowsForANewOne) {
  LoadYaml(R"(
- name: Templates
  active: false
  children:
    - name: Book
      components: [RectTransform, FermYarroGame: {downloadAdditive: Shine, lockAdditive: Lock}]
      children: [{name: Shine, components: [Image]}, {name: Lock, components: [Image]}]
- name: Slots
  children:
    - name: Cow
      components:
        - RectTransform
        - Button
        - AdditiveUI
        - Animation: {autoPlay: false, clip: {seconds: 0.5, offsets: {y: [0, 5, 0]}}}
        - FarmYarroItem: {projectId: 5, button: ., additiveButtons: ., bowAnimation: .}
        - NewContentLegacyItem
    - name: Tractor
      components:
        - RectTransform
        - AdditiveUI
        - CarsYarroItem: {projectId: 6, additiveButtons: .}
- name: NewOnes
  components:
    - NewProjectsConfigurator:
        serverGameMultiContainerData: {type: ServerGameMultiContainerData, projects: [{projectId: 5}]}
- name: Farm
  components:
    - YarroStoreContentScene:
        bookTemplate: /Templates/Book
        items: [/Slots/Cow, /Slots/Tractor]
        newLegacyProjectsConfigurator: /NewOnes
)");
  // Both books go into their slots by project ID. Only 5 is listed as new, and only the Cow has a
  // mark and a bow.
  StoreData store;
  store.Projects = {Book(5, {"en"}), Book(6, {"en"})};
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  for (const char* slot : {"/Slots/Cow", "/Slots/Tractor"}) {
    SCOPED_TRACE(slot);
    auto light = Get(slot).GetComponent<AdditiveUI>();
    auto book = Get(slot).GetComponentInChildren<FermYarroGame>();
    ASSERT_TRUE(book);
    // Compared by address with the book inside the slot, so the overlays must be those of the copy
    // and not of the template.
    EXPECT_EQ(light->downloadAdditive.Get(), book->downloadAdditive.Get());
    EXPECT_EQ(light->lockAdditive.Get(), book->lockAdditive.Get());
  }
  auto bow = Get("/Slots/Cow").GetComponent<Animation>();
  // The clip does not play by itself, so the bow seen next comes from the click.
  EXPECT_FALSE(bow->IsPlaying());
  Get("/Slots/Cow").GetComponent<Button>()->Click();
  EXPECT_TRUE(bow->IsPlaying());
}

}  // namespace
