// Shipped resources: templates ("prefabs") registered by resource path and built on Instantiate,
// and text assets read by name from the data folder of the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
  public:
    // "UI/PanelShop" -> builder that fills the new root object with components and children.
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    [[nodiscard]] static bool HasTemplate(const std::string& path);
    // Removes a template; objects built from it stay.
    static void UnregisterTemplate(const std::string& path);
    // Runs a template's builder on an object being built (a template made from another one); false and an
    // error when there is no template at that path.
    static bool BuildInto(const std::string& path, GameObject& root);
    // Builds a copy of the template under parent (or at the scene root). Unknown path: null and an error.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // Builds an object from an ad-hoc builder with the same activation rules as a template.
    static GameObject* Build(const std::string& name, const TemplateBuilder& builder,
                             GameObject* parent = nullptr);

    // Reads a text asset under the resources folder: "Info" finds Info, Info.json, Info.txt or Info.bytes.
    [[nodiscard]] static std::optional<std::string> LoadText(const std::string& name);
    [[nodiscard]] static std::string resourcesFolder();
    static void SetResourcesFolder(const std::string& folder);
};

}  // namespace engine
