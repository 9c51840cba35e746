#include "engine/core/prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

// The template's objects belong to a scene that never goes live.
struct Prefab::Holder {
  Scene scene{"<template>"};
  GameObject* root = nullptr;
};

Prefab Prefab::create(std::string name) {
  Prefab prefab;
  prefab.holder_ = std::make_shared<Holder>();
  prefab.holder_->root = &prefab.holder_->scene.createObject(std::move(name));
  return prefab;
}

GameObject& Prefab::root() const { return *holder_->root; }

}  // namespace eng
