// The painting canvas: a flat quad whose texture the first finger paints, with a particle effect
// and a looping sound while it does. The garages paint their vehicles with it too.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "kit/painting/Paint.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

class RidadUduzu : public Component {
 public:
  // The pictures to paint with, and the built-in effect and sound of a mode when none is given.
  using TexturePtr = std::shared_ptr<Texture>;
  using TemplatePtr = std::shared_ptr<Template>;
  using ClipPtr = std::shared_ptr<AudioClip>;

  // One canvas pixel is this many world units across.
  static constexpr float PixelSize = 0.01f;

  // Paints into `texture` itself, which must be readable, and reads both the canvas and the copy
  // that `Clear` restores from it anew. The brush and the mode stay.
  void SetPaintTexture(TexturePtr texture);
  const TexturePtr& GetPaintTexture() const { return _paintTexture; }
  // A canvas-sized picture of `texture` laid over it as tiles, for the pattern modes.
  std::shared_ptr<const Image> PreReadTex(const TexturePtr& texture) const;
  void Clear(Color colour);
  void Clear();
  // Shuts the outside of a picture: see `PaintPixels::SetOutArea`.
  bool SetOutAreaFromTex(const TexturePtr& mask);
  float GetAlpha(int x, int y) const { return _pixels.GetAlpha(x, y); }
  void SetAlpha(int x, int y) { _pixels.SetAlpha(x, y); }

  Color GetColor() const { return _pixels.PaintColor().ToColor(); }
  void SetColor(Color colour);
  void SetColor(Color main, const std::vector<Color>& others);
  DrawMode GetDrawMode() const { return _pixels.Mode(); }
  void SetDrawMode(DrawMode mode) { _pixels.SetMode(mode); }

  void Pause() { _paused = true; }
  void Resume() { _paused = false; }
  bool CanPaint() const { return !_paused; }

  void SetParticle(TemplatePtr original);
  void SetAudio(ClipPtr clip);

  void UsePencil(int brushSize);
  void UsePencil(Color colour, int brushSize, TemplatePtr particle = {}, ClipPtr clip = {});
  void UseBrush(const TexturePtr& brush);
  void UseBrush(const TexturePtr& brush, Color colour, TemplatePtr particle = {},
                ClipPtr clip = {});
  void UseSpray(const TexturePtr& brush);
  void UseSpray(const TexturePtr& brush, Color colour, TemplatePtr particle = {},
                ClipPtr clip = {});
  void UseRainbow(const TexturePtr& brush, TemplatePtr particle = {}, ClipPtr clip = {});
  void UseRainbow(int brushSize, TemplatePtr particle = {}, ClipPtr clip = {});
  void UseScatter(const TexturePtr& brush, TemplatePtr particle = {}, ClipPtr clip = {});
  void UseScatter(const TexturePtr& brush, Color colour, TemplatePtr particle = {},
                  ClipPtr clip = {});
  void UseScatter(const TexturePtr& brush, const std::vector<Color>& colours,
                  TemplatePtr particle = {}, ClipPtr clip = {});
  void UseScatterPro(const std::vector<TexturePtr>& brushes, Color colour, float rotate,
                     float scale, TemplatePtr particle = {}, ClipPtr clip = {});
  void UseScatterPro(const std::vector<TexturePtr>& brushes, const std::vector<Color>& colours,
                     float rotate, float scale, TemplatePtr particle = {}, ClipPtr clip = {});
  // `Rail`, `Sand` or `Pattern`, from a picture tiled over the canvas or from `PreReadTex`.
  void UseWipe(DrawMode mode, const TexturePtr& pattern, int brushSize,
               std::optional<Color> colour = {}, TemplatePtr particle = {}, ClipPtr clip = {});
  void UseWipe(DrawMode mode, std::shared_ptr<const Image> pattern, int brushSize,
               std::optional<Color> colour = {}, TemplatePtr particle = {}, ClipPtr clip = {});
  // The paint colour, as strong as the pattern's alpha.
  template <class Pattern>
  void UseRail(Pattern pattern, int brushSize, std::optional<Color> colour = {},
               TemplatePtr particle = {}, ClipPtr clip = {}) {
    UseWipe(DrawMode::Rail, pattern, brushSize, colour, std::move(particle), std::move(clip));
  }
  // The paint colour, lighter or darker by the pattern's red.
  template <class Pattern>
  void UseSand(Pattern pattern, int brushSize, std::optional<Color> colour = {},
               TemplatePtr particle = {}, ClipPtr clip = {}) {
    UseWipe(DrawMode::Sand, pattern, brushSize, colour, std::move(particle), std::move(clip));
  }
  // The pattern's own colours.
  template <class Pattern>
  void UsePattern(Pattern pattern, int brushSize, std::optional<Color> colour = {},
                  TemplatePtr particle = {}, ClipPtr clip = {}) {
    UseWipe(DrawMode::Pattern, pattern, brushSize, colour, std::move(particle), std::move(clip));
  }
  void UsePaster(const TexturePtr& sticker, bool autoPaster = true);
  // The sticker read to cover `worldSize` of the canvas, whatever its own pixels and however
  // finely the canvas is laid over its object.
  void UsePaster(const TexturePtr& sticker, bool autoPaster, Vec2 worldSize);
  // Stamps the sticker where `world` lies on the canvas, seen from the main camera; nothing when
  // something else stands in front of it there.
  void Paster(Vec3 world, float delay = 0);

  // For sounds and effects of a scene's own: while a finger paints, each frame that it does; when
  // it stops; and when a touch lands on the canvas.
  Event<> Painting, Lifted, Touched;

  const PaintPixels& Pixels() const { return _pixels; }
  const Ref<SceneObject>& ParticleObject() const { return _particle; }
  const Ref<AudioSource>& Audio() const { return _audio; }

 private:
  void OnCreate() override;
  void OnDisable() override { StopEffects(); }
  void OnPause(bool paused) override {
    if (paused) StopEffects();
  }
  void OnFrame() override;

  void CreatePaint();
  void ReadPaintTex();
  void Upload();
  // Where a screen point falls on the canvas, in canvas pixels.
  PaintHit Map(Vec2 screen, Vec2& point) const;
  void TouchPaint();
  void StartEffects(Vec2 screen);
  void StopEffects();
  // Sets the mode, then its particle effect and sound.
  void Select(DrawMode mode, TemplatePtr particle, ClipPtr clip);
  void SetParticleColour();
  // A brush as it is drawn: each channel truncated to a byte.
  static PixelsData ReadBrushTex(const TexturePtr& texture);
  // The pattern of the pattern modes, tiled over the canvas.
  std::shared_ptr<const Image> ReadWipeTex(const TexturePtr& texture) const;
  static std::vector<PixelsData> ReadMultBrushTex(const std::vector<TexturePtr>& textures);

  Color _paintColor{1, 0, 0, 1};
  Color _clearColor{1, 0, 0, 1};
  TexturePtr _paintTexture;
  bool _canParticle = true, _canAudio = true;
  int _brushSize = 5;

  PaintPixels _pixels;
  Ref<SceneObject> _particle;
  Ref<ParticleSystem> _particleSystem;
  float _particleStartRate = 0;
  Ref<AudioSource> _audio;
  bool _paused = false;
  bool _painting = false;

  ENGINE_COMPONENT(RidadUduzu, Component,
                   Fields(_paintColor, _clearColor, _paintTexture, _canParticle, _canAudio,
                          _brushSize, Painting, Lifted, Touched),
                   Operations(Pause, Resume));
};

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
