// velmorinta-fuzz --reader=NAME [libFuzzer's arguments]

#include "fuzz/readers.h"
#include "platform/device/device.h"

#include <QGuiApplication>

#include <iostream>

namespace {

const Fuzz::Reader* chosen = nullptr;

} // namespace

/// Fontconfig keeps offsets in place of pointers, so its tables look lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // libFuzzer leaves arguments with two dashes alone.
    const std::span arguments(*argv, *argc);
    for (const Fuzz::Reader& reader : Fuzz::Readers()) {
        if (std::ranges::count(arguments, "--reader=" + std::string(reader.Name)) > 0)
            chosen = &reader;
    }
    if (!chosen) {
        std::cerr << "Give --reader= one of:\n";
        for (const Fuzz::Reader& reader : Fuzz::Readers())
            std::cerr << "  " << reader.Name << '\n';
        std::exit(2);
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends with exit(), by when Qt could no longer free its fonts.
    new QGuiApplication(*argc, *argv);
    Platform::Device().AppVersion = "1.0.0";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, qsizetype size)
{
    chosen->Read(QString::fromUtf8(bytes, size));
    return 0;
}
