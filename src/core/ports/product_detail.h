#pragma once

#include <QString>

namespace Game::Payment {

/// One product of the catalogue.
struct ProductDetail {
    QString Name;
    QString Description;
    QString ProductName; ///< The store's SKU.
    int Id = 0;          ///< -1 stands for a product that was not found.
    qint64 Price = 0;    ///< Toman.
};

} // namespace Game::Payment
