#pragma once

#include "core/scene/BaseBehaviour.h"
#include "platform/content/Template.h"

#include <functional>
#include <memory>
#include <string>

namespace NuAnalytics {
class PlayerPopupSchema;
}

namespace NuCore::UI {

class UIAnimator;

/// The base of every pop-up. It counts as open from being shown until its object is destroyed.
class PopUpBase : public Utils::BaseBehaviour {
public:
    static constexpr const char* ANIM_INTRO = "Intro";
    static constexpr const char* ANIM_OUTRO = "Outro";

    static void Describe(Fields<PopUpBase>& fields);

    /// Makes a copy of the template and shows it over everything on the core canvas. Empty when there is no canvas or
    /// the template has no `T`; throws `AssetError` when there is no such template.
    template <class T>
    static Handle<T> ShowPopup(const Template& model, std::function<void()> closedCallback = {}) {
        return InitialisePopup<T>(model.Instantiate(), std::move(closedCallback));
    }
    /// The same with the template at a resource path.
    template <class T>
    static Handle<T> ShowPopup(const std::string& path, std::function<void()> closedCallback = {}) {
        return ShowPopup<T>(Template(path), std::move(closedCallback));
    }
    /// Shows an instance that exists already. One that cannot be shown is destroyed.
    template <class T>
    static Handle<T> InitialisePopup(Handle<SceneObject> instance, std::function<void()> closedCallback = {}) {
        const Handle<T> popUp = instance ? instance->GetComponent<T>() : nullptr;
        return Present(instance, popUp, std::move(closedCallback)) ? popUp : nullptr;
    }

    static bool IsTherePopupActive() { return s_popupsActive > 0; }
    static int NumPopupsActive() { return s_popupsActive; }

    /// Counts this pop-up as open and lets the back key close it. Showing it does this.
    void InitialiseBase(std::function<void()> closedCallback);
    /// Plays the closing sound and the outro, then runs the closed callback and destroys the object.
    /// A second call does nothing.
    void Close();
    bool IsClosing() const { return m_closing; }
    /// The close button's action.
    void OnClosedPopUpPressed();
    /// Closes this pop-up when it is the only one open and allows it.
    void HandleBackPressed();
    virtual bool AllowHardBackButtonPress() const { return true; }

    /// Opens this pop-up's analytics event, which closing sends. Does nothing when it is open already.
    void CreateSchema();
    /// That event; none unless `CreateSchema` opened one.
    std::shared_ptr<NuAnalytics::PlayerPopupSchema> GetSchema();

protected:
    /// An override must call this.
    void OnDestroy() override;

private:
    static bool Present(Handle<SceneObject> instance, Handle<PopUpBase> popUp, std::function<void()> closedCallback);
    void FinishClosing();
    std::string PopUpType() const;

    static inline int s_popupsActive = 0;

    std::function<void()> m_closedcallback;
    Handle<UIAnimator> m_uiAnimator;
    int m_analyticSchemaKey = -1;
    bool m_counted = false;
    bool m_closing = false;
};

} // namespace NuCore::UI
