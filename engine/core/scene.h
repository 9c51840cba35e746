#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

// A set of root objects. A scene is live while the engine runs it; objects
// built into a scene that is not live yet (while it loads) get their hooks
// when it goes live.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool live() const { return live_; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A copy of `original` (a template or any object) at a world pose.
  GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                          GameObject* parent = nullptr);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // By name or root-relative path; active objects only unless asked.
  GameObject* find(std::string_view name, bool includeInactive = false) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

 private:
  friend class GameObject;
  friend class Engine;

  void adoptRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> releaseRoot(GameObject& object);

  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
