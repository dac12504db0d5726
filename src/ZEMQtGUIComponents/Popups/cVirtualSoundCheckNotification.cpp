/*
 * Shows and hides a banner by the engine's sound-check mode and takes a press on it to the
 * matching page. The mode arrives through the driver's signal in ModeChanged, which calls Show or
 * Hide. Whether the banner should show, whether it is suspended and which of two places it takes
 * are separate flags, so that one can change without losing the others. Only PutOnLayout and
 * TakeOffLayout touch the layout.
 */
#include "ZEMQtGUIComponents/Popups/cVirtualSoundCheckNotification.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QColor>
#include <QCoreApplication>
#include <QHBoxLayout>

#include <string>

namespace VirtualSoundCheckDetail
{
const char* const cVirtualSoundCheckSource = "ZEMQtGUIComponents/VirtualSoundCheckNotification";
constexpr const char* cModeObject = ChannelMapperProtocol::cName;
// The virtual sound-check mode; 2 is on.
constexpr UWORD cModeMethod = ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE;
constexpr int cModeOn = 2;
constexpr int cAllCorners = 15;
constexpr int cAlpha = 210;
constexpr int cTFTStateIOScreen = 3;
constexpr int cScreenStateVirtualSoundCheck = 15;

// The scaled 16-point regular text in white.
sFontStyle BannerTextStyle()
{
    static const QColor white(255, 255, 255);
    return sFontStyle(&cFontManager::Instance()->mScaledFont16, &white);
}
} // namespace VirtualSoundCheckDetail

cVirtualSoundCheckNotification::cVirtualSoundCheckNotification(cLayeredWidgetLayout* Layout, QWidget* Parent)
    : cColouredWidget(Parent, QColor(255, 90, 0))
    , mLayout(Layout)
{
    using namespace VirtualSoundCheckDetail;
    const double f = cScreenScaling::GetScalingFactor();
    SetRoundedCornerFlags(cAllCorners);
    SetCornerRadius(static_cast<int>(8 * f), 0);
    SetAlpha(cAlpha);

    auto* text =
        new cTextDisplay(QCoreApplication::translate("cVirtualSoundCheckNotification", "Rozodid AvoviRuved Active"),
                         BannerTextStyle(), this);
    text->OccupyMinimumHeight(true);
    auto* layout = new QHBoxLayout(this);
    // The style's margins would clip the text in a banner 35 units high.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text, 0, Qt::AlignCenter);

    mNormalGeometry = cZEMScreenScaling::GetScaledGeometry(362, 605, 300, 35);
    mFullScreenGeometry = cZEMScreenScaling::GetScaledGeometry(565, 2, 300, 35);
    setGeometry(mNormalGeometry);
    hide();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    // Makes its switch object under the dispatch lock itself.
    mModeDriver = new cQtSignalSlotSwitchDriver("Foo", 50, true);
    // Connected before CreateAssignments links the driver, so that a change signalled once it is
    // linked has a receiver.
    connect(mModeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cVirtualSoundCheckNotification::ModeChanged);
    SetMouseReportingEnabled(true);
    connect(this, &cColouredWidget::Pressed, this, &cVirtualSoundCheckNotification::PressedSlot);

    CreateAssignments();
    // Takes up the value the driver holds now, without waiting for a signal: the banner stays
    // hidden unless it is already 2.
    ModeChanged();
}

cVirtualSoundCheckNotification::~cVirtualSoundCheckNotification()
{
    // Taken off while the banner is still whole; if the layout was deleted first, mLayout has gone
    // null and nothing is done.
    TakeOffLayout();
    // The driver's own destructor takes its network object away under the
    // dispatch lock.
    delete mModeDriver;
}

void cVirtualSoundCheckNotification::CreateAssignments()
{
    using namespace VirtualSoundCheckDetail;
    // Linking may wake the system builder, which tells its subscribers: the
    // whole of it runs under the dispatch lock, whoever builds the banner.
    cSyscallPollLocker lock;
    const cDedodUriDiscoveryObject* engine = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    // Without the engine object there is no host prefix to build the name from; the driver is left
    // as it was until CreateAssignments is called again.
    if (!engine)
    {
        DebugErrTrace(cVirtualSoundCheckSource, __LINE__, __PRETTY_FUNCTION__,
                      "no engine discovery object, %s not linked", cModeObject);
        return;
    }
    const std::string objectName = std::string(engine->GetHostPrefix()) + cModeObject;
    mModeDriver->Link(ParameterLink::AtMethod(objectName.c_str(), cModeMethod), 0, 1);
}

void cVirtualSoundCheckNotification::ModeChanged()
{
    if (mModeDriver->GetIntegerValue() == VirtualSoundCheckDetail::cModeOn)
        Show();
    else
        Hide();
}

void cVirtualSoundCheckNotification::Show()
{
    // The wish is noted even while suspended, so that Resume can act on it.
    mShouldShow = true;
    if (!mSuspended)
        PutOnLayout();
}

void cVirtualSoundCheckNotification::Hide()
{
    // Clearing the wish also keeps a later Resume from bringing the banner back.
    mShouldShow = false;
    TakeOffLayout();
}

void cVirtualSoundCheckNotification::Suspend()
{
    // mShouldShow stays as it is. If the mode goes to 2 during the suspension, Show only sets that
    // flag and the banner appears at Resume.
    mSuspended = true;
    if (mShouldShow)
        TakeOffLayout();
}

void cVirtualSoundCheckNotification::Resume()
{
    mSuspended = false;
    if (mShouldShow)
        PutOnLayout();
}

void cVirtualSoundCheckNotification::SetFullScreenPosition(bool FullScreen)
{
    // Stored even when the banner is hidden, for the next PutOnLayout to read.
    mFullScreen = FullScreen;
    if (!mShouldShow)
        return;
    // A layout entry carries its geometry, so a showing banner is taken off and added again to
    // move it. While suspended it stays off, and Resume uses the new place.
    TakeOffLayout();
    if (!mSuspended)
        PutOnLayout();
}

void cVirtualSoundCheckNotification::PutOnLayout()
{
    if (!mLayout)
        return;
    // Once only: a second entry would outlive the first removal.
    mLayout->RemoveFromLayer(this);
    mLayout->AddToLayer({this, mFullScreen ? mFullScreenGeometry : mNormalGeometry, UI_LAYER_4, false});
}

void cVirtualSoundCheckNotification::TakeOffLayout()
{
    if (mLayout)
        mLayout->RemoveFromLayer(this);
}

void cVirtualSoundCheckNotification::PressedSlot(QPoint)
{
    using namespace VirtualSoundCheckDetail;
    iTouchScreenStates* dialog = cTouchScreenStates::Get();
    if (!dialog)
    {
        DebugErrTrace(cVirtualSoundCheckSource, __LINE__, __PRETTY_FUNCTION__,
                      "no touch-screen dialog, the virtual sound-check page is not opened");
        return;
    }
    const int type = dialog->GetApplicationType();
    // Types 1, 2 and 4 set the two states one by one: type 2 in TFT state 1 goes to TFT state 3,
    // then to screen state 15. Another type, such as 3, gets both numbers in one settings call.
    if (type == 1 || type == 2 || type == 4)
    {
        if (dialog->GetTFTState() != cTFTStateIOScreen)
            dialog->SetTFTState(cTFTStateIOScreen);
        dialog->SetScreenState(cScreenStateVirtualSoundCheck);
    }
    else
    {
        dialog->SetSettingsScreenState(cTFTStateIOScreen, cScreenStateVirtualSoundCheck);
    }
}
