#pragma once

#include "core/scene/BaseBehaviour.h"

namespace NuCore::UI {

/// Shows while any request is pending. It starts hidden.
class LoadingSpinnerWidget : public Utils::BaseBehaviour {
public:
    static void Describe(Fields<LoadingSpinnerWidget>& fields);

    void AddRequest();
    /// The count never goes below zero.
    void RemoveRequest();
    /// Forgets every request.
    void Clear();
    /// Shows or hides it, with its companions, whatever the count.
    void ActivateSpinner(bool active);

private:
    void OnCreate() override;

    std::vector<Handle<SceneObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

} // namespace NuCore::UI
