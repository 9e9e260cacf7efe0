/*
 * Asks the C++ ABI for a type's readable name, and can put a dot for each "::", so "A::B" becomes
 * "A.B".
 */
#include "platform/scene/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as deleter; when it fails, the null result
    // makes the raw name the answer.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string DottedTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}
