/*
 * Loads the preamp panel's pictures on first use and hands out objects built from them. The toggle
 * getters build through Toggle, the knob getters through Knob, and the background and logo go
 * through LoadOnce; the result is kept in a member, so later calls return the same one. The raw
 * pointers die with the cache, so a widget using them must not outlive it.
 */
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QMutexLocker>

namespace PreampModelImagesDetail
{
// A knob's pointer turns through 270 degrees: 135 steps of 2 from 225.
constexpr quint16 cSteps = 135;
constexpr quint16 cStartAngle = 225;
constexpr quint16 cDegreesPerStep = 2;

cSwitchImages* Toggle(std::initializer_list<const char*> files)
{
    // The length of the list is the number of states and its order numbers them from 0; the count
    // is cast to one byte.
    auto* images = new cSwitchImages(static_cast<unsigned char>(files.size()));
    UBYTE state = 0;
    for (const char* file : files)
    {
        // One file serves both the up and the down display of a state, so a press has no picture
        // of its own.
        images->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, file);
        images->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, file);
        ++state;
    }
    // Works from the up pixmaps, so it has to follow the loop that sets them.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
    return images;
}

sAffinePotImages* Knob(const char* base, const char* selected, const char* pointer)
{
    // Passed twice below, as first and third image; QImage shares its pixels, so the file is read
    // once.
    const QImage off(QString::fromLatin1(base));
    return new sAffinePotImages(off, QImage(QString::fromLatin1(selected)), off, QImage(QString::fromLatin1(pointer)),
                                cSteps, cStartAngle, 0, 0, cDegreesPerStep);
}

void LoadOnce(QImage& image, const char* file)
{
    // A failed load leaves the image null, so the next call tries the file again.
    if (image.isNull())
        image.load(QString::fromLatin1(file));
}
} // namespace PreampModelImagesDetail

cPreampModelImages::cPreampModelImages() = default;

cPreampModelImages::~cPreampModelImages()
{
    // A getter that was never called leaves its pointer null, and deleting null does nothing.
    delete mTwoStateSwitch;
    delete mThreeStateSwitch;
    delete mDuckRotary;
    delete mBigRotary;
    delete mSmallRotary;
    delete mRedLED;
}

QImage cPreampModelImages::GetSkinnedBackground()
{
    PreampModelImagesDetail::LoadOnce(mBackground, ":/PreampModel/Background.png");
    return mBackground;
}

QImage cPreampModelImages::GetDualStageValveMiniLogo()
{
    // Held over both the load and the copy into the return value, so that no thread copies the
    // logo while another is filling it.
    QMutexLocker lock(&mLogoLock);
    PreampModelImagesDetail::LoadOnce(mValveLogo, ":/PreampModel/DualStageValve.png");
    return mValveLogo;
}

cSwitchImages* cPreampModelImages::GetVerticalTwoStateSwitch()
{
    if (!mTwoStateSwitch)
        mTwoStateSwitch = PreampModelImagesDetail::Toggle(
            {":/PreampModel/Toggle_switch_UP.png", ":/PreampModel/Toggle_switch_DOWN.png"});
    return mTwoStateSwitch;
}

cSwitchImages* cPreampModelImages::GetVerticalThreeStateSwitch()
{
    // Down is state 2 here, after up at 0 and middle at 1, but state 1 in the two-state switch.
    if (!mThreeStateSwitch)
        mThreeStateSwitch = PreampModelImagesDetail::Toggle({":/PreampModel/Toggle_switch_UP.png",
                                                             ":/PreampModel/Toggle_switch_Mid.png",
                                                             ":/PreampModel/Toggle_switch_DOWN.png"});
    return mThreeStateSwitch;
}

sAffinePotImages* cPreampModelImages::GetDuckRotary()
{
    if (!mDuckRotary)
        mDuckRotary = PreampModelImagesDetail::Knob(":/PreampModel/Duck_rotary_base.png",
                                                    ":/PreampModel/Duck_rotary_selected.png",
                                                    ":/PreampModel/Duck_rotary_pointer.png");
    return mDuckRotary;
}

sAffinePotImages* cPreampModelImages::GetBigRotary()
{
    if (!mBigRotary)
        mBigRotary =
            PreampModelImagesDetail::Knob(":/PreampModel/Rotary_big_base.png", ":/PreampModel/Rotary_big_selected.png",
                                          ":/PreampModel/Rotary_big_pointer.png");
    return mBigRotary;
}

sAffinePotImages* cPreampModelImages::GetSmallRotary()
{
    if (!mSmallRotary)
        mSmallRotary = PreampModelImagesDetail::Knob(":/PreampModel/Rotary_small_base.png",
                                                     ":/PreampModel/Rotary_small_selected.png",
                                                     ":/PreampModel/Rotary_small_pointer.png");
    return mSmallRotary;
}

sLEDImages* cPreampModelImages::GetRedLED()
{
    if (!mRedLED)
        mRedLED = new sLEDImages{QImage(QStringLiteral(":/PreampModel/LED_off.png")),
                                 QImage(QStringLiteral(":/PreampModel/LED_on.png"))};
    return mRedLED;
}
