// Components of one purpose each, which only scenes name.
#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"
#include "engine/physics/Body.h"
#include "engine/render/renderers/SpriteRenderer.h"

// Sorts the renderer beside it by a layer's name.
class SortingLayerExposer : public Component {
  void OnCreate() override {
    Ref<Renderer> renderer = GetComponent<Renderer>();
    renderer->SetSortingLayer(
        ParseEnum<SortingLayer>(SortingLayerName).value_or(SortingLayer::Default));
    renderer->SetOrder(SortingOrder);
  }

  std::string SortingLayerName = "Default";
  int SortingOrder = 0;

  ENGINE_COMPONENT(SortingLayerExposer, Component, Fields(SortingLayerName, SortingOrder));
};

// Lets the body beside it swing a little either way, and pushes it back from there.
class FixRotation : public Component {
  static constexpr float MostDegrees = 30, Torque = 20;

  void OnCreate() override { rb = GetComponent<Body>(); }

  void OnFrame() override {
    float z = Object().LocalAngles().z;
    if (z <= MostDegrees || z >= 360 - MostDegrees || z == 180) return;
    float side = z < 180 ? 1 : -1;
    rb->SetAngularVelocity(0);
    Object().SetLocalAngles({0, 0, side * MostDegrees});
    rb->AddTorque(-side * Torque);
  }

  Ref<Body> rb;

  ENGINE_COMPONENT(FixRotation, Component);
};

// Paints the active sprites at and below its object, once.
class ColorChanger : public Component {
  void Go() {
    for (const auto& sprite : Object().GetComponentsInChildren<SpriteRenderer>()) {
      sprite->SetColor(color);
    }
    DestroyComponentNow();
  }

  Color color;

  ENGINE_COMPONENT(ColorChanger, Component, Fields(color), Operations(Go));
};

// Marks the slider of a download.
class DownloadSliderShow : public Component {
  ENGINE_COMPONENT(DownloadSliderShow, Component);
};

// For trying out downloads: fetches two templates and makes a copy of each.
class TestComp : public Component {
  static constexpr std::string_view CarModel = "Truck";

  void OnFirstFrame() override {
    for (const TemplateKey& key : {first, second}) StartRoutine(Clone(key));
  }

  Task<> Clone(TemplateKey key) {
    std::shared_ptr<Template> loaded = co_await Delivery::LoadAsset(key);
    bool isCar = loaded->Name().find(CarModel) != std::string::npos;
    clones[isCar ? 0 : 1] = Instantiate(loaded);
  }

  TemplateKey first, second;
  std::array<Ref<SceneObject>, 2> clones;

  ENGINE_COMPONENT(TestComp, Component, Fields(first, second));
};
