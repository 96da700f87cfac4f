#pragma once

#include <QString>

#include <functional>

namespace Platform {

/// Takes custom events with JSON parameters, and revenue reports.
class FirstAnalyticsPort {
public:
    struct Activation {
        QString ApiKey;
        bool Logs = false;
        bool FirstActivationAsUpdate = false;
        bool CrashReporting = true;
        bool NativeCrashReporting = true;
        bool AppOpenTracking = true;
        bool DataSending = true;
        bool RevenueAutoTracking = true;
        bool SessionsAutoTracking = true;
    };

    struct Revenue {
        QString ProductId;
        qint64 Price = 0;
        QString Currency;
        QString TransactionId;
        QString Payload;
    };

    using IdentifiersListener = std::function<void(const QString& deviceId, const QString& deviceIdHash)>;

    virtual ~FirstAnalyticsPort() = default;

    virtual void Activate(const Activation& /*activation*/) {}
    /// The listener is called on the main thread.
    virtual void RequestIdentifiers(const IdentifiersListener& /*listener*/) {}
    virtual QString UserProfileId() const { return {}; }
    virtual void SetUserProfileId(const QString& /*id*/) {}
    virtual void ReportEvent(const QString& /*name*/, const QString& /*parametersJson*/) {}
    virtual void ReportRevenue(const Revenue& /*revenue*/) {}
};

/// Takes design and business events, once it is initialised.
class SecondAnalyticsPort {
public:
    struct BusinessEvent {
        QString Currency;
        int Cents = 0;
        QString ItemType;
        QString ItemId;
        QString CartType;
    };

    virtual ~SecondAnalyticsPort() = default;

    /// Calls back on the main thread whatever the player answers, and at once where the platform does not ask.
    virtual void RequestTrackingPermission(const std::function<void()>& answered) { answered(); }
    virtual void Initialise() {}
    virtual bool IsInitialised() const { return false; }
    /// The one custom field replaces those of earlier events.
    virtual void SendDesignEvent(const QString& /*id*/, const QString& /*field*/, const QString& /*value*/) {}
    virtual void SendBusinessEvent(const BusinessEvent& /*event*/) {}
};

/// Takes named events with one parameter, and purchases.
class ThirdAnalyticsPort {
public:
    struct Purchase {
        QString ItemId;
        QString ItemName;
        QString Currency;
        double Value = 0;
        int Quantity = 1;
    };

    virtual ~ThirdAnalyticsPort() = default;

    virtual void LogEvent(const QString& /*name*/, const QString& /*parameter*/, const QString& /*value*/) {}
    virtual void LogPurchase(const Purchase& /*purchase*/) {}
};

} // namespace Platform
