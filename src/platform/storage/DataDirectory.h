#pragma once

#include <filesystem>

/// Where the player's data lives. One game at a time may have it open.
namespace DataDirectory {

/// The directory used when none is asked for, under `$XDG_DATA_HOME`.
std::filesystem::path Default();

/// Creates the directory if need be, makes it and its cache private to the user (0700), locks it for the life of the
/// process and loads the preferences. Throws `std::runtime_error`, with a line for the player, when it is unusable or
/// another game has it.
void Open(const std::filesystem::path& directory);

/// The directory for files that must be kept. Throws before `Open`.
const std::filesystem::path& Persistent();

/// The directory for files that can be fetched again. Throws before `Open`.
std::filesystem::path Temporary();

bool IsOpen();

} // namespace DataDirectory
