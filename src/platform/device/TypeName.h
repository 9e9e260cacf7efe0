#pragma once

#include <string>
#include <typeinfo>

/// A type's full name with dots between its parts, such as "NuServer.Player.Acquisition".
std::string TypeName(const std::type_info& type);
