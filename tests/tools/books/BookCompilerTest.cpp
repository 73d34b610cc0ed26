/*
 * Compiles a small book from a temporary folder with `tools::BuildBooks`, then decodes the result
 * and checks it piece by piece. `Build` writes the sources and returns the list of mistakes, which
 * is empty when all went well; `Book` loads one built edition, and the static helpers step from
 * there into scenes, nodes and components. Sources and output stay in the folder for the length of
 * a test, so extra files have to be written before `Build`, and a second `Build` meets what the
 * first one left.
 */
#include "tools/books/BookCompiler.h"

#include "formats/BOR.h"
#include "support/EngineTest.h"

using formats::ArrayList;
using formats::Hashtable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class BookCompilerTest : public EngineTest {
 protected:
  // The scenes begin on line 5.
  std::vector<std::string> Build(const std::string& scenes, const std::string& more = "") {
    // `more` follows `scenes` directly, so `scenes` has to end in a line break for `more` to
    // become a key of the book itself.
    Write("book.yaml",
          "id: 7\nlanguages: [en, de]\ntitle: {en: Cat, de: Katze}\nscenes:\n" + scenes + more);
    Write("dot.svg", R"(<svg viewBox="0 0 200 100" data-pivot="0.5 0"><circle r="40"/></svg>)");
    Path assets = ASSETS_DIR, cache = CACHE_DIR;
    return tools::BuildBooks({_folder / "sources",
                              {assets / "books/common", assets / "common"},
                              _folder.Location(),
                              {cache / "media", cache / "illustrations", assets / "palette.yaml"}});
  }
  void Write(const char* name, const std::string& text) {
    ReplaceFile(_folder / "sources/cat" / name, AsBytes(text));
  }
  // Reads the compressed form, so it cannot follow a build with `compressed: false`, which leaves
  // out.data instead.
  Hashtable Book(const std::string& edition = "7-en") {
    Bytes file = ReadFile(_folder / "books" / edition / "out.datalzf");
    return formats::BOR::Decode(DecompressLzf(file, 1 << 20)).As<Hashtable>();
  }
  static Hashtable Item(const Hashtable& table, const char* list, size_t index) {
    return table.Get<ArrayList>(list)[index].As<Hashtable>();
  }
  static Hashtable Part(const Hashtable& node, const char* kind) {
    return node.Get<Hashtable>("components").Get<Hashtable>(kind);
  }
  // Each relation of a scene, as "Type.Exit>Type.Entry".
  static std::vector<std::string> Wiring(const Hashtable& scene) {
    // A relation may point at an action further down the list, so all are gathered by id first.
    // The map is sorted, so the wires come out by ascending id of the action they leave, and
    // within one action in the order of its relations.
    std::map<int, Hashtable> actions;
    for (const auto& action : scene.Get<ArrayList>("actions")) {
      actions[action.As<Hashtable>().GetInt("id")] = action.As<Hashtable>();
    }
    std::vector<std::string> wires;
    for (const auto& [id, action] : actions) {
      for (const auto& item : action.Get<ArrayList>("relations")) {
        Hashtable link = item.As<Hashtable>();
        // `at` throws when a relation names an id that the scene does not have, so a dangling link
        // fails the test.
        wires.push_back(action.Get("type", "") + "." + link.Get("out", "") + ">" +
                        actions.at(link.GetInt("action")).Get("type", "") + "." +
                        link.Get("in", ""));
      }
    }
    return wires;
  }

  TemporaryFolder _folder;
};

TEST_F(BookCompilerTest, WritesEachLanguageWithItsWordsTimedAndDropsWhatIsNoLongerUsed) {
  ASSERT_THAT(
      Build("- {text: {en: A red cat., de: Eine Katze.}, background: dot}\n", "shipped: true"),
      IsEmpty());
  // "A red cat." has three words and "Eine Katze." two, and each edition has to be timed by its
  // own text.
  for (auto [edition, words] : {std::pair("7-en", 3), {"7-de", 2}}) {
    Hashtable text = Item(Item(Book(edition), "scenes", 0), "nodes", 2);
    EXPECT_EQ(Part(text, "karaoke").Get<ArrayList>("timings").Count(), words);
    // The mesh numbers its words from 0 in uv1.x, so the last vertex of three words carries 2.
    EXPECT_EQ(Part(text, "mesh").Get<std::vector<Vec2>>("uv1").back().x, words - 1);
    std::string zip = ReadTextFile(_folder / "content/books" / (edition + std::string(".zip")));
    // Looking for a file's raw bytes in the zip works because the zip holds them as they are, not
    // deflated.
    for (Hashtable book = Book(edition); const auto& file : book.Get<ArrayList>("files")) {
      EXPECT_TRUE(Contains(zip, ReadTextFile(_folder / "books" / edition / file.Or(""))));
    }
  }
  EXPECT_TRUE(exists(_folder / "files/7-en/out.datalzf"));
  EXPECT_FALSE(exists(_folder / "files/7-de"));

  // This build shares the folder with the one before. The page has lost its text and picture and
  // the book is no longer marked as shipped, so the old media, the compressed file and the copy
  // under files/ all have to go.
  ASSERT_THAT(Build("- name: Empty\n", "compressed: false"), IsEmpty());
  std::vector<Path> left(std::filesystem::directory_iterator(_folder / "books/7-en"), {});
  EXPECT_THAT(left, ElementsAre(_folder / "books/7-en/out.data"));
  EXPECT_FALSE(exists(_folder / "files/7-en"));
}

