/*
 * Builds staged objects from JSON in two phases. `AddTree` expands templates and creates the
 * objects with their transforms and components, while the authored field values wait in
 * `m_unread`. `ReadFields` then fills in the components, when every path has its target. Scenes
 * and templates share one `Builder` class, and errors leave with the resource, object and member
 * in front of them.
 */
#include "platform/content/ObjectLoader.h"

#include "platform/content/ComponentTypes.h"
#include "platform/content/TemplateExpansion.h"
#include "platform/scene/internal/Staging.h"

namespace {

/// Makes every object and component first and reads the fields after, so that a reference may point forward.
class Builder {
public:
    explicit Builder(Staging& staging) : m_staging(staging) {}

    void AddTree(const JsonTable& json) {
        SceneObject& root = m_staging.Begin();
        m_context.roots.push_back(&root);
        // Expansion has to come first: `ReadMember` does not know the key "template" and would
        // reject it.
        Build(root, ExpandTemplates(json));
    }

    // Call this once, after the last `AddTree`. A path may lead to another top object, so `roots`
    // must be complete.
    void ReadFields() {
        for (Unread& unread : m_unread) {
            m_context.owner = &unread.component->Object();
            ReadWithin(m_context.owner->Path() + ": " + unread.type->name, [&] {
                // The table's functions cast from `void*` straight to the concrete class, so they
                // need the address of the whole object and not that of its `Component` part.
                unread.type->fields().Read(dynamic_cast<void*>(unread.component), unread.values, m_context);
            });
        }
    }

private:
    struct Unread {
        const ComponentType* type;
        Component* component;
        Json values;
    };

    void Build(SceneObject& object, const JsonTable& json) {
        // The name is set before the other members are read, so that `Path()` in their error
        // messages already shows it.
        object.SetName(json.Contains("name") ? json.Get("name").AsString() : "Object");
        for (const JsonTable::Member& member : json)
            ReadWithin(object.Path() + ": " + member.first, [&] { ReadMember(object, member.first, member.second); });
        // Children are built after the object's own members, each by the same steps, so the
        // recursion covers the whole tree.
        if (const Json* children = json.Find("children"))
            for (const Json& child : children->AsList())
                Build(*SceneObject::Create({}, object), child.AsTable());
    }

    // "name" and "children" are let through because `Build` deals with them. Other unknown keys
    // are errors, so a misspelt property does not go unnoticed.
    void ReadMember(SceneObject& object, const std::string& key, const Json& value) {
        if (key == "active")
            object.SetActive(value.AsBool());
        else if (key == "tag")
            object.SetTag(value.AsString());
        else if (key == "layer")
            object.SetLayer(Layers::Index(value.AsString()));
        else if (key == "position")
            object.SetLocalPosition(ReadValue<Vector3>(value));
        else if (key == "rotation")
            object.SetLocalRotation(ReadValue<Quaternion>(value));
        else if (key == "scale")
            object.SetLocalScale(ReadValue<Vector3>(value));
        else if (key == "components")
            AddComponents(object, value.AsTable());
        else if (key != "name" && key != "children")
            throw AssetError("no such property");
    }

    void AddComponents(SceneObject& object, const JsonTable& components) {
        for (const auto& [label, json] : components) {
            // The part from '#' on only tells labels apart, so that one object can carry two
            // components of a class: "Door#2" and "Door" both look up "Door". Without a '#',
            // `substr` takes the whole label.
            const ComponentType& type = ComponentTypes::Named(label.substr(0, label.find('#')));
            Component& component = object.Attach(type.create());
            // Works on a copy because "enabled" belongs to every component and is taken out here;
            // left in, it would go to the field table as a field name. A component without the key
            // is enabled.
            JsonTable values = json.AsTable();
            component.SetEnabled(!values.Contains("enabled") || values.Get("enabled").AsBool());
            values.Remove("enabled");
            m_unread.push_back({&type, &component, std::move(values)});
        }
    }

    Staging& m_staging;
    FieldContext m_context;
    std::vector<Unread> m_unread;
};

} // namespace

void ObjectLoader::BuildScene(std::string_view resource, Staging& staging) {
    const Json scene = Resources::ReadJson(resource);
    ReadWithin(resource, [&] {
        // One builder serves the whole scene, so that fields under one top object can refer to
        // another.
        Builder builder(staging);
        for (const Json& object : scene["objects"].AsList())
            builder.AddTree(object.AsTable());
        builder.ReadFields();
    });
}

void ObjectLoader::BuildTemplate(std::string_view resource, Staging& staging) {
    Builder builder(staging);
    ReadWithin(resource, [&] {
        // Wraps the name in a tree that consists of nothing but a template reference, so a
        // template on its own goes through the same expansion as one used in a scene.
        builder.AddTree({{"template", resource}});
        builder.ReadFields();
    });
}
