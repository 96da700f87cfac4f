#pragma once

#include "platform/scene/scene_component.h"
#include "ui/dialog/game_message.h"

namespace Game::UI {

/// Lets a scene ask a question without code: when it is shown, it requests a dialog made from a localisation table.
class MessageObject : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Which texts the table supplies.
    enum class TextType { Up, Down, Both };
    Q_ENUM(TextType)

    /// Asks at each showing, and hides itself after the answer.
    PUBLISHED(bool, StartAfterTurningOn, startAfterTurningOn)
    PUBLISHED(int, MillisecondsDelay, millisecondsDelay)
    PUBLISHED(int, WindowHeight, windowHeight, 800)
    PUBLISHED(TextType, TextMode, textMode, TextType::Up)
    PUBLISHED(QString, CurrencyNumber, currencyNumber)
    PUBLISHED(int, ContentType, contentType)
    /// The table's name.
    PUBLISHED(QString, Table, localization)

    // A popup shows nothing: it only hides an object that asks no question, when its table has a title.
    PUBLISHED(bool, PopupStartAfterTurningOn, popupStartAfterTurningOn)
    PUBLISHED(int, PopupMillisecondsDelay, popupMillisecondsDelay)
    PUBLISHED(QString, PopupTable, popupLocalization)

public:
    struct TextReplace {
        QString Code;
        QString Text;
    };

    /// The first replacement given for a code stays.
    void Replace(const TextReplace& replacement);
    /// Applies only the first replacement that changes the text.
    QString GetReplaceChange(const QString& text) const;
    /// Forgets the unanswered request and `CompleteCallback`.
    void Restart();

    /// Called with every answer.
    std::function<void(const GameMessage::DialogBox&)> CompleteCallback;

signals:
    void verifyCallback();
    void cancelCallback();
    void closeCallback();

private:
    void OnEnable() override;
    Task<> AskQuestion();
    Task<> PlayPopup();
    GameMessage::DialogBox BuildRequest() const;
    void Answer(const GameMessage::InputBox& answer);

    std::vector<TextReplace> replaceList_;
    bool isAsking_ = false;
};

} // namespace Game::UI
