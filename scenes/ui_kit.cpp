/*
 * Turns a Place into engine objects. The place functions only fill in the struct; group is the one
 * spot that hands it to a RectTransform, and images, labels and buttons are a group with
 * components added on top. A button's face is made by image rather than picture, so raycastTarget
 * is not switched off on it.
 */
#include "scenes/ui_kit.h"

#include "engine/ui/canvas.h"
#include "engine/ui/keep_apart.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/rect_transform.h"
#include "scenes/art.h"

namespace kit {

Place centred(glm::vec2 size, glm::vec2 pos) {
  Place p;
  p.size = size;
  p.pos = pos;
  return p;
}

// Anchor and pivot are the same point, so pos is the offset between matching points of element and
// parent. With anchor {0, 1}, size {300, 120} and pos {24, -110}, the element's top left corner
// lies 24 right of and 110 below the parent's.
Place pinned(glm::vec2 anchor, glm::vec2 size, glm::vec2 pos) {
  Place p = centred(size, pos);
  p.anchor = anchor;
  p.pivot = anchor;
  return p;
}

// Here size is not the element's own size but what is added to the span between the anchors, so
// {0, 0} gives exactly that span.
Place stretched(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta) {
  Place p = centred(sizeDelta);
  p.anchor = anchorMin;
  p.anchorMax = anchorMax;
  p.pivot = pivot;
  return p;
}

Place whole() { return stretched({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}); }

eng::GameObject& canvas(eng::Scene& scene, std::string name, int sortingOrder) {
  eng::GameObject& root = scene.createObject(std::move(name));
  root.addComponent<eng::RectTransform>();
  root.addComponent<eng::Canvas>().sortingOrder = sortingOrder;
  return root;
}

eng::GameObject& group(eng::GameObject& parent, std::string name, Place place) {
  eng::GameObject& o = parent.createChild(std::move(name));
  // Without anchorMax both anchors fall on one point, and size is then the full size.
  o.addComponent<eng::RectTransform>().place(place.anchor, place.anchorMax.value_or(place.anchor), place.pivot,
                                             place.size, place.pos);
  return o;
}

eng::GameObject& fill(eng::GameObject& parent, std::string name) {
  return group(parent, std::move(name), whole());
}

eng::Image& image(eng::GameObject& parent, std::string name, Place place, glm::vec4 color,
                  std::shared_ptr<const eng::Sprite> sprite) {
  eng::Image& img = group(parent, std::move(name), place).addComponent<eng::Image>();
  img.color = color;
  img.sprite = sprite ? std::move(sprite) : art::solid();
  return img;
}

eng::Image& picture(eng::GameObject& parent, std::string name, Place place, glm::vec4 color,
                    std::shared_ptr<const eng::Sprite> sprite) {
  eng::Image& img = image(parent, std::move(name), place, color, std::move(sprite));
  img.raycastTarget = false;
  return img;
}

eng::Text& label(eng::GameObject& parent, std::string name, Place place, std::string text, int fontSize,
                 glm::vec4 color, eng::Text::Align align) {
  eng::Text& t = group(parent, std::move(name), place).addComponent<eng::Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  t.align = align;
  return t;
}

eng::Button& button(eng::GameObject& parent, std::string name, Place place, std::string caption,
                    eng::Component& target, std::string method, eng::Button::Argument argument, glm::vec4 color) {
  eng::Image& face = image(parent, std::move(name), place, color, art::roundedPanel());
  eng::Button& b = face.gameObject().addComponent<eng::Button>();
  b.bindClick(target, std::move(method), argument);
  // The font is 0.45 of the button's height, cut to a whole number: a height of 72 gives 32. The
  // height is read from place.size, so a button needs a Place with a fixed size, not a stretched
  // one. An empty caption adds no Text child.
  if (!caption.empty())
    label(face.gameObject(), "Text", {.anchor = {0, 0}, .anchorMax = glm::vec2(1, 1), .size = {0, 0}},
          std::move(caption), static_cast<int>(place.size.y * 0.45f));
  return b;
}

// Only records the rule; the stepping itself is left to the KeepClear component.
void keepClear(eng::GameObject& element, eng::GameObject& other, glm::vec2 away, float gap, bool wholeRow) {
  eng::KeepClear& k = element.addComponent<eng::KeepClear>();
  k.wholeRow = wholeRow;
  k.other = other;
  k.away = away;
  k.gap = gap;
}

void keepApart(eng::GameObject& group, float gap) { group.addComponent<eng::KeepApart>().gap = gap; }

}  // namespace kit
