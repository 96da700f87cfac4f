/*
 * Reads and writes device files as plain bytes, encoded or encrypted text, and pictures. Writers
 * prepare their bytes as an optional and hand them to Write, which replaces the file only when
 * there are some. Readers fetch bytes from a file, within the size limit, or from a resource, and
 * then undo the encoding. Reading must therefore use the same encoding and key as writing.
 */
#include "core/security/device_files.h"

#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>

namespace Game::Utility::Security {
namespace {

namespace Log = Platform::Log;

/// No bytes means that their cipher has failed, and has said so.
bool Write(const QString& path, const std::optional<QByteArray>& bytes)
{
    // Without bytes the file is not touched, so a failed cipher leaves the earlier content in
    // place. An empty array is still written.
    const bool isWritten = bytes && Platform::ReplaceFile(path, *bytes);
    if (!isWritten)
        Log::Error("Cannot write " + path);
    return isWritten;
}

/// Keeps every UTF-16 unit, also the lone surrogates that the XOR cipher can make.
std::optional<QByteArray> Serialise(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream puts a four-byte length before the UTF-16 units, so "ab" takes 8 bytes.
    stream << *text;
    return bytes;
}

std::optional<QString> Deserialise(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    QString text;
    stream >> text;
    // A file cut short sets the stream's status, so it reads as nothing instead of as a shortened
    // text.
    return stream.status() == QDataStream::Ok ? std::optional(text) : std::nullopt;
}

} // namespace

QString GetDevicePath(const QString& fileName)
{
    return Platform::Device().DataFolder + '/' + fileName;
}

QString GetDeviceFolders(Folder folder)
{
    constexpr std::array Names{"Download", "Documents", "Pictures"};
    return GetDeviceFolders(Names.at(static_cast<size_t>(folder)));
}

QString GetDeviceFolders(const QString& name)
{
    // Removing "Android" leaves a double slash, and the part before it is the shared root:
    // "/storage/emulated/0/Android/data/app/files" becomes "/storage/emulated/0//data/app/files"
    // and then "/storage/emulated/0", to which the name is added. A path without "Android" or a
    // double slash is kept whole.
    return QString(Platform::Device().DataFolder).remove("Android").section("//", 0, 0) + '/' + name;
}

bool FileExist(const QString& path)
{
    return QFileInfo(path).isFile();
}

void CreateDirectory(const QString& filePath)
{
    // mkpath also succeeds when the folder is already there, so this can be called before each
    // write.
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        Log::Error("Cannot make the folder of " + filePath);
}

// Looks only at files directly in the folder. No match gives an empty list, while a missing folder
// gives nothing.
std::optional<QStringList> GetFiles(const QString& folder, const QString& pattern)
{
    if (!QFileInfo(folder).isDir()) {
        Log::Error("Directory is not Exist from " + folder);
        return std::nullopt;
    }
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList({pattern}, QDir::Files))
        paths.append(file.filePath());
    return paths;
}

void DeleteDirectory(const QString& folder, bool force)
{
    // Without `force`, rmdir removes only an empty folder; one with content stays and is logged. A
    // missing folder is passed over silently.
    if (QFileInfo(folder).isDir() && !(force ? QDir(folder).removeRecursively() : QDir().rmdir(folder)))
        Log::Error("Cannot delete " + folder);
}

void CopyFile(const QString& source, const QString& target)
{
    // The whole source passes through memory, so one above MostFileBytes is not copied and the
    // target stays as it was.
    Write(target, Platform::ReadFile(source, MostFileBytes));
}

void DeleteFile(const QString& path)
{
    if (!FileExist(path))
        Log::Error("File is not Exist from " + path);
    else if (!QFile::remove(path))
        Log::Error("Cannot delete " + path);
}

std::optional<QString> ReadAdvancedFileResources(const QString& path, const QString& key, const QString& iv)
{
    const auto bytes = Platform::Resources::Bytes(path);
    return bytes ? AESDecryption(*bytes, key, iv) : std::nullopt;
}

// An empty key or IV is passed on as it is; AESEncryption then takes the derived one.
void WriteAdvancedFileEncryption(const QString& path, const QString& text, const QString& key, const QString& iv)
{
    if (Write(path, AESEncryption(text.toUtf8(), key, iv)))
        Log::Info("Write To: " + path);
}

std::optional<QString> ReadAdvancedFileEncryption(const QString& path, const QString& key, const QString& iv)
{
    const auto bytes = Platform::ReadFile(path, MostFileBytes);
    return bytes ? AESDecryption(*bytes, key, iv) : std::nullopt;
}

void WriteTextFile(const QString& path, const QString& text, TextEncoding encoding, const QString& key)
{
    switch (encoding) {
    case TextEncoding::Plain: Write(path, text.toUtf8()); break;
    case TextEncoding::Binary: Write(path, Serialise(text)); break;
    case TextEncoding::Xor: Write(path, Serialise(XOREncryptDecrypt(text, key))); break;
    case TextEncoding::TripleDes: Write(path, MD5Encryption(text.toUtf8(), key)); break;
    }
}

std::optional<QString> ReadTextFile(const QString& path, TextEncoding encoding, const QString& key)
{
    const auto bytes = Platform::ReadFile(path, MostFileBytes);
    if (!bytes)
        return std::nullopt;
    if (encoding == TextEncoding::Plain)
        return QString::fromUtf8(*bytes);
    if (encoding == TextEncoding::TripleDes)
        return MD5Decryption(*bytes, key);
    // Binary and Xor share the serialised form. For Xor, applying the same mask a second time
    // restores the text.
    const auto text = Deserialise(*bytes);
    return text && encoding == TextEncoding::Xor ? XOREncryptDecrypt(*text, key) : text;
}

void WriteTextureToFile(const QString& path, const QImage& picture, TextureType type, int quality, bool encrypt)
{
    // `Auto` goes by the ending of the path, in either case of letters, while an explicit type
    // wins over it: PNG with "a.jpg" writes PNG data.
    const bool isPng =
        type == TextureType::Auto ? path.endsWith(".png", Qt::CaseInsensitive) : type == TextureType::PNG;
    QBuffer encoded;
    // `quality` matters only for JPEG; PNG gets -1, Qt's default. The image writer opens the
    // buffer itself.
    if (picture.isNull() || !picture.save(&encoded, isPng ? "PNG" : "JPEG", isPng ? -1 : quality)) {
        Log::Error("Texture " + path + " is not isReadable! please check the Read/Write on the texture settings");
        return;
    }
    if (Write(path, encrypt ? AESEncryption(encoded.data()) : encoded.data()))
        Log::Info("Write Texture " + QFileInfo(path).completeBaseName() + " to " + path);
}

QImage ReadTextureFromFile(const QString& path, bool decrypt)
{
    auto bytes = Platform::ReadFile(path, MostFileBytes);
    if (!bytes) {
        Log::Info("Path " + path + " is not found!");
        return {};
    }
    if (decrypt)
        bytes = AESDecryptionByte(*bytes);
    // A failed decryption leaves no bytes, and an empty array makes a null image, so it ends in
    // the same log entry and result as damaged picture data.
    QImage picture = QImage::fromData(bytes.value_or(QByteArray()));
    if (picture.isNull())
        Log::Error(path + " is not a picture");
    return picture;
}

} // namespace Game::Utility::Security
