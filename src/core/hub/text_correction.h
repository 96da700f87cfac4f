#pragma once

#include "platform/time/task.h"

#include <QString>

namespace Platform {
class Label;
}

/// Prepares Persian text for a label. Labels join, order and wrap letters by themselves, so only digits are left.
namespace WordGame::GameCenter::Language {

QString TextCorrection(const QString& text);
/// The text with Persian digits when forced, else as it is.
QString NumberCorrection(const QString& text, bool forceFarsi = false);

// Each puts the text, with Persian digits unless the label keeps Latin ones, into the label; a null label is
// ignored.
void FixedTextLines(Platform::Label* label, const QString& text);
/// Clears the label and fills it a moment later.
Task<> TextCorrection(Platform::Label* label, QString text);
/// Leaves the old text in place for that moment.
Task<> Farsi(Platform::Label* label, QString text);

} // namespace WordGame::GameCenter::Language

/// The same for advertisements, where plain texts get Persian digits too.
namespace Game::Ads::Language::Farsi {

using WordGame::GameCenter::Language::FixedTextLines;
using WordGame::GameCenter::Language::NumberCorrection;

QString TextCorrection(const QString& text);
Task<> TextCorrection(Platform::Label* label, QString text);
Task<> Persian(Platform::Label* label, QString text);

} // namespace Game::Ads::Language::Farsi
