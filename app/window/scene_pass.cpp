#include "app/window/scene_pass.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/window/gpu_texture_cache.h"
#include "app/window/ground_shadow.h"
#include "app/window/quad_batch.h"
#include "app/window/render_samplers.h"
#include "app/window/text_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/impact.h"
#include "engine/look/light.h"
#include "engine/look/mesh_bend.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/look/text_mesh.h"

namespace {

constexpr int kMaxLights = 4;
constexpr int kTextPixels = 64;  // 3D texts are drawn at this size, then scaled into the world
constexpr float kTextOutlinePixels = 3.0f;  // their dark outline, in those pixels
constexpr float kShadowDarkness = 0.38f;
constexpr float kShadowLift = 0.015f;  // above the floor, so the shadow never fights it for depth
// Haze starts this far from the eye and thickens over the next stretch.
constexpr float kFogStart = 14.0f;
constexpr float kFogDepth = 70.0f;
// How far a bending part may reach past the bounds of its mesh at rest.
constexpr float kBendReach = 0.35f;

// Lit per vertex: a key light and a fill, a sky-to-ground ambient and a rim
// that keeps the fighters apart from a dark arena; hazed with distance into
// the sky's colour. All of it is worked out per vertex into a tint and a glow,
// so a pixel costs a texture read, a multiply and the haze: the fighters'
// meshes are fine enough that per-vertex light looks as per-pixel light does,
// and a software renderer keeps its frame rate. A body part bends at its
// joint by its vertices' bend weights; a shadow is the same mesh flattened
// onto the ground along the key light; a struck part glows white.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aBend;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uBend;
uniform mat4 uFlatten;
uniform vec3 uLightDirections[4];
uniform vec3 uLightColors[4];
uniform int uLightCount;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec2 uTextureScale;
uniform vec2 uFog;
uniform float uRim;
uniform float uLit;
uniform float uFlash;
out vec4 vTint;
out vec2 vGlowFog;
out vec2 vUv;
void main() {
  vec3 local = aPosition;
  vec3 normal = aNormal;
  if (aBend > 0.0) {
    local = mix(local, (uBend * vec4(aPosition, 1.0)).xyz, aBend);
    normal = mix(normal, mat3(uBend) * aNormal, aBend);
  }
  vec4 world = uFlatten * (uModel * vec4(local, 1.0));
  vec3 n = normalize(uNormalMatrix * normal);
  vec3 toEye = normalize(uCameraPosition - world.xyz);
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 light = uAmbient * mix(vec3(0.5, 0.47, 0.45), vec3(0.95, 1.0, 1.1), 0.5 + 0.5 * n.y);
  for (int i = 0; i < 4; ++i) {
    if (i < uLightCount) light += uLightColors[i] * max(dot(n, uLightDirections[i]), 0.0);
  }
  float edgeOn = 1.0 - max(dot(n, toEye), 0.0);
  vTint = vec4(aColor.rgb * mix(vec3(1.0), light, uLit), aColor.a);
  // Lamps, signs and lit windows shine through the haze.
  float haze = clamp((length(uCameraPosition - world.xyz) - uFog.x) * uFog.y, 0.0, 0.7) * mix(0.35, 1.0, uLit);
  vGlowFog = vec2(edgeOn * edgeOn * edgeOn * uRim * uLit + uFlash, haze);
  vUv = aUv * uTextureScale;
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec4 vTint;
in vec2 vGlowFog;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor * vTint;
  outColor = vec4(mix(base.rgb + vec3(vGlowFog.x), uFogColor, vGlowFog.y), base.a);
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
          shader_.uniform("uLit"),            shader_.uniform("uTextureScale"),   shader_.uniform("uBend"),
          shader_.uniform("uFlatten"),        shader_.uniform("uFog"),            shader_.uniform("uFogColor"),
          shader_.uniform("uRim"),            shader_.uniform("uFlash")} {
  shader_.use();
  GlShader::set(shader_.uniform("uTexture"), 0);
}

void ScenePass::draw(eng::Engine& engine, int width, int height) {
  drawn_ = {};
  inScene_ = {};
  feelBlows_ = true;
  now_ = engine.time().unscaledNow();
  render(eng::Camera::main(), {&engine.activeScene(), &engine.persistentScene()}, width, height);
}

void ScenePass::drawPicture(const eng::Scene& scene, int width, int height) {
  // A picture is no part of the frame: its meshes are not counted, and no blow shakes it.
  const DrawCounts drawn = drawn_, inScene = inScene_;
  feelBlows_ = false;
  render(eng::Camera::mainIn(scene), {&scene}, width, height);
  drawn_ = drawn;
  inScene_ = inScene;
}

void ScenePass::render(const eng::Camera* camera, std::initializer_list<const eng::Scene*> scenes, int width,
                       int height) {
  const glm::vec4 sky = camera ? camera->backgroundColor : glm::vec4(0.08f, 0.09f, 0.12f, 1.0f);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  opaque_.clear();
  transparent_.clear();
  texts3d_.clear();
  lights_.clear();
  seenImpacts_.clear();
  for (const eng::Scene* scene : scenes) gather(*scene);
  if (feelBlows_) impacts_.update(seenImpacts_, now_);

  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const View view = viewOf(*camera, aspect, feelBlows_ ? impacts_.shake() : glm::vec3{0.0f});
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
  setLights(view, sky, camera->farClip);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  drawMeshes(opaque_);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  drawShadows();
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
  const eng::MeshBend* bend = nullptr;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* f = dynamic_cast<const eng::MeshFilter*>(c.get())) filter = f;
    else if (auto* r = dynamic_cast<const eng::MeshRenderer*>(c.get())) renderer = r;
    else if (auto* b = dynamic_cast<const eng::MeshBend*>(c.get())) bend = b;
    else if (auto* i = dynamic_cast<const eng::Impact*>(c.get())) seenImpacts_.push_back(i);
    else if (auto* t = dynamic_cast<const eng::TextMesh*>(c.get())) texts3d_.push_back(t);
    else if (auto* l = dynamic_cast<const eng::Light*>(c.get()); l && lights_.size() < kMaxLights) lights_.push_back(l);
  }
  if (filter && renderer && filter->mesh && !filter->mesh->indices.empty()) {
    const eng::Material& material = materialOf(*renderer);
    // A faded-out object has nothing to show.
    if (!material.transparent() || material.color.a > 0.0f) {
      (material.transparent() ? transparent_ : opaque_).push_back({filter, renderer, &material, bend, nullptr, 0, 0.0f});
    }
  }
  for (const auto& child : object.children()) gatherObject(*child);
}

