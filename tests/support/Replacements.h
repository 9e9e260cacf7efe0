#pragma once

#include <filesystem>

/// Counts the times that a file is put in place by a rename, as each save of the player's data puts its files. The
/// kernel keeps the count as it happens, so a test reads it after the act that it watches.
class Replacements {
public:
    explicit Replacements(const std::filesystem::path& file);
    ~Replacements();
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;

    /// Those since the last call, or since this was made.
    int Take();

private:
    std::filesystem::path m_name;
    int m_watch;
};
