/*
 * Holds the one derived key set and wraps the ciphers for callers with text and optional keys.
 * Where a key or IV is left empty the derived one is used, so SetSecretKey must run first;
 * EncryptData and DecryptData take their key as given. Results pass through Logged, which reports
 * a failure, and through AsText where text is wanted.
 */
#include "core/security/security.h"

#include "platform/device/log.h"

#include <QCryptographicHash>

namespace Game::Utility::Security {
namespace {

KeyMaterial derived;

QByteArray ZeroIV()
{
    return QByteArray(16, '\0');
}

QByteArray OrDerived(const QString& given, const QString& fallback)
{
    return (given.isEmpty() ? fallback : given).toUtf8();
}

// Md5 gives 32 hexadecimal digits, and hashing those again gives the 16 raw bytes that two-key
// triple DES needs. HashKey already is such a digest. Missing material stays empty so that the
// length check refuses it; its hash would pass as a key.
QByteArray TripleDesKey(const QString& key)
{
    const QByteArray material = key.isEmpty() ? derived.HashKey : Md5(key).toUtf8();
    return material.isEmpty() ? material : QCryptographicHash::hash(material, QCryptographicHash::Md5);
}

std::optional<QByteArray> Logged(std::optional<QByteArray> result)
{
    if (!result)
        Platform::Log::Error("A cipher failed: the key is missing or wrong, or the data is damaged");
    return result;
}

std::optional<QString> AsText(const std::optional<QByteArray>& bytes)
{
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

} // namespace

void SetSecretKey(const QString& secret)
{
    derived = KeyMaterial::Derive(secret);
    Platform::Log::Info("Setup Security!");
}

// The reference stays bound to the shared set, so a later SetSecretKey changes what its holder
// sees.
const KeyMaterial& Keys()
{
    return derived;
}

std::optional<QString> EncryptData(const QString& key, const QString& plainText)
{
    const auto bytes = Logged(Encipher(Cipher::AesCbc, key.toUtf8(), ZeroIV(), plainText.toUtf8()));
    return bytes ? AsText(bytes->toBase64()) : std::nullopt;
}

std::optional<QString> DecryptData(const QString& key, const QString& cipherText)
{
    // Strict decoding fails on any foreign character, so surrounding white space is trimmed first.
    // Text that is not Base64 ends in the same log entry as a failed cipher.
    const auto bytes =
        QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return AsText(Logged(bytes ? Decipher(Cipher::AesCbc, key.toUtf8(), ZeroIV(), *bytes) : std::nullopt));
}

std::optional<QByteArray> AESEncryption(const QByteArray& bytes, const QString& key, const QString& iv)
{
    // Lengths count in UTF-8 bytes: 16, 24 or 32 for the key, which selects the AES variant, and
    // 16 for the IV.
    return Logged(Encipher(Cipher::AesCbc, OrDerived(key, derived.AesKey), OrDerived(iv, derived.AesIV), bytes));
}

std::optional<QByteArray> AESDecryptionByte(const QByteArray& bytes, const QString& key, const QString& iv)
{
    return Logged(Decipher(Cipher::AesCbc, OrDerived(key, derived.AesKey), OrDerived(iv, derived.AesIV), bytes));
}

std::optional<QString> AESDecryption(const QByteArray& bytes, const QString& key, const QString& iv)
{
    return AsText(AESDecryptionByte(bytes, key, iv));
}

std::optional<QByteArray> DESEncryption(const QString& text)
{
    // The eight digits of DesKey fit both the key and the IV of DES. Before SetSecretKey they are
    // missing, and the cipher refuses the call.
    const QByteArray key = derived.DesKey.toUtf8();
    return Logged(Encipher(Cipher::DesCbc, key, key, text.toUtf8()));
}

std::optional<QString> DESDecryption(const QByteArray& bytes)
{
    const QByteArray key = derived.DesKey.toUtf8();
    return AsText(Logged(Decipher(Cipher::DesCbc, key, key, bytes)));
}

std::optional<QByteArray> MD5Encryption(const QByteArray& bytes, const QString& key)
{
    return Logged(Encipher(Cipher::TripleDesEcb, TripleDesKey(key), {}, bytes));
}

std::optional<QString> MD5Decryption(const QByteArray& bytes, const QString& key)
{
    return AsText(Logged(Decipher(Cipher::TripleDesEcb, TripleDesKey(key), {}, bytes)));
}

// XOR undoes itself, so one function serves both ways: with the key "5", 'a' (97) becomes 'd'
// (100), and 'd' becomes 'a' again.
std::optional<QString> XOREncryptDecrypt(const QString& text, const QString& key)
{
    bool isNumber = false;
    const int mask = OrDerived(key, derived.XORKey).toInt(&isNumber);
    if (!isNumber) {
        Platform::Log::Error("The XOR key is not an integer");
        return std::nullopt;
    }
    // Units have 16 bits, so only the low 16 bits of the mask count: 65541 works like 5.
    QString result = text;
    for (QChar& unit : result)
        unit = static_cast<char16_t>(unit.unicode() ^ mask);
    return result;
}

} // namespace Game::Utility::Security
