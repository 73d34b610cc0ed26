/*
 * The colour palette is tested from its parts up to the whole list: how items are spread over
 * slots, how the palette text is read, and how the scrolling list chooses, marks and centres a
 * colour. In the list tests a drag is played by hand: begin, move the content, let frames pass,
 * end. The choice is then read both from the list's current id and from the marks on the items,
 * which have to agree. The last tests build a palette from text and give patterns and stickers
 * their icons.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "games/coloring/book/Palette.h"
#include "games/coloring/book/Sounds.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// The expected items fit (freeObjectId - 6 + slot), wrapped into 0 to count - 1. With 10 of 43,
// slot 0 gives 4 and slot 42 gives 46, which wraps to 3. With 0 of 4, slot 0 gives -6, which wraps
// to 2, so a list shorter than seven still holds its chosen item, here in slot 2. An id past the
// end, as 3 of 1, wraps as well.
TEST(ArrangementObjectsTest, PutsTheFirstChosenItemInTheSeventhSlotAndTheOthersRoundIt) {
  struct Case {
    int freeObjectId, count, slot, item;
  };
  for (Case each : {Case{10, 43, 0, 4}, Case{10, 43, 6, 10}, Case{10, 43, 42, 3}, Case{0, 4, 2, 0},
                    Case{0, 4, 0, 2}, Case{3, 1, 0, 0}}) {
    EXPECT_EQ(ArrangementObjects::ItemInSlot(each.freeObjectId, each.count, each.slot), each.item)
        << each.freeObjectId << " of " << each.count << ", slot " << each.slot;
  }
}

TEST(PaletteTextTest, ReadsEachColourByItsLowerCaseNameAndSkipsWhatIsNoColour) {
  // The sample mixes blank lines, indentation, both kinds of line end and both cases of hex
  // digits. Broken has only two digits and is dropped without stopping the lines around it.
  auto entries = BrushColorToggleController::ReadPalette(
      ".Cayenne { background-color: #F57A91; }\n\n  .SeaFoam { background-color: #fa8c30; }\r\n"
      ".Broken { background-color: #F5; }\nno colour here\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "cayenne");
  EXPECT_EQ(Color32::From(entries[0].colour), (Color32{0xF5, 0x7A, 0x91, 255}));
  EXPECT_EQ(entries[1].name, "seafoam");
  EXPECT_EQ(Color32::From(entries[1].colour), (Color32{0xFA, 0x8C, 0x30, 255}));
}

// Ten colours in a column, 100 units apart, under a camera-sized canvas.
class PaletteTest : public EngineTest {
 protected:
  // With freeObjectId 4, C4 lands in slot 6, at 600 - 6 * 100 = 0, which is the centre. C5 follows
  // at -100 and C6 at -200, so the content has to rise by 100 or 200 to bring them there.
  PaletteTest() {
    std::string items;
    for (int i = 0; i < 10; ++i) {
      // The deep indentation matters: these lines are appended to the scene text and must line up
      // as children of Content. Item i gets a red of i / 10, so no two colours are the same.
      items += fmt::format(
          "                - {{name: C{0}, components: [RectTransform: {{size: 80}}, Image, "
          "ColoringBook.BrushColorToggleController: {{parentForSelect: /Canvas/List, "
          "selector: /Canvas/List, selected: Mark, tapSound: sounds/click, Color: [{1}, 0, 0, "
          "1]}}], "
          "children: [{{name: Mark, active: false, components: [RectTransform]}}]}}\n",
          i, i / 10.f);
    }
    UseBuiltContent();
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera, EventSystem]}
- {name: Sounds, components: [AudioSource, ColoringBook.SoundController: {player: ., defaultTapSound: sounds/click}]}
- name: Canvas
  components: [Canvas, CanvasScaler]
  children:
    - name: List
      components:
        - RectTransform: {size: [100, 300]}
        - Image
        - ScrollView: {content: View/Content, viewport: View, horizontal: false}
        - UiScrollBase: {initByUser: true}
        - UiInfiniteScroll
        - ColoringBook.Snaping: {isSelected: true, objectType: Color}
        - ColoringBook.ColorOnSelect: {paintingObjectsContainer: View/Content}
      children:
        - name: View
          components: [RectTransform: {anchor: Stretch}, RectMask]
          children:
            - name: Content
              components:
                - RectTransform: {size: [100, 100]}
                - ColoringBook.ArrangementObjects: {startPoint: 600, spacing: 100, freeObjectId: 4}
              children:
)" + items);
    Step(20);
  }

  static Snaping& List() { return Get<Snaping>("Canvas/List"); }
  static ColorOnSelect& Colours() { return Get<ColorOnSelect>("Canvas/List"); }
  static RectTransform& Content() { return Get<RectTransform>("Canvas/List/View/Content"); }
  // The event is blank, as the tests move the content themselves; the call only tells the list
  // that a finger is down.
  static void BeginDrag() {
    PointerEvent event;
    static_cast<BeginDragHandler&>(List()).OnBeginDrag(event);
  }
  static void EndDrag() {
    PointerEvent event;
    static_cast<EndDragHandler&>(List()).OnEndDrag(event);
  }
  static void MoveContentTo(float y) { Content().SetAnchoredPosition({0, y}); }
  // Gives the id of the marked colour when exactly one is marked, and otherwise minus the number
  // of marks, so that two marks at once read as -2 and fail a comparison. Child 0 of an item is
  // its Mark.
  int Marked() const {
    int marked = -1, count = 0;
    for (const auto& colour : Colours().Items()) {
      if (colour->Object().Child(0)->IsActive()) marked = colour->Id(), ++count;
    }
    return count == 1 ? marked : -count;
  }
};

TEST_F(PaletteTest, ChoosesTheFirstItemAtTheCentreAndSnapsOnceReleasedToTheLastStepPassed) {
  EXPECT_EQ(List().CurrentId(), 4);
  EXPECT_EQ(Marked(), 4);
  EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/List/View/Content/C4").AnchoredPosition().y, 0);
  // The chosen one sits 8 units to the left of the others.
  EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/List/View/Content/C4").AnchoredPosition().x, -8);
  EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/List/View/Content/C5").AnchoredPosition().x, 0);

  // Two steps up, then most of one back, before the finger lets go.
  BeginDrag();
  // At 210 C6 is near the centre and at 95 C5 is, but the mark stays on C4 for as long as the drag
  // lasts.
  MoveContentTo(210);
  Step(2);
  MoveContentTo(95);
  Step();
  EXPECT_EQ(Marked(), 4);
  auto& sounds = Get<AudioSource>("Sounds");
  EXPECT_FALSE(sounds.IsPlaying());
  EndDrag();
  Step();
  // At 95 C5 is 5 units from the centre, and on release it becomes the choice; the list then
  // glides the rest of the way to 100.
  EXPECT_EQ(List().CurrentId(), 5);
  EXPECT_EQ(Marked(), 5);
  // A choice changed by a drag clicks, as a tap does.
  EXPECT_TRUE(sounds.IsPlaying());
  Step(90);
  EXPECT_NEAR(Content().AnchoredPosition().y, 100, 0.5f);
  // The click has run out by now, so any sound after this point would be a new one.
  EXPECT_FALSE(sounds.IsPlaying());
  // A drag let go where it began keeps the choice, silently.
  BeginDrag();
  // From 100 this is only 30 of the 100 units to the next colour, so the list goes back to C5.
  MoveContentTo(130);
  Step();
  EndDrag();
  Step();
  EXPECT_EQ(Marked(), 5);
  EXPECT_FALSE(sounds.IsPlaying());
  Step(90);
  // Nothing more happens until the next drag.
  MoveContentTo(260);
  Step(3);
  EXPECT_EQ(Marked(), 5);
}

TEST_F(PaletteTest, AListStillFlingingFastSnapsOnlyOnceItHasSlowed) {
  BeginDrag();
  MoveContentTo(30);
  Step();
  EndDrag();
  // The speed is set after the release, so the list has been let go but is still moving when the
  // next frame runs.
  Get<ScrollView>("Canvas/List").SetVelocity({0, 4000});
  Step();
  EXPECT_EQ(Marked(), 4);
  // Shows that the list was still fast when the old mark was seen, so the choice was held back and
  // not merely unchanged.
  EXPECT_GT(std::abs(Get<ScrollView>("Canvas/List").Velocity().y), 1500);
  Step(120);
  EXPECT_NE(Marked(), 4);
  // Where the fling ends is not fixed here. It is enough that the choice has left C4, that mark
  // and id agree, and that the content rests within half a unit of a multiple of 100.
  EXPECT_EQ(Marked(), List().CurrentId());
  float y = Content().AnchoredPosition().y;
  EXPECT_NEAR(y, std::round(y / 100) * 100, 0.5f);
}

TEST_F(PaletteTest, ATappedColourClicksComesToTheCentreAndIsChosen) {
  auto& colour = Get<BrushColorToggleController>("Canvas/List/View/Content/C6");
  auto& sounds = Get<AudioSource>("Sounds");
  EXPECT_FALSE(sounds.IsPlaying());
  PointerEvent event;
  static_cast<PointerClickHandler&>(colour).OnPointerClick(event);
  Step();
  EXPECT_TRUE(sounds.IsPlaying());
  EXPECT_EQ(sounds.Clip(), Assets::Load<AudioClip>("sounds/click"));
  // The mark moves to the tapped colour within a frame, while the content still has its way to the
  // centre ahead of it.
  EXPECT_EQ(Marked(), 6);
  Step(60);
  // C6 sits at -200 in the content, so raising the content by 200 centres it.
  EXPECT_NEAR(Content().AnchoredPosition().y, 200, 0.5f);
  EXPECT_EQ(List().CurrentId(), 6);
  EXPECT_EQ(Marked(), 6);
}

class SetupColorsTest : public EngineTest {};

TEST_F(SetupColorsTest, PutsEachColourFirstSoThatTheLastComesFirstAndTheTemplateLast) {
  LoadYaml(R"(
- name: Palette
  components: [RectTransform]
  children:
    - {name: Template, components: [RectTransform, Image, ColoringBook.BrushColorToggleController]}
)");
  // Every colour is put in front of those before it, which turns the order of the text round:
  // Cayenne, the first line, ends at 42 of the 43 colours, and the template is pushed to 43.
  Get<BrushColorToggleController>("Palette/Template").SetupColors(R"(
.Cayenne { background-color: #F57A91; }
.Asparagus { background-color: #FFA1BC; }
.Clover { background-color: #FF7CB0; }
.Teal { background-color: #FF55AA; }
.Midnight { background-color: #F161C6; }
.Plum { background-color: #C447A6; }
.Tin { background-color: #8F3BA7; }
.Nickel { background-color: #BA5ED5; }
.Mocha { background-color: #D997FF; }
.Fern { background-color: #897EE0; }
.Moss { background-color: #457CAF; }
.Ocean { background-color: #1DA0DF; }
.Eggplant { background-color: #32D2ED; }
.Maroon { background-color: #6CE3E3; }
.Steel { background-color: #34CCAE; }
.Aluminum { background-color: #19A579; }
.Marascino { background-color: #0E8255; }
.Lemon { background-color: #158711; }
.Spring { background-color: #4FC223; }
.Turquoise { background-color: #7FC153; }
.Blueberry { background-color: #AED059; }
.Magenta { background-color: #DCF343; }
.Iron { background-color: #FCEC3C; }
.Magnesium { background-color: #F7CB4B; }
.Lime { background-color: #FA9B4E; }
.SeaFoam { background-color: #FA8C30; }
.Aqua { background-color: #E86335; }
.Grape { background-color: #FD785C; }
.Strawberry { background-color: #FF0080; }
.Tungsten { background-color: #FF5244; }
.Silver { background-color: #CCCCCC; }
.Salmon { background-color: #EF3535; }
.Banana { background-color: #FFFF66; }
.Flora { background-color: #BE202E; }
.Ice { background-color: #F4BA8C; }
.Orchid { background-color: #BA703C; }
.Bubblegum { background-color: #743E13; }
.Lead { background-color: #482E1F; }
.Mercury { background-color: #DFDFDF; }
.Cantaloupe { background-color: #9E9E9E; }
.Honeydew { background-color: #585858; }
.Spindrift { background-color: #363636; }
.Snow { background-color: #F65761; }
)");
  std::vector<std::string> names;
  for (SceneObject& child : Get("Palette").Children()) names.push_back(child.Name());
  ASSERT_EQ(names.size(), 44u);
  EXPECT_EQ(names[0], "snow");
  EXPECT_EQ(names[42], "cayenne");
  EXPECT_EQ(names[43], "Template");
  // The objects are named in lower case, whatever the text has, so they must be looked up that
  // way.
  auto& snow = Get<BrushColorToggleController>("Palette/snow");
  EXPECT_EQ(snow.ColorName(), "snow");
  EXPECT_EQ(Color32::From(snow.GetColor()), (Color32{0xF6, 0x57, 0x61, 255}));
  // The colour has to reach the visible graphic too, not only the controller. Both are compared as
  // bytes, which leaves small float differences out.
  EXPECT_EQ(Color32::From(Get<Graphic>("Palette/snow").GetColor()), Color32::From(snow.GetColor()));
}

class SetupIconTest : public EngineTest {};

TEST_F(SetupIconTest, APatternOrStickerShowsItsPictureInItsFirstChildAndAPatternDropsItsText) {
  UseBuiltContent();
  LoadYaml(R"(
- name: Canvas
  components: [Canvas]
  children:
    - name: Pattern
      components: [RectTransform, ColoringBook.ChangeLineTextureOnClickController: {Texture: "texture:patterns/dots"}]
      children: [{name: Icon, components: [RectTransform, Image, Text: {text: dots}]}]
    - name: Sticker
      components: [RectTransform, ColoringBook.ChangeStickerOnClick: {Texture: "texture:stickers/star"}]
      children: [{name: Icon, components: [RectTransform, Image, Text: {text: star}]}]
)");
  // No frame runs between these calls and the checks, so the sprite must be set, and the pattern's
  // Text gone, as soon as SetupIcon returns.
  Get<ChangeLineTextureOnClickController>("Canvas/Pattern").SetupIcon();
  Get<ChangeStickerOnClick>("Canvas/Sticker").SetupIcon();
  struct Case {
    const char* icon;
    const char* texture;
    bool textKept;
  };
  for (Case each : {Case{"Canvas/Pattern/Icon", "texture:patterns/dots", false},
                    Case{"Canvas/Sticker/Icon", "texture:stickers/star", true}}) {
    const std::shared_ptr<Sprite>& sprite = Get<canvas::Image>(each.icon).GetSprite();
    // Stops here when there is no sprite, since the next check reads through the pointer.
    ASSERT_TRUE(sprite) << each.icon;
    EXPECT_EQ(sprite->GetTexture(), Assets::Load<Texture>(each.texture)) << each.icon;
    EXPECT_EQ(static_cast<bool>(Get(each.icon).GetComponent<Text>()), each.textKept) << each.icon;
  }
}

}  // namespace
