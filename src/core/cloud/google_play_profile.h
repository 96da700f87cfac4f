#pragma once

#include "core/cloud/google_play_save.h"

namespace Game::Cloud {

/// Keeps a second copy of chosen stored values as one list, and writes a delivered list back into the store.
/// No scene holds it while no service delivers snapshots, so test `Core` before use.
class GooglePlayProfile : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(Game::Cloud::GooglePlaySave, Cloud, cloud)
    /// The first snapshot takes each of `Variables` behind each prefix stored under one of `ProfileName`.
    PUBLISHED(QStringList, ProfileName, profileName)
    PUBLISHED(QStringList, Variables, variables)

public:
    static inline Slot<GooglePlayProfile> Core;

    using SceneComponent::SceneComponent;

    std::function<void(bool on)> WaitCallback;

    /// A snapshot has been read back at least once.
    static bool SuccessfullyConnection();
    static bool SuccessfullyConnectionFirst();
    static void ConnectionSuccess();
    static void ConnectionSuccessFirst();

    void WriteString(const QString& key, const QString& value) { WriteValue(key, value); }
    void WriteInt(const QString& key, int value) { WriteValue(key, value); }
    void WriteFloat(const QString& key, float value) { WriteValue(key, value); }
    void Delete(const QString& key);
    int FindId(const QString& key) const { return list_.IndexOf(key); }
    std::optional<StoreList> FindKey(const QString& key) const;

    /// Loads the stored list, waits for the connection, and takes a first snapshot when the list is empty.
    Task<> Begin();
    Task<bool> LoginAsk();
    /// Writes a delivered snapshot into the store and reloads the scene.
    Task<> ReadDataAsk(QString content);
    void ConnectDialog();
    Task<> FailedAuthenticate();
    void IsLoad(bool isEnabled) const;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void WriteValue(const QString& key, const Platform::Prefs::Value& value);
    void Init();
    Task<> ReadData();

    GameStoreList list_;
};

} // namespace Game::Cloud
