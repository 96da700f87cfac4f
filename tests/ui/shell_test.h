/*
 * Gives overlay tests a scene with the back key handler and the message view, plus short helpers
 * that look items up by name and act on them as a player would.
 */
#pragma once

#include "driver/sight.h"
#include "support/sandbox_test.h"
#include "ui/localization/font_assets.h"
#include "ui/shell/message_manager.h"

/// The shell over an otherwise empty menu scene.
class ShellTest : public SandboxTest {
protected:
    ShellTest() : ShellTest(std::vector<Platform::SceneEntry>()) {}

    /// Over these scenes, of which none is loaded yet.
    explicit ShellTest(std::vector<Platform::SceneEntry> scenes)
    {
        // Scenes and fonts are set up before the shell is shown, so its labels are created with a
        // font set installed.
        if (!scenes.empty())
            UseScenes(std::move(scenes));
        Game::Localization::Font::Assets::Load().Install();
        Show("Scene { z: 100; EscapeManager {} MessageManagerView {} }");
    }

    QQuickItem* Find(const QString& name) { return Sight(Box.Window()).Find(name); }
    bool Sees(const QString& name) { return Find(name) != nullptr; }
    bool CanTap(const QString& name) { return Sight(Box.Window()).TapPoint(name).has_value(); }
    // Gives an empty string for an item that is not seen, so a failed comparison does not
    // dereference null.
    QString TextOf(const QString& name) { return Sees(name) ? Find(name)->property("text").toString() : QString(); }
    void Tap(const QString& name) { Finger.Tap(name, 2s); }
    void Back() { Finger.Press(Qt::Key_Escape); }
};
