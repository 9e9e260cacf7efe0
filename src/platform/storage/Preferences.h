#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The key-value store that outlives a run. Changes stay in memory until `Save`.
/// A key holds one value of one type; a read of another type gives the default.
namespace Preferences {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
/// The keys that begin with `prefix`, in byte order. Costs what they number, not what the store holds.
std::vector<std::string> KeysStartingWith(const std::string& prefix);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Replaces the contents by those of `file`, which `Save` writes from now on. A damaged file is set
/// aside under another name and the last good copy is read in its place.
/// Throws `std::runtime_error` when either is there but cannot be read.
void Load(const std::filesystem::path& file);

/// The text under `key` in the last good copy of the file, which each save leaves beside it; nothing when that copy
/// holds no text there. Throws `std::runtime_error` when the copy is there but cannot be read.
std::optional<std::string> GetLastGoodString(const std::string& key);

/// Keeps `text`, the damaged bytes of one part of the store, in a new file beside it whose name holds `part`, and
/// returns that name. Throws `std::runtime_error`, which logs nothing and tells why, when it cannot: the damaged bytes
/// of that part then wait to be set aside until a later call for it succeeds, and meanwhile `Save` leaves the last
/// good copy as it is, since it may hold others.
std::string SetAside(const std::string& part, const std::string& text);

/// Writes the store if it has changed, and then its last good copy. A failure is logged, leaves the old file whole
/// and returns false.
bool Save();

} // namespace Preferences
