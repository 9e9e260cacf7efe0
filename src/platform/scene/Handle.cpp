/*
 * Gives each tracked object a counter and the value it held at birth; a lifetime is alive while
 * the two match.
 */
#include "platform/scene/Handle.h"

#include "platform/scene/TypeName.h"

#include <deque>
#include <vector>

namespace {

struct Counters {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> spare;
};

// Never destroyed: handles in statics are read until the process ends.
Counters& TheCounters() {
    static auto* s_counters = new Counters;
    return *s_counters;
}

} // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    // A deque keeps its elements in place as it grows at the end, so these pointers stay valid.
    if (counters.spare.empty())
        counters.spare.push_back(&counters.all.emplace_back());
    m_lifetime.m_counter = counters.spare.back();
    m_lifetime.m_generation = *m_lifetime.m_counter;
    counters.spare.pop_back();
}

Tracked::~Tracked() {
    Expire();
    TheCounters().spare.push_back(m_lifetime.m_counter);
}

// Assigns rather than increments, so expiring twice is harmless. Handles holding 4 die when it
// becomes 5, the value the counter's next user starts with.
void Tracked::Expire() {
    *m_lifetime.m_counter = m_lifetime.m_generation + 1;
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw EmptyHandleError("an empty handle to " + name + " was used");
}
