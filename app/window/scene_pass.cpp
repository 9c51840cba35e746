#include "app/window/scene_pass.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/window/gpu_texture_cache.h"
#include "app/window/quad_batch.h"
#include "app/window/render_samplers.h"
#include "app/window/text_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/light.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/look/text_mesh.h"

namespace {

constexpr int kMaxLights = 4;
constexpr int kTextPixels = 64;  // 3D texts are drawn at this size, then scaled into the world
constexpr float kTextOutlinePixels = 3.0f;  // their dark outline, in those pixels

// Lit per vertex: key and fill lights, a sky-to-ground ambient and a faint
// rim that keeps the fighters apart from a dark arena. The fighters are made
// of small parts, so per-vertex light looks the same as per-pixel light and
// leaves a software renderer its frame rate.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirections[4];
uniform vec3 uLightColors[4];
uniform int uLightCount;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec2 uTextureScale;
out vec3 vLight;
out float vRim;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 toEye = normalize(uCameraPosition - world.xyz);
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 light = uAmbient * mix(vec3(0.55, 0.52, 0.5), vec3(1.0, 1.0, 1.05), 0.5 + 0.5 * n.y);
  for (int i = 0; i < 4; ++i) {
    if (i < uLightCount) light += uLightColors[i] * max(dot(n, uLightDirections[i]), 0.0);
  }
  float edgeOn = 1.0 - max(dot(n, toEye), 0.0);
  vLight = light;
  vRim = edgeOn * edgeOn * edgeOn * 0.25;
  vUv = aUv * uTextureScale;
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec3 vLight;
in float vRim;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uLit;
out vec4 outColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor;
  vec3 shaded = base.rgb * vLight + vec3(vRim);
  outColor = vec4(mix(base.rgb, shaded, uLit), base.a);
}
)";

const eng::Material& materialOf(const eng::MeshRenderer& r) {
  // A renderer without a material still shows its shape, in a neutral grey.
  static const eng::Material fallback{
      .name = "Default", .shader = "Standard", .color = {0.7f, 0.7f, 0.7f, 1.0f}, .mainTexture = nullptr};
  const eng::Material* m = r.currentMaterial();
  return m ? *m : fallback;
}

}  // namespace

ScenePass::ScenePass(GpuMeshCache& meshes, GpuTextureCache& textures, TextCache& texts, QuadBatch& batch,
                     const RenderSamplers& samplers)
    : meshes_(meshes),
      textures_(textures),
      texts_(texts),
      batch_(batch),
      samplers_(samplers),
      shader_("mesh", kVertex, kFragment),
      at_{shader_.uniform("uViewProjection"), shader_.uniform("uModel"),        shader_.uniform("uNormalMatrix"),
          shader_.uniform("uColor"),          shader_.uniform("uLightDirections"), shader_.uniform("uLightColors"),
          shader_.uniform("uLightCount"),     shader_.uniform("uAmbient"),      shader_.uniform("uCameraPosition"),
          shader_.uniform("uLit"),            shader_.uniform("uTextureScale")} {
  shader_.use();
  GlShader::set(shader_.uniform("uTexture"), 0);
}

void ScenePass::draw(eng::Engine& engine, int width, int height) {
  drawn_ = {};
  inScene_ = {};
  const eng::Camera* camera = eng::Camera::main();
  const glm::vec4 sky = camera ? camera->backgroundColor : glm::vec4(0.08f, 0.09f, 0.12f, 1.0f);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  opaque_.clear();
  transparent_.clear();
  texts3d_.clear();
  lights_.clear();
  gather(engine.activeScene());
  gather(engine.persistentScene());

  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const View view = viewOf(*camera, aspect);
  const eng::Camera::Sight sight = camera->sight(aspect);
  keepSeen(opaque_, sight, view);
  keepSeen(transparent_, sight, view);
  numberMaterials(opaque_);
  // Solid things by material, near to far within one, so hidden pixels are
  // still mostly skipped early; far to near for see-through ones, so they
  // blend over what is behind them.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    return a.materialOrder != b.materialOrder ? a.materialOrder < b.materialOrder : a.depth < b.depth;
  });
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Back faces are skipped, as any engine does: half the pixels for closed
  // shapes, which a software renderer feels. Faces are wound so that the
  // outside reads clockwise on screen in this left-handed world.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  shader_.use();
  setLights(view);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  drawMeshes(opaque_);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  drawMeshes(transparent_);
  glDisable(GL_CULL_FACE);
  // Floating texts stand in front of everything: a score must not hide
  // inside the fighter it rises from.
  glDisable(GL_DEPTH_TEST);
  drawTexts(view);
  glDepthMask(GL_TRUE);
}

