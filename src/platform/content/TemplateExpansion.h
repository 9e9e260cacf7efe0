#pragma once

#include "platform/storage/Json.h"

/// An object's JSON with every "template" in it replaced by that template's JSON, and the instance's own members and
/// "overrides" laid over it. Throws `AssetError`.
JsonTable ExpandTemplates(const JsonTable& object);
