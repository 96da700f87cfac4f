#pragma once

#include <QString>

/// Brings the first analytics service up.
namespace Game::SDK::AnalyticsActivator {

// What the service reports after activation. Never logged.
inline QString DeviceID;
inline QString DeviceIdHash;
inline QString ProfileID;

/// Called before the first scene. Does nothing while the setting "AnalyticsApiKey" is empty.
void Activate();
void UpdateActivate();
/// Unless the service has one already.
void SetProfileID(const QString& userId);

} // namespace Game::SDK::AnalyticsActivator
