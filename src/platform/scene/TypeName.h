#pragma once

#include <string>
#include <typeinfo>

/// A type's name as written in code, with its namespaces.
std::string TypeName(const std::type_info& type);
/// The same with dots between its parts, as files and the back end spell it: "NuServer.Player.Acquisition".
std::string DottedTypeName(const std::type_info& type);
