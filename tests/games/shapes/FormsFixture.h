// Tests of the shapes game's forms: the inactive children of the scene's "Templates" are the
// templates of a form manager that the game's registry holds.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "games/shapes/engine/Forms.h"
#include "kit/gamebase/IoC.h"
#include "support/EngineTest.h"

class FormsFixture : public EngineTest {
 protected:
  ~FormsFixture() override { GameBase::IoC::Init(); }

  void LoadForms(std::string_view yaml) {
    LoadYaml(yaml);
    std::vector<Ref<SceneObject>> templates;
    for (SceneObject& child : Get("Templates").Children()) templates.push_back(&child);
    Ref<EventSystem> input = Get("Input").GetComponent<EventSystem>();
    manager = Shapes::FormManager::GetInstance(
        input, std::make_shared<Shapes::FormSettings>(std::move(templates)));
    GameBase::IoC::AddInstance(*manager);
  }

  std::unique_ptr<Shapes::FormManager> manager;
};
