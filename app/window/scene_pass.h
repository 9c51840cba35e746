#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "app/window/gl_shader.h"

namespace eng {
class Camera;
class Engine;
class GameObject;
class Light;
class MeshFilter;
class MeshRenderer;
class Scene;
class TextMesh;
}  // namespace eng

class GpuMeshCache;
class GpuTextureCache;
class QuadBatch;
class RenderSamplers;
class TextCache;

// The 3D world as the main camera sees it: opaque meshes first, then the
// transparent ones (fading enemies, effects) from far to near, then the 3D
// texts facing the camera. Lit by the scene's directional lights, or by a
// default sun when the scene has none.
class ScenePass {
 public:
  ScenePass(GpuMeshCache& meshes, GpuTextureCache& textures, TextCache& texts, QuadBatch& batch,
            const RenderSamplers& samplers);

  void draw(eng::Engine& engine, int width, int height);

 private:
  struct Item {
    const eng::MeshFilter* filter;
    const eng::MeshRenderer* renderer;
    float depth;
  };
  struct View {
    glm::mat4 viewProjection;
    glm::mat4 view;
    glm::vec3 position;
    glm::vec3 right;
    glm::vec3 up;
  };

  void gather(const eng::Scene& scene);
  void gatherObject(const eng::GameObject& object);
  static View viewOf(const eng::Camera& camera, float aspect);
  void setLights(const View& view);
  void drawMesh(const Item& item);
  void drawTexts(const View& view);

  GpuMeshCache& meshes_;
  GpuTextureCache& textures_;
  TextCache& texts_;
  QuadBatch& batch_;
  const RenderSamplers& samplers_;
  GlShader shader_;
  struct Uniforms {
    GLint viewProjection, model, normalMatrix, color, lightDirections, lightColors, lightCount, ambient, cameraPosition,
        lit, textureScale;
  } at_;

  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<const eng::TextMesh*> texts3d_;
  std::vector<const eng::Light*> lights_;
};
