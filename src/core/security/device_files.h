#pragma once

#include "core/security/security.h"

#include <QImage>
#include <QStringList>

namespace Game::Utility {

/// `Auto` is PNG for a path that ends in ".png", else JPEG.
enum class TextureType { Auto, PNG, JPG };

} // namespace Game::Utility

// Each of these logs its own failure and never throws.
namespace Game::Utility::Security {

enum class Folder { Download, Documents, Pictures };

/// The most that any file read here may hold, many times the pictures, sounds and texts that the game keeps: a
/// larger one reads as none.
constexpr qint64 MostFileBytes = 64 << 20;

/// The place of a file in the game's data folder.
QString GetDevicePath(const QString& fileName);
/// A public folder that the game shares with other apps.
QString GetDeviceFolders(Folder folder);
QString GetDeviceFolders(const QString& name);

bool FileExist(const QString& path);
/// Makes the folder that is to hold this file.
void CreateDirectory(const QString& filePath);
std::optional<QStringList> GetFiles(const QString& folder, const QString& pattern = "*");
void DeleteDirectory(const QString& folder, bool force = false);
void CopyFile(const QString& source, const QString& target);
void DeleteFile(const QString& path);

/// The text of a protected resource such as "LEVELS/Chapter_1".
std::optional<QString> ReadAdvancedFileResources(const QString& path, const QString& key = {},
                                                 const QString& iv = {});

void WriteAdvancedFileEncryption(const QString& path, const QString& text, const QString& key = {},
                                 const QString& iv = {});
std::optional<QString> ReadAdvancedFileEncryption(const QString& path, const QString& key = {},
                                                  const QString& iv = {});

/// The lesser ways of keeping one text in a file.
enum class TextEncoding { Plain, Binary, Xor, TripleDes };
void WriteTextFile(const QString& path, const QString& text, TextEncoding encoding, const QString& key = {});
std::optional<QString> ReadTextFile(const QString& path, TextEncoding encoding, const QString& key = {});

void WriteTextureToFile(const QString& path, const QImage& picture, TextureType type = TextureType::Auto,
                        int quality = 100, bool encrypt = false);
/// A null image when the file is missing or no picture.
QImage ReadTextureFromFile(const QString& path, bool decrypt = false);

} // namespace Game::Utility::Security
