/*
 * Tests one value at each start and answers through its relations. Initialize converts the
 * expected values once into the form that the tests use; Start then reads either a counter or a
 * property of the target node and passes it to one of the Compare overloads or straight to Answer.
 * When the thing to be read is missing, no answer fires at all, not even "Not_Equal".
 */
#include "bookplayer/actions/flow/FlowActions.h"
#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"

namespace BookPlayer {

// Compares a counter, or a property of its node, with a value. It fires "Equal" or "Not_Equal", and
// for numbers then "Less" or "Greater".
class ConditionAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _test = {.counterId = NumberOf(data["counter"], -1),
             .object2id = NumberOf(data["object2"], -1),
             .property = data.Get("property", ""),
             .intValue = NumberOf(data["int_value"]),
             .floatValue = data.GetFloat("float_value"),
             .vectorValue = data.Get("vector_value", Vec3(0)),
             .radius = std::max(LeastRadius, data.GetFloat("radius"))};
    // The data holds radians, while the comparison is in degrees: about 1.5708 becomes 90.
    if (_test.property == "rotation") _test.vectorValue *= RadiansToDegrees;
    if (_test.property == "position") _test.vectorValue.z *= -1;
    if (_test.property == "scale") _test.vectorValue.z = 0;
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    // Copied as converted; converting again would flip z back and scale the rotation twice.
    _test = static_cast<const ConditionAction&>(source)._test;
  }

  void Start() override {
    BaseAction::Start();
    // A counter id of 0 or more wins, and the property is then ignored.
    if (_test.counterId < 0) {
      if (targetNode) TestProperty(*targetNode);
    } else if (auto counter = project->Find<CounterAction>(_test.counterId)) {
      Compare(counter->Value(), _test.intValue);
    }
  }

  void TestProperty(const Node& node) {
    const std::string& property = _test.property;
    const SceneObject& object = node.Object();
    if (property == "visible") {
      // Ignores the expected values: visible is "Equal", and hidden or without a mesh is
      // "Not_Equal".
      return Answer(node.meshComponent && node.meshComponent->VisibleInHierarchy());
    }
    if (property == "currentFrame") {
      auto animation = node.GetComponent<IFrameAnimation>();
      // The data counts frames from 1, so current frame 4 is compared as 5.
      if (animation) Compare(animation->CurrentFrame() + 1, _test.intValue);
      return;
    }
    if (property == "distance") {
      auto other = project->Find<BaseBehaviour>(_test.object2id);
      if (other) Compare(distance(other->Object().Position(), object.Position()), _test.floatValue);
      return;
    }
    if (property == "position") return Compare(object.LocalPosition());
    if (property == "rotation") return Compare(node.LocalRotation() * Vec3(-1, -1, 1));
    if (property == "scale") return Compare(Vec3(Vec2(object.LocalScale()), 0));

    // Matches names such as "localPositionX" or "worldPositionZ" and compares that one axis with
    // "float_value", with no change of sign.
    for (auto [prefix, place] : {std::pair("localPosition", object.LocalPosition()),
                                 std::pair("worldPosition", object.Position())}) {
      for (int axis = 0; axis < 3; ++axis) {
        if (property == std::string(prefix) + "XYZ"[axis]) {
          return Compare(place[axis], _test.floatValue);
        }
      }
    }
    Log::Error("Unknown condition property: {}", property);
  }

  void Answer(bool equal) { InvokeRelations(equal ? "Equal" : "Not_Equal"); }

  template <class Number>
  void Compare(Number value, Number expected) {
    Answer(value == expected);
    if (value < expected) InvokeRelations("Less");
    if (value > expected) InvokeRelations("Greater");
  }

  // Adds up the differences on the three axes instead of taking the straight distance. With a
  // radius of 0.1, (0.05, 0.03, 0) gives 0.08 and is equal, while (0.06, 0.06, 0) gives 0.12 and
  // is not.
  void Compare(Vec3 value) {
    Vec3 off = glm::abs(value - _test.vectorValue);
    Answer(off.x + off.y + off.z <= _test.radius);
  }

  static constexpr float LeastRadius = 0.1f;

  struct Test {
    int counterId = -1, object2id = -1;
    std::string property;
    int intValue = 0;
    float floatValue = 0;
    Vec3 vectorValue;
    float radius = 0;
  } _test;
};

namespace {

const ActionKind<ConditionAction> kind("Condition");

}  // namespace
}  // namespace BookPlayer
