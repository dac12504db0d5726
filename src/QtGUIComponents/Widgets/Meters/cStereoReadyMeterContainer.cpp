#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent)
    : QWidget(parent)
    , mFirstMeter(new cMeterWidget(this))
    , mSecondMeter(new cMeterWidget(this))
{
    SetLayout();
}

cStereoReadyMeterContainer::~cStereoReadyMeterContainer()
{
    SignalDeletion();
}

void cStereoReadyMeterContainer::Init(GAIN minimum, GAIN maximum)
{
    mFirstMeter->Init(minimum, maximum, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);
    mSecondMeter->Init(minimum, maximum, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);
    mSecondMeter->SetStereoChannel(cMeterWidget::RIGHT_CHANNEL);
    mStereo = false;
    mFirstMeter->SetStereoChannel(cMeterWidget::MONO_CHANNEL);
    mSecondMeter->hide();
    SetLayout();
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (stereo)
    {
        mFirstMeter->SetStereoChannel(cMeterWidget::LEFT_CHANNEL);
        mSecondMeter->show();
    }
    else
    {
        mFirstMeter->SetStereoChannel(cMeterWidget::MONO_CHANNEL);
        mSecondMeter->hide();
    }
    SetLayout();
}

void cStereoReadyMeterContainer::SetStepped(UBYTE stepCount, const GAIN* thresholds)
{
    mFirstMeter->SetStepped(stepCount, thresholds, cBasicMeterWidget::VERTICAL);
    mSecondMeter->SetStepped(stepCount, thresholds, cBasicMeterWidget::VERTICAL);
}

void cStereoReadyMeterContainer::DisableOverlay(bool disable)
{
    mFirstMeter->DisableOverlay(disable);
    mSecondMeter->DisableOverlay(disable);
}

void cStereoReadyMeterContainer::ShowScaleNumbers(bool show)
{
    mFirstMeter->ShowScaleNumbers(show);
    mSecondMeter->ShowScaleNumbers(show);
}

void cStereoReadyMeterContainer::SetEnabled(bool enabled)
{
    mFirstMeter->SetDisplayStateToggle(enabled);
    mSecondMeter->SetDisplayStateToggle(enabled);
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