// One tap starts two things at once: the counter by its name, and the first step of `in_turn`.
// Each later step hangs on the Complete of the one before it, so hop leads to the timer and the
// timer to the change of scene. The condition's Equal exit leads back to the counter's Reset
// entry.
TEST_F(BookCompilerTest, WiresStepsTogetherInTurnAndByName) {
  ASSERT_THAT(Build(R"(
- nodes: [{picture: dot, tap: [^taps, in_turn: [hop, wait: 2, go: ^End]]}]
  actions:
    - {type: Counter, name: taps, then: {type: Condition, on: {Equal: ^taps.Reset}}}
- name: End
)"),
              IsEmpty());
  Hashtable page = Item(Book(), "scenes", 0);
  EXPECT_THAT(Wiring(page),
              ElementsAre("TapTween.Start>Counter.Start", "TapTween.Start>Transform.Start",
                          "Transform.Complete>Timer.Start", "Timer.Complete>ChangeScene.Start",
                          "Counter.Complete>Condition.Start", "Condition.Equal>Counter.Reset"));
  EXPECT_EQ(Item(page, "actions", 1)["target_vector"], Vec3(0, 2.5f, 0));
  // The page's one picture is at index 1 of the built nodes, not 0.
  EXPECT_EQ(Item(page, "actions", 1)["objects"], ArrayList{Item(page, "nodes", 1)["id"]});
  EXPECT_EQ(Item(page, "actions", 3)["scene"], Item(Book(), "scenes", 1)["id"]);
}

TEST_F(BookCompilerTest, PassesKeysThroughAndFindsTheNearestOfEqualNames) {
  Write("own.pieces.yaml", R"(
nodes:
  face:
    nodes: [name: Eye]
    components:
      novel: {eye: ^Eye, ^Eye: $red, pair: [1, 2], ids: {=ints: [1, 2]}, turn: {=degrees: 180},
              look: {=mesh: {picture: dot, size: 4}, shader: Glow}})");
  ASSERT_THAT(Build("- nodes: [face, face]\n"), IsEmpty());
  // Index 2 is the second of the two faces. Both hold a node called Eye, so `^Eye` has to lead to
  // the one inside this face.
  Hashtable face = Item(Item(Book(), "scenes", 0), "nodes", 2), novel = Part(face, "novel");
  EXPECT_EQ(novel["eye"], Item(face, "nodes", 0)["id"]);
  // A reference works as a key too: `^Eye: $red` is stored under the node's id, which is the very
  // value that `eye` holds.
  EXPECT_EQ(novel[novel["eye"]], (formats::Color32{0xf8, 0x31, 0x2f, 255}));
  // A plain pair of numbers turns into a vector; `=ints` keeps the same numbers as a list of
  // integers, and `=degrees` turns 180 into pi.
  EXPECT_EQ(novel["pair"], Vec2(1, 2));
  EXPECT_EQ(novel["ids"], (std::vector{1, 2}));
  EXPECT_NEAR(novel.GetFloat("turn"), 3.1416f, 1e-3);
  // The picture is 200 by 100, so a width of 4 makes it 2 high. Its pivot is the middle of the
  // bottom edge, so x runs from -2 to 2 and y from 0 to 2, and the top right corner is (2, 2).
  EXPECT_THAT(novel.Get<Hashtable>("look").Get<std::vector<Vec3>>("vertices")[2],
              IsNear(Vec3(2, 2, 0)));
}

