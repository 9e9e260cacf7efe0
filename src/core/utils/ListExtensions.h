#pragma once

#include "core/debug/Debugger.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <iterator>
#include <numeric>
#include <type_traits>
#include <vector>

/// List utilities. Where a list is too short for an answer they give a default value, and never fail.
namespace ListExtensions {

template <typename T>
using Element = std::type_identity_t<T>;

template <typename T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

template <typename T>
bool CheckList(const std::vector<T>& list) {
    return !list.empty();
}

template <typename T>
bool Contains(const std::vector<T>& list, const Element<T>& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

template <typename T, std::predicate<const T&> Match>
std::vector<T> NuWhere(const std::vector<T>& list, Match match) {
    std::vector<T> accepted;
    std::copy_if(list.begin(), list.end(), std::back_inserter(accepted), match);
    return accepted;
}

template <typename T, std::predicate<const T&> Match>
T NuFindFirstOrDefault(const std::vector<T>& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found == list.end() ? T{} : *found;
}

template <typename T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Shared().Range(0, Count(list))];
}

/// Draws until the index is not refused, giving up after a hundred draws an element. Needs two elements.
template <typename T, typename Refuses>
T DrawUntilAccepted(const std::vector<T>& list, Refuses refuses) {
    if (list.size() < 2)
        return T{};
    int index = Random::Shared().Range(0, Count(list));
    for (int draws = 1; refuses(index) && draws < Count(list) * 100; ++draws)
        index = Random::Shared().Range(0, Count(list));
    return list[index];
}

template <typename T>
T GetRandomExcludingIndex(const std::vector<T>& list, int excludeIndex) {
    return DrawUntilAccepted(list, [=](int index) { return index == excludeIndex; });
}

/// Avoids the first element that equals `exclude`.
template <typename T>
T GetRandomExcluding(const std::vector<T>& list, const Element<T>& exclude) {
    return GetRandomExcludingIndex(list, static_cast<int>(std::find(list.begin(), list.end(), exclude) - list.begin()));
}

template <typename T>
T GetRandomExcluding(const std::vector<T>& list, const std::vector<T>& exclude) {
    return DrawUntilAccepted(list, [&](int index) { return Contains(exclude, list[index]); });
}

/// Draws among the elements that `match` accepts.
template <typename T, std::predicate<const T&> Match>
T GetRandomExcluding(const std::vector<T>& list, Match match) {
    return GetRandom(NuWhere(list, match));
}

/// Weight i belongs to element i.
template <typename T>
T GetRandomWithWeights(const std::vector<T>& list, const std::vector<float>& weights) {
    const float drawn = Random::Shared().Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    for (size_t index = 0; index < list.size() && index < weights.size(); ++index) {
        sum += weights[index];
        if (sum >= drawn)
            return list[index];
    }
    return list.empty() ? T{} : list.front();
}

template <typename T>
void Shuffle(std::vector<T>& list) {
    for (int index = Count(list) - 1; index > 0; --index)
        std::swap(list[index], list[Random::Shared().Range(0, index + 1)]);
}

template <typename T>
T LastItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

/// Returns the last element and removes the first that equals it.
template <typename T>
T Pop(std::vector<T>& list) {
    T last = LastItem(list);
    if (const auto first = std::find(list.begin(), list.end(), last); first != list.end())
        list.erase(first);
    return last;
}

/// Appends, and returns the new count.
template <typename T>
int Push(std::vector<T>& list, const Element<T>& item) {
    list.push_back(item);
    return Count(list);
}

/// Prepends, and returns the new count.
template <typename T>
int Unshift(std::vector<T>& list, const Element<T>& item) {
    list.insert(list.begin(), item);
    return Count(list);
}

/// 0 for an index past the end; a negative one is left alone.
template <typename T>
int WrapIndex(const std::vector<T>& list, int index) {
    return index >= Count(list) ? 0 : index;
}

/// The last index for one past the end; a negative one is left alone.
template <typename T>
int ClampIndex(const std::vector<T>& list, int index) {
    return std::min(index, Count(list) - 1);
}

template <typename T>
bool IsValidIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < Count(list);
}

template <typename T>
std::vector<T>& Concatenate(std::vector<T>& list, std::vector<T> listToAdd) {
    std::move(listToAdd.begin(), listToAdd.end(), std::back_inserter(list));
    return list;
}

template <typename T>
void ConcatAndClear(std::vector<T>& list, std::vector<T>& listToAdd) {
    Concatenate(list, listToAdd);
    listToAdd.clear();
}

template <typename T>
void Fill(std::vector<T>& list, const Element<T>& item) {
    std::fill(list.begin(), list.end(), item);
}

/// Sets the elements from `start` to `end`, both included; nothing when either exceeds the count.
template <typename T>
void Fill(std::vector<T>& list, const Element<T>& item, int start, int end) {
    if (end > Count(list))
        return;
    for (int index = std::max(start, 0); index <= ClampIndex(list, end); ++index)
        list[index] = item;
}

/// The elements from `start` up to but without `end`; none when `end` exceeds the count.
template <typename T>
std::vector<T> Split(const std::vector<T>& list, int start, int end) {
    start = std::max(start, 0);
    if (end > Count(list) || start >= end)
        return {};
    return std::vector<T>(list.begin() + start, list.begin() + end);
}

/// Keeps the first of each value, in order.
template <typename T>
void RemoveDuplicates(std::vector<T>& list) {
    std::vector<T> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&](const T& item) { return !Contains(kept, item); });
    list = std::move(kept);
}

inline bool AreAllItemsValid(const std::vector<Handle<SceneObject>>& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& object) { return static_cast<bool>(object); });
}

/// Destroys the objects that still exist, the last one first.
inline void DestroyAllAndClear(std::vector<Handle<SceneObject>>& list) {
    for (; !list.empty(); list.pop_back())
        if (list.back())
            list.back()->Destroy();
}

template <typename T>
void DebugLog(const std::vector<T>& list, int system, NuCore::Debugging::Debugger::Colour colour) {
    for (const T& element : list)
        NuCore::Debugging::Debugger::Log(fmt::format("{}", element), system, colour);
}

} // namespace ListExtensions
