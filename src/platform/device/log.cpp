#include "platform/device/log.h"

#include "platform/device/journal.h"

#include <atomic>
#include <cstdio>

namespace Platform::Log {
namespace {

std::atomic isEnabled = false;

void Print(const char* level, QString text)
{
    static const QRegularExpression colourTags("</?color[^>]*>");
    std::fprintf(stderr, "%s: %s\n", level, qUtf8Printable(text.remove(colourTags)));
}

void Write(const char* level, const QString& text)
{
    if (!isEnabled)
        return;
    if (Journal::IsKept())
        Journal::Record("log", {{"level", level}, {"text", text}});
    else
        Print(level, text);
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Categories such as qt.qpa speak of the machine, not of the game; so do, in no category, the clip decoder when
    // it finds no graphics card to convert its pictures, and the sound devices' list when there is no sound server.
    const QByteArray category = context.category;
    const bool isOurs = (!category.startsWith("qt.") || category.startsWith("qt.qml") || category == "qt.svg") &&
                        !text.contains("No RHI backend") && !text.startsWith("PulseAudioService");
    if (type == QtFatalMsg || (isOurs && (type == QtWarningMsg || type == QtCriticalMsg)))
        Fault(text);
    else if (type != QtDebugMsg) // the clip decoder lists its codecs at every start
        Print("qt", text);
}

} // namespace

void SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

void Info(const QString& text)
{
    Write("info", text);
}

void Warning(const QString& text)
{
    Write("warning", text);
}

void Error(const QString& text)
{
    Write("error", text);
}

void Fault(const QString& text)
{
    Journal::Record("fault", {{"text", text}});
    Print("fault", text);
}

bool Guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Fault(QString("Unhandled exception: %1").arg(failure.what()));
        return false;
    }
}

void CaptureQtWarnings()
{
    qInstallMessageHandler(OnQtMessage);
}

} // namespace Platform::Log
