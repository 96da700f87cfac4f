#pragma once

#include "core/events/game_events.h"
#include "daily/common/daily_files.h"
#include "ui/curtain/game_loading.h"

namespace NewGame::DailyGame {

/// The members that the configurations of both daily modes have.
struct ModeConfiguration {
    bool Active = false;
    QString ActiveVersion; ///< The oldest app that may play.
    int StartParse = 0;    ///< The first Persian date, as yyyymmdd.
    int Tips = 0;          ///< A new number shows `TipsDialog` once.
    QString TipsDialog;
    QString ForceUpdate; ///< Said to an app that is too old.
    QString Error;       ///< Said while the mode is not active.
};

/// The checks before a daily mode opens, in that mode's words. Each refusal shows its own dialog.
struct ModeGate {
    GA_EventType Category;
    QString Title;
    QString ClosedTitle; ///< Of the dialog that says that the server has closed the mode.
    QString OfflineText;
    QString TipsKey; ///< Stores the number of the last message shown.
    Seconds TipsDelay;
};

bool RequireInternet(const ModeGate& gate);
/// `configuration` is null when the fetch failed.
bool Admit(const ModeGate& gate, const ModeConfiguration* configuration, const QString& errorLog);
Task<> ShowTips(ModeGate gate, int tips, QString text);

/// Fetches the mode's configuration behind the curtain. Nothing when the mode may not open.
template <std::derived_from<ModeConfiguration> Configuration>
Task<std::optional<Configuration>> PassGate(ModeGate gate, QStringList mirrors)
{
    if (!RequireInternet(gate))
        co_return std::nullopt;

    Hold curtain = GameLoading::Raise();
    const auto [configuration, errorLog] = co_await FetchRecord<Configuration>(std::move(mirrors));
    curtain.Release();

    if (!Admit(gate, configuration ? &*configuration : nullptr, errorLog))
        co_return std::nullopt;
    ShowTips(gate, configuration->Tips, configuration->TipsDialog);
    co_return configuration;
}

} // namespace NewGame::DailyGame
