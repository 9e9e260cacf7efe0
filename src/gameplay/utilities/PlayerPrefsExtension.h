#pragma once

#include "platform/math/Format.h"
#include "platform/storage/Preferences.h"

namespace NuGameplay::PlayerPrefsExtension {

/// Stores the number in the preferences as decimal text.
inline void SetLong(const std::string& key, int64_t value) {
    Preferences::SetString(key, std::to_string(value));
}

/// The default when nothing is stored; 0 when the stored text is no number.
inline int64_t GetLong(const std::string& key, int64_t defaultValue) {
    const std::string text = Preferences::GetString(key);
    return text.empty() ? defaultValue : ParseInt64(text).value_or(0);
}

inline void SetBool(const std::string& key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

/// Of the stored numbers, only 1 is true.
inline bool GetBool(const std::string& key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

} // namespace NuGameplay::PlayerPrefsExtension
