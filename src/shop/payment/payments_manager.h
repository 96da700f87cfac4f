#pragma once

#include "core/ports/product_detail.h"
#include "platform/scene/scene_component.h"
#include "shop/catalogue/sku_loader.h"
#include "shop/market/purchases_status.h"
#include "shop/payment/purchase_item.h"
#include "ui/dialog/game_message.h"

#include <deque>

namespace Game::Payment {

struct PaymentContext;

/// Turns a product's id into a purchase, and a paid purchase into goods: exactly once, wherever the game may die.
///
/// The goods, the history and the note that the purchase was granted are written in one frame, and only once they
/// are on the disk are they shown and is the purchase consumed. Until then the store owns it, and a restore brings
/// it back.
class PaymentsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<PaymentsManager> Core;
    /// A confirmation is running; further ones queue behind it.
    static inline bool WaitToConfirm = false;

    /// The grant handler. It stores the goods before it returns, and answers false when it gave none.
    std::function<bool(const ProductDetail&)> ConfirmPaymnet;
    /// Shows the player the goods that the grant handler stored, once they are on the disk.
    std::function<void(const ProductDetail&)> ShowGoods;
    /// Supplies the game's side of a purchase report.
    std::function<PaymentContext()> ServerCallback;

    static bool IsPremium();
    /// Sends an event of the shop, in capitals.
    static void SendEvents(const QString& name);
    /// The catalogue's record of a product, or else the product table's.
    static SKULoader::SkuInfo GetSKU(int productId);

    /// Asks the store to sell the product. The outcome comes later, as an event of the store.
    Task<> Call(int productId);
    /// Grants a purchase, after those that came before it. The store consumes it with `marketPays` or `recovery`.
    void Confirm(const PurchaseItem& item, bool marketPays, bool recovery);
    /// Confirms whatever the store still owns, or says why there is nothing.
    void OnRestory();

    /// Asks the providers for the product list, which they hand to `DeliverProducts`.
    void SetupProcuct() { emit PriceCallback(); }
    void DeliverProducts(std::vector<ProductDetail> products);

signals:
    void PriceCallback();
    /// In the frame of the grant, so what a listener stores lands with the goods.
    void CompletedPayment(const Game::Payment::PurchaseItem& item, const Game::Payment::ProductDetail& product);

private:
    struct Confirmation {
        PurchaseItem Item;
        bool MarketPays = false;
        bool Recovery = false;
    };

    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> PaymentStatus(Market::PurchasesStatus status);
    Task<> Restore();
    Task<> ConfirmQueued();
    Task<> ConfirmOne(Confirmation confirmation);
    Task<> Grant(Confirmation confirmation);
    static void Consume(const Confirmation& confirmation);

    std::optional<std::vector<ProductDetail>> products_;
    std::deque<Confirmation> queue_;
    Task<> restore_;
    /// A grant waits for the disk, and the purchases behind it with it.
    bool isWaitingForDisk_ = false;
    Task<UI::GameMessage::InputBox> toldQueued_;
};

} // namespace Game::Payment