void ScenePass::gather(const eng::Scene& scene) {
  for (const auto& root : scene.roots()) gatherObject(*root);
}

void ScenePass::gatherObject(const eng::GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  const eng::MeshFilter* filter = nullptr;
  const eng::MeshRenderer* renderer = nullptr;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* f = dynamic_cast<const eng::MeshFilter*>(c.get())) filter = f;
    else if (auto* r = dynamic_cast<const eng::MeshRenderer*>(c.get())) renderer = r;
    else if (auto* t = dynamic_cast<const eng::TextMesh*>(c.get())) texts3d_.push_back(t);
    else if (auto* l = dynamic_cast<const eng::Light*>(c.get()); l && lights_.size() < kMaxLights) lights_.push_back(l);
  }
  if (filter && renderer && filter->mesh && !filter->mesh->indices.empty()) {
    const eng::Material& material = materialOf(*renderer);
    // A faded-out object has nothing to show.
    if (!material.transparent() || material.color.a > 0.0f) {
      (material.transparent() ? transparent_ : opaque_).push_back({filter, renderer, &material, nullptr, 0, 0.0f});
    }
  }
  for (const auto& child : object.children()) gatherObject(*child);
}

ScenePass::View ScenePass::viewOf(const eng::Camera& camera, float aspect) {
  const eng::Transform& t = camera.transform();
  const glm::quat rotation = t.rotation();
  View v;
  v.position = t.position();
  v.right = rotation * glm::vec3(1, 0, 0);
  v.up = rotation * glm::vec3(0, 1, 0);
  // The world is left-handed (+z forward, +x right), as the camera looks.
  v.view = glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1.0f), -v.position);
  const float nearClip = std::max(camera.nearClip, 0.001f);
  const float farClip = std::max(camera.farClip, nearClip * 2.0f);
  const glm::mat4 projection =
      glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
  v.viewProjection = projection * v.view;
  return v;
}

void ScenePass::setLights(const View& view) {
  std::array<glm::vec3, kMaxLights> directions{};
  std::array<glm::vec3, kMaxLights> colors{};
  float ambient = 0.45f;
  int count = 0;
  for (const eng::Light* l : lights_) {
    // A light shines along its +z; the shader wants the way back to it.
    directions[static_cast<std::size_t>(count)] = -glm::normalize(l->transform().forward());
    colors[static_cast<std::size_t>(count)] = l->color * l->intensity;
    if (count == 0) ambient = l->ambient;
    ++count;
  }
  if (count == 0) {
    directions[0] = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
    colors[0] = glm::vec3(0.75f);
    count = 1;
  }
  glUniform3fv(at_.lightDirections, kMaxLights, &directions[0].x);
  glUniform3fv(at_.lightColors, kMaxLights, &colors[0].x);
  GlShader::set(at_.lightCount, count);
  GlShader::set(at_.ambient, ambient);
  GlShader::set(at_.cameraPosition, view.position);
  GlShader::set(at_.viewProjection, view.viewProjection);
}

