#pragma once

#include "platform/scene/scene_component.h"

/// The persistent fader that hides a change of scene behind a row of steps. It does not block the back key.
class PageFade : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, StepCount, stepCount)
    /// Seconds from one step to the next.
    PUBLISHED(double, Speed, speed, 1)
    /// Whether the last sequence was a covering one.
    PUBLISHED(bool, Invert, invert)

public:
    // These cover the screen and load 1.25 s later. One asked for while another has yet to load is ignored.
    static void NextScene() { CoverAndLoad(1); }
    static void PreviousScene() { CoverAndLoad(-1); }
    static void RestartSceneFade() { CoverAndLoad(0); }
    static void NextSceneCustomize(int jumpScene);

    // These load at once.
    static void NextSceneMain() { LoadNow(1); }
    static void PreviousSceneMain() { LoadNow(-1); }
    static void RestartScene() { LoadNow(0); }
    static void NextSceneCustomizeMain();

    static void PageOff() { PageManager(false); }
    /// Plays the steps, in place of a sequence that is running.
    static void PageManager(bool covers, Seconds delay = {});

signals:
    /// The state is "PageFade_Invert" to cover and "PageFade" to uncover.
    void stepPlayed(int step, const QString& state);

private:
    static Task<> CoverAndLoad(int offset);
    static void LoadNow(int offset);

    void OnCreated() override;
    Task<> PlaySteps(bool covers, Seconds delay);

    Task<> sequence_;
};
