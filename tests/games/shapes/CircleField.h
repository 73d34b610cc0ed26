// A main game field that plays circles alone, for the tests of the field and of its form: the
// scene's objects, and the pools' templates once it is loaded.
#pragma once

#include <memory>
#include <string_view>

#include "games/shapes/Common.h"
#include "games/shapes/MainGame.h"
#include "support/EngineTest.h"

namespace Shapes::MainGame {

inline constexpr std::string_view CircleField = R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- name: ShapeTemplates
  active: false
  children:
    - {name: circle, tag: Shape, components: [SortingGroup, CircleCollider: {radius: 0.8}, Body: {type: Kinematic}, Shapes.MainGame.Shape]}
- name: HoleTemplates
  active: false
  children:
    - {name: circle, tag: Hole, layer: 9, components: [SortingGroup, CircleCollider: {radius: 0.8}, Body: {type: Kinematic}, Shapes.MainGame.Hole]}
- name: Field
  components: [Shapes.MainGame.GameField: {mShapePool: /Field/Shapes, mHolePool: /Field/Holes}]
  children:
    - {name: Shapes, components: [Shapes.Common.ObjectPool]}
    - {name: Holes, components: [Shapes.Common.ObjectPool]}
)";

// Called with the scene's Field, ShapeTemplates/circle and HoleTemplates/circle.
inline void GiveTheFieldItsTemplates(SceneObject& field, SceneObject& shape, SceneObject& hole) {
  auto catalog = [](SceneObject& piece) {
    return std::make_shared<Settings::TemplateCatalog>(std::vector{Ref<SceneObject>(&piece)});
  };
  field.Find("Shapes")->GetComponent<Common::ObjectPool>()->SetTemplates(catalog(shape));
  field.Find("Holes")->GetComponent<Common::ObjectPool>()->SetTemplates(catalog(hole));
}

}  // namespace Shapes::MainGame
