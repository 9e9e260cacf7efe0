/*
 * Flattens templated JSON into plain JSON by mutual recursion. Expand starts from a copy of the
 * expanded template, or an empty table, and Overlay lays the object's own members over it, calling
 * Expand again for its children. Expanded templates are cached for the whole run under their
 * resource key, so each use after the first costs a copy, not a read.
 */
#include "platform/content/TemplateExpansion.h"

#include "platform/content/FieldTable.h"

#include <algorithm>
#include <map>

namespace {

constexpr int MAX_NESTING = 32;

JsonTable Expand(const JsonTable& object, int nesting);

/// Tables merge member by member, null takes a member away, and anything else replaces.
void Merge(JsonTable& target, const std::string& key, const Json& value) {
    // Tables keep the members that the change does not mention: {"x":1,"y":2} merged with
    // {"y":null,"z":3} gives {"x":1,"z":3}. Lists are replaced whole.
    Json* existing = target.Find(key);
    if (existing && value.IsNull()) {
        target.Remove(key);
    } else if (existing && existing->IsTable() && value.IsTable()) {
        for (const auto& [innerKey, innerValue] : value.AsTable())
            Merge(existing->AsTable(), innerKey, innerValue);
    } else {
        target.Set(key, value);
    }
}

JsonList& ChildrenOf(JsonTable& object) {
    Json* children = object.Find("children");
    return (children ? *children : object.Set("children", JsonList())).AsList();
}

JsonTable& Descendant(JsonTable& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    // For "Body/Arm" the name is "Body" and the recursion goes on with "Arm"; without a slash the
    // whole path is the name. The first child of that name wins.
    const Json name = path.substr(0, slash);
    JsonList& children = ChildrenOf(object);
    const auto child = std::find_if(children.begin(), children.end(), [&](auto& each) { return each["name"] == name; });
    if (child == children.end())
        throw AssetError("the template has no such object");
    return slash == std::string_view::npos ? child->AsTable() : Descendant(child->AsTable(), path.substr(slash + 1));
}

void Overlay(JsonTable& target, const JsonTable& changes, int nesting) {
    for (const auto& [key, value] : changes) {
        if (key == "children") {
            // Own children are added after the template's, not in place of them. They keep the
            // same nesting, since it counts templates within templates, not the depth of the tree.
            for (const Json& child : value.AsList())
                ChildrenOf(target).emplace_back(Expand(child.AsTable(), nesting));
        } else if (key == "overrides") {
            for (const JsonTable::Member& change : value.AsTable())
                ReadWithin(change.first,
                           [&] { Overlay(Descendant(target, change.first), change.second.AsTable(), nesting); });
        } else if (key != "template") {
            Merge(target, key, value);
        }
    }
}

const JsonTable& ExpandedTemplate(const std::string& resource, int nesting) {
    static std::map<std::string, JsonTable> s_expanded;
    const std::string key = Resources::Key(resource);
    // An entry is stored only once its expansion is complete, so a template that contains itself
    // never finds itself here and recurses until the nesting passes the limit.
    if (!s_expanded.contains(key)) {
        if (nesting > MAX_NESTING)
            throw AssetError("the template contains itself");
        const Json json = Resources::ReadJson(resource);
        ReadWithin(resource, [&] {
            JsonTable expanded = Expand(json.AsTable(), nesting + 1);
            // The test is on the file's own JSON, so a name inherited from an inner template gives
            // way to the last part of the path: "props/Door" is named "Door".
            if (json["name"].IsNull())
                expanded.Set("name", resource.substr(resource.rfind('/') + 1));
            s_expanded[key] = std::move(expanded);
        });
    }
    return s_expanded[key];
}

JsonTable Expand(const JsonTable& object, int nesting) {
    const Json* source = object.Find("template");
    JsonTable expanded = source ? ExpandedTemplate(source->AsString(), nesting) : JsonTable();
    Overlay(expanded, object, nesting);
    return expanded;
}

} // namespace

JsonTable ExpandTemplates(const JsonTable& object) {
    return Expand(object, 0);
}
