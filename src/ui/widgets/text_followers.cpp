/*
 * Compares the label's text with the last one seen on every frame, and on a difference passes the
 * implicit width to the subclass, which places the icon or the companion.
 */
#include "ui/widgets/text_followers.h"

#include "platform/device/log.h"
#include "platform/scene/display.h"

void TextFollower::OnFrame()
{
    if (Text() && std::exchange(lastEdit_, Text()->Text()) != Text()->Text())
        Follow(Text()->implicitWidth());
}

void TextMaterial::Follow(double textWidth)
{
    constexpr double Gap = 24;
    if (!Icon())
        return;
    const bool isCentred = Text()->Align() == Platform::Label::Centre;
    // Centred text 100 wide with Offset 10 reaches 60: x is 84, or 24 - 60 = -36 with Invert.
    // Uncentred it reaches 110, and Invert is ignored.
    const double reach = (isCentred ? textWidth / 2 : textWidth) + Offset();
    Icon()->setPosition({Gap + (isCentred && Invert() ? -reach : reach), 0});
}

void CoinsText::Follow(double textWidth)
{
    Platform::Log::Info(QString("%1x%2::%3::%4")
                            .arg(Text()->width())
                            .arg(Text()->height())
                            .arg(Platform::Display::Instance()->PixelsPerUnit())
                            .arg(textWidth));
    const QPointF corner = Offset() + QPointF(textWidth, 0);
    Text()->setSize({corner.x(), corner.y()});
    if (Root())
        Root()->setPosition(corner);
}
