/*
 * Builds panels for offers that may run, then shows those that the level allows, offline offers
 * before the server's. OpenAllOffers enters Init, which awaits LoadPass or ShowPass for one set
 * after the other; LoadPass attaches panels, and FixedOffer gives a panel its shortcut and perhaps
 * a popup. Passes share offers_ and the flags of the sets across their waits, so the order of
 * those flags matters. A purchase leaves through Call and comes back through PaymentConfirm.
 */
#include "shop/offers/game_offer_manager.h"

#include "core/serialization/network_serialization.h"
#include "core/store/save_api.h"
#include "core/time/game_time.h"
#include "core/url/game_url.h"
#include "core/utility/device_info.h"
#include "core/utility/saturating.h"
#include "core/utility/versions.h"
#include "platform/data/own_files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/scene/items.h"
#include "shop/catalogue/game_products.h"
#include "shop/offers/game_offer_menu.h"
#include "shop/offers/offer_schedule.h"
#include "shop/payment/payments_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;

namespace Game::Payment {
namespace {

namespace Saves = WordGame::GameCenter::Store;

constexpr int DownloadTimeout = 60;
constexpr auto ShortcutStagger = 70ms;

QString PopupKey(const OfferPack& pack)
{
    return "GAME_OFFER_" + pack.Name;
}

/// The offer has popped up on this device for its present `PopupId`.
bool OnOfferStore(const OfferPack& pack)
{
    return Prefs::GetInt(PopupKey(pack), -1) == pack.Settings.PopupId;
}

bool IsLoadable(const OfferPack& pack)
{
    return pack.Active && pack.Currency != MyGame::Purchases() &&
           OfferSchedule::BeLoaded(pack, Utility::TimeNow()) && OfferProducts::GetMultipleUse(pack);
}

bool IsUnlocked(const GameOffer& offer, int level)
{
    return offer.Pack.Active && level >= offer.Pack.UnlockLevel && !offer.IsClosed();
}

/// Empty when the picture is neither in the cache nor to be had.
Task<Sprite> GetImage(QString url)
{
    URL::GameURL request(DownloadTimeout);
    request.TextureCache = {.Name = Platform::OwnFiles::Offers};
    const std::optional<URL::GameURLTexture> picture = co_await request.GetTexture(url, true);
    co_return picture ? Sprites::Keep(url, picture->Texture) : Sprite();
}

/// False when a picture is missing; a missing sound only leaves the popup silent.
Task<bool> LoadMedia(OfferPack* pack)
{
    // Pictures stay in the pack, so a later scene downloads only what is still missing. The banner
    // is asked for only once the icon is there, so the test of the banner below covers both.
    if (pack->IconTexture.isEmpty())
        pack->IconTexture = co_await GetImage(pack->IconURL);
    if (!pack->IconTexture.isEmpty() && pack->BannerTexture.isEmpty())
        pack->BannerTexture = co_await GetImage(pack->BannerURL);
    if (pack->BannerTexture.isEmpty())
        co_return false;

    // The address is taken out before the download, so the sound is tried once in a run, whatever
    // comes of it.
    if (!pack->AudioURL.isEmpty() && !OnOfferStore(*pack))
        pack->Audio = co_await URL::GameURL(DownloadTimeout).GetAudio(std::exchange(pack->AudioURL, {}));
    co_return true;
}

/// Counts one more showing of the offer, and pops it up when that is due and it `mayOpen`.
void CountShow(GameOffer& offer, bool mayOpen)
{
    const OfferPack& pack = offer.Pack;
    const QString counterKey = PopupKey(pack) + "_RE";
    // With Replay at 5, no StartupDisplay and a new PopupId, showing 1 pops up with the sound, 2
    // to 4 only count, and 5 pops up and clears the counter.
    int reply = Utility::SaturatingAdd(Saves::LoadGame(counterKey, 0), 1);
    if (pack.Settings.StartupDisplay && !std::exchange(offer.IsStartupOffer, true))
        reply = pack.Settings.Replay;
    // Saved before the test of mayOpen: a popup held back by another open panel stays due, since
    // the next count is still at or above Replay.
    Saves::SaveGame(counterKey, reply);
    if (!mayOpen || !OfferProducts::GetMultipleUse(pack))
        return;

    if (reply >= pack.Settings.Replay) {
        Prefs::DeleteKey(counterKey);
        offer.Open();
    } else if (!OnOfferStore(pack)) {
        Prefs::Set(PopupKey(pack), pack.Settings.PopupId);
        offer.Open();
        if (!pack.Audio.isEmpty())
            GameSound::PlayCustomSFX(pack.Audio, 1);
    }
}

} // namespace

void GameOfferManager::OnCreated()
{
    Core = this;
    online_.Data = Resources::Table<GameOfferData>("OnlineOffers");
    offline_.Data = Resources::Table<GameOfferData>("OfflineOffers");
    offline_.IsAvailable = true;
    for (OfferPack& pack : offline_.Data.Offer.Pack) {
        pack.IconTexture = pack.IconURL;
        pack.BannerTexture = pack.BannerURL;
    }
    connect(AppEvents::Instance(), &AppEvents::SceneLoaded, this, &GameOfferManager::OnSceneLoaded);
}

void GameOfferManager::OnSceneLoaded()
{
    // A pass from the last scene may still be waiting, and its flag would make Init turn the new
    // scene away. IsAvailable and IsInit are kept, so a server list that has arrived is not
    // fetched again.
    isInit_ = false;
    for (OfferSet* set : {&offline_, &online_})
        set->IsSetup = set->IsReady = false;
    UpdateManager(false);
}

void GameOfferManager::UpdateManager(bool updated) const
{
    for (const GameOffer* offer : offers_)
        offer->Time()->SetStopUpdate(!updated);
}

Task<> GameOfferManager::OpenAllOffers(int level, bool onlyLoad)
{
    co_await Init(level, onlyLoad);
    UpdateManager(true);
}

Task<> GameOfferManager::Init(int level, bool onlyLoad)
{
    if (isInit_) {
        // The offline offers do not wait for a slow server.
        if (!onlyLoad && offline_.IsInit && !online_.IsInit)
            co_await ShowPass(&offline_, level);
        co_return;
    }

    isInit_ = true;
    for (OfferSet* set : {&offline_, &online_}) {
        if (!set->IsOffline && !Utility::NetworkAccess())
            break;
        co_await (onlyLoad ? LoadPass(set, level) : ShowPass(set, level));
        set->IsInit = true;
    }
    isInit_ = false;
}

Task<> GameOfferManager::LoadPass(OfferSet* set, int level)
{
    if (!set->IsAvailable)
        co_await SetupServer();
    // Once the set is built in this scene, panels are only checked against the level again, those
    // of both sets. CanUsing is only ever raised here, so a lower level does not take it back.
    if (!set->IsAvailable || set->IsSetup) {
        for (GameOffer* offer : offers_)
            offer->CanUsing |= IsUnlocked(*offer, level);
        co_return;
    }

    int id = 0;
    for (OfferPack& pack : set->Data.Offer.Pack) {
        // Must come before IsLoadable, which reads the purchase count that a new event day clears;
        // the other way round, an offer used up in its last event would be skipped.
        OfferProducts::SetDate(pack);
        if (!IsLoadable(pack))
            continue;
        if (!set->IsOffline && Utility::CompareVersion(pack.Version) == Utility::VersionType::Unknown)
            continue;
        // Counted before the pictures are fetched, so an offer without them leaves a gap: if the
        // second of three fails, the others keep 1 and 3.
        ++id;
        if (!set->IsOffline && !co_await LoadMedia(&pack))
            continue;

        GameOffer* offer = Attach(pack, id);
        if (IsUnlocked(*offer, level)) {
            offer->CanUsing = true;
            if (set->IsReady)
                FixedOffer(offer);
        }
        co_await NextFrame();
    }
    set->IsSetup = true;
}

Task<> GameOfferManager::ShowPass(OfferSet* set, int level)
{
    set->IsReady = true;
    co_await WaitUntil([this] { return !offers_.empty(); });

    // By index: a load pass may add panels during the waits.
    for (std::size_t index = 0; index < offers_.size(); ++index) {
        GameOffer* offer = offers_[index];
        if (offer->Pack.IsOffline != set->IsOffline || !IsUnlocked(*offer, level))
            continue;
        offer->CanUsing = true;
        // Not awaited, so the stagger of the shortcut does not hold up the pass. The waits below
        // queue the popups: the next offer comes only after this panel has closed.
        FixedOffer(offer);
        co_await Delay(100ms);
        co_await WaitUntil([offer] { return !offer->IsOpenPanel(); });
    }
}

Task<> GameOfferManager::SetupServer()
{
    if (online_.Data.GameName.isEmpty())
        co_return;
    const QString path = "/server/" + online_.Data.GameName + "/offer/offers.json";
    const QStringList urls{Settings::HttpUrl("MirrorA", path), Settings::HttpUrl("MirrorB", path)};
    const QString reply = co_await URL::GameURL(DownloadTimeout).GetContents(urls);
    Log::Info(reply);

    // A reply that cannot be read leaves the set unavailable, and the next LoadPass asks again.
    auto file = co_await Network::Socket::NetworkSerialization::ToObjectAsync<GameOfferPack>(reply);
    // The pass of a later scene may have been quicker.
    if (!file || online_.IsAvailable)
        co_return;
    // Replaced at most once, because a waiting LoadPass and callers of GetPack may hold pointers
    // into this vector.
    online_.Data.Offer = *std::move(file);
    online_.IsAvailable = true;
}

GameOffer* GameOfferManager::Attach(const OfferPack& pack, int id)
{
    // Panels are told apart by name alone and used again in later scenes. A name must be unique
    // over both sets, or the later pack takes over the panel of the earlier one.
    const auto known = std::ranges::find(offers_, pack.Name, &GameOffer::Name);
    GameOffer* offer =
        known != offers_.end() ? *known : offers_.emplace_back(Instantiate<GameOffer>(MainOffer(), this));
    offer->SetName(pack.Name);
    offer->Pack = pack;
    offer->Id = id;
    offer->Setup();
    offer->OnDisplay(false, true);
    return offer;
}

Task<> GameOfferManager::FixedOffer(GameOffer* offer)
{
    // A pass can outlive the menu, and a level is no place for an offer.
    if (!GameOfferScene::Core || !offer->IsBeginDate() || !OfferProducts::CanShow(offer->Pack))
        co_return;

    offer->CoppyMenuIcon(GameOfferScene::Core->OfferParent());
    CountShow(*offer, std::ranges::none_of(offers_, &GameOffer::IsOpenPanel));
    // Id counts from 1: the first shortcut appears without delay, the third after 140 ms.
    co_await Delay((offer->Id - 1) * ShortcutStagger);
    // Asked again, since the offer may have finished during the delay.
    offer->OnDisplay(offer->IsBeginDate(), true);
}

void GameOfferManager::Call(const GameOffer& offer)
{
    if (OfferProducts::CanShow(offer.Pack) && OfferProducts::GetMultipleUse(offer.Pack) && !offer.IsClosed())
        PaymentsManager::Core->Call(offer.Pack.ProductId);
}

const OfferPack* GameOfferManager::GetPack(int productId)
{
    if (!Core)
        return nullptr;
    // Searches the definitions, not the panels, so a purchase is still counted when its panel was
    // never built.
    for (const OfferSet* set : {&Core->offline_, &Core->online_}) {
        const std::vector<OfferPack>& packs = set->Data.Offer.Pack;
        if (const auto found = std::ranges::find(packs, productId, &OfferPack::ProductId); found != packs.end())
            return &*found;
    }
    return nullptr;
}

bool GameOfferManager::ProductExist(int productId)
{
    return productId >= GameProducts::FirstOfferSKU && productId <= GameProducts::LastOfferSKU;
}

void GameOfferManager::PaymentConfirm(int productId)
{
    if (!ProductExist(productId))
        return;
    const OfferPack* pack = GetPack(productId);
    OfferProducts::SendEvents("Pays_" + (pack ? pack->Name : GameProducts::Product(productId)));
    if (!pack)
        return;

    OfferProducts::SetPayment(*pack);
    const auto sellsIt = [productId](const GameOffer* offer) { return offer->Pack.ProductId == productId; };
    // Core cannot be null here, since GetPack found the pack through it.
    if (const auto panel = std::ranges::find_if(Core->offers_, sellsIt); panel != Core->offers_.end())
        (*panel)->OfferClose();
}

} // namespace Game::Payment
