#pragma once

// The pictures of the valve preamp model's skinned panel: the background,
// the dual-stage valve logo, the two- and three-state toggles, three knobs
// and the red LED, each loaded from ":/PreampModel/" on first use and kept
// until the cache goes. The UI manager holder owns the one cache; what it
// hands out stays owned by it.
//
// The getters are for the GUI thread, except the logo, which the QML image
// provider also asks for on its loading thread: the logo is kept under a
// lock.

#include <QImage>
#include <QMutex>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;

class cPreampModelImages
{
public:
    cPreampModelImages();
    ~cPreampModelImages();
    cPreampModelImages(const cPreampModelImages&) = delete;
    cPreampModelImages& operator=(const cPreampModelImages&) = delete;

    QImage GetSkinnedBackground();
    // Any thread.
    QImage GetDualStageValveMiniLogo();
    cSwitchImages* GetVerticalTwoStateSwitch();
    cSwitchImages* GetVerticalThreeStateSwitch();
    sAffinePotImages* GetDuckRotary();
    sAffinePotImages* GetBigRotary();
    sAffinePotImages* GetSmallRotary();
    sLEDImages* GetRedLED();

private:
    QImage mBackground;
    QImage mValveLogo;
    cSwitchImages* mTwoStateSwitch = nullptr;
    cSwitchImages* mThreeStateSwitch = nullptr;
    sAffinePotImages* mDuckRotary = nullptr;
    sAffinePotImages* mBigRotary = nullptr;
    sAffinePotImages* mSmallRotary = nullptr;
    sLEDImages* mRedLED = nullptr;
    QMutex mLogoLock;
};
