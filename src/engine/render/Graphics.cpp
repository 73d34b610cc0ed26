/*
 * Joins the builder, which makes draw lists from the scene, to the device that plays them. Both
 * live in one `Parts`, which the static calls reach through `Parts::current`, set by the
 * constructor and cleared by the destructor. A list is valid only until the builder's next call,
 * so each is played at once.
 */
#include "engine/render/Graphics.h"

#include "engine/render/FrameBuilder.h"
#include "engine/render/gpu/Device.h"
#include "engine/scene/Application.h"

namespace engine {

struct Graphics::Parts {
  static inline Parts* current = nullptr;

  FrameBuilder builder;
  gpu::Device device;
};

Graphics::Graphics(Window&) : _parts(std::make_unique<Parts>()) { Parts::current = _parts.get(); }

Graphics::~Graphics() { Parts::current = nullptr; }

FrameStats Graphics::DrawFrame() {
  // Written straight into the device's buffers, which saves copying them there.
  const DrawList& list = _parts->builder.BuildFrame(_parts->device.MapBuffers());
  _parts->device.Play(list);
  // Three indices make a triangle, so 600 indices count as 200 triangles.
  return {static_cast<int>(list.calls.size()), static_cast<int>(list.indices.size() / 3)};
}

void Graphics::Finish() { glFinish(); }

std::string Graphics::DeviceName() const {
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

Image Graphics::CaptureScreen() {
  Parts* parts = Parts::current;
  if (!parts) return Image(Screen::Size(), {0, 0, 0, 255});
  return parts->device.PlayAndCapture(parts->builder.BuildFrame());
}

size_t Graphics::DeviceBytes() {
  Parts* parts = Parts::current;
  return parts ? parts->device.BytesHeld() : 0;
}

void Graphics::DrawToTarget(const Camera& camera) {
  if (Parts* parts = Parts::current) parts->device.Play(parts->builder.BuildCamera(camera));
}

}  // namespace engine
