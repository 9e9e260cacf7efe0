#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Av {

template <class T, void (*Release)(T**)>
struct Releaser {
    void operator()(T* object) const { Release(&object); }
};

/// Owns an object of the codec libraries, whose release functions take the pointer's address.
template <class T, void (*Release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

/// Passes a library call's result on, or throws for an error code.
inline int Check(int result, const char* what) {
    if (result < 0)
        throw std::runtime_error(std::string("cannot ") + what);
    return result;
}

} // namespace Av
