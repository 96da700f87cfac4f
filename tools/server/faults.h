#pragma once

#include "server/exchange.h"

#include <vector>

namespace Server {

/// A way in which tests make the server misbehave.
struct Fault {
    enum class Kind { None, Hang, Replace, Merge, Cut, Mistype };

    /// A part of the request's path; empty: every request.
    std::string Path;
    /// "A" or "B"; empty: both.
    std::string Mirror;
    Kind Mode = Kind::None;
    /// What Kind::Replace answers.
    Reply Answer;
    /// What Kind::Merge merges into the real answer.
    Json Patch;
    /// Spaces after the answer, to make it larger than any real file.
    size_t Pad = 0;
    /// Sent packed with gzip, so that it is small on the wire and large once unpacked.
    bool Gzip = false;
};

/// The same document with every value of another type.
Json Mistype(Json document);

class Faults {
public:
    /// The switches are:
    /// - "fault": {"path", "mirror", "mode"}, where mode is "fail", "hang", "rubbish", "empty", "none",
    ///   "cut" (half of the real answer), "mistype" (the real answer with values of the wrong types),
    ///   "reply" with a "body" and perhaps a "status", or "patch" with a "body" to merge into the JSON answer.
    ///   Any of them may add a "pad" of that many spaces to the answer, and "gzip": true sends it packed.
    ///   null lifts every fault.
    /// - "profileError": the error code that every cloud save gets; 0 for none.
    /// Throws std::invalid_argument for an unknown switch or a bad value.
    void Switch(const std::string& name, const Json& value);

    /// The latest fault that applies; one of Kind::None when there is none.
    Fault For(const Request& request, const std::string& mirror) const;

private:
    std::vector<Fault> faults_;
};

} // namespace Server
