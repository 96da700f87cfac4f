/*
 * Reads the C++ and QML sources under src, takes out their string literals and asks the packer's
 * check whether a half-space is missing in one.
 */
#include "packer/checks/inspection.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

/// The texts of the game's C++ and QML are not packed, so the packer's word list is held to them here.
TEST(SourceTexts, KeepTheHalfSpacesThatThePackerKeeps)
{
    // Matches within one line and takes a backslash together with the character after it, so an
    // escaped quote does not end the literal.
    static const QRegularExpression Literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    int files = 0;
    for (QDirIterator entry(SOURCE_TREE "/src", {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        QFile file(entry.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        ++files;
        for (const QRegularExpressionMatch& literal : Literal.globalMatch(code)) {
            // The check needs the characters themselves, not their escapes as spelled in the
            // source.
            const QString text =
                literal.captured(1).replace(R"(\u200C)", QString(u'\u200C')).replace(R"(\n)", "\n");
            EXPECT_THAT(Packer::MissingHalfSpaces(text), testing::IsEmpty())
                << file.fileName().toStdString() << ", line "
                << code.left(literal.capturedStart()).count(u'\n') + 1;
        }
    }
    // With a wrong source path the loop would find nothing and the test would pass unnoticed.
    EXPECT_GT(files, 100);
}

} // namespace
