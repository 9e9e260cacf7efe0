#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>

class Text;
class UIRect;

namespace NuCore::Debugging {

struct ErrorContainer {
    std::string message;
    /// The message's MD5, by which it is ignored.
    std::string encrypt;
};

/// Shows one failed assertion over everything, and holds the game still meanwhile.
class AssertDialog : public Component {
public:
    static void Describe(Fields<AssertDialog>& fields);

    /// Shows the error. Either button lets time run again, then calls its callback; "IGNORE" with the error's key.
    void Initialise(ErrorContainer errorContainer, std::function<void()> closedCallback,
                    std::function<void(const std::string&)> ignoreCallback);

private:
    void OnLateFrame() override { FitToScreen(); }
    void FitToScreen();
    void OnIgnorePressed();
    void OnClosePressed();

    Handle<UIRect> m_box;
    Handle<Text> m_label;
    std::vector<Handle<UIRect>> m_buttons;

    ErrorContainer m_errorContainer;
    float m_previousTimeScale = 1;
    std::function<void()> m_closedCallback;
    std::function<void(const std::string&)> m_ignoreCallback;
};

} // namespace NuCore::Debugging
