#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// On an animated model: tells its owner when the moment has come to set the hand's goal.
class IKDelegate : public Component {
public:
    /// Makes this the only listener. It is dropped when `owner` is destroyed.
    template <class Owner, class Method>
    void RegisterDelegate(Owner* owner, Method method) {
        Solving = {};
        Solving.Add(owner, method);
    }

    Event<> Solving;

private:
    void OnCreate() override;
};
