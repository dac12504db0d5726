/*
 * Builds a small fixed-size panel with a unit caption and a switch, and ties both to the bound
 * dynamics unit. A press only sends a type request to the unit; the switch is redrawn from the
 * unit's own type in DynamicsTypeChanged, so the two meet only through the unit.
 * SetDynamicsUnitClient moves the signal connection from one unit to the next and refreshes both
 * displays.
 */
#include "TouchScreen/Forms/Dynamics/cDynamicsSetupOptionsForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>

namespace
{
constexpr int cCaptionFont = 1;

int Scaled(int design)
{
    // Truncates toward zero: a design size of 55 at a factor of 1.5 gives 82.
    return int(design * cScreenScaling::GetScalingFactor());
}
} // namespace

cDynamicsSetupOptionsForm::cDynamicsSetupOptionsForm(QWidget* parent)
    : QWidget(parent)
{
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    setObjectName(QStringLiteral("DynamicsSetupOptionsForm"));
    setFixedSize(Scaled(150), Scaled(200));

    mUnitLabel = new cTextDisplay(QString(), fonts->Style(cCaptionFont), this);
    mUnitLabel->setObjectName(QStringLiteral("SkarnUnitLabel"));
    mUnitLabel->SetAlignment(Qt::AlignCenter);
    mUnitLabel->setGeometry(Scaled(25), Scaled(40), Scaled(100), Scaled(30));

    mSwitchLayout = new cLabeledComponent(this);
    mMBCTypeSwitch = new cSwitchWidget(this);
    mMBCTypeSwitch->setFixedSize(Scaled(55), Scaled(30));
    SetSwitchWidgetStyleAndFonts(mMBCTypeSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mSwitchLayout->Init(QCoreApplication::translate("cDynamicsSetupOptionsForm", "Enable\nMulti BD 3"),
                        fonts->Style(cCaptionFont), mMBCTypeSwitch, 2, LABEL_ABOVE);
    mSwitchLayout->setObjectName(QStringLiteral("SkarnMBCTypeSwitchLayout"));
    mSwitchLayout->setFixedWidth(Scaled(150));
    mSwitchLayout->adjustSize();

    // The switch never toggles by itself: the cover takes its presses.
    mMBCTypeSwitchCover = new cColouredWidget(mMBCTypeSwitch, QColor(0, 0, 0, 0));
    mMBCTypeSwitchCover->setGeometry(mMBCTypeSwitch->rect());
    mMBCTypeSwitchCover->SetMouseReportingEnabled(true);
    connect(mMBCTypeSwitchCover, &cColouredWidget::Pressed, this,
            &cDynamicsSetupOptionsForm::SkarnMBCTypeSwitchPressed);

    // Centring comes last because it needs the height that adjustSize has just worked out.
    mSwitchLayout->move((width() - mSwitchLayout->width()) / 2, (height() - mSwitchLayout->height()) / 2);
}

void cDynamicsSetupOptionsForm::SetDynamicsUnitClient(cDynamicsUnitClient* client, bool stereo)
{
    // The same unit on a channel that became stereo or mono still needs its
    // caption made again.
    if (client == mDynamicsUnitClient)
    {
        if (client && stereo != mStereo)
        {
            mStereo = stereo;
            ShowCaption();
        }
        return;
    }
    // A queued call from the former unit can still arrive after this. It does no harm, because the
    // slot reads whichever unit is bound by then, or returns when there is none.
    disconnect(mTypeConnection);
    mDynamicsUnitClient = client;
    mStereo = stereo;
    if (!client)
        return;
    mTypeConnection = connect(client, &cDynamicsUnitClient::DynamicsTypeChanged, this,
                              &cDynamicsSetupOptionsForm::DynamicsTypeChanged, Qt::QueuedConnection);
    // The signal tells only of later changes, so the present type is read once by hand.
    DynamicsTypeChanged();
    ShowCaption();
}

// The unit must be bound, as it is used here without a check. Unit index 4 in stereo gives "Skarn:
// 5/6" and in mono "Skarn: 5"; an odd index such as 5 gives the single "Skarn: 6" even in stereo.
void cDynamicsSetupOptionsForm::ShowCaption()
{
    const int unit = mDynamicsUnitClient->mUnitIndex;
    if (unit % 2 == 1 || !mStereo)
        mUnitLabel->SetText(QStringLiteral("Skarn: %1").arg(unit + 1));
    else
        mUnitLabel->SetText(QStringLiteral("Skarn: %1/%2").arg(unit + 1).arg(unit + 2));
}

void cDynamicsSetupOptionsForm::SkarnMBCTypeSwitchPressed()
{
    if (!mDynamicsUnitClient)
        return;
    // On stands for three bands, so a press while on asks for four, and a press while off asks for
    // three.
    mDynamicsUnitClient->UISetDynamicsType(mMBCTypeSwitch->GetIsOn() ? DYN_TYPE_MBC_FOUR : DYN_TYPE_MBC_THREE);
}

void cDynamicsSetupOptionsForm::DynamicsTypeChanged()
{
    if (!mDynamicsUnitClient)
        return;
    // Every type other than the four-band one shows as on.
    mMBCTypeSwitch->SetState(mDynamicsUnitClient->mDynamicsType.load() != DYN_TYPE_MBC_FOUR ? 1 : 0);
}