// Drops the meshes the camera cannot see, counting what the scene holds and
// what is left to draw, and notes how far ahead each one is.
void ScenePass::keepSeen(std::vector<Item>& items, const eng::Camera::Sight& sight, const View& view) {
  std::erase_if(items, [&](Item& item) {
    item.buffers = &meshes_.get(item.filter->mesh);
    if (item.buffers->indexCount == 0) return true;
    const long long triangles = item.buffers->indexCount / 3;
    ++inScene_.drawCalls;
    inScene_.triangles += triangles;
    const glm::mat4& model = item.filter->transform().localToWorld();
    const eng::BoundingSphere sphere = item.buffers->bounds.placed(model);
    if (!sight.sees(sphere.center, sphere.radius)) return true;
    ++drawn_.drawCalls;
    drawn_.triangles += triangles;
    item.depth = (view.view * model[3]).z;
    return false;
  });
}

// Each material gets the place in the scene of the first mesh that wears it,
// so the drawing order is the same from run to run.
void ScenePass::numberMaterials(std::vector<Item>& items) {
  byMaterial_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) byMaterial_.emplace_back(items[i].material, static_cast<int>(i));
  std::sort(byMaterial_.begin(), byMaterial_.end());
  int order = 0;
  for (std::size_t i = 0; i < byMaterial_.size(); ++i) {
    if (i == 0 || byMaterial_[i].first != byMaterial_[i - 1].first) order = byMaterial_[i].second;
    items[static_cast<std::size_t>(byMaterial_[i].second)].materialOrder = order;
  }
}

void ScenePass::drawMeshes(const std::vector<Item>& items) {
  const eng::Material* current = nullptr;
  GLuint boundMesh = 0;
  for (const Item& item : items) {
    if (item.material != current) {
      current = item.material;
      useMaterial(*current);
    }
    if (item.buffers->vertexArray != boundMesh) {
      boundMesh = item.buffers->vertexArray;
      glBindVertexArray(boundMesh);
    }
    const glm::mat4& model = item.filter->transform().localToWorld();
    GlShader::set(at_.model, model);
    const glm::mat3 linear(model);
    GlShader::set(at_.normalMatrix, glm::transpose(glm::inverse(linear)));
    // A mirrored object (a negative scale) turns its faces inside out.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    glDrawElements(GL_TRIANGLES, item.buffers->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
}

void ScenePass::useMaterial(const eng::Material& material) {
  GlShader::set(at_.color, material.color);
  GlShader::set(at_.textureScale, material.textureScale);
  GlShader::set(at_.lit, material.unlit() ? 0.0f : 1.0f);
  if (material.additive()) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(material.mainTexture));
  glBindSampler(0, samplers_.surface());
}

void ScenePass::drawTexts(const View& view) {
  if (texts3d_.empty()) return;
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch_.begin(view.viewProjection);
  for (const eng::TextMesh* t : texts3d_) {
    if (t->color.a <= 0.0f) continue;
    const TextCache::Block* block = texts_.block(t->text, kTextPixels, true, 0, eng::Text::Align::center);
    if (!block) continue;
    const auto lines = static_cast<float>(std::count(t->text.begin(), t->text.end(), '\n') + 1);
    const float scale = t->transform().lossyScale().y;
    const float perPixel = t->characterSize * scale * lines / static_cast<float>(block->height);
    const glm::vec3 halfW = view.right * (0.5f * perPixel * static_cast<float>(block->width));
    const glm::vec3 halfH = view.up * (0.5f * perPixel * static_cast<float>(block->height));
    const glm::vec3 c = t->transform().position();
    batch_.setTexture(block->texture, samplers_.text());
    // Texture rows run top first, so the top edge reads v = 0.
    auto quad = [&](glm::vec3 at, glm::vec4 color) {
      batch_.quad({at - halfW - halfH, {0, 1}, color}, {at + halfW - halfH, {1, 1}, color},
                  {at + halfW + halfH, {1, 0}, color}, {at - halfW + halfH, {0, 0}, color});
    };
    // A dark outline, so a floating score reads over the white hit spark
    // it rises from as well as over the sky.
    const float rim = perPixel * kTextOutlinePixels;
    const glm::vec4 outline{0.05f, 0.03f, 0.0f, 0.9f * t->color.a};
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0)
          quad(c + (view.right * static_cast<float>(dx) + view.up * static_cast<float>(dy)) * rim, outline);
    quad(c, t->color);
  }
  batch_.flush();
}
