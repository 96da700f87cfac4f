/*
 * Checks the ciphers and the file helpers built on them, through round trips and fixed expected
 * bytes. The cipher tests need no sandbox, while the file tests run on SandboxTest and take their
 * paths from GetDevicePath. SetSecretKey comes before the calls that take no key of their own,
 * since they work from keys that it has set. Failure shows as an empty result or a null image, not
 * as an exception.
 */
#include "core/security/device_files.h"
#include "core/security/media_files.h"
#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Utility::Security;

// 32 characters long; the ten-character key further down is refused.
const QString Secret = "0123456789abcdefghijklmnopqrstuv";
const QString Text = "سلام";

// The expected bytes come from the openssl command.
TEST(Security, CiphersMatchTheirStandards)
{
    SetSecretKey(Secret);
    EXPECT_EQ(Keys().DesKey, "86624F96");
    EXPECT_EQ(EncryptData(Secret, Text), "wBOv1dz1CNujNf02hapjie==");
    EXPECT_EQ(AESEncryption(Text.toUtf8())->toBase64(), "aUEdTuNOzIQ3AhOW6yiCFA==");
    EXPECT_EQ(DESEncryption(Text)->toBase64(), "hy8Tskx+Q+nrc6Qgf/U7Iw==");
    EXPECT_EQ(MD5Encryption(Text.toUtf8())->toBase64(), "m/lFTaR4mN/uOVt4+d+xyA==");
    EXPECT_EQ(DESDecryption(*DESEncryption(Text)), Text);
    EXPECT_EQ(DecryptData(Secret, *EncryptData(Secret, "")), "");
}

TEST(Security, FailsWithoutTheRightKeyOrData)
{
    EXPECT_FALSE(EncryptData("ten chars!", Text));
    // This wrong key has the right length, so the refusal comes from decrypting and not from a
    // length check.
    EXPECT_FALSE(DecryptData(QString(32, 'x'), *EncryptData(Secret, Text)));
    EXPECT_FALSE(DecryptData(Secret, "not base64!"));
    EXPECT_FALSE(DecryptData(Secret, ""));
    EXPECT_FALSE(XOREncryptDecrypt(Text, "key"));
}

using DeviceFiles = SandboxTest;

TEST_F(DeviceFiles, TextsComeBackFromEveryEncoding)
{
    const QString path = GetDevicePath("notes/text");
    SetSecretKey(Secret);
    WriteAdvancedFileEncryption(path, Text);
    EXPECT_EQ(ReadAdvancedFileEncryption(path), Text);

    using enum TextEncoding;
    for (const TextEncoding encoding : {Plain, Binary, Xor, TripleDes}) {
        WriteTextFile(path, Text, encoding, "56832"); // Turns these letters into lone surrogates.
        EXPECT_EQ(ReadTextFile(path, encoding, "56832"), Text);
    }
}

TEST_F(DeviceFiles, APictureIsEncodedByItsExtension)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The upper-case extension still selects PNG, and a name without an extension gets JPEG, whose
    // header carries the mark JFIF.
    for (const auto& [name, mark] : {std::pair("offers/a.PNG", "PNG"), std::pair("offers/a", "JFIF")}) {
        WriteTextureToFile(GetDevicePath(name), picture);
        EXPECT_TRUE(Platform::ReadFile(GetDevicePath(name), 64 << 20).value().contains(mark));
        EXPECT_EQ(ReadTextureFromFile(GetDevicePath(name)).size(), picture.size());
    }
    // A web page saved under a picture's name must read as a null image.
    Platform::ReplaceFile(GetDevicePath("page.jpg"), "<html>");
    EXPECT_TRUE(ReadTextureFromFile(GetDevicePath("page.jpg")).isNull());
}

TEST_F(DeviceFiles, MediaAreWrittenAndReadOffTheFrame)
{
    const QString path = GetDevicePath("media/file");
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Await(WritePngAsync(path, picture));
    EXPECT_TRUE(Platform::ReadFile(path, 64 << 20).value().contains("PNG"));
    // The file still holds the PNG here, so the audio reader has to answer with an empty clip.
    EXPECT_EQ(Await(ReadAudioFromFile(path)), "");

    CopyFile(Platform::Resources::FileOf("sound/CLICK"), path);
    EXPECT_GT(Platform::Clips::Length(Await(ReadAudioFromFile(path))), 0s);
}

} // namespace
