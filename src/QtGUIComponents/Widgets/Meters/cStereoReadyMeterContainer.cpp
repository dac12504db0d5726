/*
 * Shows one meter over the full width for mono, or two side by side for stereo. Each setter passes
 * its value to the meters that exist and also records it, so that SecondMeter can replay the
 * recorded values when the right meter is made late. SetStereo drives the change: it sets the
 * flag, has the right meter made or shown, and lays both out. SetLayout reads the same flag and
 * needs the right meter to exist whenever the flag is set.
 */
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

namespace
{
constexpr GAIN cScaleOffset = 4608;
} // namespace

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent)
    : QWidget(parent)
    , mFirstMeter(new cMeterWidget(this))
{
    SetLayout();
}

cStereoReadyMeterContainer::~cStereoReadyMeterContainer()
{
    // Sent from the destructor body, while both child meters still exist; QWidget deletes its
    // children later, in its own destructor.
    SignalDeletion();
}

// Only while stereo.
cMeterWidget* cStereoReadyMeterContainer::SecondMeter()
{
    // The replay below happens once per container; afterwards the setters reach the right meter
    // directly.
    if (mSecondMeter != nullptr)
        return mSecondMeter;
    mSecondMeter = new cMeterWidget(this);
    mSecondMeter->hide();
    // Placed before it is set up, so that it fetches its pictures at the
    // size it shows.
    SetLayout();
    // An empty optional means that the setter was never called, so the new meter keeps its own
    // default, as the first one did.
    if (mSettings.mOverlayDisabled)
        mSecondMeter->DisableOverlay(*mSettings.mOverlayDisabled);
    if (mSettings.mScaleNumbersShown)
        mSecondMeter->ShowScaleNumbers(*mSettings.mScaleNumbersShown);
    if (mSettings.mRange)
    {
        mSecondMeter->Init(mSettings.mRange->first, mSettings.mRange->second,
                           cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, cScaleOffset);
        mSecondMeter->SetStereoChannel(cMeterWidget::RIGHT_CHANNEL);
    }
    if (mSettings.mSteps)
        mSecondMeter->SetStepped(mSettings.mSteps->first, mSettings.mSteps->second, cBasicMeterWidget::VERTICAL);
    if (mSettings.mEnabled)
        mSecondMeter->SetDisplayStateToggle(*mSettings.mEnabled);
    // The driver made now names the meter after itself; the name given here wins.
    emit SecondMeterMade();
    if (mSettings.mNameIndex)
        mSecondMeter->SetDynamicName(mSettings.mSecondName, *mSettings.mNameIndex);
    return mSecondMeter;
}

void cStereoReadyMeterContainer::Init(GAIN minimum, GAIN maximum)
{
    // Init also returns the container to mono, whatever it showed before; a stereo strip needs
    // SetStereo(true) again afterwards.
    mSettings.mRange = std::make_pair(minimum, maximum);
    mFirstMeter->Init(minimum, maximum, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, cScaleOffset);
    if (mSecondMeter != nullptr)
    {
        mSecondMeter->Init(minimum, maximum, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, cScaleOffset);
        mSecondMeter->SetStereoChannel(cMeterWidget::RIGHT_CHANNEL);
        mSecondMeter->hide();
    }
    mStereo = false;
    mFirstMeter->SetStereoChannel(cMeterWidget::MONO_CHANNEL);
    SetLayout();
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    // Set before SecondMeter is called, because the SetLayout in there places the right meter only
    // while this flag is true.
    mStereo = stereo;
    if (stereo)
    {
        mFirstMeter->SetStereoChannel(cMeterWidget::LEFT_CHANNEL);
        SecondMeter()->show();
        SetLayout();
        return;
    }
    mFirstMeter->SetStereoChannel(cMeterWidget::MONO_CHANNEL);
    // No null check is needed: the flag was true until now, and SetStereo makes the right meter
    // whenever it turns the flag on.
    mSecondMeter->hide();
    SetLayout();
}

void cStereoReadyMeterContainer::SetStepped(UBYTE stepCount, const GAIN* thresholds)
{
    // Only the pointer is recorded, so the threshold array must stay valid until the right meter
    // has been made, which may be much later.
    mSettings.mSteps = std::make_pair(stepCount, thresholds);
    mFirstMeter->SetStepped(stepCount, thresholds, cBasicMeterWidget::VERTICAL);
    if (mSecondMeter != nullptr)
        mSecondMeter->SetStepped(stepCount, thresholds, cBasicMeterWidget::VERTICAL);
}

void cStereoReadyMeterContainer::DisableOverlay(bool disable)
{
    mSettings.mOverlayDisabled = disable;
    mFirstMeter->DisableOverlay(disable);
    if (mSecondMeter != nullptr)
        mSecondMeter->DisableOverlay(disable);
}

void cStereoReadyMeterContainer::ShowScaleNumbers(bool show)
{
    mSettings.mScaleNumbersShown = show;
    mFirstMeter->ShowScaleNumbers(show);
    if (mSecondMeter != nullptr)
        mSecondMeter->ShowScaleNumbers(show);
}

void cStereoReadyMeterContainer::SetEnabled(bool enabled)
{
    mSettings.mEnabled = enabled;
    mFirstMeter->SetDisplayStateToggle(enabled);
    if (mSecondMeter != nullptr)
        mSecondMeter->SetDisplayStateToggle(enabled);
}

void cStereoReadyMeterContainer::SetDynamicNames(const QString& first, const QString& second, UBYTE index)
{
    mSettings.mSecondName = second;
    mSettings.mNameIndex = index;
    mFirstMeter->SetDynamicName(first, index);
    if (mSecondMeter != nullptr)
        mSecondMeter->SetDynamicName(second, index);
}

void cStereoReadyMeterContainer::SetLayout()
{
    const int w = width();
    const int h = height();
    if (!mStereo)
    {
        mFirstMeter->setGeometry(0, 0, w, h);
        return;
    }
    // An odd width: both halves are one pixel wider and share the middle
    // column.
    const int half = w / 2;
    // For a width of 11, half is 5 and extra is 1: the left meter covers columns 0 to 5 and the
    // right one columns 5 to 10.
    const int extra = w % 2;
    mFirstMeter->setGeometry(0, 0, half + extra, h);
    mSecondMeter->setGeometry(half, 0, half + extra, h);
}

void cStereoReadyMeterContainer::SignalDeletion()
{
    emit AboutToBeDeleted();
}

void cStereoReadyMeterContainer::resizeEvent(QResizeEvent*)
{
    updateGeometry();
    SetLayout();
}
