#pragma once

#include <QString>

#include <functional>

/// The debug log. Any thread may write to it. Identifiers, keys, addresses and tokens never go in.
namespace Platform::Log {

void SetEnabled(bool enabled);

void Info(const QString& text);
void Warning(const QString& text);
/// A failure that the game expects and handles, such as a server that does not answer.
void Error(const QString& text);
/// A mistake in the game itself. It is printed even with the log off, and it fails a test.
void Fault(const QString& text);

/// Runs `action`, logging what it throws as a fault. True when it threw nothing.
bool Guarded(const std::function<void()>& action);

/// Treats the warnings of Qt and QML as faults.
void CaptureQtWarnings();

} // namespace Platform::Log
