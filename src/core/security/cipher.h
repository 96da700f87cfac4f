#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Needs only Qt Core and OpenSSL, so that the content packer can be built with it. Any thread may call it.
namespace Game::Utility::Security {

/// The keys that follow from the application secret.
struct KeyMaterial {
    QByteArray HashKey;
    QString DesKey;
    QString AesKey;
    QString AesIV;
    QString XORKey;

    static KeyMaterial Derive(const QString& secret);
};

/// A hash over UTF-16 units, up to the first that is zero.
qint32 TextHash32(QStringView text);
// Digests of the UTF-8 bytes, in lower-case hexadecimal digits.
QString Md5(const QString& text);
QString Sha256FromString(const QString& text);

/// All pad with PKCS7. AES takes its strength from the length of the key.
enum class Cipher { AesCbc, DesCbc, TripleDesEcb };

// Nothing when the key or the IV has the wrong length, or the padding is bad.
std::optional<QByteArray> Encipher(Cipher cipher, const QByteArray& key, const QByteArray& iv,
                                   const QByteArray& plain);
std::optional<QByteArray> Decipher(Cipher cipher, const QByteArray& key, const QByteArray& iv,
                                   const QByteArray& bytes);

} // namespace Game::Utility::Security
