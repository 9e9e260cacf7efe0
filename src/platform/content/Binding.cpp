/*
 * Finds actions by name on components and calls them, either from an authored list or on a whole
 * object.
 */
#include "platform/content/Binding.h"

#include "platform/content/ComponentTypes.h"

namespace {

bool Call(Component& target, std::string_view name, const Json& argument, Component* subject = nullptr) {
    const FieldTable::Action* action = ComponentTypes::FindAction(target, name);
    // The cast to void gives the address of the complete object, whatever base `target` refers to.
    if (action)
        action->call(dynamic_cast<void*>(&target), argument, subject);
    return action != nullptr;
}

} // namespace

void Binding::Invoke(const Json& value, Component* subject) const {
    // Loops over a copy, since an action may change or destroy the binding itself.
    for (const auto& [target, action, argument] : std::vector(calls))
        if (target)
            ::Call(*target, action, argument.IsNull() ? value : argument, subject);
}

bool SendAction(SceneObject& object, std::string_view action, const Json& argument) {
    bool heard = false;
    for (const Handle<Component>& component : object.GetComponents<Component>())
        if (component && Call(*component, action, argument))
            heard = true;
    return heard;
}
