/*
 * Stretches a look drawn at the default size to a remembered item, each axis separately: 320 by 80
 * over 160 by 160 fits as 2 by 0.5.
 */
#include "ui/effects/fixed_scale.h"

void FixedScale::FitTo(QQuickItem* root)
{
    root_ = root;
    Fixed();
}

void FixedScale::Fixed()
{
    if (root_)
        SetFit({root_->width() / DefaultRect().width(), root_->height() / DefaultRect().height()});
}

void FixedScale::OnStart()
{
    if (StartupRun())
        Fixed();
}
