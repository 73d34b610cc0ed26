#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/RawImage.h"

// How much of one of a mesh's blend shapes is applied; 1 is all of it.
struct ShapeValue {
  std::string name;
  float value = 0;

  ENGINE_RECORD(ShapeValue, Fields(name, value));
};

// Draws a textured mesh, morphed by its blend shapes. The unmorphed mesh's box is stretched to the
// rectangle's size, around the pivot.
class AnimatedRawImage : public MeshGraphic {
 public:
  void SetShapes(std::vector<ShapeValue> shapes);

 private:
  void BuildMesh(Mesh& built) override;

  std::shared_ptr<Mesh> _mesh;
  std::vector<ShapeValue> _shapes;
  // Kept only to save allocating them at every change.
  std::vector<Vertex> _vertices;
  std::vector<int> _triangles;

  ENGINE_COMPONENT(AnimatedRawImage, MeshGraphic, Fields(_mesh, _shapes));
};
