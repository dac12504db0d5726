/*
 * Builds a panel and an editor grid inside it, then hands each event it receives on to the grid.
 * Positions are design units scaled to the screen and measured from the form's own edges, so the
 * geometry has to be set before the children are laid out. The form keeps no delay, unit or
 * temperature values of its own.
 */
#include "TouchScreen/Forms/Processing/Delays/cChannelDelayForm.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidgetContainer.h"

namespace ChannelDelayFormDetail
{
int Scaled(double design)
{
    // The cast cuts the fraction: at a factor of 1.5, 17 becomes 25.5 and then 25.
    return int(design * cScreenScaling::GetScalingFactor());
}
} // namespace ChannelDelayFormDetail

cChannelDelayForm::cChannelDelayForm(const cTouchScreenServices& services, QRect Geometry,
                                     QList<eChannelStripType> Types, QWidget* Parent)
    : cFormBase(Parent)
    , mServices(services)
{
    using ChannelDelayFormDetail::Scaled;
    mHelpKey = QStringLiteral("Delay");
    setObjectName(QStringLiteral("ChannelDelayForm"));
    setGeometry(Geometry);
    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->setObjectName(QStringLiteral("BackgroundPanel"));
    mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    // The size takes off twice the margin of 7, but each product is cut separately: at a factor of
    // 1.5 the left margin is 10 and the width loses 21, leaving 11 on the right.
    mBackgroundPanel->setGeometry(Scaled(7), Scaled(7), width() - Scaled(14), height() - Scaled(14));
    CreateChannelDelayWidgetContainer(Types);
}

cChannelDelayForm::~cChannelDelayForm() = default;

void cChannelDelayForm::CreateChannelDelayWidgetContainer(const QList<eChannelStripType>& Types)
{
    using ChannelDelayFormDetail::Scaled;
    // A margin of 17 leaves 10 design units between the panel's edge and the grid.
    const QRect area(Scaled(17), Scaled(17), width() - Scaled(34), height() - Scaled(34));
    // The controllers are passed as a callable, so they are looked up at each call rather than
    // once here. The lambda refers to the services object itself, which must outlive the grid as
    // well.
    mChannelDelayWidgetContainer = new cChannelDelayWidgetContainer(
        area, Types, QSize(Scaled(85), Scaled(135)), cEditorsPerRow,
        sChannelDelayListServices{mServices.GetChannels(), mServices.GetUserProfiles(),
                                  [&services = mServices] { return services.GetControllers(); }},
        this);
    mChannelDelayWidgetContainer->setObjectName(QStringLiteral("ChannelDelayWidgetContainer"));
}

void cChannelDelayForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (!mChannelDelayWidgetContainer)
        return;
    mChannelDelayWidgetContainer->CurrentlyShowing(true);
    // The form does not follow selection changes itself, so it reads the current channel again on
    // each show.
    if (iUIChannels* channels = mServices.GetChannels())
        mChannelDelayWidgetContainer->ChangeChannel(channels->GetCurrentlySelectedChannel());
}

void cChannelDelayForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mChannelDelayWidgetContainer)
        mChannelDelayWidgetContainer->CurrentlyShowing(false);
}

void cChannelDelayForm::ConfigurationChanged()
{
    if (mChannelDelayWidgetContainer)
        mChannelDelayWidgetContainer->ConfigurationChanged();
}

void cChannelDelayForm::DelayUnitsChanged(UBYTE Index)
{
    if (mChannelDelayWidgetContainer)
        mChannelDelayWidgetContainer->DelayUnitsChanged(Index);
}

void cChannelDelayForm::SetTemperature(float Temperature)
{
    if (mChannelDelayWidgetContainer)
        mChannelDelayWidgetContainer->SetTemperature(Temperature);
}
