#pragma once

#include "platform/scene/Component.h"

class Group;
class Text;

/// The loading overlay. When the first level is ready it has privacy consent checked, and goes.
class FakeSplashScreen : public Component {
public:
    static void Describe(Fields<FakeSplashScreen>& fields);

    void HandleLevelGeneratedEvent();

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Text> m_loadingText;
    Handle<Group> m_canvasGroup;
};
