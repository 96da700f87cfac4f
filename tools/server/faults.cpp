#include "server/faults.h"

namespace Server {
namespace {

Fault ReadFault(const Json& value)
{
    using enum Fault::Kind;
    const Json body = value.value("body", Json(""));
    const std::map<std::string, Fault> modes{
        {"none", {}},
        {"hang", {.Mode = Hang}},
        {"cut", {.Mode = Cut}},
        {"mistype", {.Mode = Fault::Kind::Mistype}},
        {"fail", {.Mode = Replace, .Answer = Reply::Empty(500)}},
        {"empty", {.Mode = Replace}},
        {"rubbish", {.Mode = Replace, .Answer = Reply::Text("<html>\x01 not what was asked for {{")}},
        {"reply",
         {.Mode = Replace,
          .Answer = {value.value("status", 200), body.is_string() ? body.get<std::string>() : body.dump()}}},
        {"patch", {.Mode = Merge, .Patch = body}},
    };
    const auto mode = modes.find(TextAt(value, "mode"));
    if (mode == modes.end())
        throw std::invalid_argument("unknown fault mode \"" + TextAt(value, "mode") + '"');

    Fault fault = mode->second;
    fault.Path = value.value("path", "");
    fault.Mirror = value.value("mirror", "");
    fault.Pad = value.value("pad", size_t{0});
    fault.Gzip = value.value("gzip", false);
    if (!fault.Mirror.empty() && fault.Mirror != "A" && fault.Mirror != "B")
        throw std::invalid_argument("the mirror must be A or B");
    return fault;
}

Fault ProfileError(int code)
{
    return {.Path = "profiledata.php",
            .Mode = code == 0 ? Fault::Kind::None : Fault::Kind::Replace,
            .Answer = Reply::Document({{"Error", code}, {"Message", "Refused"}})};
}

} // namespace

Json Mistype(Json document)
{
    if (!document.is_structured())
        return document.is_string() ? Json::array({7}) : Json("seven");
    for (Json& member : document)
        member = Mistype(std::move(member));
    return document;
}

void Faults::Switch(const std::string& name, const Json& value)
try {
    if (name == "fault" && value.is_null())
        faults_.clear();
    else if (name == "fault")
        faults_.push_back(ReadFault(value));
    else if (name == "profileError")
        faults_.push_back(ProfileError(value.get<int>()));
    else
        throw std::invalid_argument("unknown switch \"" + name + '"');
} catch (const Json::exception& error) {
    throw std::invalid_argument("bad value for \"" + name + "\": " + error.what());
}

Fault Faults::For(const Request& request, const std::string& mirror) const
{
    const auto latest = std::find_if(faults_.rbegin(), faults_.rend(), [&](const Fault& fault) {
        return request.Path.find(fault.Path) != std::string::npos &&
               (fault.Mirror.empty() || fault.Mirror == mirror);
    });
    return latest == faults_.rend() ? Fault() : *latest;
}

} // namespace Server
