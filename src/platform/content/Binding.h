#pragma once

#include "platform/scene/Handle.h"
#include "platform/storage/Json.h"

class Component;
class SceneObject;

/// An authored field that names actions to call: what a button or a trigger does.
struct Binding {
    struct Call {
        Handle<Component> target;
        std::string action;
        /// Null when the caller's value is passed on.
        Json argument;
    };

    /// Calls each action in order, passing over destroyed targets. An action that takes a component gets `subject`.
    void Invoke(const Json& value = {}, Component* subject = nullptr) const;

    std::vector<Call> calls;
};

/// Calls the action of that name on every component of `object` that has one. False when none has.
bool SendAction(SceneObject& object, std::string_view action, const Json& argument = {});
