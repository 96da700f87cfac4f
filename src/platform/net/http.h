#pragma once

#include "platform/time/wait.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Platform::Http {

struct Header {
    QByteArray Name;
    QByteArray Value;
};

struct FormPart {
    QString Name;
    QByteArray Data;
    QString FileName; ///< Empty for a plain field.
    QString MimeType;
};

struct Request {
    QString Url;
    QByteArray Method = "GET";
    std::vector<Header> Headers;
    std::vector<FormPart> Form; ///< Sent as multipart/form-data.
    Seconds Timeout = 30s;
    QUrl Proxy;
};

struct Response {
    int Status = 0; ///< 0 when no whole response came.
    QString Reason; ///< The reason phrase, or what went wrong.
    QByteArray Body;
    std::vector<Header> Headers;
};

/// Larger than any real file. Anyone on the way can answer a plain request, and TLS says only who answered, not how
/// much it may send: no reply may fill the memory.
constexpr qint64 MostBytes = 8 << 20;

/// One attempt, timed by the frame clock. TLS is always verified.
Task<Response> Send(Request request);

/// Trusts this PEM certificate beside the system's. Throws std::runtime_error when the file holds none.
void TrustCertificate(const QString& file);

/// For the end of the game, once no request is left.
void CloseConnections();

/// The requests that the network has yet to answer.
int Unanswered();

} // namespace Platform::Http
