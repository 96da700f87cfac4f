#pragma once

#include "platform/data/json.h"

#include <vector>

namespace Game::GameApp {

/// Where the terms and the privacy policy of each of the maker's apps are found.
struct PrivacysData {
    struct Privacys {
        QString Name;
        QString Bundle; ///< An app's package id.
        QString Privacy;
        QString TermsConditions;

        JSON_RECORD(Privacys, Name, Bundle, Privacy, TermsConditions)
    };

    std::vector<Privacys> PrivacyBundle;

    /// The links for this app: the only entry, or the one for its package, or else the maker's general pages.
    Privacys Get() const;

    JSON_RECORD(PrivacysData, PrivacyBundle)
};

} // namespace Game::GameApp
