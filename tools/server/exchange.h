#pragma once

#include "server/files.h"

#include <functional>
#include <map>
#include <string>

namespace Server {

struct Request {
    std::string Method;
    bool Secure = false;
    /// Percent-decoded, without the query.
    std::string Path;
    /// As it was sent, without the "?".
    std::string Query;
    /// The members of a posted form.
    std::map<std::string, std::string> Fields;
    /// False once the client has hung up.
    std::function<bool()> ClientWaits;

    /// Empty when the form has no such field.
    std::string Field(const std::string& name) const;
    /// Throws Json::exception when the field is not JSON.
    Json JsonField(const std::string& name) const;
};

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "text/plain; charset=utf-8";
    /// Empty: as it is.
    std::string ContentEncoding;
    std::string Location;

    static Reply Text(std::string text);
    static Reply Document(const Json& json);
    static Reply Empty(int status);
};

/// The text under `key`; empty when the member is missing, null or of another type.
std::string TextAt(const Json& record, const std::string& key);

} // namespace Server
