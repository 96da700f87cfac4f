/*
 * Composes the message of a share and writes it into `NewShare`, which delivers it with a picture.
 * `Update` only stores the text and link; each way of sending calls `Load` first, which fills in
 * defaults and emoji. The SMS and mail ways send no picture and open a link that carries the
 * message.
 */
#include "meta/share/native_share.h"

#include "meta/share/emoji_tokens.h"
#include "platform/device/port.h"
#include "platform/services/links.h"

#include <QUrl>

using namespace Platform;

namespace Game::Share {
namespace {

QString Escaped(const QString& text)
{
    // An `&` in the message would otherwise end its field in the link, so "A&B" goes out as
    // "A%26B".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

const QString GameShare::DefaultText =
    "ببین این بازی خیلی چالشی و باحاله [1]، حتما دانلودش کن.\n\nاینم لینک دانلودش:";

void GameShare::Setup()
{
    NewShare.Logo = FileName;
    NewShare.Name = GameName;
    NewShare.Subject = GameName + " را برای دوستانت بفرست";
}

void GameShare::Update(const QString& text, const QString& url)
{
    ShareTEXT = text;
    ShareURL = url;
}

void GameShare::Load()
{
    // A stored text "Play [2]" becomes "Play 🧩 " before the link, while the default text is joined
    // to the link with no space.
    NewShare.Description = GetEmoji(ShareTEXT.isEmpty() ? DefaultText : ShareTEXT + ' ');
    NewShare.Description += ShareURL.isEmpty() ? OfflineURL : ShareURL;
}

QString GameShare::GetEmoji(const QString& text)
{
    // Tokens run from "[1]" to "[16]"; a higher number stays in the text as written.
    return ReplaceEmojiTokens(text, QString("😍 🧩 🌟 🎁 ❤️ 🍉 🥰 🤩 🧐 🎃 🔥 🏆 🎗 🎉 ☑️ 💝").split(' '));
}

Task<bool> GameShare::Screen(Target target, ShareRequest::Handler callback)
{
    Prepare(target, std::move(callback));
    return NewShare.ShareScreen();
}

Task<bool> GameShare::Logo(Target target, ShareRequest::Handler callback)
{
    if (!FileName.isEmpty())
        NewShare.Logo = FileName;
    Prepare(target, std::move(callback));
    return NewShare.ShareLogo();
}

void GameShare::Sms()
{
    Load();
    Port<LinksPort>()->Open("sms:?body=" + Escaped(NewShare.Description));
}

void GameShare::Email()
{
    Load();
    Port<LinksPort>()->Open("mailto:?subject=" + Escaped(NewShare.Name) + "&body=" + Escaped(NewShare.Description));
}

void GameShare::Prepare(Target target, ShareRequest::Handler callback)
{
    Load();
    NewShare.Target = target;
    NewShare.Callback = std::move(callback);
}

} // namespace Game::Share
