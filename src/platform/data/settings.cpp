/*
 * Keeps the settings as one JSON object in memory. Load reads the shipped file, merges the second
 * one over it, then tests the result against the restrictions registered beforehand; the first
 * problem throws with the name of the file to blame. The getters and URL helpers read the merged
 * object and throw on an unknown name, so Load has to run before them.
 */
#include "platform/data/settings.h"

#include "platform/data/files.h"

#include <QStringList>

#include <map>

namespace Platform::Settings {
namespace {

Json settings;

struct Restriction {
    std::function<bool(const QString&)> Allows;
    QString Expected;
};

/// Filled before `main`, in no known order, so made on first use.
std::map<std::string, Restriction>& Restrictions()
{
    static std::map<std::string, Restriction> restrictions;
    return restrictions;
}

[[noreturn]] void Refuse(const QString& file, const QString& reason)
{
    throw std::runtime_error(QString("The settings file %1 %2").arg(file, reason).toStdString());
}

Json Read(const QString& file)
{
    // Hundreds of times the shipped one.
    constexpr qint64 MostBytes = 1 << 20;
    const std::optional<QByteArray> bytes = ReadFile(file, MostBytes);
    // errno is tested straight after ReadFile, since a later call could overwrite it.
    if (!bytes && errno == EFBIG)
        Refuse(file, "is too large to be settings");
    if (!bytes)
        Refuse(file, "cannot be read");
    const std::optional<Json> json = ParseJson(QString::fromUtf8(*bytes));
    if (!json || !json->is_object())
        Refuse(file, "is not a JSON object");
    return *json;
}

// Merges in place and recursively: {"Hosts": {"a": {"Http": "x"}}} changes that one address and
// keeps the rest of "Hosts". An array or a scalar is replaced whole.
void Overlay(Json& base, const Json& changes, const QString& file)
{
    for (const auto& [name, value] : changes.items()) {
        // A name the base lacks is added here as null, which is why null skips the type check and
        // takes any value.
        Json& setting = base[name];
        if (!setting.is_null() && std::string_view(setting.type_name()) != value.type_name())
            Refuse(file, QString("must give \"%1\" as %2").arg(name.c_str(), setting.type_name()));
        if (setting.is_object())
            Overlay(setting, value, file);
        else
            setting = value;
    }
}

/// A value that the code reading it would not know stops the start here, where the file is named, rather than
/// wherever it is first read.
void CheckRestricted(const Json& overlay, const QString& shippedFile, const QString& file)
{
    for (const auto& [name, restriction] : Restrictions()) {
        // A missing setting reads as null, so it is refused too, with "not null" in the message.
        const Json& value = settings[name];
        const QString text = value.is_string() ? value.get<QString>() : QString();
        if (value.is_string() && restriction.Allows(text))
            continue;
        const QString culprit = overlay.contains(name) ? file : shippedFile;
        Refuse(culprit, QString("must give \"%1\" as %2, not %3")
                            .arg(name.c_str(), restriction.Expected, QString::fromStdString(value.dump())));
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
    const Json overlay = file.isEmpty() ? Json::object() : Read(file);
    // Without a second file the overlay is an empty object: nothing is merged, and the shipped
    // file takes the blame for a restricted value.
    Overlay(settings, overlay, file);
    CheckRestricted(overlay, shippedFile, file);
}

bool Restrict(const char* name, std::function<bool(const QString&)> allows, QString expected)
{
    // A second restriction on the same name replaces the first.
    Restrictions()[name] = {std::move(allows), std::move(expected)};
    return true;
}

bool Restrict(const char* name, std::span<const char* const> names)
{
    QStringList listed;
    for (const char* allowed : names)
        listed << QString("\"%1\"").arg(allowed);
    // The lambda copies the span, not the names behind it, so their array must live as long as
    // Load may be called.
    const auto allows = [names](const QString& value) { return std::ranges::find(names, value) != names.end(); };
    return Restrict(name, allows, "one of " + listed.join(", "));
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
    // `at` rather than `[]`, so that an unknown name throws instead of adding a setting. Neither
    // types nor restrictions are checked here.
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
