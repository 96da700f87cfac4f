/*
 * Finds a clip by its `name` property, stops every clip and starts the found one, so that two
 * states do not play together.
 */
#include "platform/widgets/animator.h"

#include <QQmlInfo>

void Animator::Play(const QString& state)
{
    const auto clip =
        std::ranges::find(clips_, state, [](QObject* each) { return each->property("name").toString(); });
    // An unknown name leaves before `Stop`, so the state that is playing goes on.
    if (clip == clips_.end()) {
        qmlWarning(this) << "has no state " << state;
        return;
    }
    Stop();
    SetCurrent(state);
    QMetaObject::invokeMethod(*clip, "start");
}

void Animator::Stop()
{
    for (QObject* clip : std::as_const(clips_))
        QMetaObject::invokeMethod(clip, "stop");
}
