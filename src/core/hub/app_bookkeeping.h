#pragma once

#include "core/hub/game_center.h"
#include "platform/time/task.h"

class Animator;
class QQmlComponent;

namespace WordGame::GameCenter::App {

/// The one copy of the shared menu object.
inline Slot<QQuickItem> PublicMenu;

/// Plays a rewarded video and counts it. True when it was watched to the end; `status` names the analytics event.
Task<bool> VideoPlay(QString status, VideoPopup type, bool allowDaily);

void RegisterGame();

// Until the trusted date is known these write nothing, and give nothing or 0.
void SaveGameVisitTime();
void SetVisitHours();
/// "90 Minutes", "5 Hours" or "3 Days" since the last visit.
std::optional<QString> GetLastGameVisitTime();
/// The same since the registration.
std::optional<QString> GetGameDay();
int GetVisitHours();
int GetReleaseDays();

/// Makes `PublicMenu` from the template, above the scenes, unless it exists.
void MenuSetup(QQmlComponent* source);

} // namespace WordGame::GameCenter::App

namespace WordGame::GameCenter::Effect {

/// Shows `screen` for half a second while its animator plays the named state.
Task<> ScreenEffect(QQuickItem* screen, Animator* animator, QString effectName);

} // namespace WordGame::GameCenter::Effect
