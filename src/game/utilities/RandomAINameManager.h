#pragma once

#include <string>

/// Names for racers, dealt in turn from a general table and a longer restricted one. The two share one place.
class RandomAINameManager {
public:
    /// Shuffles both tables. A positive seed first seeds the shared generator.
    static void ShuffleList(int newSeed);
    static std::string GetRandomName();
    static std::string GetRandomNameRestricted();
};
