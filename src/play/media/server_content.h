#pragma once

#include "platform/time/task.h"

#include <QStringList>

/// Clue media on the content mirrors. Names are relative to the game's folder there.
namespace ServerContent {

QStringList GetHttpUrl(const QString& name);
QStringList GetHttpsUrl(const QString& name);

// Each gives the empty text when every mirror failed.
Task<QString> GetSprite(QString name);
/// `name` has no extension.
Task<QString> GetAudio(const QString& name);

} // namespace ServerContent
