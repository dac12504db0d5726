/*
 * Runs the common part of a mix assignment form. The constructor sets and scales the size, then a
 * derived form calls CreateUI for the grid and its overlays and CreatePopupWarning if it wants the
 * question about mains. A main chosen in the grid displays that question, the answer arrives in
 * ActionPopupResult, and it goes back to the grid as a confirm signal of 1 or 0.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cMixAssignmentFormBase.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringParts.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <string>

cMixAssignmentFormBase::cMixAssignmentFormBase(iUIChannels* channels, QWidget* parent, const char* objectName,
                                               const char* helpTag)
    : cFormBase(parent)
    , mChannels(channels)
{
    mHelpKey = QString::fromLatin1(helpTag);
    setObjectName(QString::fromLatin1(objectName));
    // The design size is set before the scaling, because CreateUI later takes width() and height()
    // as pixels at the screen's scale.
    resize(cDesignWidth, cDesignHeight);
    setStyleSheet(QString());
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

cMixAssignmentFormBase::~cMixAssignmentFormBase() = default;

QList<eChannelStripType> cMixAssignmentFormBase::ShownStripTypes()
{
    return {eChannelStripMonoAux,   eChannelStripStereoAux,   eChannelStripMonoMatrix, eChannelStripStereoMatrix,
            eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMain};
}

void cMixAssignmentFormBase::CreateUI(const QString& switchNamePrefix, UWORD parameterBase, bool overlaysShowPopups)
{
    using namespace AudioMonitoringParts;
    const std::string mapper = EngineObjectName(ChannelMapperProtocol::cName);
    const double s = cScreenScaling::GetScalingFactor();
    // Leaves 7 units free at the left, top and right and 5 at the bottom: at scale 1 the grid is
    // 756 by 488 in a form of 770 by 500.
    const QRect grid(int(7 * s), int(7 * s), int(width() - 14 * s), int(height() - 12 * s));
    mAssignContainer = new cChannelStripAssignContainerWidget(grid, switchNamePrefix.toLocal8Bit().constData(),
                                                              mapper.c_str(), parameterBase, mChannels, this,
                                                              ShownStripTypes(), 8, 89, 56, Qt::Horizontal);
    connect(mAssignContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
            &cMixAssignmentFormBase::MainsChannelSelectedSlot);
    connect(this, &cMixAssignmentFormBase::MainsChannelSelectConfirmSignal, mAssignContainer,
            &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal);

    // The overlays are made after the grid because later siblings lie on top in Qt; made earlier,
    // they would be under the tiles.
    mPermissionBlockingWidget = new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
    mPermissionBlockingWidget->SetWillCreatePopup(overlaysShowPopups);
    connect(mPermissionBlockingWidget, &cBlockingWidget::PermissionBlocked, this, &cFormBase::PermissionBlocked);
    mScenePreviewBlockingWidget = new cScenePreviewBlockingWidget(this);
    mScenePreviewBlockingWidget->SetWillCreatePopup(overlaysShowPopups);
}

void cMixAssignmentFormBase::CreatePopupWarning(const QString& text, bool local)
{
    mMainsWarningPopup =
        new cPopupMessage(this, tr("Activate Mains?"), text, PM_YES_NO, WARNING_ICON, local, true, nullptr, false);
}

void cMixAssignmentFormBase::MainsChannelSelectedSlot()
{
    if (mMainsWarningPopup)
        mMainsWarningPopup->Display();
}

void cMixAssignmentFormBase::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters when no warning was created: a null popup would otherwise match the
    // null member and send an answer.
    if (popup == nullptr || popup != mMainsWarningPopup)
        return;
    // Anything but a positive answer goes out as 0, so a refusal reaches the grid too.
    emit MainsChannelSelectConfirmSignal(result == MESSAGE_RESULT_POSITIVE_ACTION ? 1 : 0);
}

void cMixAssignmentFormBase::paintEvent(QPaintEvent*)
{
    // Only the children show.
}
