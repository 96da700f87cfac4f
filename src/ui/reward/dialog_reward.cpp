/*
 * Reveals a won reward in timed steps and answers each request at most once. `Show` stores the
 * request as unanswered and starts `Reveal`, which clears the window and then fills it at 200, 300
 * and 1100 ms. `Confirm`, or a later `Show`, takes the stored request out before running its
 * callback, so a callback can itself show another reward.
 */
#include "ui/reward/dialog_reward.h"

#include "core/utility/text_tools.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"
#include "platform/widgets/markup.h"
#include "ui/currency/coins_script.h"
#include "ui/panels/panel_fades.h"
#include "ui/sound/game_sound.h"

namespace {

// Skipped lines still count towards the position: amounts 5, 0 and 3 give two lines, at positions
// 0 and 2.
QVariantList LinesOf(const std::vector<CallRewardsBox>& rewards)
{
    QVariantList lines;
    for (int position = 0; const auto& [icon, amount] : rewards) {
        if (amount > 0)
            lines.append(QVariant::fromValue(RewardLine{position, icon, Game::Utility::GainText(amount)}));
        ++position;
    }
    return lines;
}

QString BannerOver(const QString& text)
{
    // The text as the label draws it: its tags, and the marks and spaces before its first word, are not read.
    QString shown;
    for (const Platform::Markup::Span& span : Platform::Markup::Parse(text, 1))
        shown += span.Text;
    // Text without a letter or digit leaves `first` at the end, so `shown` becomes empty, matches
    // neither word and gets the banner.
    const auto first = std::ranges::find_if(shown, [](QChar letter) { return letter.isLetterOrNumber(); });
    shown = shown.sliced(first - shown.begin());
    // Either language's word, since a caller's text may be Persian in an English game.
    for (const QString word : {"تبریک", "Congratulations"})
        if (shown.startsWith(word, Qt::CaseInsensitive))
            return {};
    return Platform::Display::Instance()->RightToLeft() ? "تبریک!" : "Congratulations!";
}

void Answer(const RewardBox& request)
{
    if (request.Callback)
        Platform::Log::Guarded([&request] { request.Callback(request); });
    else
        Platform::Log::Info("[OK Button]");
}

} // namespace

void DialogReward::Show(RewardBox request)
{
    // The new request is stored and its reveal started before the old one is answered, so a
    // callback that calls `Show` again finds the window in a settled state.
    const std::optional<RewardBox> replaced = std::exchange(unanswered_, request);
    // Steps still due from the old reveal would otherwise write its rewards and button into the
    // new showing.
    reveal_.Cancel();
    reveal_ = Reveal(std::move(request));
    if (replaced)
        Answer(*replaced);
}

void DialogReward::Confirm()
{
    // Emptied before the callback runs: a second tap finds nothing and returns, and whatever is
    // stored afterwards must be a newer request, which keeps the window open.
    const std::optional<RewardBox> request = std::exchange(unanswered_, std::nullopt);
    if (!request)
        return;
    Answer(*request);
    // The callback may have shown the next reward.
    if (!unanswered_)
        PanelFades::Close(this);
}

Task<> DialogReward::Reveal(RewardBox request)
{
    const QVariantList big = LinesOf(request.BigRewards);
    const QVariantList other = LinesOf(request.OtherRewards);
    SetBigRewards({});
    SetOtherRewards({});
    // The counts come from the filtered lists, so a reward of nothing reserves no room.
    SetBigCount(static_cast<int>(big.size()));
    SetOtherCount(static_cast<int>(other.size()));
    SetText({});
    SetBanner(BannerOver(request.Text));
    SetIsVerifyShown(false);
    SetBackground(request.Background);
    if (CoinsScript::Core)
        CoinsScript::Core->FixedCoins(Coins());
    PanelFades::Show(this);
    GameSound::PlaySFX(request.OpenClip.isEmpty() ? OpenClip() : request.OpenClip);

    co_await Delay(200ms);
    SetBigRewards(big);

    co_await Delay(100ms);
    SetOtherRewards(other);
    SetText(request.Text);

    co_await Delay(800ms);
    SetVerifyText(request.Button);
    SetIsVerifyShown(true);
    GameSound::PlaySFX(request.ButtonClip.isEmpty() ? ButtonClip() : request.ButtonClip);
}
