/*
 * Keeps the table of component classes, found by class or by bare name. `Register` fills both
 * maps; `Named` and `Of` throw when there is no entry, while `FindAction` gives null for an
 * unregistered class as for an unknown action.
 */
#include "platform/content/ComponentTypes.h"

#include "platform/scene/TypeName.h"

#include <fmt/format.h>
#include <typeindex>

namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentType> byClass;
    // Points into `byClass`, whose elements keep their address when the map grows; erasing one
    // would leave a dangling pointer here.
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

Registry& TheRegistry() {
    // Made on first use, so a class may register during static initialisation, whatever the order.
    static Registry s_registry;
    return s_registry;
}

const ComponentType* Find(const std::type_info& type) {
    const auto entry = TheRegistry().byClass.find(type);
    return entry == TheRegistry().byClass.end() ? nullptr : &entry->second;
}

} // namespace

void ComponentTypes::Register(const std::type_info& type, Component* (*create)(), const FieldTable& (*fields)()) {
    if (Find(type))
        return;
    std::string name = TypeName(type);
    // Cuts the namespace off, so `a::Door` becomes `Door`. Without a colon `rfind` gives `npos`,
    // which wraps to 0 when 1 is added, and nothing is cut.
    name.erase(0, name.rfind(':') + 1);
    // Names lose their namespace, so two classes in different namespaces can collide.
    if (TheRegistry().byName.contains(name))
        throw std::logic_error(fmt::format("two component classes are named {}", name));
    TheRegistry().byName[name] = &(TheRegistry().byClass[type] = {name, create, fields});
}

const ComponentType& ComponentTypes::Named(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    if (entry == TheRegistry().byName.end())
        throw AssetError(fmt::format("there is no component \"{}\"", name));
    return *entry->second;
}

const ComponentType& ComponentTypes::Of(const Component& component) {
    // `typeid` of the reference gives the class of the actual object, not `Component`.
    const ComponentType* type = Find(typeid(component));
    if (!type)
        throw AssetError(fmt::format("the component {} is not registered", TypeName(typeid(component))));
    return *type;
}

const FieldTable::Action* ComponentTypes::FindAction(const Component& component, std::string_view name) {
    const ComponentType* type = Find(typeid(component));
    return type ? type->fields().FindAction(name) : nullptr;
}
