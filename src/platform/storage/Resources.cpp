/*
 * Finds files by name through one index that maps lower-cased paths without extension to files on
 * disk. The index is built on first use from the two folders beside the program, and AddRoot
 * extends it later. Look-ups pass the name through Key first, then Read opens what Locate found
 * and ReadJson parses what Read returned.
 */
#include "platform/storage/Resources.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name;
    fs::path file;
};
using Index = std::map<std::string, Entry>;

void AddFolder(Index& index, const fs::path& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty walk instead of a throw.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        // Only the last extension goes: "UI/Logo.png" is stored as "UI/Logo" under the key
        // "ui/logo". Files that differ only in extension or case share a key, and the one added
        // later takes it.
        const std::string name = entry.path().lexically_relative(folder).replace_extension().string();
        index[Resources::Key(name)] = {name, entry.path()};
    }
}

Index& TheIndex() {
    static Index s_index = [] {
        Index index;
        AddFolder(index, Resources::ProgramDirectory() / "assets");
        // Must follow "assets", since later entries replace earlier ones of the same key.
        AddFolder(index, Resources::ProgramDirectory() / "generated");
        return index;
    }();
    return s_index;
}

} // namespace

namespace Resources {

fs::path ProgramDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddRoot(const fs::path& folder) {
    AddFolder(TheIndex(), folder);
}

bool Exists(std::string_view name) {
    return TheIndex().contains(Key(name));
}

std::optional<fs::path> Locate(std::string_view name) {
    const auto entry = TheIndex().find(Key(name));
    return entry == TheIndex().end() ? std::nullopt : std::optional(entry->second.file);
}

std::optional<std::string> Read(std::string_view name) {
    // An unknown name opens an empty path, which fails, so it ends in the same test as an
    // unreadable file.
    std::ifstream file(Locate(name).value_or(fs::path()), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json ReadJson(std::string_view name) {
    const std::optional<std::string> text = Read(name);
    if (!text)
        throw AssetError(fmt::format("{}: no such resource", name));
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", name, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder) {
    // The added slash keeps "ui" from matching "uikit/icon". An empty folder gives an empty
    // prefix, which every key starts with.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? Key(folder) : Key(folder) + '/';
    std::vector<std::string> names;
    for (const auto& [key, entry] : TheIndex())
        if (key.starts_with(prefix))
            names.push_back(entry.name);
    return names;
}

std::string Key(std::string_view name) {
    std::string key(name);
    // Only A to Z change; the bytes of other UTF-8 characters stay as they are.
    for (char& letter : key)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return key;
}

} // namespace Resources
