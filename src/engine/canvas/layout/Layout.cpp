#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

// One round can mark more. What is still marked after this many waits for the next frame.
constexpr int MostRounds = 8;

struct Root {
  int depth;
  Ref<RectTransform> rect;
};

std::vector<Ref<RectTransform>> marked;
std::vector<Root> roots;
// The top of the tree that is being laid out.
RectTransform* settling = nullptr;

const FrameStep flush(Phase::Layout, Layout::Flush, Layout::StepOrder);
const FrameStep forget(Phase::Shutdown, [] {
  marked.clear();
  roots.clear();
});

template <class Role, class Visit>
void ForEachEnabled(const RectTransform& rect, Visit visit) {
  for (Component& component : rect.Object().Components()) {
    auto* role = component.IsEnabled() ? dynamic_cast<Role*>(&component) : nullptr;
    if (role) Guarded("layout", &component, [&] { visit(*role); });
  }
}

// Visits the active children of an enabled group.
template <class Visit>
void ForEachArranged(const RectTransform& rect, Visit visit) {
  if (!IfEnabled(rect.GetRoles().layoutGroup)) return;
  for (SceneObject& child : rect.Object().Children()) {
    RectTransform* childRect = child.IsActive() ? RectTransform::On(child) : nullptr;
    if (childRect) visit(*childRect);
  }
}

RectTransform& RootOf(RectTransform& rect) {
  Ref<SceneObject> parent = rect.Object().Parent();
  RectTransform* above = parent ? RectTransform::On(*parent) : nullptr;
  return above && IfEnabled(above->GetRoles().layoutGroup) ? RootOf(*above) : rect;
}

int DepthOf(const SceneObject& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

void Measure(RectTransform& rect, int axis) {
  ForEachArranged(rect, [&](RectTransform& child) { Measure(child, axis); });
  ForEachEnabled<ILayoutElement>(rect, [&](auto& element) { element.CalculateLayoutInput(axis); });
}

void Arrange(RectTransform& rect, int axis) {
  if (!rect.GetRoles().hasLayoutController) return;
  for (bool groups : {false, true}) {
    ForEachEnabled<ILayoutController>(rect, [&](ILayoutController& controller) {
      if ((dynamic_cast<LayoutGroup*>(&controller) != nullptr) == groups) {
        controller.SetLayout(axis);
      }
    });
  }
  ForEachArranged(rect, [&](RectTransform& child) { Arrange(child, axis); });
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
  if (!std::exchange(rect._awaitsLayout, true)) marked.push_back(rect);
}

void Layout::MarkResized(RectTransform& rect) {
  if (!settling || &RootOf(rect) != settling) MarkDirty(rect);
}

void Layout::Flush() {
  for (int round = 0; round < MostRounds && !settling && !marked.empty(); ++round) {
    roots.clear();
    for (const Ref<RectTransform>& rect : marked) {
      if (!rect) continue;
      rect->_awaitsLayout = false;
      RectTransform& root = RootOf(*rect);
      if (root.Object().IsActive() && root.GetRoles().hasLayoutController &&
          std::ranges::none_of(roots, [&](const Root& each) { return each.rect == &root; })) {
        roots.push_back({DepthOf(root.Object()), root});
      }
    }
    marked.clear();
    std::ranges::sort(
        roots, {}, [](const Root& root) { return std::pair(root.depth, root.rect->InstanceId()); });

    for (const Root& root : roots) {
      settling = root.rect.Get();
      Guarded("layout", settling, [&] {
        for (int axis = 0; axis < 2 && root.rect; ++axis) {
          Measure(*root.rect, axis);
          Arrange(*root.rect, axis);
        }
      });
    }
    settling = nullptr;
  }
}

void Layout::Rebuild(RectTransform& rect) {
  MarkDirty(rect);
  Flush();
}

LayoutSizes Layout::SizesOf(const RectTransform& rect, int axis) {
  // Priority, then size.
  std::pair<int, float> min(INT32_MIN, 0), preferred = min, flexible = min;
  ForEachEnabled<ILayoutElement>(rect, [&](const ILayoutElement& element) {
    auto weigh = [&](std::pair<int, float>& best, float wish) {
      if (wish >= 0) best = std::max(best, {element.LayoutPriority(), wish});
    };
    LayoutSizes sizes = element.Sizes(axis);
    weigh(min, sizes.min);
    weigh(preferred, sizes.preferred);
    weigh(flexible, sizes.flexible);
  });
  return {min.second, std::max(min.second, preferred.second), flexible.second};
}

bool Layout::IsIgnored(const RectTransform& rect) {
  bool ignored = false;
  ForEachEnabled<ILayoutElement>(rect, [&](auto& element) { ignored |= element.IgnoresLayout(); });
  return ignored;
}

}  // namespace engine
