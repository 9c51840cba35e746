/*
 * Builds the meshes of a fighter's head, headwear, fists and shoes out of lofted rings, stretched
 * spheres and limb shapes. Hair and hats start from the same egg as the head: skull() lofts it a
 * little larger, cutOut() drops triangles by their direction from the skull's centre, and what
 * remains lies over the head. face() gathers painted pieces in a list and joins them, while fist()
 * and shoe() build once and hand the same mesh to each caller. key() turns a look into text by
 * which a caller can keep a finished face.
 */
#include "scenes/arena_head.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "scenes/arena_body.h"

namespace heads {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The skull: centre above the joint and radii across, up and front to back.
constexpr glm::vec3 kCentre{0.0f, 0.13f, 0.005f};
constexpr glm::vec3 kRadii{0.105f, 0.13f, 0.12f};

glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// An egg about the skull's centre, `grow` times its size; the jaw narrows
// below the middle. Rings run from the chin to the crown.
eng::Mesh skull(const std::string& name, float grow, int rings) {
  // The egg is kept under its name, size and ring count, and returned as a copy, so callers may
  // cut, stretch and paint it without changing the kept one.
  return *body::madeOnce(body::key("Skull", name, grow, rings), [&] {
    std::vector<body::Ring> out;
    for (int i = 0; i <= rings; ++i) {
      // From -90 to 90 degrees in `rings` steps, so there is one ring more than `rings`. At both
      // ends the cosine is about zero and the egg closes to a point; with 12 rings the widest is
      // number 6.
      const float phi = -0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(rings);
      const float s = std::sin(phi), c = std::cos(phi);
      // Only the lower half narrows, and only in width: halfway down, where s is -0.5, the jaw is
      // 0.9 of the egg's width, and at the chin 0.8.
      const float jaw = 1.0f - 0.2f * std::max(-s, 0.0f);
      // At a grow of 1 the heights run from 0.13 - 0.13 = 0 to 0.26, so the chin is level with the
      // joint. The last value pushes the lower rings forward, by up to 0.012 at the chin.
      out.push_back({kCentre.y + kRadii.y * grow * s, kRadii.x * grow * c * jaw, kRadii.z * grow * c,
                     kCentre.z + 0.012f * std::max(-s, 0.0f)});
    }
    return body::loft(name, out, 18, 2.0f);
  });
}

// A small rounded piece: a sphere of `radii` at `at`.
eng::Mesh blob(glm::vec3 at, glm::vec3 radii, glm::vec4 color) {
  eng::Mesh m = *body::sphere("Blob", 4, 1.0f, 8);
  body::place(m, at, radii);
  body::paint(m, color);
  return m;
}

// Keeps the triangles of `shell` whose middle lies where `keep` says, given
// the direction from the skull's centre.
eng::Mesh cutOut(eng::Mesh shell, const std::function<bool(glm::vec3)>& keep) {
  std::vector<std::uint32_t> kept;
  // The bound holds for an empty list and passes over a tail of fewer than three indices.
  for (std::size_t i = 0; i + 2 < shell.indices.size(); i += 3) {
    const glm::vec3 mid = (shell.positions[shell.indices[i]] + shell.positions[shell.indices[i + 1]] +
                           shell.positions[shell.indices[i + 2]]) / 3.0f;
    // Dividing by the radii turns the egg into a ball, so one limit means the same angle at any
    // `grow`: d.y above 0.5 is what lies more than 30 degrees above the middle.
    if (keep(glm::normalize((mid - kCentre) / kRadii)))
      kept.insert(kept.end(), shell.indices.begin() + static_cast<std::ptrdiff_t>(i),
                  shell.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  // Only the indices change. The vertices stay, used or not, so the kept indices still point at
  // the right ones.
  shell.indices = std::move(kept);
  return shell;
}

// Hair grows above a line that runs high over the brow and low at the nape.
bool aboveHairline(glm::vec3 d, float front, float back) { return d.y > glm::mix(back, front, 0.5f + 0.5f * d.z); }

std::vector<eng::Mesh> hair(const Look& look) {
  std::vector<eng::Mesh> out;
  // The cut comes before the stretch, so `keep` judges directions on the unstretched skull.
  auto shell = [&](float grow, glm::vec3 stretch, const std::function<bool(glm::vec3)>& keep) {
    eng::Mesh m = cutOut(skull("Hair", grow, 10), keep);
    // The offset keeps the skull's centre in place under the stretch. At 1.28 in height the centre
    // goes to 0.13 * 1.28 = 0.1664, and 0.13 * (1 - 1.28) = -0.0364 brings it back to 0.13.
    body::place(m, kCentre * (glm::vec3{1.0f} - stretch), stretch);
    body::paint(m, look.hair);
    out.push_back(std::move(m));
  };
  switch (look.style) {
    case Hair::bald: break;
    // The hairline is at 0.55 in front (d.z = 1), -0.2 at the back (d.z = -1) and halfway, 0.175,
    // at the sides.
    case Hair::buzz: shell(1.02f, glm::vec3{1.0f}, [](glm::vec3 d) { return aboveHairline(d, 0.55f, -0.2f); }); break;
    case Hair::crop: shell(1.07f, glm::vec3{1.0f}, [](glm::vec3 d) { return aboveHairline(d, 0.45f, -0.35f); }); break;
    case Hair::mohawk:
      // Short hair on both sides, with a strip left free along the middle for the crest.
      shell(1.02f, glm::vec3{1.0f}, [](glm::vec3 d) { return aboveHairline(d, 0.55f, -0.2f) && std::abs(d.x) > 0.2f; });
      // The crest is cut up to 0.5 either side and then squeezed to 0.35 of its width, about
      // 0.175, which fits the strip of 0.2 left free above.
      shell(1.0f, {0.35f, 1.28f, 1.12f}, [](glm::vec3 d) { return std::abs(d.x) < 0.5f && d.y > -0.1f; });
      break;
    case Hair::ponytail: {
      shell(1.06f, glm::vec3{1.0f}, [](glm::vec3 d) { return aboveHairline(d, 0.5f, -0.3f); });
      eng::Mesh tail = body::limb("Tail", {0.2f, 0.035f, 0.04f, 0.015f}, true);
      // The tail hangs stiffly from the head, so the bend data of a limb is dropped before it
      // joins the other pieces.
      tail.bend.clear();
      body::place(tail, {0.0f, 0.16f, -0.13f});
      body::paint(tail, look.hair);
      out.push_back(std::move(tail));
      break;
    }
    case Hair::curls:
      shell(1.22f, {1.0f, 1.05f, 1.0f}, [](glm::vec3 d) { return aboveHairline(d, 0.35f, -0.25f); });
      break;
  }
  if (look.beard)
    shell(1.03f, glm::vec3{1.0f}, [](glm::vec3 d) {
      // Leaves a gap for the lips, which face() puts at y 0.082: (0.082 - 0.13) / 0.13 is about
      // -0.37, inside this range.
      const bool mouth = std::abs(d.x) < 0.25f && d.y > -0.45f && d.y < -0.2f;
      return d.y < -0.15f && d.z > -0.1f && !mouth;
    });
  return out;
}

}  // namespace

std::shared_ptr<const eng::Mesh> face(const Look& look) {
  std::vector<eng::Mesh> parts;
  eng::Mesh skin = skull("Head", 1.0f, 12);
  body::paint(skin, look.skin);
  parts.push_back(std::move(skin));
  // The neck's top, at 0.06, is inside the skull, whose chin is at 0, so no gap opens between
  // them.
  eng::Mesh neck = body::loft("Neck", {{-0.12f, 0.05f, 0.048f}, {0.06f, 0.045f, 0.045f}}, 12, 2.0f);
  body::paint(neck, look.skin);
  parts.push_back(std::move(neck));
  const glm::vec4 white = rgb(0.95f, 0.95f, 0.92f), pupil = rgb(0.08f, 0.06f, 0.05f);
  const glm::vec4 lips = glm::vec4(glm::vec3(look.skin) * glm::vec3(0.7f, 0.45f, 0.42f), 1.0f);
  const glm::vec4 brow = glm::vec4(glm::vec3(look.hair) * 0.8f, 1.0f);
  for (float side : {-1.0f, 1.0f}) {
    parts.push_back(blob({0.038f * side, 0.145f, 0.106f}, {0.019f, 0.014f, 0.011f}, white));
    // The pupil reaches 0.115 + 0.006 = 0.121 forward and the white 0.106 + 0.011 = 0.117, so the
    // pupil shows in front.
    parts.push_back(blob({0.038f * side, 0.145f, 0.115f}, {0.009f, 0.01f, 0.006f}, pupil));
    // Made about the origin, since the slant below is measured from the brow's own middle; only
    // then is it moved to its eye.
    eng::Mesh b = blob({0.0f, 0.0f, 0.0f}, {0.024f, 0.006f, 0.008f}, brow);
    // Slanted down towards the nose by the frown.
    const float tilt = -side * (0.1f + 0.35f * look.frown);
    for (glm::vec3& p : b.positions) p = glm::vec3(p.x, p.y + p.x * tilt, p.z) + glm::vec3(0.04f * side, 0.172f, 0.112f);
    parts.push_back(std::move(b));
    parts.push_back(blob({0.104f * side, 0.13f, -0.005f}, {0.014f, 0.028f, 0.02f}, look.skin));
  }
  parts.push_back(blob({0.0f, 0.122f, 0.126f}, {0.014f, 0.022f, 0.014f}, look.skin));
  parts.push_back(blob({0.0f, 0.082f, 0.115f}, {0.022f, 0.006f, 0.007f}, lips));
  for (eng::Mesh& h : hair(look)) parts.push_back(std::move(h));
  return body::join("Head", std::move(parts));
}

// Must name each field of Look that face() uses, or two different faces would share one kept mesh.
std::string key(const Look& look) { return body::key("Face", look.skin, look.hair, look.style, look.beard, look.frown); }

std::shared_ptr<const eng::Mesh> headwear(Headwear kind) {
  auto cut = [](float grow, const std::function<bool(glm::vec3)>& keep) { return cutOut(skull("Hat", grow, 10), keep); };
  std::vector<eng::Mesh> parts;
  switch (kind) {
    case Headwear::none: break;
    case Headwear::hood: parts.push_back(cut(1.2f, [](glm::vec3 d) { return d.z < 0.35f && d.y > -0.75f; })); break;
    case Headwear::beanie:
      parts.push_back(cut(1.09f, [](glm::vec3 d) { return d.y > 0.28f; }));
      // The turned-up rim: a wider band that overlaps the cap's lower edge at 0.28.
      parts.push_back(cut(1.13f, [](glm::vec3 d) { return d.y > 0.2f && d.y < 0.4f; }));
      break;
    case Headwear::cap: {
      parts.push_back(cut(1.07f, [](glm::vec3 d) { return d.y > 0.3f; }));
      // The rings of no size at both ends close the brim's underside and top, 0.012 apart.
      eng::Mesh brim = body::loft("Brim", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.075f, 0.065f}, {0.012f, 0.075f, 0.065f}, {0.012f, 0.0f, 0.0f}}, 12, 2.0f);
      body::place(brim, {0.0f, 0.17f, 0.12f});
      parts.push_back(std::move(brim));
      break;
    }
    case Headwear::band: parts.push_back(cut(1.04f, [](glm::vec3 d) { return d.y > 0.22f && d.y < 0.42f; })); break;
  }
  return body::join("Headwear", std::move(parts));
}

