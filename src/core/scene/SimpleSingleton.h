#pragma once

#include "core/scene/BaseBehaviour.h"

/// The base of a component `T` that lives in one scene. The first one created is the instance; later ones are ignored.
/// An override of `OnCreate` or `OnDestroy` must call the one here.
template <class T>
class SimpleSingleton : public NuCore::Utils::BaseBehaviour {
public:
    /// Empty before the first is created, and after any one is destroyed.
    static Handle<T> Instance() { return s_instance; }

protected:
    void OnCreate() override {
        if (!s_instance)
            s_instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        BaseBehaviour::OnDestroy();
        s_instance = nullptr;
    }

private:
    static inline Handle<T> s_instance;
};
