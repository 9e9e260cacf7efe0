#pragma once

#include "platform/content/Fields.h"

/// A component class that assets can name.
struct ComponentType {
    std::string name;
    Component* (*create)() = nullptr;
    /// The table's instance is the component's most derived object: `dynamic_cast<void*>(&component)`.
    const FieldTable& (*fields)() = nullptr;
};

namespace ComponentTypes {

void Register(const std::type_info& type, Component* (*create)(), const FieldTable& (*fields)());

/// Lets assets carry these classes, each under its name without the namespace. Registering twice does no harm.
template <class... Types>
void Register() {
    (Register(
         typeid(Types), []() -> Component* { return new Types; }, &Fields<Types>::Table),
     ...);
}

/// These two throw `AssetError` for a class that is not registered.
const ComponentType& Named(std::string_view name);
const ComponentType& Of(const Component& component);

const FieldTable::Action* FindAction(const Component& component, std::string_view name);

} // namespace ComponentTypes
