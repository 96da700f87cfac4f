/*
 * Implements three analytics ports for the desktop. The only state is what a caller can ask back,
 * a profile id and an initialised flag; it lives in memory and starts afresh with each object.
 */
#pragma once

#include "platform/services/analytics.h"

// Nothing leaves the machine: each call becomes a record in the journal.
namespace Platform::Desktop {

class DesktopFirstAnalytics final : public FirstAnalyticsPort {
public:
    void RequestIdentifiers(const IdentifiersListener& listener) override;
    QString UserProfileId() const override { return userProfileId_; }
    // Kept for UserProfileId alone and not journaled; before the first call that getter returns an
    // empty string.
    void SetUserProfileId(const QString& id) override { userProfileId_ = id; }
    void ReportEvent(const QString& name, const QString& parametersJson) override;
    void ReportRevenue(const Revenue& revenue) override;

private:
    QString userProfileId_;
};

class DesktopSecondAnalytics final : public SecondAnalyticsPort {
public:
    // Sets the flag and nothing else. The send methods do not look at it, so events are recorded
    // before this call as well.
    void Initialise() override { isInitialised_ = true; }
    bool IsInitialised() const override { return isInitialised_; }
    void SendDesignEvent(const QString& id, const QString& field, const QString& value) override;
    void SendBusinessEvent(const BusinessEvent& event) override;

private:
    bool isInitialised_ = false;
};

class DesktopThirdAnalytics final : public ThirdAnalyticsPort {
public:
    void LogEvent(const QString& name, const QString& parameter, const QString& value) override;
    void LogPurchase(const Purchase& purchase) override;
};

/// Installs all three.
void InstallAnalytics();

} // namespace Platform::Desktop
