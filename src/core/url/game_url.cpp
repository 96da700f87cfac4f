/*
 * Sends requests to a list of mirrors and turns the answer into text, a picture or a sound. The
 * public methods build a request from the object's fields, drop unusable addresses and hand both
 * to a coroutine, which tries the mirrors in order until one succeeds. Each attempt writes its
 * result into the shared outcome, so that holds the latest attempt, and calls that overlap on one
 * object write to the same one. Pictures may be answered from a cache folder before any request is
 * sent.
 */
#include "core/url/game_url.h"

#include "core/security/device_files.h"
#include "core/time/game_time.h"
#include "platform/audio/audio_clip.h"
#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/device/log.h"
#include "platform/net/http.h"
#include "platform/time/worker.h"

#include <QFileInfo>

using namespace Platform;

namespace Game::URL {
namespace {

using SharedOutcome = std::shared_ptr<GameURL::Outcome>;

template <typename Value>
void AddUnique(GameURL::Fields<Value>& fields, const QString& name, const Value& value)
{
    // A repeated name throws and leaves the list as it was; fields keep the order in which they
    // were added.
    if (std::ranges::any_of(fields, [&name](const auto& field) { return field.first == name; }))
        throw std::invalid_argument("The request already has " + name.toStdString());
    fields.emplace_back(name, value);
}

Http::Request BareRequest(const GameURL& source, const char* method = "GET")
{
    // Carries the timeout and proxy but no headers or form fields; FullRequest adds those.
    return {.Method = method, .Timeout = Seconds(source.TimeOut), .Proxy = QUrl(source.Proxy)};
}

Http::Request FullRequest(const GameURL& source, const char* method)
{
    Http::Request request = BareRequest(source, method);
    for (const auto& [name, value] : source.Header)
        request.Headers.push_back({name.toUtf8(), value.toUtf8()});
    for (const auto& [name, value] : source.Forms)
        request.Form.push_back({.Name = name, .Data = value.toUtf8()});
    return request;
}

Http::FormPart FilePart(const QString& name, const QByteArray& content, const QString& fileName)
{
    return {.Name = name, .Data = content, .FileName = fileName, .MimeType = "application/octet-stream"};
}

/// The entries that are worth an attempt.
QStringList Usable(const Mirrors& mirrors)
{
    QStringList urls;
    for (const QString& url : mirrors.Urls) {
        // An address without a scheme counts as relative and is logged and dropped; an empty entry
        // is skipped silently.
        if (const QUrl parsed(url); parsed.isValid() && !parsed.isRelative())
            urls.append(url);
        else if (!url.isEmpty())
            Log::Error("Not an address: " + url);
    }
    return urls;
}

void OnResponse(GameURL::Outcome& outcome, const Http::Response& response)
{
    for (const Http::Header& header : response.Headers) {
        // HTTP header names ignore case, hence the lowering. A date that cannot be read becomes
        // now, as DateParse does.
        if (header.Name.toLower() == "date")
            outcome.WebHeaderDate = Utility::DateParse(QString::fromLatin1(header.Value));
    }
}

// The parameters are taken by value because a coroutine outlives the full expression that called
// it, and references could dangle across co_await. The shared pointer likewise keeps the outcome
// alive if the GameURL goes first.
Task<Http::Response> Attempt(SharedOutcome outcome, Http::Request request, QString url)
{
    request.Url = url;
    Http::Response response = co_await Http::Send(request);
    // 304 Not Modified counts as success although it carries no body.
    const bool succeeded = (response.Status >= 200 && response.Status < 300) || response.Status == 304;
    outcome->Result = succeeded ? HttpResult::Success : HttpResult::Error;

    const QString status = QString::number(response.Status);
    Log::Info(QString("<color=yellow>%1 %2 Ststus %3</color>")
                  .arg(QString(request.Method), succeeded ? "Success" : "Error", status));
    // A query can hold the device's id, which is not for the log.
    if (!succeeded)
        Log::Error(QString("ERROR = [%1] %2\nURL: %3").arg(status, response.Reason, url.section('?', 0, 0)));
    co_return response;
}

Task<QString> FetchText(SharedOutcome outcome, Http::Request request, QStringList urls)
{
    QString contents;
    for (const QString& url : urls) {
        const Http::Response response = co_await Attempt(outcome, request, url);
        // The body of an error answer is kept too. If the first mirror answers 500 and the second
        // ends with status 0, the first one's body is returned while the result is Error.
        if (response.Status != 0) {
            // An empty body becomes an empty but non-null string, so a caller can tell it from the
            // null string that means no mirror answered.
            contents = response.Body.isEmpty() ? QString("") : QString::fromUtf8(response.Body);
            OnResponse(*outcome, response);
        }
        if (outcome->Result == HttpResult::Success)
            break;
    }
    co_return contents;
}

Task<QString> PostFile(SharedOutcome outcome, Http::Request request, QString url, QString path)
{
    // The file is read on a worker, with the path copied into the lambda, and the read is given
    // the HTTP layer's size limit.
    const std::optional<QByteArray> content =
        co_await RunWorker([path] { return ReadFile(path, Http::MostBytes); });
    if (!content)
        throw std::runtime_error("Cannot read " + path.toStdString());
    // The file is the whole form: this assignment replaces whatever parts the request had.
    request.Form = {FilePart("upload", *content, QFileInfo(path).fileName())};
    co_return co_await FetchText(outcome, request, {url});
}

QImage DecodePicture(const QByteArray& bytes)
{
    // Gives a null image when neither attempt can read the bytes, which FetchTexture treats as a
    // failed mirror.
    const QImage picture = QImage::fromData(bytes, "PNG");
    return picture.isNull() ? QImage::fromData(bytes, "JPEG") : picture;
}

Task<std::optional<GameURLTexture>> FetchTexture(SharedOutcome outcome, Http::Request request, QStringList urls,
                                                 QString cacheFile, bool onlyTexture)
{
    namespace Security = Utility::Security;
    // No picture is read through a link, which may lead out of the folder: the download takes its place.
    if (!cacheFile.isEmpty() && Security::FileExist(cacheFile) && !QFileInfo(cacheFile).isSymLink()) {
        const QImage cached = co_await RunWorker([cacheFile] { return Security::ReadTextureFromFile(cacheFile); });
        // A cached file that cannot be decoded falls through to the mirrors, and a good download
        // is then written to the same path.
        if (!cached.isNull())
            co_return GameURLTexture{.Texture = cached};
    }

    for (const QString& url : urls) {
        const QByteArray body = (co_await Attempt(outcome, request, url)).Body;
        if (outcome->Result == HttpResult::Error)
            continue;
        // Decoding and writing both run on the worker, on copies of the body and path. Only a
        // picture that decoded is stored, so an error page sent with status 200 does not enter the
        // cache.
        const QImage picture = co_await RunWorker([body, cacheFile] {
            QImage decoded = DecodePicture(body);
            if (!decoded.isNull() && !cacheFile.isEmpty())
                Security::WriteTextureToFile(cacheFile, decoded);
            return decoded;
        });
        if (!picture.isNull())
            co_return GameURLTexture{picture, onlyTexture ? Sprite() : Sprites::Keep(url, picture)};
        // The request itself succeeded, so the result is corrected here; otherwise a caller would
        // see Success with no picture when this was the last mirror.
        outcome->Result = HttpResult::Error;
        Log::Error("Not a picture: " + url);
    }
    co_return std::nullopt;
}

Task<QString> FetchAudio(SharedOutcome outcome, QStringList urls)
{
    for (const QString& url : urls) {
        // The suffix belongs to the request alone; the clip is kept under the address without it.
        const Http::Response response = co_await Attempt(outcome, {}, url + ".mp3");
        if (outcome->Result == HttpResult::Error)
            continue;
        // An empty clip means that the bytes were not accepted as sound, and the next mirror gets
        // its turn.
        if (AudioClip clip = Clips::Keep(url, response.Body); !clip.isEmpty())
            co_return clip;
        outcome->Result = HttpResult::Error;
        Log::Error("Not a sound: " + url);
    }
    co_return QString();
}

} // namespace

void GameURL::AddForm(const QString& field, const QString& value)
{
    AddUnique(Forms, field, value);
}

void GameURL::AddHeader(const QString& name, const QString& value)
{
    AddUnique(Header, name, value);
}

void GameURL::AddBinaryData(const QString& name, const QByteArray& content)
{
    AddUnique(Binary, name, content);
}

Task<QString> GameURL::POST(const Mirrors& mirrors) const
{
    return FetchText(outcome_, FullRequest(*this, "POST"), Usable(mirrors));
}

Task<QString> GameURL::GET(const Mirrors& mirrors) const
{
    return FetchText(outcome_, FullRequest(*this, "GET"), Usable(mirrors));
}

Task<QString> GameURL::GetContents(const Mirrors& mirrors) const
{
    // Unlike GET, this leaves out the object's headers and form fields.
    return FetchText(outcome_, BareRequest(*this), Usable(mirrors));
}

Task<QString> GameURL::UPLOAD(const Mirrors& mirrors, const QString& fileName) const
{
    Http::Request request = FullRequest(*this, "POST");
    // Binary parts follow the ordinary form fields, and all of them are sent under the one file
    // name.
    for (const auto& [name, content] : Binary)
        request.Form.push_back(FilePart(name, content, fileName));
    return FetchText(outcome_, request, Usable(mirrors));
}

Task<QString> GameURL::Upload(const QString& url, const QString& path) const
{
    return PostFile(outcome_, {.Method = "POST", .Timeout = Seconds(TimeOut)}, url, path);
}

Task<std::optional<GameURLTexture>> GameURL::GetTexture(const Mirrors& mirrors, bool onlyTexture)
{
    QString cacheFile;
    // The cache name is the last path segment of the first mirror, whichever mirror answers: an
    // address ending in covers/a.png gives a.png. An empty list gives an empty name.
    const QString fileName = mirrors.Urls.value(0).section('/', -1);
    // The name may come from a server, and must not lead out of the folder.
    if (TextureCache && OwnFiles::IsPictureName(fileName)) {
        // The default is written back into the object, so later calls use it too.
        if (TextureCache->Name.isEmpty())
            TextureCache->Name = OwnFiles::Downloads;
        cacheFile = Utility::Security::GetDevicePath(TextureCache->Name + '/' + fileName);
        // Once a run, before the folder's first use: whether the game may keep pictures there.
        static std::map<QString, bool> isOwnFolder;
        const QString folder = QFileInfo(cacheFile).path();
        // The new entry starts as false, so if setting the link aside throws, the folder stays
        // barred from caching for the rest of the run.
        if (const auto [entry, isFirst] = isOwnFolder.try_emplace(folder); isFirst) {
            // A link in the folder's place may lead to a folder of the player's, which the game would sweep and
            // fill: it is set aside, and the game makes a folder of its own. A store reached through a link is
            // kept, as it shows itself the game's before anything is written into it; a folder cannot.
            entry->second = SetAsideLink(folder);
            // What a killed game left of its writes here; the data folder is this game's alone, as its lock says.
            if (entry->second)
                RemoveUnfinishedWrites(folder, OwnFiles::IsPictureName);
        }
        // An empty path switches off both reading and writing of the cache in FetchTexture; the
        // picture is still downloaded.
        if (!isOwnFolder[folder])
            cacheFile.clear();
    }
    return FetchTexture(outcome_, BareRequest(*this), Usable(mirrors), cacheFile, onlyTexture);
}

Task<QString> GameURL::GetAudio(const Mirrors& mirrors) const
{
    return FetchAudio(outcome_, Usable(mirrors));
}

} // namespace Game::URL
