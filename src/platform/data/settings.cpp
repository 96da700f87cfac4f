#include "platform/data/settings.h"

#include "platform/data/files.h"

namespace Platform::Settings {
namespace {

Json settings;

[[noreturn]] void Refuse(const QString& file, const QString& reason)
{
    throw std::runtime_error(QString("The settings file %1 %2").arg(file, reason).toStdString());
}

Json Read(const QString& file)
{
    const std::optional<QByteArray> bytes = ReadFile(file);
    if (!bytes)
        Refuse(file, "cannot be read");
    const std::optional<Json> json = ParseJson(QString::fromUtf8(*bytes));
    if (!json || !json->is_object())
        Refuse(file, "is not a JSON object");
    return *json;
}

void Overlay(Json& base, const Json& changes, const QString& file)
{
    for (const auto& [name, value] : changes.items()) {
        Json& setting = base[name];
        if (!setting.is_null() && std::string_view(setting.type_name()) != value.type_name())
            Refuse(file, QString("must give \"%1\" as %2").arg(name.c_str(), setting.type_name()));
        if (setting.is_object())
            Overlay(setting, value, file);
        else
            setting = value;
    }
}

QString Url(const char* scheme, const QString& host, const QString& path)
{
    return Value("Hosts").at(host.toStdString()).at(scheme).get<QString>() + path;
}

} // namespace

void Load(const QString& shippedFile, const QString& file)
{
    settings = Read(shippedFile);
    if (!file.isEmpty())
        Overlay(settings, Read(file), file);
}

const Json& Value(const QString& name)
{
    return settings.at(name.toStdString());
}

QString Text(const QString& name)
{
    return Value(name).get<QString>();
}

void Override(const QString& name, const Json& value)
{
    settings.at(name.toStdString()) = value;
}

QString HttpUrl(const QString& host, const QString& path)
{
    return Url("Http", host, path);
}

QString HttpsUrl(const QString& host, const QString& path)
{
    return Url("Https", host, path);
}

} // namespace Platform::Settings