// A brush paints only near a mesh's corners, so a picture to be painted can be cut finer.
TEST_F(BookCompilerTest, CutsAPictureIntoAGridOfQuads) {
  ASSERT_THAT(Build("- nodes: [{components: {mesh: {=mesh: {picture: dot, size: 4, grid: 2}}}}]\n"),
              IsEmpty());
  Hashtable mesh;
  for (const auto& node : Item(Book(), "scenes", 0).Get<ArrayList>("nodes")) {
    if (Hashtable found = Part(node.As<Hashtable>(), "mesh"); found.ContainsKey("vertices")) {
      mesh = found;
    }
  }
  auto vertices = mesh.Get<std::vector<Vec3>>("vertices");
  auto uvs = mesh.Get<std::vector<Vec2>>("uv0");
  // A grid of 2 makes 2 x 2 = 4 quads. They share no corners, so there are 4 x 4 = 16 vertices,
  // and two triangles each make 4 x 6 = 24 indices.
  ASSERT_EQ(vertices.size(), 16u);
  EXPECT_EQ(mesh.Get<ArrayList>("indices")[0].As<std::vector<int>>().size(), 24u);
  // The last quad is the top right one, from the middle of the picture to its corner.
  EXPECT_THAT(vertices[12], IsNear((vertices[0] + vertices[14]) / 2.f));
  // Vertex 0 is the bottom left of the first quad and 14 the top right of the last, so together
  // they span the full width of 4.
  EXPECT_NEAR(vertices[14].x - vertices[0].x, 4, 1e-3f);
  EXPECT_THAT(uvs[12], IsNear(Vec2(0.5f, 0.5f)));
  EXPECT_THAT(uvs[14], IsNear(Vec2(1, 1)));
}

TEST_F(BookCompilerTest, TakesRecordingsAndWebpPicturesAsTheyAre) {
  // One green pixel, and bytes that nothing decodes.
  const Bytes picture = FromBase64("UklGRhgAAABXRUJQVlA4TAwAAAAvAAAAEChwUYrS/wA=");
  const std::string voice = "OggS, as recorded";
  ReplaceFile(_folder / "sources/cat/leaf.webp", picture);
  ReplaceFile(_folder / "sources/cat/sounds/purr.opus", AsBytes(voice));
  ASSERT_THAT(Build("- nodes: [{picture: leaf, start: {sound: purr}}]\n"), IsEmpty());
  // Sorted by extension, so that the test need not know what names the compiler gives the files.
  std::map<std::string, std::string> kept;
  for (const auto& file : Book().Get<ArrayList>("files")) {
    Path name = file.Or("");
    kept[name.extension()] = ReadTextFile(_folder / "books/7-en" / name);
  }
  EXPECT_EQ(kept[".webp"], AsText(picture));
  EXPECT_EQ(kept[".opus"], voice);
}

TEST_F(BookCompilerTest, NamesTheFileAndLineOfAMistake) {
  // Both pieces are wrong, yet the cases that do not use them expect just one mistake, their own.
  // A faulty piece is reported where it is written, and only once a page uses it.
  Write("own.pieces.yaml",
        "nodes:\n  broken: {picture: dot,\n    color: $nope}\n  loop: {nodes: [loop]}");
  const std::pair<const char*, const char*> cases[] = {
      {"{pictur: dot}", "book.yaml:6: unknown"},
      {"{picture: no-such-thing}", "book.yaml:6: "},
      {"{picture: dot, at: 3}", "book.yaml:6: a place"},
      {"{start: {sound: popp}}", "book.yaml:6: unknown sound 'popp'; did you mean 'pop'"},
      {"{start: {hopp: 3}}", "book.yaml:6: unknown piece 'hopp'; did you mean 'hop'"},
      {"{start: go}", "book.yaml:6: 'go' needs its 'to'"},
      {"{start: ^missing}", "book.yaml:6: nothing is called 'missing'"},
      {"{name: A, start: ^A}", "book.yaml:6: 'A' is not an action"},
      {"{nodes: [name: A, name: A], start: {hide: [^A]}}", "book.yaml:6: several"},
      {"broken", "own.pieces.yaml:3: '$nope' is not a colour"},
      {"loop", "own.pieces.yaml:4: this holds itself"},
  };
  for (auto [node, mistake] : cases) {
    EXPECT_THAT(Build(fmt::format("- nodes:\n  - {}\n", node)), ElementsAre(HasSubstr(mistake)));
  }
  // In the first case the unquoted comma ends the English text, so YAML reads "a dog." as a
  // further key, which is then taken for a language.
  const std::pair<const char*, const char*> texts[] = {
      {"{en: A cat, a dog.}", "book.yaml:7: 'a dog.' is no language"},
      {"{en: A cat., dee: Katze.}", "book.yaml:7: 'dee' is no language"},
      {"{en: A cat., de: [Katze]}", "book.yaml:7: the 'de' text is not a string"},
      {"{en: A cat sat on the mat and looked at the dog who looked back at the cat and then at the "
       "mat and then the two of them sat on the mat together all day long until night came and "
       "they slept., de: Katze.}",
       "book.yaml:7: these words run off the page"},
  };
  for (auto [text, mistake] : texts) {
    EXPECT_THAT(Build(fmt::format("- background: dot\n\n  text: {}\n", text)),
                ElementsAre(HasSubstr(mistake)));
  }
}

}  // namespace
