/*
 * Drives simulated fingers over one-dimensional strips of the screen and checks which objects hear
 * which pointer events, and in what order. Label is what a raycast hits, while the handlers sit on
 * its parents Button and List, so their events arrive by bubbling. Listen writes "object event"
 * lines into _heard, and Heard returns and empties them, so each expectation covers only the steps
 * since the last one.
 */
#include "engine/pointers/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/pointers/EventTrigger.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEventType;
using Lines = std::vector<std::string>;

// Makes its object touchable between two screen columns.
class Strip : public Raycaster {
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override {
    // Both ends belong to the strip and y is ignored. With the spans used here, x = 50 meets
    // Label, 250 meets Basket and 150 meets nothing.
    if (pointer.position.x < _span.x || pointer.position.x > _span.y) return;
    hits.push_back({.object = Object(), .camera = _camera, .place = {.order = _order}});
  }

  Vec2 _span{0, 100};
  int _order = 0;
  Ref<Camera> _camera;

  ENGINE_COMPONENT(Strip, Raycaster, Fields(_span, _order, _camera));
};

class EventSystemTest : public EngineTest {
 protected:
  EventSystemTest() {
    LoadYaml(R"(
- {name: Events, components: [EventSystem]}
- name: List
  children:
    - name: Button
      children: [{name: Label, components: [Strip]}]
- {name: Basket, components: [{Strip: {span: [200, 300]}}]}
)");
  }

  // The name is taken by value and copied into each handler, since the handlers run long after
  // this call has returned.
  void Listen(std::string name, std::initializer_list<PointerEventType> types) {
    for (PointerEventType type : types) {
      Get(name).GetOrAddComponent<EventTrigger>()->On(type).Add(
          this, [=, this] { _heard.push_back(name + " " + EnumName(type)); });
    }
  }
  Lines Heard() { return std::exchange(_heard, {}); }

  Lines _heard;
};

TEST_F(EventSystemTest, APressBubblesAndStaysWithThePressedObject) {
  Listen("Button", {Down, Up, Click, Enter, Exit});
  Listen("List", {Down, Click});
  Listen("Basket", {Up, Click, Enter});
  Tap({50, 0});
  // List listens for Down and Click too but hears neither: bubbling stops at Button, the nearest
  // parent that handles them.
  EXPECT_THAT(Heard(), ElementsAre("Button Enter", "Button Down", "Button Up", "Button Click",
                                   "Button Exit"));
  // Up goes to the pressed Button although the finger is over Basket by then, and neither of them
  // gets a Click.
  Drag({50, 0}, {250, 0});
  EXPECT_THAT(Heard(), ElementsAre("Button Enter", "Button Down", "Button Exit", "Basket Enter",
                                   "Button Up"));
}

TEST_F(EventSystemTest, AParentThatTakesTheDragEndsThePressWithoutAClick) {
  Listen("Button", {Up, Click});
  Listen("List", {InitializeDrag, BeginDrag, PointerEventType::Drag, EndDrag});
  Listen("Basket", {Drop});
  Press({50, 0});
  // A move of 9 pixels is still no drag; 11 pixels, in the next step, is one.
  MoveFinger({59, 0});
  EXPECT_THAT(Heard(), ElementsAre("List InitializeDrag"));
  MoveFinger({61, 0});
  // Button loses its press as soon as List takes the drag, so its Up comes here and not at the
  // release.
  EXPECT_THAT(Heard(), ElementsAre("List BeginDrag", "Button Up", "List Drag"));
  Release({61, 0});
  EXPECT_THAT(Heard(), ElementsAre("List EndDrag"));

  Screen::Resize({1024, 768}, 480);
  Press({50, 0});
  // After this resize 35 pixels are not enough for a drag, though 11 were before.
  MoveFinger({85, 0});
  EXPECT_THAT(Heard(), ElementsAre("List InitializeDrag"));
  // The release itself jumps far enough, so the whole drag, from BeginDrag to EndDrag, happens in
  // this one step, with the Drop before the end.
  Release({250, 0});
  EXPECT_THAT(Heard(), ElementsAre("List BeginDrag", "Button Up", "List Drag", "Basket Drop",
                                   "List EndDrag"));
}

// A row that hears presses and drags, of items that hear only taps: a drag that ends on the item
// it began on is no tap.
TEST_F(EventSystemTest, ADragOfTheWholeRowIsNoTapOnTheItemUnderTheFinger) {
  Listen("Button", {Click});
  Listen("List", {Down, Up, BeginDrag, EndDrag});
  Press({50, 0});
  MoveFinger({80, 0});
  Release({80, 0});
  // List holds both the press and the drag, so beginning the drag does not end the press: Up waits
  // for the release.
  EXPECT_THAT(Heard(), ElementsAre("List Down", "List BeginDrag", "List Up", "List EndDrag"));
  Tap({50, 0});
  EXPECT_THAT(Heard(), ElementsAre("List Down", "List Up", "Button Click"));
}

