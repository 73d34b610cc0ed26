// Buttons beside a painting canvas: one chooses a draw mode, one a colour, and two clear it. Each
// finds the first canvas of the loaded scenes on its first frame.
#pragma once

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"
#include "kit/painting/RidadUduzu.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

class PaintButton : public Component, public PointerClickHandler {
 public:
  const Ref<RidadUduzu>& Canvas() const { return _canvas; }

 protected:
  void OnFirstFrame() override { _canvas = FindComponent<RidadUduzu>(); }
  // Its parent and all below it, itself included.
  template <class T>
  std::vector<Ref<T>> Siblings() const {
    Ref<SceneObject> top = Object().Parent() ? Object().Parent() : Ref<SceneObject>(Object());
    return top->GetComponentsInChildren<T>(Search::All);
  }

  Ref<RidadUduzu> _canvas;

  ENGINE_COMPONENT(PaintButton, Component);
};

// Tapped, it tilts, straightens the other mode buttons and puts the canvas in its mode.
class RUBrush : public PaintButton {
 public:
  void Choose() { ChooseScaled(1); }
  // With its brush `scale` times as large: the disc of the pencil and of the pattern modes, or
  // the picture of the others.
  void ChooseScaled(float scale);
  void Reset(DrawMode mode);

 private:
  void OnFirstFrame() override;
  void OnPointerClick(PointerEvent&) override { Choose(); }

  std::shared_ptr<Texture> Scaled(float scale);

  DrawMode _DrawMode = DrawMode::Pencil;
  std::shared_ptr<Texture> _Brush;
  std::shared_ptr<const Image> m_Pixels;
  // The brush at the scale asked for last.
  std::shared_ptr<Texture> _scaled;
  float _scale = 1;

  ENGINE_COMPONENT(RUBrush, PaintButton, Fields(_DrawMode, _Brush), Operations(Choose));
};

// Tapped, it paints in the colour of its own sprite and stays lowered while the others rise.
class RUColor : public PaintButton {
 public:
  void Choose();
  void Reset(Color colour);

 private:
  void OnPointerClick(PointerEvent&) override { Choose(); }
  Color Own() const;

  ENGINE_COMPONENT(RUColor, PaintButton, Operations(Choose));
};

class ClearByClolor : public PaintButton {
 public:
  void Choose() {
    if (_canvas) _canvas->Clear(_ClearColor);
  }

 private:
  void OnPointerClick(PointerEvent&) override { Choose(); }

  Color _ClearColor{1, 1, 1, 1};

  ENGINE_COMPONENT(ClearByClolor, PaintButton, Fields(_ClearColor), Operations(Choose));
};

// Back to the picture as the canvas first read it.
class ClearByTexture : public PaintButton {
 public:
  void Choose() {
    if (_canvas) _canvas->Clear();
  }

 private:
  void OnPointerClick(PointerEvent&) override { Choose(); }

  ENGINE_COMPONENT(ClearByTexture, PaintButton, Operations(Choose));
};

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
