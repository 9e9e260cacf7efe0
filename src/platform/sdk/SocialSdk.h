#pragma once

#include "platform/storage/Json.h"

#include <functional>

/// The social network's app events. Stand-in service "Social".
namespace SocialSdk {

/// Starts the service and calls back, on a later frame, when that has ended either way.
void Initialise(std::function<void()> completed);
bool IsInitialised();

/// Reports that the app is in use.
void ActivateApp();

/// Logs an event; the parameters may be empty.
void LogAppEvent(const std::string& name, const JsonTable& parameters);

} // namespace SocialSdk
