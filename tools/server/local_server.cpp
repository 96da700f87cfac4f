#include "server/local_server.h"

#include <QFile>

struct LocalServer::State {
    Options Setup;
};

LocalServer::LocalServer(const Options& options) : state_(new State{options}) {}
LocalServer::~LocalServer() = default;

void LocalServer::WriteClientSettings(const QString& file) const
{
    QFile::remove(file);
    QFile::copy(state_->Setup.SettingsFile, file);
}

void LocalServer::SetNow(const QDateTime&) {}
void LocalServer::Switch(const QString&, const nlohmann::ordered_json&) {}

int LocalServer::HangingRequests() const
{
    return 0;
}
