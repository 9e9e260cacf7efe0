#pragma once

#include <string>
#include <typeinfo>

/// A type's name as written in code, with its namespaces.
std::string TypeName(const std::type_info& type);
