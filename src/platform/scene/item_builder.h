#pragma once

#include "platform/time/task.h"

#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQuickItem>

namespace Platform {

/// Makes large items in short spells between frames. No game time passes for a spell, so the stepped clock can wait
/// for them all and count the same frames on every machine.
class ItemBuilder final : public QObject, private QQmlIncubationController {
public:
    explicit ItemBuilder(QQmlEngine* engine);

    /// Waits for the source to be read, and makes its item a child of `parent`. Null when the source is faulty.
    Task<QQuickItem*> Build(QQmlComponent* source, QQuickItem* parent);
    bool IsBusy() const { return incubatingObjectCount() > 0; }

private:
    void incubatingObjectCountChanged(int count) override;
    void PlanSpell();

    bool isSpellPlanned_ = false;
};

} // namespace Platform
