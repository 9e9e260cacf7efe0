#pragma once

#include "platform/storage/Resources.h"

#include <functional>
#include <typeinfo>
#include <unordered_map>

class Component;
class SceneObject;
class Tracked;

/// Original to copy, for the objects and components of one deep copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// Where authored values are being read.
struct FieldContext {
    /// The object that carries the component; none for a data asset.
    SceneObject* owner = nullptr;
    /// The top objects of the file.
    std::vector<SceneObject*> roots;

    /// The nearest object that `path` leads to and that `accepts` takes: the path is tried from the owner, then from
    /// each ancestor, then from the top of the file. Throws `AssetError`.
    SceneObject& Resolve(std::string_view path, const std::function<bool(SceneObject&)>& accepts) const;
};

/// Runs `read`, putting `where` in front of the message of any error and passing it on as an `AssetError`.
void ReadWithin(std::string_view where, const std::function<void()>& read);

/// The authored fields and bindable actions of one class, with the class erased. `Fields<T>` fills it.
class FieldTable {
public:
    struct Field {
        std::string name;
        const std::type_info* type = nullptr;
        /// From the instance's address to the field's.
        std::function<void*(void*)> locate;
        std::function<void(void* field, const Json&, const FieldContext&)> read;
        void (*copy)(const void* from, void* to) = nullptr;
        void (*remap)(void* field, const CopyMap&) = nullptr;
    };
    struct Action {
        std::string name;
        std::function<void(void* instance, const Json& argument, Component* subject)> call;
    };

    const Field* FindField(std::string_view name) const;
    const Action* FindAction(std::string_view name) const;
    const std::vector<Field>& AllFields() const { return m_fields; }

    /// Sets the fields that `values` names; a name that is not listed is an error.
    void Read(void* instance, const Json& values, const FieldContext& context) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;
    void Remap(void* instance, const CopyMap& copies) const;

protected:
    void Inherit(const FieldTable& base, void* (*toBase)(void*));
    static int IndexOfName(const Json& value, const std::vector<std::string>& names);

    std::vector<Field> m_fields;
    std::vector<Action> m_actions;
};
