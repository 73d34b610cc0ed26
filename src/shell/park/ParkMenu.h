// The park: builds the ring of rides when the scene starts, and tours it by itself when the child
// arrives for the first time, has new rides to see, or comes back from one.
#pragma once

#include "shell/park/Attractions.h"
#include "shell/park/InfinityScrollSnap.h"
#include "ui/screens/ScreenController.h"

class MainMenuController : public Component {
 public:
  static inline Ref<MainMenuController> instance;
  static inline Event<> OnSceneReset;
  static inline float waitTime = 0;
  static inline bool isInit = false;
  static constexpr float Step = 12;
  // Of each ride as the ring is built, before its first frame.
  static inline const Vec3 StartScale{0.01f, 0.01f, 1};
  static constexpr const char* LastAttractionId = "last_attraction_id";
  static constexpr const char* CanScrollToNewContentId = "can_scroll_to_new_content";

  void StartScrollBehaviour();
  Task<> ScrollTo(Ref<Attraction> attractionToScroll, Callback<> onComplete, int cyclesCount);
  const std::vector<Ref<Attraction>>& MenuItems() const { return _menuItems; }

  Ref<SceneObject> blocker;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void InitMenuItems();
  Task<> StartScrollOnFirstSession();
  Task<> StartScroll();
  Task<> PlacementOrAction();
  Task<> AutoScrollNext();
  void OnFirstSessionScrolled();
  void OnAutoScrolled();
  void OnScrolledToNewContent();

  Ref<SceneObject> menuItemsPparent;
  Ref<CustomInfinityScrollSnap> menuScroll;
  Ref<AttractionRails> railwayVariant1, railwaysVariant2;
  // While it shows a screen, the blocker stands aside so that the screen takes touches.
  Ref<VelmoCore::UI::ScreenController> _screenController;
  std::vector<Ref<Attraction>> _attractions;
  std::vector<Ref<Attraction>> _menuItems, _newContentAttractions;
  Ref<Attraction> _target;

  ENGINE_COMPONENT(MainMenuController, Component,
                   Fields(blocker, menuItemsPparent, menuScroll, railwayVariant1, railwaysVariant2,
                          _screenController, _attractions),
                   Operations(StartScrollBehaviour));
};

// A layer of scenery in three parts that wrap round while the park scrolls.
class Parallax : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  float _speed = 1, _step = 20;
  Ref<CustomInfinityScrollSnap> _scrollRect;
  Ref<SceneObject> part1, part2, part3;
  std::vector<Ref<SceneObject>> parts;
  float _last = 0;

  ENGINE_COMPONENT(Parallax, Component, Fields(_speed, _step, _scrollRect, part1, part2, part3));
};

// Scenery in three parts that glides after the park and wraps round, one part a frame at most.
class ParallaxCustom : public Component {
 public:
  enum class MoveDirection { MoveRight = 0, None = 1, MoveLeft = 2 };
  struct Part {
    int _index = 0;
    Ref<SceneObject> _transform;

    ENGINE_RECORD(Part, Fields(_index, _transform));
  };

  const Part& GetPart(int i) const { return parts.at(i); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Move(MoveDirection direction, float now);
  void CycleParts(MoveDirection direction);
  static float X(const Part& part) { return part._transform->LocalPosition().x; }

  float _step = 24;
  float _lastScrollPosition = 0;
  Ref<CustomInfinityScrollSnap> _scrollRect;
  Part part1, part2, part3;
  std::vector<Part> parts;
  bool _isMoving = false;
  float _deltaX = 0;

  ENGINE_COMPONENT(ParallaxCustom, Component, Fields(_step, _scrollRect, part1, part2, part3));
};
