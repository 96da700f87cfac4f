/*
 * Sends one HTTP request as a coroutine and turns whatever happens into a Response, with Status 0
 * for a failure. Send refuses unusable addresses, notes the request in the journal, starts it on
 * the network manager kept for its proxy, and waits on the frame clock until the reply finishes or
 * the time runs out. Signal handlers watch the size meanwhile and abort a reply that passes the
 * limit. The managers, the added certificates and the set of open replies are shared by all
 * requests without a lock.
 */
#include "platform/net/http.h"

#include "platform/data/files.h"
#include "platform/device/device.h"
#include "platform/device/journal.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace Platform::Http {
namespace {

QList<QSslCertificate> trusted;
// Keyed by the whole proxy URL, user name and password included, so two logins on one proxy do not
// share connections. The empty URL stands for a direct connection.
std::map<QUrl, std::unique_ptr<QNetworkAccessManager>> managersByProxy;
std::set<const QNetworkReply*> openReplies;

QNetworkAccessManager& Network(const QUrl& proxy)
{
    std::unique_ptr<QNetworkAccessManager>& manager = managersByProxy[proxy];
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        // An explicit NoProxy also keeps out a proxy set for the whole application. A proxy URL
        // that names no port gets port 80.
        manager->setProxy(proxy.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy)
                                          : QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host(), proxy.port(80),
                                                          proxy.userName(), proxy.password()));
    }
    return *manager;
}

QHttpMultiPart* MakeForm(const std::vector<FormPart>& parts)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormPart& part : parts) {
        // Percent-encoding keeps a quote or line break in a name from ending the header early: a"b
        // is sent as a%22b.
        QByteArray disposition = "form-data; name=\"" + QUrl::toPercentEncoding(part.Name) + '"';
        if (!part.FileName.isEmpty())
            disposition += "; filename=\"" + QUrl::toPercentEncoding(part.FileName) + '"';
        QHttpPart field;
        field.setRawHeader("Content-Disposition", disposition);
        if (!part.MimeType.isEmpty())
            field.setHeader(QNetworkRequest::ContentTypeHeader, part.MimeType);
        field.setBody(part.Data);
        form->append(field);
    }
    return form;
}

QNetworkReply* Start(const Request& request)
{
    QNetworkRequest outgoing{QUrl(request.Url)};
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const Header& header : request.Headers)
        outgoing.setRawHeader(header.Name, header.Value);
    if (!trusted.empty() && outgoing.url().scheme() == "https") {
        QSslConfiguration tls = outgoing.sslConfiguration();
        tls.addCaCertificates(trusted);
        outgoing.setSslConfiguration(tls);
    }

    QNetworkAccessManager& network = Network(request.Proxy);
    if (request.Form.empty())
        return network.sendCustomRequest(outgoing, request.Method);
    QHttpMultiPart* form = MakeForm(request.Form);
    QNetworkReply* reply = network.sendCustomRequest(outgoing, request.Method, form);
    // Qt reads the form while it sends, so the form must live as long as the reply. As the reply's
    // child it is deleted with it.
    form->setParent(reply);
    return reply;
}

Response ResponseOf(QNetworkReply& reply)
{
    // Qt numbers the failures below HTTP, such as a connection cut in mid-body, before those of HTTP itself.
    const bool isWhole =
        reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied;
    // An HTTP error is still a whole response: a 404 passes the test above and is returned with
    // its status and body. A refused connection has no status and yields only a reason.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isWhole || status == 0)
        return {.Reason = reply.errorString()};

    Response response{.Status = status,
                      .Reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                      .Body = reply.readAll()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.Headers.push_back({name, value});
    return response;
}

void Note(const Request& request)
{
    if (!Journal::IsKept())
        return;
    Json form = Json::object();
    for (const FormPart& part : request.Form)
        form[part.Name.toStdString()] = QString::fromUtf8(part.Data);
    Journal::Record("request", {{"method", QString(request.Method)}, {"url", request.Url}, {"form", form}});
}

} // namespace

Task<Response> Send(Request request)
{
    // Addresses can come from a server, and Qt would read a "file:" one from the disk.
    const QString scheme = QUrl(request.Url).scheme();
    if (!Device().IsOnline || (scheme != "http" && scheme != "https")) {
        // Even a refusal takes until the next frame, so a caller that retries in a loop lets
        // frames run in between.
        co_await NextFrame();
        co_return Response{.Reason = "The address cannot be reached"};
    }

    Note(request);
    bool isTooLarge = false;
    const std::unique_ptr<QNetworkReply> reply(Start(request));
    openReplies.insert(reply.get());
    // Declared after the reply, so it runs before the reply is deleted, and the set never holds a
    // dangling pointer. It runs on every way out, including when the coroutine is destroyed while
    // waiting.
    const auto close = qScopeGuard([&reply] { openReplies.erase(reply.get()); });
    // Counted as it arrives and as it is unpacked, since a compressed reply grows.
    QNetworkReply* incoming = reply.get();
    const auto limit = [incoming, &isTooLarge](qint64 size) {
        // The flag is set before the abort, which can emit signals that lead back here, so the
        // abort happens once. It also marks the reply as finished, which ends the wait below.
        if (size > MostBytes && !std::exchange(isTooLarge, true))
            incoming->abort();
    };
    // The announced total counts too: a reply that declares 20 MB is cut at its first progress
    // signal rather than after 8 MB. An unknown total is -1, and the received count then decides.
    QObject::connect(incoming, &QNetworkReply::downloadProgress, incoming,
                     [limit](qint64 received, qint64 total) { limit(std::max(received, total)); });
    QObject::connect(incoming, &QNetworkReply::readyRead, incoming,
                     [limit, incoming] { limit(incoming->bytesAvailable()); });

    // Nothing is read from the reply until it has finished, so bytesAvailable above measures the
    // whole unpacked body so far. After a timeout the reply is still running, and its deletion
    // closes the connection.
    co_await WaitUntil([&reply] { return reply->isFinished(); }, request.Timeout);
    if (isTooLarge)
        co_return Response{.Reason = "The reply is larger than any file that the game asks for"};
    co_return reply->isFinished() ? ResponseOf(*reply) : Response{.Reason = "The request timed out"};
}

void TrustCertificate(const QString& file)
{
    // Even a long chain of certificates takes a few kilobytes.
    constexpr qint64 MostCertificateBytes = 1 << 20;
    const std::optional<QByteArray> bytes = ReadFile(file, MostCertificateBytes);
    if (!bytes && errno == EFBIG)
        throw std::runtime_error("The file " + file.toStdString() + " is too large to be a certificate");
    // This replaces the list, so a second call drops the certificates of the first. A file that
    // could not be read counts as empty and ends in the throw below.
    trusted = QSslCertificate::fromData(bytes.value_or(QByteArray()));
    if (trusted.empty())
        throw std::runtime_error("The file " + file.toStdString() + " holds no certificate");
}

void CloseConnections()
{
    // Qt makes each reply a child of its manager, while Send owns it as well. Clearing the
    // managers under a waiting Send would delete its reply twice.
    managersByProxy.clear();
}

int Unanswered()
{
    // A reply that has finished stays in the set until its Send resumes, so only those still
    // running are counted.
    return static_cast<int>(std::ranges::count_if(openReplies, &QNetworkReply::isRunning));
}

} // namespace Platform::Http