std::shared_ptr<const eng::Mesh> fist() {
  static const auto made = [] {
    // A rounded block of knuckles and a thumb across its side.
    std::vector<body::Ring> rings{{-0.1f, 0.0f, 0.0f},     {-0.095f, 0.03f, 0.028f}, {-0.08f, 0.045f, 0.042f},
                                  {-0.03f, 0.05f, 0.048f}, {0.0f, 0.042f, 0.04f},    {0.02f, 0.03f, 0.032f}};
    eng::Mesh block = body::loft("Fist", rings, 14, 2.8f);
    body::place(block, {0.0f, 0.0f, 0.008f});
    std::vector<eng::Mesh> parts{std::move(block)};
    // The thumb folds across the front of the fingers.
    eng::Mesh thumb = body::limb("Thumb", {0.045f, 0.015f, 0.016f, 0.014f}, true);
    thumb.bend.clear();
    // A quarter turn: the limb, which hangs down, now points along +x, from -0.022 to 0.023. The
    // normals below are turned too, but not moved.
    for (glm::vec3& p : thumb.positions) p = glm::vec3(-p.y, p.x, p.z) + glm::vec3(-0.022f, -0.05f, 0.042f);
    for (glm::vec3& n : thumb.normals) n = glm::vec3(-n.y, n.x, n.z);
    parts.push_back(std::move(thumb));
    return body::join("Fist", std::move(parts));
  }();
  return made;
}

