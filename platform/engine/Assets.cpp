/*
 * Keeps three process-wide stores: templates and materials in maps keyed by name, and profiles in
 * a list in the order they were added. Each is a function-local static built on first use, so no
 * store can be reached before it exists. Adding a name already present replaces its entry, and a
 * search never inserts.
 */
#include "platform/engine/Assets.h"

namespace engine {

std::map<std::string, Template>& Assets::Templates() {
  static std::map<std::string, Template> templates;
  return templates;
}

std::map<std::string, std::shared_ptr<Material>>& Assets::Materials() {
  static std::map<std::string, std::shared_ptr<Material>> materials;
  return materials;
}

void Assets::AddTemplate(Template recipe) {
  // A copy of its own, so the key does not depend on the recipe, which moves into the map in the
  // same call.
  std::string name = recipe.Name();
  Templates().insert_or_assign(std::move(name), std::move(recipe));
}

const Template* Assets::FindTemplate(const std::string& name) {
  const auto found = Templates().find(name);
  // The pointer aims into the map itself. Adding other names leaves it valid, but Clear does not.
  return found == Templates().end() ? nullptr : &found->second;
}

void Assets::AddMaterial(std::shared_ptr<Material> material) {
  std::string name = material->name;
  Materials().insert_or_assign(std::move(name), std::move(material));
}

std::shared_ptr<Material> Assets::FindMaterial(const std::string& name) {
  const auto found = Materials().find(name);
  return found == Materials().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const PostProcessProfile>>& Assets::Profiles() {
  static std::vector<std::shared_ptr<const PostProcessProfile>> profiles;
  return profiles;
}

void Assets::AddProfile(std::shared_ptr<const PostProcessProfile> profile) { Profiles().push_back(std::move(profile)); }

const std::vector<std::shared_ptr<const PostProcessProfile>>& Assets::LoadAllProfiles() { return Profiles(); }

void Assets::Clear() {
  Templates().clear();
  Materials().clear();
  Profiles().clear();
}

}  // namespace engine
