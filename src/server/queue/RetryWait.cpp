#include "server/queue/RetryWait.h"

#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

namespace NuServer {

namespace {

constexpr float FIRST_RETRY_SECONDS = 1, LAST_RETRY_SECONDS = 60;

} // namespace

float RetryWaitSeconds(int failures, Random& jitter) {
    const float longest =
        std::min(std::ldexp(FIRST_RETRY_SECONDS, std::clamp(failures, 1, 32) - 1), LAST_RETRY_SECONDS);
    return longest * jitter.Range(0.5f, 1.0f);
}

} // namespace NuServer
