/*
 * Shows the state of one insert point by joining two independent sources. The assigned and
 * bypassed flags travel from the channel selector over parameter links to the driver, which emits
 * the form's signals, and queued slots then write the two labels. The dynamics icon instead
 * follows the selected channel: its insert send and return signals make the form look up again
 * what feeds the return. Init has to run before the widgets, the driver or the channel can be
 * used.
 */
#include "TouchScreen/Forms/Processing/Overview/cInsertOverviewForm.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>

#include <vector>

namespace InsertOverviewFormDetail
{
constexpr int cBypassedStyle = 44;
constexpr int cUnassignedStyle = 14;
constexpr int cAssignedStyle = 46;

// Returns a reference into the font manager's styles, so nothing is copied and the manager has to
// outlive its use.
const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

// The small Skarn logo from the holder's dynamics pictures; none without them.
QPixmap SkarnLogoSmall(const iUIImages* pictures)
{
    cDynamicsImages* images = pictures != nullptr ? pictures->GetDynamicsImages() : nullptr;
    return images != nullptr ? QPixmap::fromImage(images->GetSkarnLogoSmall()) : QPixmap();
}
} // namespace InsertOverviewFormDetail

cInsertOverviewFormDriver::cInsertOverviewFormDriver(const char* name, cInsertOverviewForm* form)
    : cNetObject(name, 0, false, false)
    , mForm(form)
{
}

cInsertOverviewFormDriver::~cInsertOverviewFormDriver()
{
    // Unregisters while this class's part of the object still exists, before the base destructor
    // runs.
    Unregister();
}

void cInsertOverviewFormDriver::EntrypointMessage(cKVNetMessage& message)
{
    // Only the two linked flags are handled here; every other method keeps the base class's
    // handling.
    if (message.mMethod != P_ASSIGNED && message.mMethod != P_BYPASSED)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const bool on = UBYTEToBool(reader.Byte());
    // The flag has been read but must not be used until the reader confirms the payload; a refused
    // message changes neither label.
    if (!reader.Complete("Insert overview flag"))
        return;
    if (message.mMethod == P_ASSIGNED)
        emit mForm->SignalInsertAssigned(on);
    else
        emit mForm->SignalInsertBypassed(on);
}

cInsertOverviewForm::cInsertOverviewForm(const cTouchScreenServices& services, bool halfHeight, QWidget* parent)
    : cOverviewBlockPanel(services, "InsertOverviewForm", 120, halfHeight ? cHalfHeight : cFullHeight, parent)
    , mHalfHeight(halfHeight)
{
    // The driver emits these signals while handling a message, outside the GUI thread. Queued
    // delivery runs the slots from the form's own event loop, so the labels are touched only
    // there.
    connect(this, &cInsertOverviewForm::SignalInsertAssigned, this, &cInsertOverviewForm::InsertSignaledAssigned,
            Qt::QueuedConnection);
    connect(this, &cInsertOverviewForm::SignalInsertBypassed, this, &cInsertOverviewForm::InsertSignaledBypassed,
            Qt::QueuedConnection);
}

