#include "server/backend.h"

namespace Server {

Backend::Backend(const LocalServer::Options& options)
    : settings_(ReadJson(options.SettingsFile.toStdString())),
      content_(std::filesystem::path(options.ContentFolder.toStdString()) / "server"),
      data_(options.DataFolder.toStdString()),
      print_(options.Print),
      random_(options.Seed != 0 ? QRandomGenerator(options.Seed) : *QRandomGenerator::system())
{
    if (!is_directory(content_))
        throw std::runtime_error("there is no packed content in " + options.ContentFolder.toStdString());
}

Json Backend::Load(const std::string& name) const
{
    const std::filesystem::path file = data_ / (name + ".json");
    return exists(file) ? ReadJson(file) : Json::object();
}

void Backend::Save(const std::string& name, const Json& state)
{
    ReplaceFile(data_ / (name + ".json"), state.dump(2));
}

void Backend::Record(const std::string& name, Json entry)
{
    entry["Time"] = TimeText(Now());
    AppendLine(data_ / (name + ".jsonl"), entry.dump());
}

void Backend::Mail(const std::string& address, const std::string& code)
{
    Record("outbox", {{"To", address}, {"Code", code}});
    if (print_)
        print_("Mail to " + address + ": your Velmorinta code is " + code);
}

std::string TimeText(const QDateTime& time)
{
    return time.toString(u"yyyy-MM-dd HH:mm:ss").toStdString();
}

} // namespace Server
