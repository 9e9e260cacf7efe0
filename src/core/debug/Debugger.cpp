/*
 * Turns JSON tables into indented text and holds the logging helpers that have a body.
 * `ServerObjectAsString`, `MemberText` and `ListText` call one another down the tree, passing on
 * the level that sets the tabs, and `PlainText` handles the remaining values. `Init` walks the
 * settings asset, but the setter it calls is empty in the header, so logging stays silent.
 */
#include "core/debug/Debugger.h"

#include "core/debug/DebuggerSettingsScriptable.h"
#include "platform/content/Fields.h"
#include "platform/math/Format.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace NuCore::Debugging {

namespace {

std::set<std::string> s_ignoreDebug;

std::string PlainText(const Json& value) {
    if (value.IsString())
        return value.AsString();
    if (value.IsBool())
        return value.AsBool() ? "True" : "False";
    // Whatever is not a string, bool or float ends in `Dump`. That includes a list directly inside
    // a list, which therefore ignores the current level.
    return value.GetKind() == Json::Kind::Float ? FormatNumber(value.AsFloat()) : value.Dump();
}

std::string ListText(const JsonList& list, int level) {
    const std::string line = "\n" + Debugger::GetTabs(level);
    std::string text = "[";
    for (const Json& element : list) {
        if (element.IsNull())
            text += line + "\t\t null";
        else if (element.IsTable())
            text += Debugger::ServerObjectAsString(element.AsTable(), level + 1);
        else
            text += line + "\t\t" + PlainText(element);
        // A null takes a comma even in last place, other elements only when something follows: [1,
        // null] gives "1," and "null,". Comparing addresses rather than values keeps an element
        // equal to the last one from being mistaken for it.
        if (element.IsNull() || &element != &list.back())
            text += ',';
    }
    return text + line + "\t]";
}

std::string MemberText(const std::string& key, const Json& value, int level) {
    if (value.IsList())
        return fmt::format("\"{}\": {}", key, ListText(value.AsList(), level));
    if (value.IsTable())
        return fmt::format("\"{}\" : {}", key, Debugger::ServerObjectAsString(value.AsTable(), level + 1));
    // Strings are quoted only as members of a table; inside a list `PlainText` leaves them bare.
    if (value.IsString())
        return fmt::format("\"{}\" : \"{}\"", key, value.AsString());
    return fmt::format("\"{}\" : {}", key, PlainText(value));
}

} // namespace

void Debugger::Init() {
    // Having no settings asset is a normal case, so it is tested before the load.
    if (!Resources::Exists(DEBUGGER_SETTINGS_RESOURCES_PATH))
        return;
    const auto settings = LoadAsset<DebuggerSettingsScriptable>(DEBUGGER_SETTINGS_RESOURCES_PATH);
    for (const DebuggerSetting& setting : settings->DebuggerSettings())
        SetLoggingEnabled(setting.IsEnabled(), setting.DebugSystem());
}

void Debugger::IgnoreStackTrace(const std::string& stackTrace) {
    s_ignoreDebug.insert(stackTrace);
}

std::string Debugger::GetColour(Colour colour) {
    constexpr std::array TEXTS = {"C0C0C0FF", "FF0000FF", "00FFFFFF", "00FF00FF", "FFFF00FF", "000000FF"};
    const auto index = static_cast<size_t>(colour);
    // The texts stand in the order of `Colour`, so RED, index 1, gives "FF0000FF". A value outside
    // the enum falls back to the entry for WHITE; a negative one does too, because the cast makes
    // it a huge index.
    return TEXTS[index < TEXTS.size() ? index : 0];
}

std::string Debugger::ServerObjectAsString(const JsonTable& table, int level) {
    const std::string line = "\n" + GetTabs(level);
    std::vector<std::string> members;
    for (const auto& [key, value] : table)
        members.push_back(line + "\t" + MemberText(key, value, level));
    // Doubled braces print as single ones. At level 0 a table with a = 1 gives "{" on a new line,
    // then a tab and "a" : 1 on the next, then "}" on its own line; a nested table shifts all of
    // this by one tab.
    return fmt::format("{0}{{{1}{0}}}", line, fmt::join(members, ","));
}

std::string Debugger::GetTabs(int level) {
    // Without the clamp a negative level would turn into an enormous length and the string's
    // constructor would throw.
    return std::string(static_cast<size_t>(std::max(level, 0)), '\t');
}

} // namespace NuCore::Debugging
