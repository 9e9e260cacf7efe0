/*
 * Runs Xvfb as a child process and lets xdotool act on it. The constructor reads the display
 * number from the server's standard output, and Drive hands it on as DISPLAY.
 */
#include "support/VirtualDisplay.h"

#include "support/WaitFor.h"

#include <csignal>
#include <iostream>

VirtualDisplay::VirtualDisplay(int width, int height)
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
                "-nolisten", "tcp", "-noreset"}) {
    // The server writes its number, and a line's end, once it takes clients.
    if (!WaitFor([this] { return m_server.Output().ends_with('\n') || !m_server.IsRunning(); }) ||
        !m_server.IsRunning())
        throw std::runtime_error("Xvfb did not start: " + m_server.Errors());
    // stoi stops at the line's end, so "3" and a newline give ":3".
    m_name = ":" + std::to_string(std::stoi(m_server.Output()));
}

VirtualDisplay::~VirtualDisplay() {
    m_server.Signal(SIGTERM);
    m_server.Wait();
}

int VirtualDisplay::Drive(const std::string& windowTitle, const std::string& commands) const {
    // The shell splits the commands into words. The title stands in single quotes, so it must not
    // contain one.
    Process tool({"sh", "-c", "xdotool search --sync --name '" + windowTitle + "' " + commands}, {{"DISPLAY", m_name}});
    const int exitCode = tool.Wait();
    if (exitCode != 0)
        std::cerr << "xdotool: " << tool.Errors();
    return exitCode;
}
