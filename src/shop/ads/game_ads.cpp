/*
 * Chooses between two ad networks for videos and interstitials, and runs the app's requests
 * through the checks that guard them. SetAdsManager takes a set of switches and starts Initialise,
 * which reads the zones from Database and sets up interstitialAd_, videoAd_ and listener_ over
 * several waits. After that, VideoAdReward plays a video for a reward, and leaving or returning to
 * the app asks for an interstitial. Playing a video calls PauseInterstitialAds first, so that the
 * return from it does not bring an interstitial as well.
 */
#include "shop/ads/game_ads.h"

#include "core/ports/payments_port.h"
#include "core/serialization/network_serialization.h"
#include "core/store/store_gateway.h"
#include "core/utility/saturating.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"
#include "platform/device/random.h"

using namespace Platform;

namespace Game::Ads {
namespace {

constexpr auto VideoCounterKey = "VideoAdsCounterNew";
constexpr auto StartupBlock = 10s;

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

QString VideoZoneOf(const AppSettings& network)
{
    return network.VideoZone(GameApp::BuildMarket::FromSettings().Type);
}

} // namespace

void GameAds::OnCreated()
{
    Core = this;
    Database = Resources::Table<AdsData>("AdsData");
    OfflineDatabase = Resources::Table<OfflineGames>("OfflineGames");
    SetShowsDebugPanel(Database.Settings.Debug);
    SetFastAdsManager();
    // VideoLimitAccess reads videoAd_ without a null check, and Initialise builds the configured
    // one only after a delay, so an empty one fills the gap.
    videoAd_ = std::make_shared<Video>();
}

void GameAds::OnPause()
{
    InterstitialRequest(true, Database.MediationSettings.InterstitialPauseTime * 1s);
}

void GameAds::OnResume()
{
    InterstitialRequest(false, Database.MediationSettings.InterstitialPauseTime * 1s);
}

void GameAds::SetFastAdsManager()
{
    SetAdsManager({.MediationRewardingAd = true, .MediationInterstitialAd = true, .MediationNativeAd = true});
}

void GameAds::SetAdsManager(const AdsSupport& switches)
{
    switches_ = switches;
    SetOtherNetwork(switches_.MediationRewardingAd ? "SECOND NETWORK" : "MEDIATION");
    Initialise();
}

Task<> GameAds::Initialise()
{
    namespace Serialization = Network::Socket::NetworkSerialization;
    Log::Info(co_await Serialization::ToJsonAsync(switches_, Serialization::Formatting::Indented));

    if (UsesSecondNetwork())
        Port<SecondAdsPort>()->Configure(Settings::Text("AdsKey"), Database.Settings.Debug || IsDevelopmentBuild);
    InterstitialSetup();
    // Starts the 10 seconds in which InterstitialRequest refuses, so a switch of networks blocks
    // interstitials again.
    startupTimer_ = FrameClock::RealTime();
    SetVideoRewardingSupport(Database.Settings.VideoRewardingSupport);
    SetInterstitialSupport(Database.Settings.InterstitialSupport);
    SetNativeSupport(Database.Settings.NativeSupport);
    co_await Delay(200ms);

    if (NativeSupport() && Database.Settings.OfflineMode)
        OfflineDatabase.Setup();
    VideoSetup();
    listener_.VideoResponseId = VideoZoneOf(Database.SecondNetworkSettings);
    listener_.InterstitialResponseId = Database.SecondNetworkSettings.InterstitialPageZone;
    co_await Delay(200ms);

    if (UsesSecondNetwork())
        listener_.SecondNetworkSetup(listener_.VideoResponseId, listener_.InterstitialResponseId);
}

bool GameAds::UsesSecondNetwork() const
{
    // The random choice counts too, as a later video may fall to the second network.
    // MediationVideoInterstitialAd is left out, since InterstitialSetup takes those zones from the
    // mediation settings alone.
    return switches_.RandomRewardingAd || !switches_.MediationRewardingAd || !switches_.MediationInterstitialAd ||
           !switches_.MediationNativeAd;
}

void GameAds::InterstitialSetup()
{
    // With both switches off an existing interstitial is kept; without one, the second network's
    // zones are used below.
    if (!switches_.MediationInterstitialAd && !switches_.MediationVideoInterstitialAd && interstitialAd_)
        return;

    const AppSettings& mediation = Database.MediationSettings;
    const AppSettings& plain = switches_.MediationInterstitialAd ? mediation : Database.SecondNetworkSettings;
    interstitialAd_ = std::make_shared<InterstitialAd>();
    interstitialAd_->PAGE_ZONE = plain.InterstitialPageZone;
    interstitialAd_->PAUSE_ZONE = plain.InterstitialPauseZone;
    if (!switches_.MediationVideoInterstitialAd)
        return;

    using enum InterstitialAd::VideoSupport;
    // HalfTheTime needs the plain, video and random switches together; plain and video without
    // random give Always, just like video alone.
    const bool isMixed = switches_.MediationInterstitialAd && switches_.MediationRandomInterstitialAd;
    interstitialAd_->VIDEO_SUPPORT = isMixed ? HalfTheTime : Always;
    interstitialAd_->VIDEO_PAGE_ZONE = mediation.VideoInterstitialPageZone;
    interstitialAd_->VIDEO_PAUSE_ZONE = mediation.VideoInterstitialPauseZone;
}

void GameAds::VideoSetup()
{
    const bool isMediated = switches_.MediationRewardingAd;
    // A new object each time, so a video that is playing keeps its own zone and network. The limit
    // is not carried over; VideoAdReward sets it afterwards.
    videoAd_ = std::make_shared<Video>();
    videoAd_->ZoneId = VideoZoneOf(isMediated ? Database.MediationSettings : Database.SecondNetworkSettings);
    videoAd_->SecondNetwork = isMediated ? nullptr : &listener_;
}

bool GameAds::GetRewardedReady() const
{
    // Mediated videos count as ready without a question to the network; the second network must
    // have one loaded.
    return switches_.MediationRewardingAd || listener_.IsVideoLoaded();
}

bool GameAds::VideoLimitAccess() const
{
    return VideoRewardingSupport() && videoAd_->VideoAdLimit.Status() && GetRewardedReady();
}

void GameAds::VideoDialog(int id)
{
    // playing_ does not keep the video alive, so a dialog answered after it is gone does nothing.
    const auto video = playing_.lock();
    if (!video)
        return;
    // Another try is another video, and the return from it must bring no interstitial either.
    if (id > 0)
        PauseInterstitialAds();
    video->ConfirmDialog(id);
}

Task<bool> GameAds::VideoAdReward(VideoLimit setting)
{
    // Drawn anew for each request, with a little over half of them mediated, and before
    // VideoSetup, which reads the switch.
    if (switches_.RandomRewardingAd)
        switches_.MediationRewardingAd = Random::Below(1000, 10'000) > 5000;
    if (!VideoAccess())
        co_return false;

    VideoSetup();
    // Held here so that it lives through the wait even if SetAdsManager leads to a new videoAd_ in
    // the meantime.
    const std::shared_ptr<Video> video = videoAd_;
    video->VideoAdLimit = setting;
    video->Prompts = prompts_;
    playing_ = video;
    PauseInterstitialAds();

    const bool isWatched = co_await video->Play();
    Print(QString("Video Status: ") + (isWatched ? "Confirm" : "Cancel!"));
    if (isWatched)
        SetNewVideoAdCounter();
    // Leaves no used video behind but keeps the limit, which VideoLimitAccess goes on reading. The
    // zone is missing until the next VideoSetup.
    videoAd_ = std::make_shared<Video>();
    videoAd_->VideoAdLimit = setting;
    co_await Delay(20ms);
    co_return isWatched;
}

int GameAds::VideoAdCounter()
{
    return Store::GameStore::ReadValue(VideoCounterKey, 0);
}

void GameAds::SetNewVideoAdCounter()
{
    Store::GameStore::WriteValue(VideoCounterKey, Utility::SaturatingAdd(VideoAdCounter(), 1));
}

Task<> GameAds::InterstitialRequest(bool pause, Seconds away)
{
    if (!InterstitialAccess())
        co_return;
    if (FrameClock::RealTime() - startupTimer_ <= StartupBlock) {
        Print("In startup for 10 sec is blocked for InterstitialRequest");
        co_return;
    }
    if (!interstitialAd_)
        co_return;

    // A return waits 100 ms before it looks at the flag, and clears it only 100 ms later, so a
    // second return that checks within that gap is ignored too.
    if (!pause) {
        co_await Delay(100ms);
        if (ignoreInterstitialAd_) {
            co_await Delay(100ms);
            ignoreInterstitialAd_ = false;
            co_return;
        }
    }
    interstitialAd_->Request(pause, away);
}

void GameAds::Print(const QString& message)
{
    Log::Info(message);
    SetMessage(Database.Settings.Debug ? Message() + message + '\n' : QString());
}

void GameAds::DebugInterstitial()
{
    // Skips the access, startup and flag checks of InterstitialRequest.
    if (interstitialAd_)
        interstitialAd_->Request(false, 0s);
}

void GameAds::DebugFlipNetworks()
{
    AdsSupport flipped = switches_;
    // RandomRewardingAd is not flipped; while it is on, VideoAdReward overwrites the first of
    // these at the next request.
    for (bool* isOn : {&flipped.MediationRewardingAd, &flipped.MediationInterstitialAd,
                       &flipped.MediationVideoInterstitialAd, &flipped.MediationNativeAd})
        *isOn = !*isOn;
    SetAdsManager(flipped);
}

bool GameAds::IsPremium()
{
    return Port<PaymentsPort>()->IsPremium();
}

} // namespace Game::Ads
