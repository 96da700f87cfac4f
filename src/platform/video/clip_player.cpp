#include "platform/video/clip_player.h"

#include "platform/audio/speaker.h"
#include "platform/data/resources.h"
#include "platform/device/app_events.h"
#include "platform/device/journal.h"
#include "platform/device/log.h"
#include "platform/time/wait.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <set>

// Qt's FFmpeg plugin leaves a few bytes of each opened clip's options behind, which the leak checker would report.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libavutil.so\n";
}

namespace Platform {
namespace {

/// Beyond this many pictures ahead of the clock, decoding rests.
constexpr std::size_t MostAhead = 12;

std::set<const ClipPlayer*> players;

Seconds TimeOf(qint64 microseconds)
{
    return std::chrono::microseconds(microseconds);
}

} // namespace

ClipPlayer::ClipPlayer(QString key, QObject* parent) : QObject(parent), key_(std::move(key))
{
    players.insert(this);
}

ClipPlayer::~ClipPlayer()
{
    players.erase(this);
    Stop();
    // Before the sink and the sound output that it uses.
    player_.reset();
}

void ClipPlayer::Play(const QString& clip, bool withSound)
{
    Stop();
    Open();
    clip_ = clip;
    shots_.clear();
    played_ = passStart_ = lastStart_ = lastEnd_ = {};
    shownStart_ = -1s;
    isHeld_ = false;
    SetPicture({});
    SetAudible(withSound);
    Record("play");
    player_->setSource(QUrl::fromLocalFile(Resources::FileOf(clip)));
    player_->play();
    follow_ = Follow();
}

void ClipPlayer::Stop()
{
    if (!IsPlaying())
        return;
    follow_.Cancel();
    player_->stop();
    shots_.clear();
    SetAudible(false);
    Record("stop");
}

void ClipPlayer::Open()
{
    if (player_)
        return;
    // Only the FFmpeg backend hands over its pictures without a window.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    sink_ = std::make_unique<QVideoSink>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setVideoSink(sink_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &ClipPlayer::Take);
    // At once, and not at the next frame, so that a stepped clock that waits at the end of a pass gets its picture.
    connect(
        player_.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this] {
            if (player_->mediaStatus() == QMediaPlayer::EndOfMedia && IsPlaying())
                StartOver();
        },
        Qt::QueuedConnection);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { Log::Warning("The clip " + clip_ + ": " + text); });
}

bool ClipPlayer::IsAnyBehind()
{
    return std::ranges::any_of(players, &ClipPlayer::IsBehind);
}

bool ClipPlayer::IsBehind() const
{
    if (!IsPlaying())
        return false;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    // An ended clip starts over as soon as it is told, and its first picture comes.
    const bool isComing = status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::LoadedMedia ||
                          status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::BufferedMedia ||
                          status == QMediaPlayer::EndOfMedia;
    return !isHeld_ && isComing && player_->error() == QMediaPlayer::NoError &&
           (shots_.empty() || shots_.back().End <= played_);
}

Task<> ClipPlayer::Follow()
{
    for (;;) {
        const Seconds before = FrameClock::GameTime();
        co_await NextFrame();
        played_ += FrameClock::GameTime() - before;
        if (player_->mediaStatus() == QMediaPlayer::EndOfMedia)
            StartOver();
        Pace();
        Show();
    }
}

void ClipPlayer::StartOver()
{
    // Going back to the start of an ended clip shows nothing, but a stop and a new start do.
    player_->stop();
    player_->play();
    isHeld_ = false;
}

void ClipPlayer::Take(const QVideoFrame& frame)
{
    if (!IsPlaying() || !frame.isValid())
        return;
    const Seconds start = TimeOf(frame.startTime());
    if (lastEnd_ > 0s && start < lastStart_) {
        passStart_ += lastEnd_;
        SetAudible(false);
    }
    lastStart_ = start;
    lastEnd_ = std::max(TimeOf(frame.endTime()), start);
    shots_.push_back({passStart_ + start, passStart_ + lastEnd_, std::make_shared<const QVideoFrame>(frame)});
    Show();
}

void ClipPlayer::Show()
{
    while (shots_.size() > 1 && shots_[1].Start <= played_)
        shots_.pop_front();
    if (shots_.empty() || shots_.front().Start == shownStart_)
        return;
    shownStart_ = shots_.front().Start;
    SetPicture(Sprites::Frame(key_, shots_.front().Frame->toImage()));
}

void ClipPlayer::Pace()
{
    const auto ahead = std::ranges::count_if(shots_, [this](const Shot& shot) { return shot.Start > played_; });
    const bool hold = static_cast<std::size_t>(ahead) >= MostAhead || AppEvents::Instance()->IsPaused();
    if (hold != isHeld_) {
        isHeld_ = hold;
        if (hold)
            player_->pause();
        else
            player_->play();
    }
}

void ClipPlayer::SetAudible(bool audible)
{
    if (audible == IsAudible())
        return;
    // Qt's decoder writes to whatever output it is given, also one with no device behind it.
    if (audible && !audio_ && Speaker::Current() && !QMediaDevices::audioOutputs().isEmpty()) {
        audio_ = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
        player_->setAudioOutput(audio_.get());
    }
    if (audio_)
        audio_->setMuted(!audible);
    SetIsAudible(audible);
    if (IsPlaying())
        Record("adjust");
}

void ClipPlayer::Record(const char* action) const
{
    if (Journal::IsKept())
        Journal::Record("sound", {{"action", action}, {"clip", clip_}, {"audible", IsAudible()}});
}

} // namespace Platform
