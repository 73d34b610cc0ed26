#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/view/View.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws the world as seen along its object's +z axis, to the screen or to a texture. Cameras draw
// by ascending depth. Their objects' scale has no effect.
//
// Screen points are pixels, and viewport points run from 0 to 1, both from the bottom left; their z
// is the distance in front of the camera.
class Camera : public Component {
 public:
  Camera();

  // The enabled camera whose object is tagged "MainCamera", or else the first to draw to the
  // screen. None when there is no such camera.
  static Ref<Camera> Main();
  // The camera that shows this object on the screen: the main one if it can, or else the last.
  static Ref<Camera> Showing(const SceneObject& object);
  // The enabled ones, in the order in which they draw. Valid until the next call.
  static std::span<Camera* const> All();

  bool IsOrthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  // Half the visible height. It is more than was set where the minimum width calls for that.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { _size = size; }
  // On a screen too narrow to show this many units across, an orthographic view grows. 0 for none.
  float MinimumWidth() const { return _minimumWidth; }
  void SetMinimumWidth(float width) { _minimumWidth = width; }
  // From top to bottom, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // What is seen lies between these distances. An orthographic camera sees from its own plane on.
  float Near() const { return _orthographic ? 0 : _near; }
  void SetNear(float distance) { _near = distance; }
  float Far() const { return _far; }
  void SetFar(float distance) { _far = distance; }

  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  LayerMask GetLayerMask() const { return _layers; }
  void SetLayerMask(LayerMask mask) { _layers = mask; }
  bool SeesLayer(int layer) const { return _layers.Contains(layer); }

  // One that does not clear draws over what earlier cameras drew.
  bool Clears() const { return _clear; }
  void SetClears(bool clears) { _clear = clears; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  // Null for the screen; otherwise a texture from `Texture::CreateTarget`.
  const std::shared_ptr<Texture>& Target() const { return _target; }
  void SetTarget(std::shared_ptr<Texture> target);
  // Draws to the target now, even while disabled. Without a target or a device it does nothing.
  void Render();
  // What it sees now, as a picture of this size.
  Image Capture(Vec2Int size);

  Vec2Int PixelSize() const;
  float Aspect() const;
  View GetView() const;
  // The upright rectangle around what it sees of the plane at `worldZ`.
  Rect VisibleRect(float worldZ = 0) const;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
  Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
  Vec3 ViewportToScreen(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }
  Vec3 ScreenToViewport(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }

  // These start at the near distance.
  Ray ViewportRay(Vec2 viewport) const;
  Ray ScreenRay(Vec2 screen) const { return ViewportRay(screen / Vec2(PixelSize())); }
  // The point of the plane at `worldZ` that lies under a point of the view: what a finger touches.
  Vec3 ViewportToPlane(Vec2 viewport, float worldZ = 0) const;
  Vec3 ScreenToPlane(Vec2 screen, float worldZ = 0) const {
    return ViewportToPlane(screen / Vec2(PixelSize()), worldZ);
  }

 private:
  // Half the width and height of the view at a distance.
  Vec2 HalfExtent(float distance) const;

  bool _orthographic = true;
  float _size = 5;
  float _minimumWidth = 0;
  float _fieldOfView = 60;
  float _near = 0.3f, _far = 1000;
  float _depth = 0;
  LayerMask _layers;
  bool _clear = true;
  Color _background = Color::Black;
  std::shared_ptr<Texture> _target;

  ENGINE_COMPONENT(Camera, Component,
                   Fields(_orthographic, _size, _minimumWidth, _fieldOfView, _near, _far, _depth,
                          _layers, _clear, _background, _target),
                   Operations(SetOrthographicSize, SetBackground));
};

}  // namespace engine
