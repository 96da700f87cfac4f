#pragma once

#include "core/security/cipher.h"

// A cipher that fails logs it and gives nothing. An empty key or IV stands for the derived one.
namespace Game::Utility::Security {

/// Derives the keys; nothing that falls back on them works before.
void SetSecretKey(const QString& secret);
const KeyMaterial& Keys();

/// AES with a zero IV, as Base64. These two use no derived key, and any thread may call them.
std::optional<QString> EncryptData(const QString& key, const QString& plainText);
std::optional<QString> DecryptData(const QString& key, const QString& cipherText);

std::optional<QByteArray> AESEncryption(const QByteArray& bytes, const QString& key = {}, const QString& iv = {});
std::optional<QByteArray> AESDecryptionByte(const QByteArray& bytes, const QString& key = {},
                                            const QString& iv = {});
std::optional<QString> AESDecryption(const QByteArray& bytes, const QString& key = {}, const QString& iv = {});

std::optional<QByteArray> DESEncryption(const QString& text);
std::optional<QString> DESDecryption(const QByteArray& bytes);

/// Triple DES keyed by an MD5 digest.
std::optional<QByteArray> MD5Encryption(const QByteArray& bytes, const QString& key = {});
std::optional<QString> MD5Decryption(const QByteArray& bytes, const QString& key = {});

/// Its own inverse. The key is a decimal integer.
std::optional<QString> XOREncryptDecrypt(const QString& text, const QString& key = {});

} // namespace Game::Utility::Security
