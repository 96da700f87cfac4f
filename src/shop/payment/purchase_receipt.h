#pragma once

#include "shop/payment/purchase_reports.h"

/// The short record of a purchase that the payments host keeps.
namespace Game::Payment::PaymentDeepLinkCallback {

struct ServerAPI {
    int Market = 0; ///< The store of the build, not the code under which the purchase is reported.
    int Id = 0;
    std::optional<QString> Product{};
    qint64 Price = 0;
    QString Token{};
    QString Payload{};
    std::optional<QString> Ip{};

    JSON_RECORD(ServerAPI, Market, Id, Product, Price, Token, Payload, Ip)
};

struct Database {
    QString GameName{};
    QString Platform{};
    QString Version{};
    qint64 Level = 0;
    qint64 Pays = 0;
    qint64 Ref_Id = 0;
    std::optional<QString> Email{};
    std::optional<QString> Mobile{};
    QString DeviceId{};
    QString UserId{};
    QString Country{};
    ServerAPI API{};

    JSON_RECORD(Database, GameName, Platform, Version, Level, Pays, Ref_Id, Email, Mobile, DeviceId, UserId,
                Country, API)
};

/// In the order in which they are tried.
QStringList URL_DATABASE();

Database ReceiptOf(const ServerProductData& product);
/// Adds what the device knows and posts the receipt.
Task<> OnDatabase(Database receipt);

} // namespace Game::Payment::PaymentDeepLinkCallback
