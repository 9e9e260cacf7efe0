#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file operations, usable from any thread. None throws; bytes travel in strings.
/// What they create is private to the user.
namespace Files {

/// Whether the path names a regular file.
bool Exists(const std::filesystem::path& file);

/// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// How far the bytes of a write have come when it returns.
enum class Durability {
    POWER_CUT, ///< On the disk, the directory's entry included: they outlive a power cut.
    KILL,      ///< With the operating system, which keeps them when the process is killed; nothing is synced.
};

/// Creates or replaces the file by write, sync, rename: a reader or a crash sees the old bytes or the new,
/// never a mix. A failure is logged and returns false. `KILL` leaves out the syncs, and after a power cut the file
/// may hold the old bytes, the new or none.
bool Write(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::POWER_CUT);

/// A file written piece by piece under a name of its own, which becomes the file's only at `Commit`: until then any old
/// file stays whole. A draft dropped uncommitted is deleted, and one that a killed process left, by `RemoveDrafts`.
class Draft {
public:
    explicit Draft(std::filesystem::path file, Durability durability = Durability::POWER_CUT);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    /// False once a write has failed, one that writes nothing included; later ones are not tried.
    bool Append(std::string_view bytes);
    /// Syncs the bytes, as far as the durability asks, and gives them the file's name. A failure is logged and returns
    /// false.
    bool Commit();
    /// The same, but a failure is not logged: its reason is returned, and no error once the file has the bytes.
    std::error_code TryCommit();

private:
    std::filesystem::path m_file;
    Durability m_durability;
    std::string m_draft;
    int m_descriptor = -1;
    int m_error = 0;
    /// Whether the draft's file was created, so that its name is its own.
    bool m_isMade = false;
};

/// Deletes what writes into the directory left behind when their process was killed. None may be under way.
void RemoveDrafts(const std::filesystem::path& directory);

/// Moves a file, replacing any at the destination.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// Deletes a file; true when it is gone afterwards, also if it never was there.
bool Remove(const std::filesystem::path& file);

/// Creates a directory and its missing parents; true when it exists afterwards.
bool MakeDirectory(const std::filesystem::path& directory);

/// When the file was last written, in milliseconds since the Unix epoch; nothing when it is missing.
std::optional<int64_t> LastWriteTime(const std::filesystem::path& file);

} // namespace Files
