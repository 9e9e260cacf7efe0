/*
 * Counts pending requests and keeps the spinner's object and its companions active while the count
 * is above zero.
 */
#include "core/ui/LoadingSpinnerWidget.h"

#include "platform/content/Fields.h"

namespace NuCore::UI {

void LoadingSpinnerWidget::Describe(Fields<LoadingSpinnerWidget>& fields) {
    fields.Add("turnOnObjects", &LoadingSpinnerWidget::m_turnOnObjects);
}

void LoadingSpinnerWidget::OnCreate() {
    // A spinner that was authored inactive is created by its first request.
    if (m_numPendingRequests == 0)
        ActivateSpinner(false);
}

void LoadingSpinnerWidget::AddRequest() {
    ++m_numPendingRequests;
    ActivateSpinner(true);
}

void LoadingSpinnerWidget::RemoveRequest() {
    // A removal too many takes the count to -1, and Clear puts it back to 0, so the next
    // AddRequest counts from 1 again.
    if (--m_numPendingRequests <= 0)
        Clear();
}

void LoadingSpinnerWidget::Clear() {
    m_numPendingRequests = 0;
    ActivateSpinner(false);
}

void LoadingSpinnerWidget::ActivateSpinner(bool active) {
    for (const Handle<SceneObject>& object : m_turnOnObjects)
        if (object)
            object->SetActive(active);
    Object().SetActive(active);
}

} // namespace NuCore::UI
