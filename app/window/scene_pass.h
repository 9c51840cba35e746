#pragma once

#include <utility>
#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

#include "app/window/frame_stats.h"
#include "app/window/gl_shader.h"
#include "app/window/gpu_mesh_cache.h"
#include "app/window/impact_tracker.h"
#include "engine/look/camera.h"

namespace eng {
class Engine;
class GameObject;
class Impact;
class Light;
class MeshBend;
struct Material;
class MeshFilter;
class MeshRenderer;
class Scene;
class TextMesh;
}  // namespace eng

class GpuTextureCache;
class QuadBatch;
class RenderSamplers;
class TextCache;

// The 3D world as the main camera sees it: opaque meshes first, then the
// shadows of those that cast one, then the transparent ones (fading enemies,
// effects) from far to near, then the 3D texts facing the camera. Fresh
// blows shake the view and flash what they struck. Lit by the scene's directional lights, or by a
// default sun when the scene has none. A mesh whose bounding sphere lies
// outside the camera's view is not drawn; opaque meshes that share a
// material are drawn one after another, so its colour, texture and blending
// are set once for all of them.
class ScenePass {
 public:
  ScenePass(GpuMeshCache& meshes, GpuTextureCache& textures, TextCache& texts, QuadBatch& batch,
            const RenderSamplers& samplers);

  void draw(eng::Engine& engine, int width, int height);
  // A still picture of `scene` through its main camera, into what is bound.
  void drawPicture(const eng::Scene& scene, int width, int height);
  // The last frame's meshes: those drawn, and all that the scene holds.
  const DrawCounts& drawn() const { return drawn_; }
  const DrawCounts& inScene() const { return inScene_; }

 private:
  struct Item {
    const eng::MeshFilter* filter;
    const eng::MeshRenderer* renderer;
    const eng::Material* material = nullptr;
    const eng::MeshBend* bend = nullptr;
    const GpuMeshCache::Buffers* buffers = nullptr;
    int materialOrder = 0;  // materials numbered as first met in the scene
    float depth = 0.0f;
  };
  struct View {
    glm::mat4 viewProjection;
    glm::mat4 view;
    glm::vec3 position;
    glm::vec3 right;
    glm::vec3 up;
  };

  void render(const eng::Camera* camera, std::initializer_list<const eng::Scene*> scenes, int width, int height);
  void gather(const eng::Scene& scene);
  void gatherObject(const eng::GameObject& object);
  static View viewOf(const eng::Camera& camera, float aspect, glm::vec3 shake);
  void setLights(const View& view, glm::vec4 sky, float farClip);
  void keepSeen(std::vector<Item>& items, const eng::Camera::Sight& sight, const View& view);
  void numberMaterials(std::vector<Item>& items);
  void drawMeshes(const std::vector<Item>& items);
  void useMaterial(const eng::Material& material);
  void placeMesh(const Item& item);
  void drawShadows();
  void drawTexts(const View& view);

  GpuMeshCache& meshes_;
  GpuTextureCache& textures_;
  TextCache& texts_;
  QuadBatch& batch_;
  const RenderSamplers& samplers_;
  GlShader shader_;
  struct Uniforms {
    GLint viewProjection, model, normalMatrix, color, lightDirections, lightColors, lightCount, ambient, cameraPosition,
        lit, textureScale, bend, flatten, fog, fogColor, rim, flash;
  } at_;

  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<const eng::TextMesh*> texts3d_;
  std::vector<const eng::Light*> lights_;
  std::vector<std::pair<const eng::Material*, int>> byMaterial_;
  DrawCounts drawn_;
  DrawCounts inScene_;
  std::vector<const eng::Impact*> seenImpacts_;
  ImpactTracker impacts_;
  bool feelBlows_ = true;  // false for a still picture
  double now_ = 0.0;
  glm::vec3 towardKeyLight_{0.0f, 1.0f, 0.0f};
  float shadowHeight_ = 0.0f;
  bool bendSet_ = false;   // whether the shader holds a bend other than none
  float flashSet_ = 0.0f;  // the flash the shader holds
};
