#pragma once

#include "support/player.h"

// The steps that many journeys share.

/// The stored campaign record of a player who has got as far as this story level.
QString CampaignRecord(int level);

/// Before the launch: a player at this story level who has already seen every one-time prompt, and is due no daily
/// bonus.
void PutAtLevel(Player& player, int level);

/// Closes whatever the menu's start-up opens, until the menu takes orders or `wanted` can be tapped.
void SettleMenu(Player& player, const QString& wanted = {});

/// From either story page of a settled menu into the current level.
void EnterLevel(Player& player);

/// PutAtLevel, the launch and SettleMenu.
void StartAtMenu(Player& player, int level);
/// StartAtMenu and EnterLevel.
void StartInLevel(Player& player, int level);
/// PutAtLevel on a device abroad, the launch, and the choice of English, which opens the level.
void StartInEnglish(Player& player, int level);
/// The launch and the way into the current level, until its board takes input.
void OpenLevel(Player& player);

/// The letters that a row shows, with "-" for an empty cell.
QString Shown(Player& player, int row, int length);

/// The code in the last mail that the server sent; empty when it sent none.
QString MailedCode(const Player& player);

/// How often the game has sent this analytics event.
int CountEvents(Player& player, const QString& name);

/// Taps the middle of a visible item now, whether or not it takes taps yet.
void TapItsMiddleAtOnce(Player& player, const QString& name);

/// The amount that a Persian label of a gain shows, "‏+30", which must carry its sign.
int GainOf(const QString& shown);
