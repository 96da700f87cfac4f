#pragma once

#include "core/time/date_time.h"
#include "platform/time/task.h"
#include "platform/widgets/sprites.h"

#include <QStringList>

namespace Game::URL {

enum class HttpResult { Success, Error };

namespace UrlSettings {
enum class Type { Normal, Advanced };
/// One HTTP client serves both values.
inline Type Method = Type::Advanced;
} // namespace UrlSettings

struct GameURLTexture {
    QImage Texture;
    ::Sprite Sprite; ///< Empty when only the texture was asked for, and for a picture from the cache.
};

/// One address, or mirrors in the order in which they are tried. Empty entries are skipped.
struct Mirrors {
    Mirrors(QString url) : Urls{std::move(url)} {}
    Mirrors(QStringList urls) : Urls(std::move(urls)) {}
    Mirrors(std::initializer_list<QString> urls) : Urls(urls) {}

    QStringList Urls;
};

/// One exchange with a server: one attempt for each mirror until one succeeds.
///
///     GameURL request(10);
///     request.AddForm("Secret", secret);
///     const QString reply = co_await request.POST(url);
///     if (request.Result() == HttpResult::Success) ...
///
/// An operation works on a copy of the request, so this object may be a temporary or die with a cancelled task.
/// The text operations give the body of the last response, *an error page too*, or a null text when none came.
class GameURL {
public:
    struct TextureCacheClass {
        QString Name; ///< A folder in the data folder; "download" when empty.
        int Width = 0;
        int Height = 0;
    };

    template <typename Value>
    using Fields = std::vector<std::pair<QString, Value>>;

    explicit GameURL(int timeout = 30) : TimeOut(timeout) {}

    int TimeOut; ///< Seconds for each attempt.
    Fields<QString> Forms;
    Fields<QString> Header;
    Fields<QByteArray> Binary;
    QString Proxy;
    std::optional<TextureCacheClass> TextureCache;

    /// Of the last attempt that got under way.
    HttpResult Result() const { return outcome_->Result; }
    bool Succeeded() const { return Result() == HttpResult::Success; }
    DateTime WebHeaderDate() const { return outcome_->WebHeaderDate; }

    // These throw std::invalid_argument for a name that is already there.
    void AddForm(const QString& field, const QString& value);
    void AddForm(const QString& field, qint64 value) { AddForm(field, QString::number(value)); }
    void AddHeader(const QString& name, const QString& value);
    void AddBinaryData(const QString& name, const QByteArray& content);

    Task<QString> POST(const Mirrors& mirrors) const;
    Task<QString> GET(const Mirrors& mirrors) const;
    /// A GET without the headers and form fields.
    Task<QString> GetContents(const Mirrors& mirrors) const;
    /// A POST that also carries the binary parts.
    Task<QString> UPLOAD(const Mirrors& mirrors, const QString& fileName) const;
    /// Posts the file as the part "upload". The task fails when the file cannot be read.
    Task<QString> Upload(const QString& url, const QString& path) const;

    Task<std::optional<GameURLTexture>> GetTexture(const Mirrors& mirrors, bool onlyTexture = false);
    /// Appends ".mp3" to each address. Gives a clip to play, or an empty text.
    Task<QString> GetAudio(const Mirrors& mirrors) const;

    struct Outcome {
        HttpResult Result = HttpResult::Success;
        DateTime WebHeaderDate;
    };

private:
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

} // namespace Game::URL
