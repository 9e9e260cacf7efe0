#pragma once

#include "core/facade/Nuvora.h"
#include "core/scene/MonoSingleton.h"
#include "core/utils/ListExtensions.h"
#include "gameplay/math/LoopedIndex.h"
#include "platform/storage/Preferences.h"

namespace NuGameplay {

/// The base of a manager `C` that holds a list of `T` and a saved index into it.
template <class T, class C>
class Accessor : public NuCore::Utils::MonoSingleton<C> {
public:
    const std::vector<T>& GetList() const { return m_list; }
    void SetList(std::vector<T> list) { m_list = std::move(list); }
    void Add(const T& item) { m_list.push_back(item); }
    void Add(std::vector<T> items) { ListExtensions::Concatenate(m_list, std::move(items)); }
    /// Takes out the first of each.
    void Remove(const T& item) {
        if (const auto found = std::find(m_list.begin(), m_list.end(), item); found != m_list.end())
            m_list.erase(found);
    }
    void Remove(std::vector<T> items) {
        for (const T& item : items)
            Remove(item);
    }

    int GetIndex(int defaultValue = 0) const {
        return m_useBuckets ? Nuvora::GetInt(m_saveKey, defaultValue, m_saveSubKey)
                            : Preferences::GetInt(m_saveKey + m_saveSubKey, defaultValue);
    }
    void SetIndex(int value) {
        if (m_useBuckets)
            Nuvora::SetInt(m_saveKey, value, m_saveSubKey);
        else
            Preferences::SetInt(m_saveKey + m_saveSubKey, value);
    }
    void IncrementIndex(int n = 1) { SetIndex(GetIndex() + n); }

    /// The entry for an index, looped or clamped as set. Throws when there is none.
    const T& Get(int index) const {
        const int count = ListExtensions::Count(m_list);
        if (m_loop)
            index = LoopedIndex(index, m_list.size(), m_loopLastX == -1 ? count : m_loopLastX);
        else if (m_clamp)
            index = std::min(index, count - 1);
        return m_list.at(index);
    }
    const T& GetCurrent() const { return Get(GetIndex()); }
    T GetRandom() const { return ListExtensions::GetRandom(m_list); }

protected:
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }
    /// Where the index is saved: under a save bucket's key, or else in the preferences.
    virtual std::string SetIndexSaveKey() const { return {}; }
    virtual std::string SetIndexSaveSubKey() const { return {}; }
    virtual bool UseBuckets() const { return false; }

    std::vector<T> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    /// How many of the last entries repeat; -1 for all.
    int m_loopLastX = -1;

private:
    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

} // namespace NuGameplay
