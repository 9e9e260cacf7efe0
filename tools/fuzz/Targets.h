#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One reader of bytes that come from outside the program.
struct FuzzTarget {
    std::string_view name;
    /// Well-formed inputs to start from.
    std::vector<std::string> (*seeds)();
    /// Returns when the input is refused or handled soundly. Any exception is a finding.
    void (*feed)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
