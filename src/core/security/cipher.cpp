/*
 * Derives a set of keys from one secret and runs the ciphers through OpenSSL's EVP interface,
 * without shared state of its own. Encipher and Decipher differ only in the direction they give to
 * Run, which picks the algorithm, checks the lengths of key and IV and handles the whole input in
 * one pass. A failure comes back as an empty optional and is not logged here.
 */
#include "core/security/cipher.h"

#include <QCryptographicHash>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Game::Utility::Security {
namespace {

enum class Direction { Decipher, Encipher };

QString HexDigest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

const EVP_CIPHER* Algorithm(Cipher cipher, qsizetype keyLength)
{
    switch (cipher) {
    case Cipher::DesCbc: return EVP_des_ede3_cbc();
    // Two-key triple DES needs a key of 16 bytes; ECB has no IV, so Run accepts only an empty one.
    case Cipher::TripleDesEcb: return EVP_des_ede_ecb();
    case Cipher::AesCbc: break;
    }
    // Every length other than 16 and 24 selects AES-256, so a wrong one is refused by the length
    // check in Run, not here.
    return keyLength == 16 ? EVP_aes_128_cbc() : keyLength == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

const unsigned char* Unsigned(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

std::optional<QByteArray> Run(Direction direction, Cipher cipher, QByteArray key, const QByteArray& iv,
                              const QByteArray& input)
{
    // Triple DES with three equal keys is single DES, which spares loading OpenSSL's legacy provider.
    if (cipher == Cipher::DesCbc)
        key = key.repeated(3);
    const EVP_CIPHER* algorithm = Algorithm(cipher, key.size());
    // OpenSSL gets bare pointers and reads as many bytes as the algorithm needs, so short input
    // must be stopped here. A DES key of 8 bytes has grown to 24 by now.
    if (key.size() != EVP_CIPHER_get_key_length(algorithm) || iv.size() != EVP_CIPHER_get_iv_length(algorithm))
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add up to one block: 16 bytes of plain text become 32 with AES.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // Final writes behind the `body` bytes of Update, so the order matters. When deciphering, it
    // also checks the padding, which is where a wrong key usually shows.
    const bool isDone =
        context &&
        EVP_CipherInit_ex(context.get(), algorithm, nullptr, Unsigned(key), Unsigned(iv),
                          direction == Direction::Encipher) &&
        EVP_CipherUpdate(context.get(), out, &body, Unsigned(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!isDone) {
        // Left in this thread's queue, the error would be blamed on the next TLS call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.truncate(body + tail);
    return output;
}

} // namespace

KeyMaterial KeyMaterial::Derive(const QString& secret)
{
    // One signed hash feeds two keys: a hash of -1 gives the DesKey "FFFFFFFF", always eight
    // digits, and the XORKey "-1". AesIV starts at the 17th character, so a secret of 32 ASCII
    // characters gives a 32-byte AES key and a 16-byte IV.
    const qint32 hash = TextHash32(secret);
    return {.HashKey = Md5(secret).toUtf8(),
            .DesKey = QString::asprintf("%08X", static_cast<quint32>(hash)),
            .AesKey = secret,
            .AesIV = secret.mid(16),
            .XORKey = QString::number(hash)};
}

qint32 TextHash32(QStringView text)
{
    // Even positions feed the first half and odd ones the second, in unsigned arithmetic that
    // wraps. For "a" the first becomes 5381 * 33 ^ 97 = 177604 and the second stays 5381. Any
    // change here changes the derived DES and XOR keys, and existing data would no longer open.
    std::array<quint32, 2> halves{5381, 5381};
    for (qsizetype index = 0; index < text.size() && !text[index].isNull(); ++index) {
        quint32& half = halves[index % 2];
        half = (half * 33) ^ text[index].unicode();
    }
    return static_cast<qint32>(halves[0] + halves[1] * 1'566'083'941U);
}

QString Md5(const QString& text)
{
    return HexDigest(text, QCryptographicHash::Md5);
}

QString Sha256FromString(const QString& text)
{
    return HexDigest(text, QCryptographicHash::Sha256);
}

std::optional<QByteArray> Encipher(Cipher cipher, const QByteArray& key, const QByteArray& iv,
                                   const QByteArray& plain)
{
    return Run(Direction::Encipher, cipher, key, iv, plain);
}

std::optional<QByteArray> Decipher(Cipher cipher, const QByteArray& key, const QByteArray& iv,
                                   const QByteArray& bytes)
{
    return Run(Direction::Decipher, cipher, key, iv, bytes);
}

} // namespace Game::Utility::Security