cInsertOverviewForm::~cInsertOverviewForm()
{
    // Held across the delete so that no message is being dispatched to the driver while it goes
    // away.
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

// The order counts: the widgets come first because the slots and SetDynamicsIcon write to them,
// then the driver, whose name the links need, then the links. The selected channel is taken last,
// which sets the icon for the first time. Without a channel manager the icon just stays hidden.
void cInsertOverviewForm::Init(QString namePrefix, int insertPoint, QString title)
{
    mInsertPoint = insertPoint;
    CreateUI(namePrefix, title);
    {
        cSyscallPollLocker lock;
        mDriver =
            new cInsertOverviewFormDriver(OverviewPanels::DriverName(namePrefix, "Insert Overview Form").c_str(), this);
    }
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cInsertOverviewForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

void cInsertOverviewForm::CreateUI(const QString& prefix, const QString& title)
{
    using namespace InsertOverviewFormDetail;
    BuildPanel(prefix, title);
    mBypassedLabel = new cTextDisplay(QString(), Style(mServices.GetStyles(), cBypassedStyle), GetPanel());
    mBypassedLabel->setObjectName(QStringLiteral("InsertBypassedLabel"));
    // Both heights share the same x, width and label height; only the vertical positions differ.
    // In the half-height panel the rows start at 37, 68 and 97, in the full one at 71, 136 and
    // 165.
    mBypassedLabel->setGeometry(14, mHalfHeight ? 37 : 71, 92, 25);
    mAssignedLabel = new cTextDisplay(QString(), Style(mServices.GetStyles(), cUnassignedStyle), GetPanel());
    mAssignedLabel->setObjectName(QStringLiteral("InsertAssignedLabel"));
    mAssignedLabel->setGeometry(14, mHalfHeight ? 68 : 136, 92, 25);
    mDynamicsIcon = new cImageWidget(GetPanel());
    mDynamicsIcon->setObjectName(QStringLiteral("DynamicsIcon"));
    const QPixmap logo = SkarnLogoSmall(mServices.GetImages());
    mDynamicsIcon->SetPixmap(logo, cImageWidget::SCALE_MODE_STRETCH);
    // Without dynamics pictures the logo is a null pixmap of 0 x 0, so the icon takes no room even
    // when it is set visible.
    mDynamicsIcon->setGeometry(36, mHalfHeight ? 97 : 165, logo.width(), logo.height());
    mDynamicsIcon->setFixedSize(logo.size());
    mDynamicsIcon->hide();
}

void cInsertOverviewForm::CreateStaticAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    const std::string selector = OverviewPanels::SelectorName(this);
    // Both ends of a link are addressed by object name, so without a selector or a driver there is
    // nothing to link and the labels keep their initial state.
    if (selector.empty() || mDriver == nullptr)
        return;
    // Each insert's flags start three parameters after the previous one's, with assigned first and
    // bypassed next. Insert point 0 uses P_FIRST_INSERT + 0 and + 1; the other uses + 3 and + 4.
    const UWORD assigned = UWORD(ChannelSelectorProtocol::P_FIRST_INSERT + (mInsertPoint == 0 ? 0 : 3));
    cSyscallPollLocker lock;
    links.push_back({AtMethod(selector, assigned), AtMethod(mDriver->GetName(), cInsertOverviewFormDriver::P_ASSIGNED),
                     false, ParameterLink::cSync});
    links.push_back({AtMethod(selector, UWORD(assigned + 1)),
                     AtMethod(mDriver->GetName(), cInsertOverviewFormDriver::P_BYPASSED), false, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

// Walks from the insert's return point back to the send point patched into it, then checks what
// kind of parent owns that send point. Any missing step, or a parent that is not a dynamics unit,
// gives null. Only the return decides; where the insert's send goes is not looked at.
const cAudioSendPointParent* cInsertOverviewForm::GetCurrentDynamicsUnit() const
{
    const auto point = cChannel::eInsertPoint(mInsertPoint);
    if (mChannel == nullptr || !mChannel->HasInserts(point))
        return nullptr;
    const cAudioReceivePoint* back = mChannel->GetInsertReturnPoint(point);
    const cAudioSendPoint* source = back != nullptr ? back->GetSendPoint() : nullptr;
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_DYNAMICS_UNIT)
        return nullptr;
    return source->GetParent();
}

void cInsertOverviewForm::SetDynamicsIcon()
{
    mDynamicsIcon->setVisible(GetCurrentDynamicsUnit() != nullptr);
}

void cInsertOverviewForm::ChangeChannel(cChannel* channel)
{
    // A null channel or one without inserts is ignored, so the channel followed so far stays
    // connected and keeps its icon.
    if (channel == nullptr || !channel->HasInserts())
        return;
    // Also needed when the same channel is selected again: without the disconnect a second
    // connection would be added and each update would run the slot twice.
    if (mChannel != nullptr)
    {
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertOverviewForm::SendPointUpdated);
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this,
                   &cInsertOverviewForm::ReceivePointUpdated);
    }
    mChannel = channel;
    // Insert B is followed on input channels only. For other types the channel is remembered but
    // not connected, and a later disconnect that finds nothing to remove does no harm.
    if (channel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT && mInsertPoint == cChannel::INSERT_POINT_B)
        return;
    connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertOverviewForm::SendPointUpdated);
    connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertOverviewForm::ReceivePointUpdated);
    SetDynamicsIcon();
}

void cInsertOverviewForm::SendPointUpdated(cChannel* channel)
{
    // An update counts only if it is for the channel shown now.
    if (channel == mChannel)
        SetDynamicsIcon();
}

void cInsertOverviewForm::ReceivePointUpdated(cChannel* channel)
{
    if (channel == mChannel)
        SetDynamicsIcon();
}

void cInsertOverviewForm::InsertSignaledAssigned(bool assigned)
{
    using namespace InsertOverviewFormDetail;
    mAssignedShown = assigned;
    mAssignedLabel->SetFontStyle(Style(mServices.GetStyles(), assigned ? cAssignedStyle : cUnassignedStyle));
    mAssignedLabel->SetText(assigned
                                ? QCoreApplication::translate("cUICommonTr", "Assigned", "Audio source/destination")
                                : QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination"));
    // The assigned flag owns this label's visibility and the bypassed flag owns its text, so the
    // two messages may arrive in either order and end in the same display.
    mBypassedLabel->setVisible(assigned);
}

void cInsertOverviewForm::InsertSignaledBypassed(bool bypassed)
{
    // Cleared rather than hidden, because showing and hiding belongs to InsertSignaledAssigned.
    mBypassedLabel->SetText(bypassed ? QCoreApplication::translate("cUICommonTr", "Bypassed", "Processing control")
                                     : QString());
}
