/*
 * Keeps settings in one sorted map in memory and mirrors it on disk as a flat JSON table. Load
 * fills the map from the file or, when its text is damaged, from the ".good" copy beside it.
 * Setters and deletions touch the map alone and raise a shared flag, which tells Save whether
 * there is anything to write. Load has to come before Save, because it supplies the path both work
 * with. Parts reported through SetAside can hold back the renewal of the good copy.
 */
#include "platform/storage/Preferences.h"

#include "platform/device/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, Json>;

Values s_values;
fs::path s_file;
// Lowered by Save only once the main file is written, so a failed save is tried again by the next
// call.
bool s_changed = false;
/// The parts whose damaged bytes could not be set aside yet.
std::set<std::string> s_partsAwaitingSetAside;

// The kind must match exactly and nothing is converted: a key stored as Int 3 gives GetFloat its
// default, not 3.0.
const Json* Find(const std::string& key, Json::Kind kind) {
    const auto found = s_values.find(key);
    return found != s_values.end() && found->second.GetKind() == kind ? &found->second : nullptr;
}

void Set(const std::string& key, const Json& value) {
    // A new key is stored here and counts as a change. For a known key try_emplace leaves the old
    // value alone, so the next line can still compare it; assigning first would hide every change.
    // Kind counts too: Int 1 replaced by Float 1 raises the flag, while Int 1 over Int 1 does not.
    const auto [entry, added] = s_values.try_emplace(key, value);
    s_changed |= added || entry->second != value;
    entry->second = value;
}

fs::path LastGoodCopy() {
    return s_file.string() + ".good";
}

/// A file that cannot be read now may be whole, so it must not pass for a damaged one and be written over.
std::string ReadText(const fs::path& file) {
    const auto text = Files::Read(file);
    if (!text && fs::exists(file))
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    // A missing file reads as empty text, which is not valid JSON, so ParseValues gives nothing
    // for it, just as for a damaged one.
    return text.value_or("");
}

// All or nothing: a single null, boolean, list or nested table makes the whole text count as
// damaged, so that Load turns to the good copy instead of dropping entries silently.
std::optional<Values> ParseValues(const std::string& text) {
    const auto document = Json::TryParse(text);
    if (!document || !document->IsTable())
        return std::nullopt;

    Values values;
    for (const auto& [key, value] : document->AsTable()) {
        if (!value.IsString() && !value.IsNumber())
            return std::nullopt;
        values[key] = value;
    }
    return values;
}

std::string Text() {
    JsonTable document;
    // The string test stands before AsFloat, which throws for text. Walking the map gives the keys
    // in sorted order, so equal contents produce equal files.
    for (const auto& [key, value] : s_values) {
        // JSON cannot hold the others, and the null written in their place would spoil the whole file.
        if (value.IsString() || std::isfinite(value.AsFloat()))
            document.Set(key, value);
    }
    return Json(std::move(document)).Dump(2) + "\n";
}

/// The first free name of the form `stem.damaged`, `stem.damaged2` and so on.
fs::path FreeDamagedName(const std::string& stem) {
    fs::path name = stem + ".damaged";
    // Counting starts at 2 because the plain name is the first: with ".damaged" and ".damaged2"
    // taken, the result ends in ".damaged3".
    for (int number = 2; fs::exists(name); ++number)
        name = fmt::format("{}.damaged{}", stem, number);
    return name;
}

/// Copied, not moved: were this run to end before a save, the next would take a missing file for a new install.
void SetDamagedFileAside(const std::string& text) {
    const fs::path aside = FreeDamagedName(s_file.string());
    // Throwing here leaves Load before its own Save, which would otherwise write over the only
    // copy of the damaged bytes.
    if (!Files::Write(aside, text))
        throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside", s_file.string()));
    Log::Warning("{} is damaged and was set aside as {}", s_file.string(), aside.filename().string());
}

} // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const Json* value = Find(key, Json::Kind::Int);
    return value ? value->AsInt() : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    const Json* value = Find(key, Json::Kind::Float);
    return value ? value->AsFloat() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* value = Find(key, Json::Kind::String);
    return value ? value->AsString() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Preferences::HasKey(const std::string& key) {
    // True for a value of any kind, so a getter of another type may still give its default.
    return s_values.contains(key);
}

std::vector<std::string> Preferences::KeysStartingWith(const std::string& prefix) {
    std::vector<std::string> keys;
    // Keys with a common prefix are neighbours in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. For "ab" among "aa", "ab", "abc" and "b" it
    // visits "ab" and "abc" and ends at "b".
    for (auto entry = s_values.lower_bound(prefix); entry != s_values.end() && entry->first.starts_with(prefix);
         ++entry)
        keys.push_back(entry->first);
    return keys;
}

void Preferences::DeleteKey(const std::string& key) {
    s_changed |= s_values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    s_values.clear();
    s_changed = true;
}

void Preferences::Load(const fs::path& file) {
    s_file = file;
    s_values.clear();
    s_changed = false;
    s_partsAwaitingSetAside.clear();
    // With no file the store starts empty and unchanged, and the path is kept for the first Save
    // that has something to write.
    if (!fs::exists(file))
        return;
    const std::string text = ReadText(file);
    if (auto values = ParseValues(text)) {
        s_values = std::move(*values);
        return;
    }
    // The good copy is read before anything is written; if it exists but cannot be read, this
    // throws with the damaged file still in place. With no usable copy the store starts empty.
    s_values = ParseValues(ReadText(LastGoodCopy())).value_or(Values{});
    SetDamagedFileAside(text);
    // The values now differ from the damaged file on disk. Without the flag, Save would return at
    // once and leave that file to be found damaged again.
    s_changed = true;
    Save();
}

std::optional<std::string> Preferences::GetLastGoodString(const std::string& key) {
    if (s_file.empty())
        return std::nullopt;
    // Read from disk on each call, so values set since the last save do not show, and the next
    // save that renews the copy replaces what can be found here.
    const auto values = ParseValues(ReadText(LastGoodCopy()));
    if (!values)
        return std::nullopt;
    const auto value = values->find(key);
    if (value == values->end() || !value->second.IsString())
        return std::nullopt;
    return value->second.AsString();
}

std::string Preferences::SetAside(const std::string& part, const std::string& text) {
    if (s_file.empty())
        throw std::runtime_error(fmt::format("the damaged {} has no file to be set aside beside", part));
    const fs::path aside = FreeDamagedName(fmt::format("{}.{}", s_file.string(), part));
    Files::Draft draft(aside);
    draft.Append(text);
    if (const std::error_code error = draft.TryCommit()) {
        // Holds back the good copy in Save until a later call for the same part succeeds.
        s_partsAwaitingSetAside.insert(part);
        throw std::runtime_error(fmt::format("{} cannot be written: {}", aside.filename().string(), error.message()));
    }
    s_partsAwaitingSetAside.erase(part);
    return aside.filename().string();
}

bool Preferences::Save() {
    // With nothing to write this is a success; with changes but no file loaded it is a failure.
    if (!s_changed || s_file.empty())
        return !s_changed;
    const std::string text = Text();
    if (!Files::Write(s_file, text))
        return false;
    s_changed = false;
    // The copy is renewed only after the main file is complete, so the two are not rewritten at
    // the same time.
    if (s_partsAwaitingSetAside.empty())
        Files::Write(LastGoodCopy(), text);
    return true;
}
