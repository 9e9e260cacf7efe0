/*
 * Runs a pop-up's life: Present puts an instance on the core canvas, and InitialiseBase counts it
 * and subscribes it to the back key. Close plays the outro, FinishClosing runs the callback and
 * destroys the object, and OnDestroy takes it off the count. The static count is shared by every
 * pop-up and decides whether the back key may act.
 */
#include "core/ui/PopUpBase.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/audio/AudioAccess.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/UIAnimator.h"
#include "platform/content/Fields.h"
#include "platform/scene/TypeName.h"
#include "platform/ui/Canvas.h"

namespace NuCore::UI {

using Events::CoreEvents;
using Events::UIEvents;
using NuAnalytics::PlayerPopupSchema;

void PopUpBase::Describe(Fields<PopUpBase>& fields) {
    fields.Action("Close", &PopUpBase::Close).Action("OnClosedPopUpPressed", &PopUpBase::OnClosedPopUpPressed);
}

bool PopUpBase::Present(Handle<SceneObject> instance, Handle<PopUpBase> popUp, std::function<void()> closedCallback) {
    const Handle<Canvas> canvas = Darivezu::Core()->GetCanvas();
    if (!canvas || !popUp) {
        if (instance)
            instance->Destroy();
        return false;
    }
    instance->SetParent(canvas->Object(), false);
    CoreEvents::SendPopupShownEvent(*popUp);
    popUp->InitialiseBase(std::move(closedCallback));
    return true;
}

void PopUpBase::InitialiseBase(std::function<void()> closedCallback) {
    m_closedcallback = std::move(closedCallback);
    // A repeated call only replaces the callback; counting twice would leave the total too high,
    // as OnDestroy subtracts one.
    if (std::exchange(m_counted, true))
        return;
    ++s_popupsActive;
    m_uiAnimator = GetComponent<UIAnimator>();
    UIEvents::SendPopUpShownEvent(s_popupsActive);
    CoreEvents::SystemBackPressed.Add(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close() {
    if (std::exchange(m_closing, true))
        return;
    Darivezu::Audio()->PlayButtonSound();
    // With no animator, or when it refuses the outro, there is no completion to wait for, so
    // closing finishes at once.
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation(ANIM_OUTRO, Guard(this, [this] { FinishClosing(); })))
        FinishClosing();
    if (GetSchema())
        Darivezu::Analytics()->CloseEventWithKey<PlayerPopupSchema>(m_analyticSchemaKey);
}

// The callback runs while this pop-up still counts: if it shows another, the count goes from 1 to
// 2 and returns to 1 once this object is destroyed.
void PopUpBase::FinishClosing() {
    // A callback that throws must not leave the pop-up covering the game for good.
    if (const auto closed = std::exchange(m_closedcallback, {}))
        Protect(closed);
    Object().Destroy();
}

void PopUpBase::OnClosedPopUpPressed() {
    // Asking for the event once it has been sent would open another.
    if (m_closing)
        return;
    // Set before Close, which ends the event; a close type chosen earlier is kept.
    if (const auto schema = GetSchema(); schema && !schema->HasSetCloseType())
        schema->SetCloseType("Close");
    Close();
}

void PopUpBase::HandleBackPressed() {
    if (s_popupsActive == 1 && AllowHardBackButtonPress())
        Close();
}

void PopUpBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (!m_counted)
        return;
    CoreEvents::SendPopupClosedEvent(*this);
    --s_popupsActive;
    UIEvents::SendPopUpShownEvent(s_popupsActive);
}

std::string PopUpBase::PopUpType() const {
    // The object is polymorphic, so typeid gives the derived class, not PopUpBase.
    return DottedTypeName(typeid(*this));
}

void PopUpBase::CreateSchema() {
    if (m_analyticSchemaKey < 0)
        m_analyticSchemaKey = Darivezu::Analytics()->AddEventWithKey(PlayerPopupSchema(PopUpType()));
}

std::shared_ptr<PlayerPopupSchema> PopUpBase::GetSchema() {
    if (m_analyticSchemaKey < 0)
        return nullptr;
    const auto schema = Darivezu::Analytics()->GetOrJoinEventWithKey<PlayerPopupSchema>(m_analyticSchemaKey);
    schema->SetPopupType(PopUpType());
    return schema;
}

} // namespace NuCore::UI
