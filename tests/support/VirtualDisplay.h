#pragma once

#include "support/Process.h"

#include <string>

/// An X server of its own, with no screen behind it, for the length of a test.
class VirtualDisplay {
public:
    /// Starts the server and waits until it takes clients. Throws if it cannot start.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// The value for `DISPLAY`, such as ":3".
    const std::string& Name() const { return m_name; }

    /// Runs xdotool's commands on this display, after a search for the window with that title, which "%1" then
    /// names. Returns the tool's exit code; its complaints go to the test's log.
    int Drive(const std::string& windowTitle, const std::string& commands) const;

private:
    Process m_server;
    std::string m_name;
};
