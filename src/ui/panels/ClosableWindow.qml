import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A window that the back key closes.
FadeGroup {
    id: root

    // Keeps open() and close() from making their sounds.
    property bool silent: false

    // The back key has begun to close it.
    signal escaped
    // It has gone, however it was closed.
    signal closed

    function open() {
        Panels.Open(root)
        if (!root.silent)
            Sounds.Play("MENU_OPEN")
    }

    function close() {
        Panels.Close(root)
        if (!root.silent)
            Sounds.Play("MENU_CLOSE")
    }

    Escape {
        panel: root
        onEscaped: root.escaped()
        onClosed: root.closed()
    }
}
