/*
 * Gives tests a component that turns the engine's contact and press callbacks into short lines of
 * text, in the order they arrive. A test attaches it with On, lets the scene run and collects the
 * lines with Take.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/touch/PressHandler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes down what its object hears; stays are only counted.
class Recorder : public Component,
                 public TriggerHandler,
                 public CollisionHandler,
                 public Trigger3DHandler,
                 public PressHandler {
 public:
  static Recorder& On(SceneObject& object) { return *object.AddComponent<Recorder>(); }
  // Hands the lines over and starts afresh; stays and firstCollision carry on.
  Lines Take() { return std::exchange(_lines, {}); }

  int stays = 0;
  Collision firstCollision;
  // Runs on trigger enters and solid hits alike; the empty default lets it be called unchecked.
  std::function<void()> onEnter = [] {};

 private:
  void Note(const char* what, const Component& other) {
    _lines.push_back(what + other.Object().Name());
  }

  // The line is written before onEnter runs, so whatever that causes is listed after it.
  void OnTriggerEnter(Collider& other) override { Note("enter ", other), onEnter(); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }
  void OnTriggerEnter3D(Collider3D& other) override { Note("enter ", other); }
  void OnTriggerExit3D(Collider3D& other) override { Note("exit ", other); }
  void OnCollisionEnter(const Collision& collision) override {
    // An unset other marks that no hit has been kept yet.
    if (!firstCollision.other) firstCollision = collision;
    Note("hit ", *collision.other);
    onEnter();
  }
  void OnCollisionExit(const Collision& collision) override { Note("left ", *collision.other); }
  void OnPress() override { _lines.push_back("press"); }
  void OnPressClick() override { _lines.push_back("click"); }
  void OnRelease() override { _lines.push_back("release"); }
  void OnFingerEnter() override { _lines.push_back("in"); }
  void OnFingerExit() override { _lines.push_back("out"); }

  Lines _lines;
};
