/*
 * Shows a short word at a tapped point that drifts, grows and fades away. Read turns an action's
 * table into settings, with the text in the player's language where there is one, and Show can
 * then be called for each tap. Show builds the word and hangs its outline copies under it, so
 * moving, scaling and destroying the word takes them along. The tweens carry the scene's tag, and
 * the end of the fade destroys the object.
 */
#include "bookplayer/actions/touch/FloatingText.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "engine/text/WorldText.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

constexpr float DefaultSize = 10, PointsPerSize = 1.5f, UnitsPerPoint = 0.0125f;
constexpr float UnitsPerStroke = 1.f / 25;
constexpr int OutlineCopies = 8, TextOrder = 32767;
constexpr float RiseSeconds = 0.75f, FadeSeconds = 1.25f, GrownScale = 2;

// Away from the nearer side of the view; upwards, unless it starts near the top.
Vec2 Drift(const Scene& scene, Vec3 tapped) {
  constexpr float Spread = 3.5f, Push = 3, NearTheTop = 0.25f;
  float side = 0, left = 1, right = 1;
  bool up = false;
  if (scene.sceneCamera && scene.sceneCamera->renderCamera) {
    Vec2 fromMiddle = Vec2(scene.sceneCamera->renderCamera->WorldToViewport(tapped)) * 2.f - 1.f;
    // Cubing keeps the push weak near the middle and strong at the sides: 0.5 becomes 0.125 and
    // 0.9 becomes 0.729. At 0.729 to the right, the sideways drift lies between about -4.74 and
    // -2.19.
    Vec2 edge = fromMiddle * fromMiddle * fromMiddle;
    side = edge.x;
    left = Clamp01(side);
    right = Clamp01(-side);
    up = edge.y < NearTheTop;
  }
  float across = Random::Range(-Spread * left, Spread * right) - Push * side;
  float along = Random::Range(2.25f, 4.25f);
  return {across, up ? along : -along};
}

}  // namespace

FloatingText FloatingText::Read(const Hashtable& data, const Player& player) {
  auto colorOf = [&](const char* key) {
    return data.GetColor32(key, {255, 255, 255, 255}, 1).ToColor();
  };
  // Falls back to the plain "text" when the locale has none, and then to an empty string.
  Hashtable translated = TableOf(TableOf(data["locales"])[player.locale]);
  auto font = player.fonts.find(data.Get("font", ""));
  return {.text = translated.Get("text", data.Get("text", "")),
          .font = font == player.fonts.end() ? nullptr : font->second,
          .size = data.GetFloat("text_size", DefaultSize),
          .strokeSize = data.GetFloat("stroke_size"),
          .color = colorOf("text_color"),
          .strokeColor = colorOf("stroke_color")};
}

Ref<SceneObject> FloatingText::Show(const Scene& scene, const Node& node, Vec3 tapped) const {
  // The default size of 10 gives 15 points, or 30 in a 3D scene.
  float points = size * PointsPerSize * (node.scene->type == Scene::Type::Scene3D ? 2 : 1);
  auto write = [&](std::string name, SceneObject& parent, Color ink, int order) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetLayer(node.Object().Layer());
    Ref<WorldText> written = object->AddComponent<WorldText>();
    written->SetText(text);
    written->SetFont(font);
    // Cuts to whole points before scaling: size 7 makes 10.5 points, written as 10, or 0.125
    // units.
    written->SetFontSize(std::trunc(points) * UnitsPerPoint);
    written->SetColor(ink);
    written->SetOrder(order);
    return written;
  };

  Ref<WorldText> word = write("tap-text-" + node.Object().Name(), scene.Object(), color, TextOrder);
  SceneObject& object = word->Object();
  Vec3 start = tapped + Vec3(Random::Range(-1.f, 1.f), 0.5f, 0);
  object.SetPosition(start);

  std::vector<Ref<WorldText>> outline;
  for (int i = 0; strokeSize > 0 && i < OutlineCopies; ++i) {
    // Eight copies, 45 degrees apart, form a ring around the word. A stroke size of 5 puts them
    // 0.2 units away.
    float angle = 2 * Pi * static_cast<float>(i) / OutlineCopies;
    outline.push_back(write("Outline", object, strokeColor, TextOrder - 1));
    outline.back()->Object().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) *
                                              strokeSize * UnitsPerStroke);
  }

  // The outline goes first, or it would show through the word.
  auto fade = [word, outline](float alpha) {
    word->SetAlpha(alpha);
    // At a word alpha of 0.75 the outline is at 0.5, and at 0.5 it is gone.
    for (const Ref<WorldText>& copy : outline) copy->SetAlpha(Clamp01(2 * alpha - 1));
  };
  const std::string& tag = scene.tweenSceneTag;
  TweenUI::Scale(object, RiseSeconds)->To(GrownScale, GrownScale)->Tags(tag)->Start();
  TweenUI::Move(object, RiseSeconds)
      ->To(start + Vec3(Drift(*node.scene, tapped), 0))
      ->Tags(tag)
      ->Start();
  TweenUI::Value(FadeSeconds, RiseSeconds)
      ->From(1)
      ->To(0)
      ->OnUpdate(&object, fade)
      ->OnComplete(&object, &SceneObject::Destroy)
      ->Tags(tag)
      ->Start(object);
  return object;
}

}  // namespace BookPlayer
