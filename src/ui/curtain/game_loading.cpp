/*
 * Shows and hides the loading curtain and two separate layers, all reached through static calls on
 * Core. Tasks first wait until a curtain exists, while Raise, IsLoading and SetBackground do not
 * wait. Open and ShowLayer also start Setup, which refreshes the label, font and text direction.
 */
#include "ui/curtain/game_loading.h"

#include "platform/device/log.h"
#include "ui/localization/font_assets.h"
#include "ui/localization/game_localization.h"

namespace Game::UI {
namespace {

constexpr Seconds CurtainFade = 0.15s;
constexpr Seconds LayerFade = 0.25s;

Platform::FrameWait CurtainExists()
{
    return WaitUntil([] { return static_cast<bool>(GameLoading::Core); });
}

} // namespace

void GameLoading::OnCreated()
{
    Core = this;
    Panel()->setOpacity(0);
    Panel()->setVisible(false);
    Setup();
}

Task<> GameLoading::Setup()
{
    namespace Texts = Game::Localization;
    // The label and its font can be read only once the fonts are accessible. Callers do not await
    // this, so the curtain can appear before its text is ready.
    co_await WaitUntil(Texts::Font::Select::IsAccess);
    SetLoadingText(Texts::GameLocalization::Load(Localization()).Get(Texts::GameLocalization::Type::Tile).Text);
    SetFamilies(Texts::Font::Select::Main->GetFont(Texts::Font::FontMode::Normal).Families);
    SetRightToLeft(Texts::Select::IsRTL());
}

Task<> GameLoading::Open()
{
    co_await CurtainExists();
    Platform::Log::Info("Display Loading >>>>>>>>>>> OPEN");
    Core->Setup();
    co_await PanelFades::Fade(Core->Panel(), FadeMode::In, CurtainFade);
}

Task<> GameLoading::Close()
{
    co_await CurtainExists();
    Platform::Log::Info("Display Loading >>>>>>>>>>> CLOSE");
    co_await PanelFades::Fade(Core->Panel(), FadeMode::Out, CurtainFade);
}

Hold GameLoading::Raise()
{
    // Without this test, Open would wait and could raise a later curtain after the hold had
    // already ended.
    if (!Core)
        return {};
    Open();
    return Hold([] {
        // If the curtain is gone by now, Close would wait for the next one and lower that instead.
        if (Core)
            Close();
    });
}

bool GameLoading::IsLoading()
{
    // Only the panel counts; showing one of the two layers does not make this true.
    return Core && Core->Panel()->isVisible();
}

Task<QQuickItem*> GameLoading::ShowLayer(bool isBackground, double opacity)
{
    co_await CurtainExists();
    Core->Setup();
    QQuickItem* layer = isBackground ? Core->BackgroundLayer() : Core->Screen();
    // Set before the layer becomes visible, so it does not appear with the opacity left by an
    // earlier fade.
    layer->setOpacity(opacity);
    layer->setVisible(true);
    co_return layer;
}

Task<> GameLoading::OnScreen(bool isBackground, FadeMode mode)
{
    // A fade out starts from full opacity and a fade in from 0. The guarded pointer is needed
    // because the layer may be destroyed during the delay.
    const QPointer<QQuickItem> layer = co_await ShowLayer(isBackground, mode == FadeMode::Out ? 1 : 0);
    co_await Delay(200ms);
    // Not awaited, so this task does not wait for the fade to finish, unlike the overload below.
    PanelFades::Fade(layer, mode, LayerFade);
}

Task<> GameLoading::OnScreen(bool isBackground)
{
    QQuickItem* layer = co_await ShowLayer(isBackground, 0);
    co_await PanelFades::Fade(layer, FadeMode::In, LayerFade);
}

Task<> GameLoading::OnScreenFastShow(bool isBackground)
{
    co_await ShowLayer(isBackground, 1);
}

void GameLoading::SetBackground(const Sprite& sprite)
{
    if (Core)
        Core->SetBackgroundPicture(sprite);
}

} // namespace Game::UI
