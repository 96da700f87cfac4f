import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

GameTutorials {
    id: root

    required property GameBoardView board
    // The control that leads to the restart.
    required property Item pauseButton

    anchors.fill: parent
    tutorials: [guide, letter, erase, blast, word]
    keyboard: guide.keyboard
    hand: guide.hand
    restartLevelTutorial: restartTip
    askFriendsTutorial: friendsTip
    videoTutorial: videoTip

    GuidedLevel { id: guide; level: 1; teacher: root; board: root.board }

    Lesson {
        id: letter

        level: button.unlockLevel
        teacher: root
        button: root.board.hints.letterButton
        title: Display.rightToLeft ? "نمایش یک حرف" : "Show a letter"
        text: Display.rightToLeft ? "هر جا گیر کردی، این راهنما یک حرف از جواب را روشن می‌کند. اولی مهمان من!"
                                  : "Stuck? This hint shows a letter of the answer. The first is on me!"
    }
    Lesson {
        id: erase

        level: button.unlockLevel
        teacher: root
        button: root.board.hints.eraseButton
        title: Display.rightToLeft ? "پاک‌کن" : "Eraser"
        text: Display.rightToLeft ? "پاک‌کن حروف اضافهٔ کیبورد را پاک می‌کند تا فقط حروف جواب بماند."
                                  : "The eraser leaves only the keys that the answer needs."
    }
    Lesson {
        id: blast

        level: button.unlockLevel
        teacher: root
        button: root.board.hints.blastButton
        title: Display.rightToLeft ? "حروف انفجاری" : "Letter blast"
        text: Display.rightToLeft ? "با یک انفجار، پنج حرف در سراسر جدول روشن می‌شود. امتحانش کن!"
                                  : "One blast shows five letters all over the board."
    }
    Lesson {
        id: word

        level: button.unlockLevel
        teacher: root
        button: root.board.hints.wordButton
        title: Display.rightToLeft ? "نمایش کلمه" : "Show the word"
        text: Display.rightToLeft ? "این راهنما جواب کامل معما را نشان می‌دهد. برای سخت‌ترین‌ها نگهش دار!"
                                  : "This hint shows a whole answer. Keep it for the hardest!"
    }

    Tip {
        id: restartTip

        name: "tip.restart"
        level: 5
        wrongs: 3
        teacher: root
        target: root.pauseButton
        text: Display.rightToLeft ? "گیر کردی؟ از اینجا به تنظیمات برو و مرحله را از نو شروع کن."
                                  : "Stuck? Open the settings here and start the level afresh."
    }
    Tip {
        id: friendsTip

        name: "tip.friends"
        level: 7
        wrongs: 5
        teacher: root
        target: root.board.cluePanel.shareButton
        text: Display.rightToLeft ? "معمای سختی است؟ آن را برای دوستانت بفرست و کمک بگیر."
                                  : "A hard one? Send it to your friends and ask for help."
    }
    Tip {
        id: videoTip

        name: "tip.video"
        teacher: root
        target: root.board.hints.freeButton
        text: Display.rightToLeft ? "یک ویدئو ببین و یک راهنمای رایگان بگیر!" : "Watch a video and get a free hint!"
    }
}