TEST_F(EventSystemTest, AnInterruptedPressIsReleasedButNeverClicks) {
  Listen("Button", {Up, Click, BeginDrag, EndDrag});
  EventSystem& system = *EventSystem::Current();
  // Disabling the system must come last, as the loop does not enable it again and a further press
  // would reach nobody.
  std::function<void()> interruptions[] = {Input::CancelTouches, [&] { system.SetEnabled(false); }};
  for (auto& interrupt : interruptions) {
    Press({20, 0});
    MoveFinger({50, 0});
    EXPECT_TRUE(system.IsPointerOverObject(0));
    interrupt();
    Step();
    Release({50, 0});
    EXPECT_THAT(Heard(), ElementsAre("Button BeginDrag", "Button Up", "Button EndDrag"));
  }
  EXPECT_FALSE(EventSystem::Current());
  // Pressed while no system is current, the finger must not count as a press once the system is
  // back.
  Press({50, 0});
  system.SetEnabled(true);
  Release({50, 0});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(EventSystemTest, EachFingersLivePointerFollowsItWhileAKeptEventStaysBehind) {
  std::vector<PointerEvent> kept;
  Get("Button").AddComponent<EventTrigger>()->Down.Add(
      this, [&](const PointerEvent& event) { kept.push_back(event); });
  Press({50, 0}, 1);
  const PointerEvent* first = EventSystem::LivePointer(1);
  // The pointer taken above must stay valid while four more events are stored.
  ASSERT_TRUE(first);
  // Later presses leave the first one's event where it is.
  for (int finger : {2, 3, 4, 5}) Press({50.f + finger, 0}, finger);
  MoveFinger({80, 0}, 1);
  EXPECT_EQ(EventSystem::LivePointer(1), first);
  EXPECT_EQ(first->position, Vec2(80, 0));
  EXPECT_EQ(kept.at(0).position, Vec2(50, 0));
  EXPECT_EQ(EventSystem::LivePointer(3)->position, Vec2(53, 0));

  Release({90, 0}, 1);
  // A released finger keeps its live pointer, at the place of release, until the next step.
  ASSERT_TRUE(EventSystem::LivePointer(1));
  EXPECT_EQ(EventSystem::LivePointer(1)->position, Vec2(90, 0));
  Step();
  EXPECT_FALSE(EventSystem::LivePointer(1));
  EXPECT_TRUE(EventSystem::LivePointer(2));
  EXPECT_FALSE(EventSystem::LivePointer(6));
}

TEST_F(EventSystemTest, OverlaysThenLaterCamerasThenHigherOrdersAreInFront) {
  LoadYaml(R"(
- {name: Low, components: [Camera, {Strip: {camera: ., order: 1}}]}
- {name: Later, components: [{Camera: {depth: 1}}, {Strip: {camera: ., order: -5}}]}
- {name: High, components: [{Strip: {camera: /Low, order: 2}}]}
- {name: Popup, components: [{Strip: {order: -9}}]}
- {name: Off, components: [{Strip: {enabled: false}}]}
)");
  Lines names;
  for (const PointerHit& hit : Raycaster::RaycastAll({50, 0})) names.push_back(hit.object->Name());
  // Popup has no camera and so beats every order, even with -9. Later wins by camera depth 1
  // despite order -5. High and Low share a camera, so there 2 beats 1.
  EXPECT_THAT(names, ElementsAre("Popup", "Later", "High", "Low"));
}

class Field : public Component, public SelectionHandler, public PointerClickHandler {
 public:
  void OnSelected(bool now) override { selected = now; }
  void OnPointerClick(PointerEvent& event) override {
    // Forwarding needs the object, so it comes before the component destroys itself; after that no
    // member may be touched.
    Pointers::ForwardToParents(Object(), Click, event);
    DestroyComponentNow();
    throw std::runtime_error("broken");
  }
  bool selected = false;
};

TEST_F(EventSystemTest, APressMovesTheSelection) {
  auto field = Get("Button").AddComponent<Field>();
  Drag({50, 0}, {150, 0});
  EXPECT_TRUE(field->selected);
  // Label was hit, but the selection goes to Button, which has the selection handler. Ending the
  // drag over empty space keeps it; a press there clears it.
  EXPECT_EQ(EventSystem::Current()->Selected(), &Get("Button"));
  Tap({150, 0});
  EXPECT_FALSE(field->selected);
}

TEST_F(EventSystemTest, AHandlerMayForwardVanishAndThrowWithoutRobbingTheNext) {
  Get("Button").AddComponent<Field>();
  Listen("Button", {Click});
  Listen("List", {Click});
  Tap({50, 0});
  // Field comes first and forwards to List before it throws; Button's trigger must still get its
  // turn.
  EXPECT_THAT(Heard(), ElementsAre("List Click", "Button Click"));
  EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

TEST_F(EventSystemTest, DataWiresATrigger) {
  LoadYaml(R"(
- name: Bubble
  components: [EventSystem, Strip, {EventTrigger: {Click: [{call: SetActive, with: false}]}}]
)");
  EXPECT_TRUE(Pointers::IsTappable(Get("Bubble")));
  Tap({50, 0});
  EXPECT_FALSE(Get("Bubble").IsActive());
}

}  // namespace
