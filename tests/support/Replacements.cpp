/*
 * Counts renames onto one file name with inotify: the constructor starts the watch, and Take
 * drains the queued events and counts those that bear the name.
 */
#include "support/Replacements.h"

#include <array>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

Replacements::Replacements(const std::filesystem::path& file)
    : m_name(file.filename()), m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Watches the folder, because a watch on the file itself would stay with the old file when a
    // rename puts a new one in its place.
    if (m_watch < 0 || inotify_add_watch(m_watch, file.parent_path().c_str(), IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + file.parent_path().string());
}

Replacements::~Replacements() {
    close(m_watch);
}

int Replacements::Take() {
    int count = 0;
    alignas(inotify_event) std::array<char, 4096> buffer;
    // The non-blocking read fails once the queue is empty, which ends the loop.
    for (ssize_t size; (size = read(m_watch, buffer.data(), buffer.size())) > 0;)
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            count += event->len > 0 && m_name == event->name;
            // Events vary in size: a fixed header, then len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    return count;
}
