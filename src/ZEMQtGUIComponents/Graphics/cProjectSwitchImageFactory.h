#pragma once

// The switch images of every switch style: how many states a style has and
// its up, down and disabled pixmaps per state, composed from the graphics
// cache's buttons, tabs and icons and from resource images. Stateless; GUI
// thread, behind the switch-image cache.

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"

class cProjectSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    cProjectSwitchImageFactory() = default;
    ~cProjectSwitchImageFactory() override = default;

    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    // A new set the caller owns, never null; never written past its states.
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;
};
