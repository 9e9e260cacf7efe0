#pragma once

class Random;

namespace NuServer {

/// How long to wait, in real seconds, before trying again what has failed `failures` times in a row (1 or more):
/// up to a second after the first failure, twice as long after each further one, and never more than a minute. A random
/// part of up to half comes off, so that devices that failed together do not all come back at once.
float RetryWaitSeconds(int failures, Random& jitter);

} // namespace NuServer
