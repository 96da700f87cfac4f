#pragma once

#include "platform/time/wait.h"

#include <QQuickItem>

/// Fades that show and hide a panel by its `opacity` and `visible`. Each ignores a null panel. A new fade of a
/// panel takes over from the running one, which then ends at once. A panel that they show takes no press until its
/// opening motion has settled, so that a tap aimed at what lay there before does not land on it, and none while it
/// closes.
namespace PanelFades {

enum class FadeMode { In, Out };

/// From nothing, in 0.1 s.
Task<> Open(QQuickItem* panel);
/// In 0.2 s, leaving the hidden panel opaque for its next showing.
Task<> Close(QQuickItem* panel);
/// At once, and afresh: its components are disabled and enabled again.
void Show(QQuickItem* panel);
/// At once.
void Hide(QQuickItem* panel);
/// Eased, from the opacity that the panel has.
Task<> Fade(QQuickItem* panel, FadeMode mode, Seconds duration);
/// The item lies in a panel that is opening or closing, and takes no press.
bool IsUnsettled(const QQuickItem* item);

} // namespace PanelFades

/// The fades, for QML.
class Panels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Open(QQuickItem* panel) { PanelFades::Open(panel); }
    Q_INVOKABLE void Close(QQuickItem* panel) { PanelFades::Close(panel); }
};