std::shared_ptr<const eng::Mesh> shoe() {
  static const auto made = [] {
    // Lofted heel to toe: a rounded upper over a darker sole.
    std::vector<body::Ring> rings{{-0.1f, 0.0f, 0.0f},      {-0.095f, 0.035f, 0.03f}, {-0.06f, 0.052f, 0.05f},
                                  {0.04f, 0.055f, 0.055f},   {0.12f, 0.05f, 0.045f},   {0.17f, 0.035f, 0.03f},
                                  {0.19f, 0.0f, 0.0f}};
    eng::Mesh upper = body::loft("Shoe", rings, 12, 2.6f);
    // Lofted along y; turned to run along z, flattened, its sole on the floor.
    for (glm::vec3& p : upper.positions) p = glm::vec3(-p.x, p.z * 0.85f + 0.01f, p.y);
    // The height was multiplied by 0.85, so the normal's height is divided by it and the length
    // restored, which keeps normals square to the surface. Negating x makes the whole a turn and
    // not a mirror image, so the triangles still face outwards.
    for (glm::vec3& n : upper.normals) n = glm::normalize(glm::vec3(-n.x, n.z / 0.85f, n.y));
    upper.colors.resize(upper.positions.size());
    for (std::size_t i = 0; i < upper.positions.size(); ++i)
      upper.colors[i] = upper.positions[i].y < -0.025f ? rgb(0.35f, 0.33f, 0.32f) : glm::vec4{1.0f};
    std::vector<eng::Mesh> parts;
    parts.push_back(std::move(upper));
    return body::join("Shoe", std::move(parts));
  }();
  return made;
}

}  // namespace heads
