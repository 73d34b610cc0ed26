// The cars tests' own car, named "Car": a body 3 long on two wheels 0.4 round, one ahead and one
// behind, that a test gives more of what it needs: fields of its drive, components of the body and
// of each wheel, and children.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

inline std::string TwoWheelCar(std::string_view drive = "", std::string_view body = "",
                               std::string_view wheel = "", std::string_view children = "") {
  return fmt::format(R"(
- name: Car
  tag: Car
  layer: Cars
  components:
    - Body: {{mass: 2.5}}
    - BoxCollider: {{size: [3, 0.8]}}
    - WheelJoint: {{connectedBody: RearWheel, anchor: [-1, -0.6], frequency: 5}}
    - WheelJoint: {{connectedBody: FrontWheel, anchor: [1, -0.6], frequency: 5}}
{}    - CarWheel: {{wheels: [".:WheelJoint#1", ".:WheelJoint#2"]{}}}
  children:
    - {{name: RearWheel, position: [-1, -0.6], components: [Body: {{mass: 0.4}}, CircleCollider: {{radius: 0.4, friction: 1}}{}]}}
    - {{name: FrontWheel, position: [1, -0.6], components: [Body: {{mass: 0.4}}, CircleCollider: {{radius: 0.4, friction: 1}}{}]}}
{})",
                     body, drive, wheel, wheel, children);
}
