#pragma once

#include "platform/scene/scene_component.h"
#include "ui/dialog/dialog_box.h"
#include "ui/reward/reward_box.h"
#include "ui/shell/hold.h"

/// The persistent shell, through which every screen reaches the dialog, the reward window, the toast and the page
/// cover. Where there is no shell, as in a test of one component, nothing is shown and no wait is endless.
class MessageManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Whether the click blocker is up.
    PUBLISHED(bool, PauseClick, pauseClick)

public:
    /// Shows the dialog, in place of the one that is open. The answer is written into the record returned.
    static std::shared_ptr<const DialogBox> Dialog(DialogBox request);
    /// As Dialog, and waits. The answer is `None` when a later dialog replaced this one.
    static Task<InputBox> Ask(DialogBox request);
    /// As Ask; true for the verify button.
    static Task<bool> Confirm(DialogBox request);
    static void DialogCall(DialogAnswer answer);
    /// From `Dialog` until the window has faded out.
    static bool IsOpen();

    static void Dialog(RewardBox request);
    /// Shows the reward window and waits until the player has confirmed it.
    static Task<> ShowReward(RewardBox request);
    static void RewardCall();
    /// Where the reward window shows its first main reward, from the moment that it opens.
    static QQuickItem* FirstRewardIcon();

    /// A toast. `back` fades its area out with it, and `top` raises it.
    static void Print(const QString& log, bool back = false, Seconds timer = 1s, double top = 0);
    static void Print(const QString& log, Seconds timer) { Print(log, false, timer); }
    /// Fades the toast's area out.
    static void Print();

    static Task<> OpenPanel(QQuickItem* panel);
    static Task<> ClosePanel(QQuickItem* panel);

    /// False raises the click blocker and true lowers it.
    static void OnGlobalClick(bool isActive);
    static Hold BlockClicks();

    /// Covers the screen, and leaves it covered.
    static Task<bool> ClosePage();
    /// Uncovers the screen.
    static Task<bool> StartPage();
    static void NewPage(const QString& state);
    /// Plays a state of the cover, then puts the victory panel away.
    static Task<bool> GetPage(QString state);

    // Changes of scene. One that is asked for while another has yet to load is ignored.
    static Task<> NextPage(bool byEffect = true);
    static Task<> PreviousPage(bool byEffect = true);
    static Task<> RestartPage(bool byEffect = true);
    static bool IsChangingScene();

private:
    void OnCreated() override;
    static void UpdateClickBlocker();
};
