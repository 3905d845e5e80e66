/*
 * Checks the JSON of a template and lists the assets it names. ParseTree parses the text and
 * passes the result to CheckTree, which walks the nodes and stops at the first problem, leaving a
 * message that names the node. CollectReferences walks the same tree but looks only inside
 * component fields. FindReference answers later from the map given to the constructor and loads
 * nothing.
 */
#include "engine/assets/Template.h"

#include <set>

#include "engine/assets/JsonRead.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The message for a bad layer spells out 0..31, so it has to change together with this value.
constexpr int MAX_LAYER = 31;

// One walk over a tree, with the caller's error string held by reference. The methods return false
// as soon as Fail has written the message, and the callers pass that false straight up, so the
// first problem found is the one reported.
class TreeCheck {
public:
    explicit TreeCheck(std::string& error) : error(error) {}

    // The root has the path "", every other node the slash path of names below it.
    bool Node(const Json& node, const std::string& path, bool isRoot) {
        std::string where = isRoot ? "the root" : "'" + path + "'";
        if (!node.is_object()) return Fail(where, "is not an object");
        const Json* name = JsonRead::Member(node, "name");
        if (name && !name->is_string()) return Fail(where, "\"name\" must be a string");
        if (const Json* active = JsonRead::Member(node, "active"); active && !active->is_boolean())
            return Fail(where, "\"active\" must be true or false");
        // Int gives no value for a non-integer or a number outside int, so 2.5, -1 and 32 are
        // refused alike while 0 and 31 pass.
        if (const Json* layer = JsonRead::Member(node, "layer")) {
            std::optional<int> value = JsonRead::Int(*layer);
            if (!value || *value < 0 || *value > MAX_LAYER) return Fail(where, "\"layer\" must be an integer 0..31");
        }
        if (const Json* transform = JsonRead::Member(node, "transform"); transform && !Transform(*transform, where))
            return false;
        if (const Json* components = JsonRead::Member(node, "components");
            components && !Components(*components, where))
            return false;
        // A node without "children" is a leaf and valid. The node's own parts are checked before
        // its children, so a parent's problem is reported ahead of one further down.
        const Json* children = JsonRead::Member(node, "children");
        if (!children) return true;
        if (!children->is_array()) return Fail(where, "\"children\" must be a list");
        for (const Json& child : *children) {
            // The root's path is empty, so its children get no leading slash: "Panel" below the
            // root, then "Panel/Button" below that.
            std::string childPath = path.empty() ? NameOf(child) : path + "/" + NameOf(child);
            if (!Node(child, childPath, false)) return false;
        }
        return true;
    }

private:
    // Missing keys pass; only a value that is present must have the right form.
    // TemplateInstantiator relies on this when it reads position, scale and rotation without
    // testing them again.
    bool Transform(const Json& transform, const std::string& where) {
        if (!transform.is_object()) return Fail(where, "\"transform\" must be an object");
        for (const char* key : {"position", "scale"}) {
            const Json* value = JsonRead::Member(transform, key);
            if (value && !JsonRead::IsFloatArray(*value, 3))
                return Fail(where, std::string("\"") + key + "\" must be [x, y, z]");
        }
        const Json* rotation = JsonRead::Member(transform, "rotation");
        if (rotation && !JsonRead::Float(*rotation)) return Fail(where, "\"rotation\" must be a number");
        return true;
    }

    // "type" is the one key a component must have. Whether the type is registered is not asked
    // here, and the contents of "fields" stay unchecked beyond being an object.
    bool Components(const Json& components, const std::string& where) {
        if (!components.is_array()) return Fail(where, "\"components\" must be a list");
        for (const Json& component : components) {
            if (!component.is_object()) return Fail(where, "a component is not an object");
            const Json* type = JsonRead::Member(component, "type");
            if (!type || !type->is_string()) return Fail(where, "a component has no string \"type\"");
            const Json* enabled = JsonRead::Member(component, "enabled");
            if (enabled && !enabled->is_boolean()) return Fail(where, "\"enabled\" must be true or false");
            const Json* fields = JsonRead::Member(component, "fields");
            if (fields && !fields->is_object()) return Fail(where, "\"fields\" must be an object");
        }
        return true;
    }

    // Runs before the child itself is checked, so it has to cope with a child that is no object or
    // has a name that is no string; "?" then stands in the message's path.
    static std::string NameOf(const Json& node) {
        const Json* name = JsonRead::Member(node, "name");
        return name && name->is_string() ? name->get<std::string>() : "?";
    }

    bool Fail(const std::string& where, const std::string& problem) {
        error = "node " + where + ": " + problem;
        return false;
    }

    std::string& error;
};

// Searches to any depth, since a reference may sit in a list or a nested object. The set decides
// whether a name is new and the vector keeps the order of first sight: references y, x, y give y,
// x.
void CollectIn(const Json& value, std::set<std::string>& seen, std::vector<std::string>& found) {
    const Json* asset = JsonRead::Member(value, "asset");
    if (asset && asset->is_string() && seen.insert(asset->get<std::string>()).second)
        found.push_back(asset->get<std::string>());
    if (!value.is_structured()) return;
    for (const Json& item : value) CollectIn(item, seen, found);
}

// Expects a tree that passed CheckTree. A node's own components come before its children, which
// gives the file order when "components" is written first.
void CollectInNode(const Json& node, std::set<std::string>& seen, std::vector<std::string>& found) {
    if (const Json* components = JsonRead::Member(node, "components")) {
        for (const Json& component : *components) {
            if (const Json* fields = JsonRead::Member(component, "fields")) CollectIn(*fields, seen, found);
        }
    }
    if (const Json* children = JsonRead::Member(node, "children")) {
        for (const Json& child : *children) CollectInNode(child, seen, found);
    }
}

}  // namespace

std::optional<Json> Template::ParseTree(std::string_view text, std::string& error) {
    std::optional<Json> root = JsonRead::Parse(text, error);
    // The error then holds the reason from the check instead of one from the parser.
    if (root && !CheckTree(*root, error)) return std::nullopt;
    return root;
}

bool Template::CheckTree(const Json& root, std::string& error) { return TreeCheck(error).Node(root, "", true); }

std::vector<std::string> Template::CollectReferences(const Json& root) {
    std::set<std::string> seen;
    std::vector<std::string> found;
    CollectInNode(root, seen, found);
    return found;
}

// Takes the reference exactly as written in the fields, because that text is the key of the map.
std::shared_ptr<Asset> Template::FindReference(const std::string& reference) const {
    auto found = references.find(reference);
    return found == references.end() ? nullptr : found->second;
}

}  // namespace Engine
