/*
 * Reads typed values out of one component's JSON fields. The getters go through Find, then test
 * the type before converting, so a bad value gives the fallback, an empty list or null and does
 * not throw a type error. Assets are looked up in the template's resolved references and objects
 * in the path map of the tree being built.
 */
#include "engine/assets/TemplateFields.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace Engine {

using Json = nlohmann::ordered_json;

TemplateFields::TemplateFields(const Json& fields, const Template& source,
                               const std::map<std::string, GameObject*>& objectsByPath)
    : fields(fields), source(source), objectsByPath(objectsByPath) {}

const Json* TemplateFields::Find(const std::string& key) const { return JsonRead::Member(fields, key.c_str()); }

// True for a key that is present even when its value has the wrong type, so a getter may still
// return its fallback.
bool TemplateFields::Has(const std::string& key) const { return Find(key) != nullptr; }

bool TemplateFields::GetBool(const std::string& key, bool fallback) const {
    const Json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

// Nothing is rounded or clamped: 2.5 and 3000000000 both give the fallback.
int TemplateFields::GetInt(const std::string& key, int fallback) const {
    const Json* value = Find(key);
    return value ? JsonRead::Int(*value).value_or(fallback) : fallback;
}

float TemplateFields::GetFloat(const std::string& key, float fallback) const {
    const Json* value = Find(key);
    return value ? JsonRead::Float(*value).value_or(fallback) : fallback;
}

std::string TemplateFields::GetString(const std::string& key, const std::string& fallback) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

Vector2 TemplateFields::GetVector2(const std::string& key, Vector2 fallback) const {
    const Json* value = Find(key);
    // IsFloatArray has proved both the length and the items, which is what allows the elements to
    // be dereferenced without a test below.
    if (!value || !JsonRead::IsFloatArray(*value, 2)) return fallback;
    return {*JsonRead::Float((*value)[0]), *JsonRead::Float((*value)[1])};
}

Vector3 TemplateFields::GetVector3(const std::string& key, Vector3 fallback) const {
    const Json* value = Find(key);
    if (!value || !JsonRead::IsFloatArray(*value, 3)) return fallback;
    return {*JsonRead::Float((*value)[0]), *JsonRead::Float((*value)[1]), *JsonRead::Float((*value)[2])};
}

// Needs four numbers: [1, 0, 0] without alpha gives the fallback. The values are passed on without
// being clamped.
Color TemplateFields::GetColor(const std::string& key, Color fallback) const {
    const Json* value = Find(key);
    if (!value || !JsonRead::IsFloatArray(*value, 4)) return fallback;
    return {*JsonRead::Float((*value)[0]), *JsonRead::Float((*value)[1]), *JsonRead::Float((*value)[2]),
            *JsonRead::Float((*value)[3])};
}

std::vector<float> TemplateFields::GetFloatList(const std::string& key) const {
    const Json* value = Find(key);
    // Passing the list's own size turns the length test into a check of the items alone. One bad
    // item empties the whole result: [1, "a", 3] gives an empty list, not [1, 3].
    if (!value || !value->is_array() || !JsonRead::IsFloatArray(*value, value->size())) return {};
    std::vector<float> list;
    for (const Json& item : *value) list.push_back(*JsonRead::Float(item));
    return list;
}

std::vector<std::string> TemplateFields::GetStringList(const std::string& key) const {
    const Json* value = Find(key);
    if (!value || !value->is_array()) return {};
    std::vector<std::string> list;
    for (const Json& item : *value) {
        // Drops the strings read so far as well, so a caller gets the complete list or an empty
        // one.
        if (!item.is_string()) return {};
        list.push_back(item.get<std::string>());
    }
    return list;
}

GameObject* TemplateFields::GetObject(const std::string& key) const { return ObjectOf(Find(key)); }

std::vector<GameObject*> TemplateFields::GetObjectList(const std::string& key) const {
    std::vector<GameObject*> objects;
    const Json* list = Find(key);
    if (!list || !list->is_array()) return objects;
    // An entry that cannot be resolved stays as null, so positions match the JSON list and callers
    // must test the items.
    for (const Json& item : *list) objects.push_back(ObjectOf(&item));
    return objects;
}

// Null has several causes that look the same to the caller: no value, no string under "asset", or
// a reference that was not resolved at load time.
std::shared_ptr<Asset> TemplateFields::AssetOf(const Json* value) const {
    const Json* reference = value ? JsonRead::Member(*value, "asset") : nullptr;
    if (!reference || !reference->is_string()) return nullptr;
    return source.FindReference(reference->get<std::string>());
}

// A value that is no object reference gives null silently; a path that names no object is also
// logged, as it is probably a typing mistake in the template. The path is matched whole and from
// the tree's root, not from the component's own object.
GameObject* TemplateFields::ObjectOf(const Json* value) const {
    const Json* path = value ? JsonRead::Member(*value, "object") : nullptr;
    if (!path || !path->is_string()) return nullptr;
    auto found = objectsByPath.find(path->get<std::string>());
    if (found != objectsByPath.end()) return found->second;
    Log::Warning("template " + source.GetName() + ": no object '" + path->get<std::string>() + "'");
    return nullptr;
}

}  // namespace Engine
