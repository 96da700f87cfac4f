#pragma once

#include "platform/scene/properties.h"
#include "platform/time/frame_clock.h"
#include "platform/time/task.h"
#include "platform/widgets/sprites.h"

#include <deque>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace Platform {

/// Plays a clip of the packed content as a picture that changes with the frame clock, over and over, and its sound
/// where the game has a sound device. The media player is made when the first clip plays, and goes with this.
///
/// The clip decodes on a clock of its own. Each frame shows the picture due at the frame clock's time, or the
/// newest one while that has not come. A stepped clock waits for it while `IsAnyBehind`, so that a run sees the
/// same pictures every time.
class ClipPlayer : public QObject {
    Q_OBJECT

    /// Empty until the first picture has come.
    PUBLISHED(QString, Picture, picture)
    PUBLISHED(bool, IsAudible, isAudible)

public:
    /// Its pictures are shown under `key`.
    explicit ClipPlayer(QString key, QObject* parent = nullptr);
    ~ClipPlayer() override;

    /// From the beginning. It is heard the first time through only, and only when `withSound`.
    void Play(const QString& clip, bool withSound);
    /// Keeps the picture that was shown last.
    void Stop();
    bool IsPlaying() const { return follow_.IsRunning(); }
    const QString& Clip() const { return clip_; }

    /// A player is waiting for the picture that is due.
    static bool IsAnyBehind();

private:
    struct Shot {
        Seconds Start;
        Seconds End;
        std::shared_ptr<const QVideoFrame> Frame;
    };

    void Open();
    Task<> Follow();
    void StartOver();
    void Take(const QVideoFrame& frame);
    void Show();
    void Pace();
    bool IsBehind() const;
    void SetAudible(bool audible);
    void Record(const char* action) const;

    QString key_;
    QString clip_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QAudioOutput> audio_;
    /// The pictures from the one shown on, with their times since the start of the first time through.
    std::deque<Shot> shots_;
    Seconds played_{};
    /// Where the current time through begins.
    Seconds passStart_{};
    Seconds lastStart_{};
    Seconds lastEnd_{};
    Seconds shownStart_{-1};
    bool isHeld_ = false;
    Task<> follow_;
};

} // namespace Platform
