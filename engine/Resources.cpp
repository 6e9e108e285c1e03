/*
 * Builds objects from registered builders and reads text assets from a folder. Templates and the
 * folder setting belong to the engine, reached through Engine::Get(); only the folder lookup, and
 * so LoadText, has a fallback for when none is current. Instantiate resolves a path and hands its
 * builder to Build, while BuildInto runs one on an object already under construction.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    // Registering a path again replaces its earlier builder.
    Engine::Get().templates_[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) {
    return Engine::Get().templates_.count(path) > 0;
}

void Resources::UnregisterTemplate(const std::string& path) {
    Engine::Get().templates_.erase(path);
}

bool Resources::BuildInto(const std::string& path, GameObject& root) {
    Engine& e = Engine::Get();
    auto it = e.templates_.find(path);
    if (it == e.templates_.end()) {
        Log::Error("Resources: no template at '" + path + "'");
        return false;
    }
    // Copied so the builder stays valid if it changes the template map while running.
    TemplateBuilder builder = it->second;
    builder(root);
    return true;
}

GameObject* Resources::Build(const std::string& name, const TemplateBuilder& builder, GameObject* parent) {
    Engine& e = Engine::Get();
    // The whole copy is built before any of its components wakes, as a loaded template would be.
    e.SuspendLifecycle();
    GameObject* root = GameObject::Create(name, parent);
    try {
        // A std::exception is logged and swallowed so that the resume below still matches the
        // suspend; the caller then gets the partly built object, not null.
        builder(*root);
    } catch (const std::exception& ex) {
        Log::Error("Resources: building '" + name + "' failed: " + ex.what());
    }
    e.ResumeLifecycle(root);
    return root;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    Engine& e = Engine::Get();
    auto it = e.templates_.find(path);
    if (it == e.templates_.end()) {
        Log::Error("Resources: no template at '" + path + "'");
        return nullptr;
    }
    auto slash = path.find_last_of('/');
    // The last path segment becomes the object's name: "UI/PanelShop" gives "PanelShop".
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    TemplateBuilder builder = it->second;  // the builder may register more templates
    return Build(name, builder, parent);
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    namespace fs = std::filesystem;
    // Keeps lookups under the resources folder. Two dots anywhere are refused, so "a..b" fails
    // too.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        Log::Error("Resources: '" + name + "' is not a resource name");
        return std::nullopt;
    }
    fs::path base = resourcesFolder();
    // The bare name is tried first, so a file Info wins over Info.json.
    for (const char* ext : {"", ".json", ".txt", ".bytes"}) {
        fs::path p = base / (name + ext);
        std::error_code ec;
        // The error_code overload makes a failed check count as no file instead of throwing.
        if (fs::is_regular_file(p, ec)) {
            std::ifstream in(p, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    // A missing file is not logged, unlike a refused name.
    return std::nullopt;
}

std::string Resources::resourcesFolder() {
    Engine* e = Engine::Current();
    return e ? e->resourcesFolder_ : std::string(KICKVALE_DATA_DIR);
}

void Resources::SetResourcesFolder(const std::string& folder) {
    Engine::Get().resourcesFolder_ = folder;
}

}  // namespace engine
