/*
 * Offers a component a typed view of its template fields. The view owns nothing: it keeps
 * references to the JSON, the template and the path map, and the asset getters are templates so
 * that the caller picks the expected asset type.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/math/Vector.h"

namespace Engine {

class GameObject;

// The "fields" of one component in a template, with typed reads that fall
// back to the given default when a field is absent or of the wrong type.
class TemplateFields {
public:
    // The three arguments must outlive this object. It is meant to be used while fields are being
    // read, not stored by a component.
    TemplateFields(const nlohmann::ordered_json& fields, const Template& source,
                   const std::map<std::string, GameObject*>& objectsByPath);

    bool Has(const std::string& key) const;
    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;
    Vector2 GetVector2(const std::string& key, Vector2 fallback) const;
    Vector3 GetVector3(const std::string& key, Vector3 fallback) const;
    // [r, g, b, a] in 0..1.
    Color GetColor(const std::string& key, Color fallback) const;
    std::vector<float> GetFloatList(const std::string& key) const;
    std::vector<std::string> GetStringList(const std::string& key) const;

    // Null also when the asset exists but is not a T, because the cast is checked at run time. The
    // returned pointer shares ownership, so the asset lives on without the template.
    template <typename T>
    std::shared_ptr<T> GetAsset(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(AssetOf(Find(key)));
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> GetAssetList(const std::string& key) const {
        std::vector<std::shared_ptr<T>> assets;
        const nlohmann::ordered_json* list = Find(key);
        if (!list || !list->is_array()) return assets;
        // Unresolved or wrongly typed items are kept as null, so item 2 of the JSON list is item 2
        // here.
        for (const auto& item : *list) assets.push_back(std::dynamic_pointer_cast<T>(AssetOf(&item)));
        return assets;
    }
    GameObject* GetObject(const std::string& key) const;
    std::vector<GameObject*> GetObjectList(const std::string& key) const;

private:
    const nlohmann::ordered_json* Find(const std::string& key) const;
    std::shared_ptr<Asset> AssetOf(const nlohmann::ordered_json* value) const;
    GameObject* ObjectOf(const nlohmann::ordered_json* value) const;

    const nlohmann::ordered_json& fields;
    const Template& source;
    const std::map<std::string, GameObject*>& objectsByPath;
};

}  // namespace Engine
