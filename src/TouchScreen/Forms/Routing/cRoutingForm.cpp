/*
 * Lays a fixed-size form around the QML routing view and keeps an options panel in step with the
 * selected channel. The constructor builds the view, then the panel with its two popups, and
 * listens for channel changes last, because ChangeChannel uses the panel and both popups without
 * checking them. From then on ChangeChannel picks the popup by strip type, while the form's show
 * and hide calls are passed on to both popups. mPreviousChannel carries the last channel over, to
 * tell a new type from a mere new channel.
 */
#include "TouchScreen/Forms/Routing/cRoutingForm.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Routing/cRoutingOptionPopups.h"
#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <cmath>

namespace RoutingForm
{
int Rounded(double design)
{
    // Rounds to the nearest pixel, halves away from zero: at a factor of 1.25, 790 gives 987.5 and
    // so 988.
    return int(std::lround(design * cScreenScaling::GetScalingFactor()));
}
} // namespace RoutingForm

cRoutingForm::cRoutingForm(cTouchScreenServices& services)
    : cFormBase(nullptr)
{
    using RoutingForm::Rounded;
    setObjectName(QStringLiteral("RoutingForm"));
    cUIServices::Attach(this, &services);
    const std::string enginePrefix = services.GetEnginePrefix().toStdString();
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mQuickWidget = new cRoutingQuickWidget(services, this, enginePrefix);
    mLayout->addWidget(mQuickWidget);
    setFixedSize(Rounded(790), Rounded(600));
    CreateSetupMenuPopup(services, enginePrefix);
    if (iUIChannels* channels = services.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cRoutingForm::ChangeChannel);
        // The signal reports later changes; the channel already selected has to be taken over by
        // hand.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    else
        ChangeChannel(nullptr);
}

cRoutingForm::~cRoutingForm() = default;

void cRoutingForm::CreateSetupMenuPopup(const cTouchScreenServices& services, const std::string& enginePrefix)
{
    using RoutingForm::Rounded;
    const QString title = QCoreApplication::translate("cRoutingForm", "Routing Options");
    mMenu = new cFormContextMenu(QSize(Rounded(270), Rounded(180)), this, title, Qt::Vertical,
                                 QColor(0, 0, 255, 190).darker(200), false);
    // The form owns the menu and deletes it while it is still a form.
    SetContextMenu(mMenu);
    mMenu->ConnectSetupSwitch(false);
    mMenu->SetMenuPanelTitle(title);
    mMenu->mHelpKey = QStringLiteral("DirectOutSourceSetup");
    QWidget* panel = mMenu->GetMenuPanel();
    mDirectOutMenu = new cDirectOutSourceSelectMenu(services, panel, enginePrefix);
    mDCAMenu = new cDCASettingsMenu(services, panel, enginePrefix);
    for (cFormBase* popup : {static_cast<cFormBase*>(mDirectOutMenu), static_cast<cFormBase*>(mDCAMenu)})
    {
        cZEMScreenScaling::ScaleWidgetUIChildren(popup);
        popup->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 270, 180));
        popup->show();
        AddChildForm(popup);
    }
}

void cRoutingForm::ChangeChannel(cChannel* Channel)
{
    // No channel counts as a strip without a type and takes the path of a group or a main: tab
    // hidden, setup switch unhooked, open panel closed.
    const eChannelStripType type = Channel ? Channel->GetChannelStripType() : eChannelStripNone;
    if (type != eChannelStripInput && type != eChannelStripDCA)
    {
        mMenu->ColouredWidgetVisibility(false);
        mMenu->ConnectSetupSwitch(false);
        SetContextMenuEnabled(false);
        if (mMenu->IsOpen())
            mMenu->ExternalCloseRequest();
        // Kept here as well, so that going from an input over a group to a DCA compares the DCA
        // with the group and counts as a change of type.
        mPreviousChannel = Channel;
        return;
    }
    SetContextMenuEnabled(true);
    // The tab covers the screen: shown only while the setup switch is on.
    mMenu->ColouredWidgetVisibility(mMenu->SetupSwitchActive());
    mMenu->ConnectSetupSwitch(true);
    // With no previous channel nothing counts as changed, so the first channel sends the popups no
    // show or hide call from here.
    const bool unchanged = !mPreviousChannel || mPreviousChannel->GetChannelStripType() == type;
    const bool input = type == eChannelStripInput;
    mDirectOutMenu->setVisible(input);
    mDCAMenu->setVisible(!input);
    // While the form is closed the popups need no word of the change, as AboutToShowForm tells
    // them both when it opens.
    if (!unchanged && IsFormShown())
    {
        cFormBase* shown = input ? static_cast<cFormBase*>(mDirectOutMenu) : mDCAMenu;
        cFormBase* hidden = input ? static_cast<cFormBase*>(mDCAMenu) : mDirectOutMenu;
        shown->AboutToShowForm();
        hidden->AboutToHideForm();
    }
    mPreviousChannel = Channel;
}

void cRoutingForm::AboutToShowForm()
{
    mDirectOutMenu->AboutToShowForm();
    mDCAMenu->AboutToShowForm();
    cFormBase::AboutToShowForm();
}

void cRoutingForm::AboutToHideForm()
{
    mDirectOutMenu->AboutToHideForm();
    mDCAMenu->AboutToHideForm();
    cFormBase::AboutToHideForm();
}

cHelpLinkedObject* cRoutingForm::GetLinkedChild() const
{
    // With the panel open the base class chooses the help subject; otherwise it is the routing
    // view.
    if (mMenu && mMenu->IsOpen())
        return cFormBase::GetLinkedChild();
    return mQuickWidget;
}

QRect cRoutingForm::GetContextMenuSetupGeometry()
{
    const double s = cScreenScaling::GetScalingFactor();
    return QRect(0, int(40 * s), int(790 * s), int(600 * s));
}
