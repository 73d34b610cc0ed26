#include "engine/Engine.h"
#include "engine/curves/Curve.h"
#include "engine/text/TextBlock.h"

namespace VelmoCore::Utils::TextFix {

// Bends a label's letters along a curve, once, as soon as it has any.
class CurvedText : public Component {
 public:
  void StartCurveRoutine() {
    StopCurveRoutine();
    _curveRoutine = StartRoutine(CurveText());
  }
  void StopCurveRoutine() { std::exchange(_curveRoutine, {}).Stop(); }

 protected:
  Ref<TextBlock> _textComponent;

 private:
  Task<> CurveText() {
    co_await Until([this] { return !_textComponent->Layout().Characters().empty(); });
    TextLayout& layout = _textComponent->Layout();
    // Laying out an empty text and then this one again undoes an earlier bend.
    layout.Set("", {}, {});
    Bend(_textComponent->Layout());
  }

  void Bend(TextLayout& layout) const {
    constexpr float Step = 0.0001f;
    Rect area = layout.Area();
    float height = _curveScale * layout.Characters().size();
    for (TextGlyph& glyph : layout.EditGlyphs()) {
      Vec3 foot((glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.origin.y, 0);
      float along = InverseLerp(area.x, area.Max().x, foot.x);
      float raise = _vertexCurve.Evaluate(along) * height;
      float slope =
          std::atan2(_vertexCurve.Evaluate(along + Step) * height - raise, Step * area.width);
      Quat turn = FromEuler({0, 0, slope * RadiansToDegrees});
      for (Vec3& corner : glyph.corners) {
        corner = turn * (corner - foot) + foot + Vec3(0, foot.y + raise, 0);
      }
    }
  }

  Curve _vertexCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
  float _curveScale = 1;
  Task<> _curveRoutine;

  ENGINE_COMPONENT(CurvedText, Component, Fields(_textComponent, _vertexCurve, _curveScale),
                   Operations(StartCurveRoutine, StopCurveRoutine));
};

}  // namespace VelmoCore::Utils::TextFix

// Bends the label on its own object by itself: on its first frame, and whenever it is enabled
// again.
class CurvedText : public VelmoCore::Utils::TextFix::CurvedText {
  void OnCreate() override { _textComponent = GetComponent<TextBlock>(); }
  void OnEnable() override { Start(); }
  void OnFirstFrame() override { Start(); }
  void OnDisable() override { StopCurveRoutine(); }

  void Start() {
    if (std::exchange(_shouldStartRoutine, true)) StartCurveRoutine();
  }

  bool _shouldStartRoutine = false;

  ENGINE_COMPONENT(CurvedText, VelmoCore::Utils::TextFix::CurvedText);
};
