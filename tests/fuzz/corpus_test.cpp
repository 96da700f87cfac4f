/*
 * Replays the stored fuzzing inputs as an ordinary test, handing each file to the reader named
 * like its folder.
 */
#include "fuzz/readers.h"
#include "platform/data/files.h"
#include "platform/device/device.h"

#include <gmock/gmock.h>

TEST(Corpus, EveryReaderTakesEachOfItsFiles)
{
    // The same version as in the fuzzer's start-up, so that version comparisons turn out alike in
    // both.
    Platform::Device().AppVersion = "1.0.0";
    const QDir corpus(CORPUS_FOLDER);
    // Together with the check for files below, this catches a folder without a reader as well as a
    // reader without a folder.
    EXPECT_EQ(corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), std::ssize(Fuzz::Readers()));

    for (const Fuzz::Reader& reader : Fuzz::Readers()) {
        const QFileInfoList files =
            QDir(corpus.filePath(QString::fromStdString(std::string(reader.Name)))).entryInfoList(QDir::Files);
        EXPECT_FALSE(files.empty()) << reader.Name;
        for (const QFileInfo& file : files) {
            const QString text = QString::fromUtf8(Platform::ReadFile(file.filePath(), 64 << 20).value());
            EXPECT_NO_THROW(reader.Read(text)) << qPrintable(file.filePath());
        }
    }
}
