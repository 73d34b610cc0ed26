// Two ways for clouds to cross the sky for ever.
#include "engine/Engine.h"

// Each cloud drifts to `endPosition`, and from then on starts over as far on the other side.
class BackgroundMove : public Component {
  static constexpr float LoopSeconds = 62;

  void OnFirstFrame() override {
    _moves.resize(clouds.size());
    for (int id = 0; id < std::ssize(clouds); ++id) {
      float distance = EndX() - clouds[id]->Position().x;
      Drift(id, std::abs(distance) * _delta).OnComplete(this, [this, id] {
        clouds[id]->SetPosition({-EndX(), clouds[id]->Position().y, 0});
        OnSetLoopAnimation(id);
      });
    }
  }
  void OnEnable() override {
    for (const Tween& move : _moves) move.Play();
  }
  void OnDisable() override {
    for (const Tween& move : _moves) move.Pause();
  }

  void OnSetLoopAnimation(int id) { Drift(id, LoopSeconds).Loops(Forever); }

  Tween Drift(int id, float seconds) {
    _moves.at(id).Kill();
    return _moves[id] = Tweens::MoveX(clouds[id], EndX(), seconds).Ease(Ease::Linear);
  }
  float EndX() const { return endPosition->Position().x; }

  std::vector<Ref<SceneObject>> clouds;
  Ref<SceneObject> endPosition;
  // Seconds for each unit of the first crossing.
  float _delta = 2.5f;
  std::vector<Tween> _moves;

  ENGINE_COMPONENT(BackgroundMove, Component, Fields(clouds, endPosition, _delta),
                   Operations(OnSetLoopAnimation));
};

// One cloud that drifts left, and returns on the right at a new height.
class CloudsMovement : public Component {
  static constexpr float EdgeX = 19, LowestY = 5.1f, HighestY = 5.9f;

  void OnPhysicsStep() override {
    Vec3 position = Object().Position() + Object().Rotation() * Vec3(-speed, 0, 0);
    if (position.x <= -EdgeX) position = {EdgeX, Random::Range(LowestY, HighestY), 0};
    Object().SetPosition(position);
  }

  // Units for each physics step.
  float speed = 0;

  ENGINE_COMPONENT(CloudsMovement, Component, Fields(speed));
};
