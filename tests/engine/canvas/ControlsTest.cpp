/*
 * Drives the canvas controls as a user would, with taps, drags, keys and wheel turns, and reads
 * back their values, events and rectangles. Input is queued and takes effect when frames are
 * stepped, so the helpers step before a result is read. The screen is 1280 by 720 with its origin
 * at the bottom left, and canvas units are pixels. The fixtures for scroll views and text fields
 * build on the common one and load their scene in the constructor, so their tests start with it in
 * place.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScene.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/device/Clipboard.h"
#include "engine/input/Input.h"

namespace {

class ControlsTest : public EngineTest {
 protected:
  void CountClicks(std::string_view path) {
    Get<Button>(path).Clicked.Add(this, [this] { ++_clicks; });
  }
  // Taking the count also resets it, so one tap is judged apart from the next. A tap that clicks
  // twice gives false, just like one that does not click.
  bool TapClicks(Vec2 position) {
    Tap(position);
    return std::exchange(_clicks, 0) == 1;
  }
  void Type(std::string text) {
    Input::Queue(TextEvent{std::move(text)});
    Step(2);
  }
  // Queues both the press and the release, so that the key is not left held for the next call.
  void Hit(Key key) {
    Input::Queue(KeyEvent{key});
    Input::Queue(KeyEvent{key, false});
    Step(3);
  }

  int _clicks = 0;
};

// The button is 200 wide inside a masked window of 100. A tap at x = 150 is therefore on the
// button but cut off by the mask, and its visible rectangle is 100 by 100.
TEST_F(ControlsTest, GroupsMasksAndSortingDecideWhatATapReaches) {
  LoadYaml(OnCanvas(R"(
- name: Window
  components: [RectTransform: {anchor: BottomLeft, size: 100}, RectMask, CanvasGroup]
  children:
    - {name: Button, components: [RectTransform: {anchor: BottomLeft, size: 200}, Image, Button, Canvas]}
- {name: Cover, active: false, components: [Image: {color: "#00000000"}]})"));
  CountClicks("Button");
  auto& group = Get<CanvasGroup>("Window");
  EXPECT_TRUE(TapClicks({50, 50}));
  EXPECT_FALSE(TapClicks({150, 50}));
  EXPECT_THAT(Get<Graphic>("Button").ScreenRect(), testing::Optional(IsRect(0, 0, 100, 100)));

  group.SetInteractable(false);
  EXPECT_FALSE(TapClicks({50, 50}));
  // The disabled look is checked after a short run, which gives the tint time to change.
  RunFor(0.2f);
  EXPECT_LT(Get<Graphic>("Button").Tint().a, 1);
  group.SetInteractable(true);
  group.SetBlocksRaycasts(false);
  EXPECT_FALSE(TapClicks({50, 50}));
  group.SetBlocksRaycasts(true);
  group.SetAlpha(0);
  EXPECT_EQ(Get<Graphic>("Button").ScreenRect(), std::nullopt);

  // The cover is fully transparent and still stops the tap: what blocks is the graphic, not its
  // colour.
  Get("Cover").SetActive(true);
  EXPECT_FALSE(TapClicks({50, 50}));
  // Sorting on its own lifts the button above the cover and also out of the window's mask, so x =
  // 150 now clicks. The group's alpha is still 0 here, which does not stop taps.
  Get<Canvas>("Button").SetOverrideSorting(true);
  Get<Canvas>("Button").SetOrder(1);
  EXPECT_TRUE(TapClicks({150, 50}));
  Get<Canvas>("Canvas").SetEnabled(false);
  EXPECT_FALSE(TapClicks({50, 50}));
}

// The sign is 400 * 0.01 = 4 world units wide. The camera shows 10 units over 720 pixels, so the
// sign covers x from 496 to 784 and the popup 590 to 690. Hence 640 hits the popup, 740 the sign
// and 840 neither. The sign's Overlay layer does not raise it above the screen's canvas.
TEST_F(ControlsTest, APopupBlocksTheWorldUnderIt) {
  LoadYaml(OnCanvas("\n- {name: Popup, components: [RectTransform: {size: 100}, Image]}") + R"(
- {name: Camera, position: [0, 0, -10], components: [Camera]}
- name: Sign
  scale: [0.01, 0.01, 0]
  components: [RectTransform: {size: 400}, Canvas: {mode: World, sortingLayer: Overlay}, Image, Button])");
  CountClicks("Sign");
  EXPECT_FALSE(TapClicks({640, 360}));
  EXPECT_TRUE(TapClicks({740, 360}));
  EXPECT_FALSE(TapClicks({840, 360}));
  Get("Popup").SetActive(false);
  EXPECT_TRUE(TapClicks({640, 360}));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  LoadYaml(OnCanvas(R"(
- {name: Group, components: [ToggleGroup]}
- {name: A, components: [RectTransform: {anchor: [0, 0, 0.5, 1]}, Image, Toggle: {isOn: true, group: ../Group}]}
- {name: B, components: [RectTransform: {anchor: [0.5, 0, 1, 1]}, Image, Toggle: {group: ../Group}]})"));
  std::string heard;
  for (const char* name : {"A", "B"}) {
    // The name is captured by value because the loop variable is gone by the time the event fires.
    Get<Toggle>(name).ValueChanged.Add(
        this, [&, name](bool on) { heard += fmt::format("{}{}", name, on ? "+" : "-"); });
  }
  Tap({900, 100});
  // The second tap lands on the toggle that is already on. The group refuses to switch it off, so
  // nothing more is heard.
  Tap({900, 100});
  EXPECT_EQ(heard, "A-B+");
  EXPECT_EQ(Get<ToggleGroup>("Group").ActiveToggle(), &Get<Toggle>("B"));
  Get<ToggleGroup>("Group").SetAllowsSwitchOff(true);
  Tap({900, 100});
  EXPECT_FALSE(Get<ToggleGroup>("Group").ActiveToggle());
}

// Values grow to the left, 10 pixels to a unit: x = 702 is 29.8, rounded to 30, which puts the
// handle's centre at 700. Grabbing it at 730 keeps those 30 pixels of offset, so 200 pixels of
// travel add 20. A handle that jumped to the finger would end at 47.
TEST_F(ControlsTest, ASliderFollowsTheFingerWithoutJumpingWhenGrabbed) {
  LoadYaml(OnCanvas(R"(
- name: Slider
  components: [RectTransform: {anchor: BottomLeft, size: [1000, 50]}, Image,
               Slider: {handle: Handle, fill: Fill, max: 100, wholeNumbers: true, direction: RightToLeft}]
  children:
    - {name: Fill}
    - {name: Handle, components: [RectTransform: {size: [80, 0]}]})"));
  auto& slider = Get<Slider>("Slider");
  Tap({702, 20});
  EXPECT_EQ(slider.Value(), 30);
  EXPECT_THAT(WorldRect(Get("Fill")), IsRect(700, 0, 300, 50));
  Drag({730, 20}, {530, 200});
  EXPECT_EQ(slider.Value(), 50);
  Drag({500, 20}, {1200, 20});
  EXPECT_EQ(slider.Value(), 0);
}

// The view shows 400 of the content's 4000 units, which leaves 3600 to scroll and makes the bar's
// handle a tenth of its track, 40 pixels.
class ScrollViewTest : public ControlsTest {
 protected:
  ScrollViewTest() {
    LoadYaml(OnCanvas(R"(
- name: View
  components: [RectTransform: {anchor: BottomLeft, size: 400}, RectMask,
               ScrollView: {content: Content, horizontal: false, verticalScrollbar: ../Bar}]
  children:
    - {name: Content, components: [RectTransform: {anchor: StretchTop, size: [0, 4000]}, Image, Button]}
- name: Bar
  components: [RectTransform: {anchor: BottomRight, size: [20, 400]}, Image,
               Scrollbar: {handle: Handle, direction: BottomToTop}]
  children: [{name: Handle, components: [Image, RectTransform]}])"));
    CountClicks("Content");
  }

  ScrollView& View() { return Get<ScrollView>("View"); }
  float Scrolled() { return Get<RectTransform>("Content").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndDoesNotClick) {
  EXPECT_TRUE(TapClicks({200, 100}));
  // The finger also goes 60 to the side, which must not move the content, as the view scrolls
  // along one axis.
  Drag({200, 100}, {260, 300});
  EXPECT_EQ(_clicks, 0);
  float released = Scrolled();
  EXPECT_GT(released, 170);
  RunFor(0.5f);
  EXPECT_GT(Scrolled(), released + 50);
  EXPECT_EQ(Get<RectTransform>("Content").AnchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, CoastsToARest) {
  View().SetVelocity({0, 1000});
  RunFor(1);
  // Speed falls to about 0.135 of itself in a second. After four seconds some 0.33 would be left,
  // so the exact zero below needs the view to cut a small speed off.
  EXPECT_NEAR(View().Velocity().y, 135, 1);
  RunFor(3);
  EXPECT_EQ(View().Velocity(), Vec2());
}

// The finger ends 200 below the place where the first move took it, and the unrestricted case
// shows all of that. The elastic one gives 400 * (1 - 1 / (0.55 * 200 / 400 + 1)) = 86.27. It must
// stay last of neither kind: the unrestricted case is at the end since it rests at -200, while the
// others leave the content at 0 for the next.
TEST_F(ScrollViewTest, EndsGiveWayByTheMovementType) {
  const std::tuple<MovementType, float, float> cases[] = {{MovementType::Elastic, -86.27f, 0},
                                                          {MovementType::Clamped, 0, 0},
                                                          {MovementType::Unrestricted, -200, -200}};
  // Without inertia, movement after the release comes from the ends giving way and not from
  // coasting.
  View().SetInertia(false);
  for (auto [type, pulled, rested] : cases) {
    View().SetMovementType(type);
    Press({200, 350});
    MoveFinger({200, 300});
    MoveFinger({200, 100});
    EXPECT_NEAR(Scrolled(), pulled, 0.01f) << EnumName(type);
    Release({200, 100});
    RunFor(1);
    EXPECT_NEAR(Scrolled(), rested, 0.001f) << EnumName(type);
  }
}

// The handle has 400 - 40 = 360 pixels to travel, so dragging it down by 180 scrolls half of 3600.
// A normalized position of 0 is the bottom of the content.
TEST_F(ScrollViewTest, TheBarAndTheContentFollowEachOther) {
  EXPECT_THAT(WorldRect(Get("Handle")), IsRect(1260, 360, 20, 40));
  Drag({1270, 390}, {1270, 210});
  EXPECT_NEAR(Scrolled(), 1800, 0.1f);
  View().SetVerticalNormalizedPosition(0);
  Step();
  EXPECT_NEAR(Scrolled(), 3600, 0.1f);
  EXPECT_THAT(WorldRect(Get("Handle")), IsRect(1260, 0, 20, 40));
}

TEST_F(ScrollViewTest, TheWheelMovesTheViewUnderTheMouse) {
  // Hovering first places the mouse without pressing, so the turn goes to what lies there. A notch
  // moves the content by 60.
  auto turn = [&](Vec2 at, Vec2 notches) {
    Input::Queue(FingerEvent{FingerEvent::Action::Hover, 0, at});
    Input::Queue(WheelEvent{notches});
    Step();
    return Scrolled();
  };
  EXPECT_EQ(turn({200, 200}, {0, -2}), 120);
  EXPECT_EQ(turn({200, 200}, {1, 0}), 180) << "a view with one axis takes a sideways turn";
  EXPECT_EQ(turn({1270, 200}, {0, -2}), 180) << "the bar is no view";
  EXPECT_EQ(turn({200, 600}, {0, -2}), 180) << "nothing is there";
  EXPECT_LT(turn({200, 200}, {0, 5}), 0);
  RunFor(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01f) << "the end springs back";
  EXPECT_EQ(_clicks, 0);
}

class TextFieldTest : public ControlsTest {
 protected:
  TextFieldTest() {
    LoadYaml(OnCanvas(R"(
- name: Field
  components: [RectTransform: {anchor: BottomLeft, size: [200, 50]}, Image, RectMask,
               TextField: {label: Label, placeholder: Hint}]
  children:
    - {name: Hint, components: [Text: {text: Name}]}
    - {name: Label, components: [Text: {alignment: Left}]}
- {name: Next, components: [RectTransform: {size: 100}, Text, TextField: {label: .}]})"));
    // Gives the field the keyboard, which the tests rely on when they start typing.
    Tap({100, 20});
  }

  TextField& Field() { return Get<TextField>("Field"); }
};

// Backspace at the start removes nothing. Right then passes one letter and Delete takes the next,
// each two bytes long in UTF-8. The typed tag is shown as plain text and not read as markup.
TEST_F(TextFieldTest, EditsAtTheCaretWhileItHasTheKeyboard) {
  Type("мир<b>");
  EXPECT_FALSE(Get<Text>("Hint").IsEnabled());
  Hit(Key::Home);
  Hit(Key::Backspace);
  Hit(Key::Right);
  Hit(Key::Delete);
  Type("э");
  EXPECT_EQ(Get<Text>("Label").ShownText(), "мэр<b>");

  Hit(Key::Tab);
  Type("next");
  EXPECT_EQ(Get<TextField>("Next").GetText(), "next");
  // A tap on an empty place takes the keyboard away, so what is typed next reaches neither field.
  Tap({900, 600});
  Type("lost");
  EXPECT_EQ(Field().GetText(), "мэр<b>");
  EXPECT_EQ(Get<TextField>("Next").GetText(), "next");
}

TEST_F(TextFieldTest, FiltersLimitsAndMasksWhatIsPasted) {
  Field().SetMasked(true);
  Field().SetCharacterLimit(4);
  // Setting the character to 0 drops it. This filter refuses a character the text already holds.
  Field().SetFilter({this, [](TextField::Entry& entry) {
                       if (entry.text.find(entry.character) != entry.text.npos) entry.character = 0;
                     }});
  std::string submitted;
  Field().Submitted.Add(this, [&](const std::string& text) { submitted = text; });
  Clipboard::SetText("aa\nяbяcde");
  // The second "a", the line break and the second "я" are dropped, and "c" fills the limit of 4.
  // The limit counts characters, as the result has five bytes.
  Hit(Key::Paste);
  Hit(Key::Enter);
  EXPECT_EQ(submitted, "aяbc");
  EXPECT_EQ(Get<Text>("Label").ShownText(), "••••");
  EXPECT_FALSE(Field().IsFocused());
}

TEST_F(TextFieldTest, KeepsTheCaretInViewInALongText) {
  Type("a text that is far longer than its field");
  EXPECT_NEAR(WorldRect(Get("Caret")).Max().x, 200, 0.1f);
  Hit(Key::Home);
  EXPECT_NEAR(WorldRect(Get("Caret")).x, 0, 0.1f);
}

}  // namespace
