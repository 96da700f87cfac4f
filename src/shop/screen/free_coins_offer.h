#pragma once

namespace Game::Payment::Shop {

/// Counts the closings of one shop, and every so many offers coins for a video.
class FreeCoinsOffer {
public:
    void VideoAdPopup();

private:
    int popupAdsCounter_ = 0;
};

} // namespace Game::Payment::Shop