ScenePass::View ScenePass::viewOf(const eng::Camera& camera, float aspect, glm::vec3 shake) {
  const eng::Transform& t = camera.transform();
  const glm::quat rotation = t.rotation();
  View v;
  v.right = rotation * glm::vec3(1, 0, 0);
  v.up = rotation * glm::vec3(0, 1, 0);
  // A blow's shake moves the picture across and up, never the camera the game keeps.
  v.position = t.position() + v.right * shake.x + v.up * shake.y;
  // The world is left-handed (+z forward, +x right), as the camera looks.
  v.view = glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1.0f), -v.position);
  const float nearClip = std::max(camera.nearClip, 0.001f);
  const float farClip = std::max(camera.farClip, nearClip * 2.0f);
  const glm::mat4 projection =
      glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
  v.viewProjection = projection * v.view;
  return v;
}

void ScenePass::setLights(const View& view, glm::vec4 sky, float farClip) {
  std::array<glm::vec3, kMaxLights> directions{};
  std::array<glm::vec3, kMaxLights> colors{};
  float ambient = 0.45f;
  shadowHeight_ = 0.0f;
  int count = 0;
  for (const eng::Light* l : lights_) {
    // A light shines along its +z; the shader wants the way back to it.
    directions[static_cast<std::size_t>(count)] = -glm::normalize(l->transform().forward());
    colors[static_cast<std::size_t>(count)] = l->color * l->intensity;
    if (count == 0) {
      ambient = l->ambient;
      shadowHeight_ = l->shadowHeight;
    }
    ++count;
  }
  if (count == 0) {
    directions[0] = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
    colors[0] = glm::vec3(0.75f);
    count = 1;
  }
  towardKeyLight_ = directions[0];
  glUniform3fv(at_.lightDirections, kMaxLights, &directions[0].x);
  glUniform3fv(at_.lightColors, kMaxLights, &colors[0].x);
  GlShader::set(at_.lightCount, count);
  GlShader::set(at_.ambient, ambient);
  GlShader::set(at_.cameraPosition, view.position);
  GlShader::set(at_.viewProjection, view.viewProjection);
  GlShader::set(at_.flatten, glm::mat4{1.0f});
  GlShader::set(at_.bend, glm::mat4{1.0f});
  bendSet_ = false;
  GlShader::set(at_.flash, flashSet_ = 0.0f);
  // The haze reaches no further than the camera sees, so a short view is hazed as a long one.
  const float depth = std::min(kFogDepth, std::max(farClip - kFogStart, 1.0f));
  GlShader::set(at_.fog, glm::vec2(kFogStart, 1.0f / depth));
  GlShader::set(at_.fogColor, glm::vec3(sky));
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
    if (!sight.sees(sphere.center, sphere.radius + (item.bend ? kBendReach : 0.0f))) return true;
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
    placeMesh(item);
    // Only solid things flash; a flash on a blow's own light would wash it out.
    const float flash =
        current->transparent() || !feelBlows_ ? 0.0f : impacts_.flashAt(item.filter->transform().position());
    if (flash != flashSet_) GlShader::set(at_.flash, flashSet_ = flash);
    glDrawElements(GL_TRIANGLES, item.buffers->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
}

void ScenePass::placeMesh(const Item& item) {
  const glm::mat4& model = item.filter->transform().localToWorld();
  GlShader::set(at_.model, model);
  const glm::mat3 linear(model);
  GlShader::set(at_.normalMatrix, glm::transpose(glm::inverse(linear)));
  // A mirrored object (a negative scale) turns its faces inside out.
  glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
  if (item.bend || bendSet_) {
    GlShader::set(at_.bend, item.bend ? item.bend->bendMatrix() : glm::mat4{1.0f});
    bendSet_ = item.bend != nullptr;
  }
}

// Every caster flattened onto the floor in one dark, see-through colour. The
// stencil lets each pixel darken once, so where two shadows or two parts of
// one overlap the ground is no darker.
void ScenePass::drawShadows() {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GlShader::set(at_.flatten, groundShadow(towardKeyLight_, shadowHeight_ + kShadowLift));
  GlShader::set(at_.color, glm::vec4(0.02f, 0.02f, 0.05f, kShadowDarkness));
  GlShader::set(at_.lit, 0.0f);
  GlShader::set(at_.flash, flashSet_ = 0.0f);
  GlShader::set(at_.textureScale, glm::vec2(1.0f));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(nullptr));
  // Flattened, a face may turn either way on screen.
  glDisable(GL_CULL_FACE);
  for (const Item& item : opaque_) {
    if (!item.material->castsShadow) continue;
    placeMesh(item);
    glBindVertexArray(item.buffers->vertexArray);
    glDrawElements(GL_TRIANGLES, item.buffers->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawn_.drawCalls;
    drawn_.triangles += item.buffers->indexCount / 3;
  }
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  GlShader::set(at_.flatten, glm::mat4{1.0f});
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);
}

void ScenePass::useMaterial(const eng::Material& material) {
  GlShader::set(at_.color, material.color);
  GlShader::set(at_.textureScale, material.textureScale);
  GlShader::set(at_.lit, material.unlit() ? 0.0f : 1.0f);
  // Fighters and props take a stronger rim than the scenery behind them.
  GlShader::set(at_.rim, material.castsShadow ? 0.5f : 0.2f);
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
