#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PostProcess.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"

namespace engine {

// The named templates and materials of the loaded content, as an engine's resource folders hold
// them. The composition root fills it at boot; gameplay looks entries up by name.
class Assets {
 public:
  static void AddTemplate(Template recipe);
  [[nodiscard]] static const Template* FindTemplate(const std::string& name);
  static void AddMaterial(std::shared_ptr<Material> material);
  [[nodiscard]] static std::shared_ptr<Material> FindMaterial(const std::string& name);
  // The post-processing profiles of the resources folder, in the order it yields them.
  static void AddProfile(std::shared_ptr<const PostProcessProfile> profile);
  [[nodiscard]] static const std::vector<std::shared_ptr<const PostProcessProfile>>& LoadAllProfiles();
  static void Clear();

 private:
  static std::map<std::string, Template>& Templates();
  static std::map<std::string, std::shared_ptr<Material>>& Materials();
  static std::vector<std::shared_ptr<const PostProcessProfile>>& Profiles();
};

}  // namespace engine
