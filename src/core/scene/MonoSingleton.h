#pragma once

#include "core/scene/BaseBehaviour.h"
#include "platform/scene/TypeName.h"

#include <type_traits>

namespace NuCore::Utils {

/// The base of a manager `T` that exists once, outlives scene loads and is initialised once a run.
/// A second component of the type removes itself. An override of `OnCreate` or `OnQuit` must call the one here.
template <class T>
class MonoSingleton : public BaseBehaviour {
public:
    /// The instance, found in the scenes or else created. Nothing is created once the app quits.
    static Handle<T> Instance() { return s_instance ? s_instance : GetTypedInstance<T>(); }

    /// The same, looking for and creating a `D`; empty when the instance is no `D`.
    template <class D>
    static Handle<D> GetTypedInstance() {
        if (!s_instance && !s_isQuitting) {
            s_instance = SceneObject::FindFirst<D>();
            if constexpr (!std::is_abstract_v<D>) {
                if (!s_instance)
                    s_instance = SceneObject::Create(TypeName(typeid(D)))->AddComponent<D>();
            }
            InitialiseOnce();
        }
        return s_instance.template As<D>();
    }

    /// Does nothing: `Instance()->Touch()` brings the manager into being.
    void Touch() {}

    void OnQuit() override { s_isQuitting = true; }

protected:
    /// A manager that answers false goes with its scene.
    virtual bool PerisistBetweenScenes() const { return true; }
    /// The manager's one-time set-up.
    virtual void Init() = 0;

    void OnCreate() override {
        if (s_instance && s_instance.Get() != this)
            return DestroyNow();
        s_instance = static_cast<T*>(this);
        InitialiseOnce();
    }

private:
    static void InitialiseOnce() {
        if (s_isInitialized || !s_instance)
            return;
        MonoSingleton& instance = *s_instance;
        if (instance.PerisistBetweenScenes())
            instance.Object().KeepAcrossLoads();
        s_isInitialized = true;
        instance.Init();
    }

    static inline Handle<T> s_instance;
    static inline bool s_isInitialized = false;
    static inline bool s_isQuitting = false;
};

} // namespace NuCore::Utils
