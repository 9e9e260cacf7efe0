#pragma once

#include "platform/content/Template.h"

#include <functional>
#include <string>

class Canvas;

namespace NuCore::UI {

/// Gives the framework the scene's canvas and opens the info pop-up on it.
class CoreUI {
public:
    /// What the scene supplies.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual Template GetInfoPopUp() const = 0;
        virtual Template GetForceConnectionPopUp() const = 0;
        /// The canvas under which every pop-up is placed.
        virtual Handle<Canvas> GetCanvas() const = 0;
    };

    void Initialise(Handle<IDelegate> del) { m_delegate = del; }

    /// An empty text keeps the template's. Does nothing without a delegate.
    void ShowInfoPopUp(std::function<void()> closedCallback, const std::string& overrideBodyText);
    /// Empty without a delegate.
    Handle<Canvas> GetCanvas() const;

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuCore::UI
