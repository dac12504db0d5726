/*
 * Lets the user choose which socket or FX output feeds one audio receive point, and shows the
 * preamp controls of a socket that has them. SetReceivePoint picks the point; Refresh and
 * ShowSource then turn its send point into a list entry and a number in the field. A user's choice
 * stays pending in those two widgets: Validate compares it with the patched source to enable Apply
 * and Cancel, and only ApplyPressed patches. mSockets turns the field's number into a socket,
 * while mCurrentSocket, the patched one, decides which preamp and scene safe parameters are
 * linked.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSocketSourceChooser.h"

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringParts.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QFrame>

#include <string>

using namespace AudioMonitoringParts;

namespace
{
// The list's entries: text and the socket location offered (-1: none).
struct sEntry
{
    // Untranslated source text, only marked for extraction here; EntryText translates it when
    // asked.
    const char* mText;
    int mLocation;
};
// The order must match the chooser's entry enumeration, because the enumerators index this table
// and the list's rows are added in the same order.
constexpr sEntry cEntries[cSocketSourceChooser::cNumberOfEntries] = {
    {QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"), -1},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex Sockets"), cSocket::LOC_TARVEX_LOCAL},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Surface Sockets"), cSocket::LOC_SURFACE_LOCAL},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Surface Exo 5/6"), cSocket::LOC_SURFACE_DRAVEX},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 4"), cSocket::LOC_SURFACE_IO_PORT_A},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 5"), cSocket::LOC_SURFACE_IO_PORT_B},
    {QT_TRANSLATE_NOOP("cUICommonTr", "USB"), cSocket::LOC_SURFACE_USB},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex Exo 1/2"), cSocket::LOC_TARVEX_DRAVEX_12},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex Exo 3/4"), cSocket::LOC_TARVEX_DRAVEX_34},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex I/O Port 1"), cSocket::LOC_TARVEX_IO_PORT_A},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex I/O Port 2"), cSocket::LOC_TARVEX_IO_PORT_B},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex I/O Port 3"), cSocket::LOC_TARVEX_IO_PORT_C},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"), -1},
};

// Relies on the socket entries standing together between eTarvexSockets and eRackFX. An entry
// added outside that range would be refused by the socket lookups and by ApplyPressed.
bool IsSocketEntry(int entry)
{
    return entry >= cSocketSourceChooser::eTarvexSockets && entry < cSocketSourceChooser::eRackFX;
}

// The preamp object's parameters (gain word, phantom power, pad).
constexpr UWORD cGainMethod = PARAMETER_BASE + 1;
constexpr UWORD cPhantomMethod = PARAMETER_BASE + 2;
constexpr UWORD cPadMethod = PARAMETER_BASE + 3;
} // namespace

// The form is the QObject parent and so deletes the chooser; it also serves as the context for the
// help key and for the surface's object names.
cSocketSourceChooser::cSocketSourceChooser(cFormBase* form, const cTouchScreenServices& services, const sLayout& layout)
    : QObject(form)
    , mForm(form)
    , mServices(services)
    , mTraceSource(layout.mTraceSource)
    , mUnhandledSelectionText(layout.mUnhandledSelectionText)
    , mLocationSetsForPorts(layout.mLocationSetsForPorts)
    , mPreampHelpTag(layout.mPreampHelpTag)
{
    // Either manager may end up null. Without mManager ApplyPressed does nothing; without
    // mSocketManager the socket entries stay selectable but offer no sockets.
    const iUISendReceivePoints* points = mServices.GetSendReceivePoints();
    mManager = points ? points->GetAudioSendReceivePointManager() : nullptr;
    const iUISockets* sockets = mServices.GetSockets();
    mSocketManager = sockets && sockets->GetSocketModel() ? sockets->GetSocketModel()->GetSocketManager() : nullptr;
    CreateUI(layout);
    // The Tarvex's own inputs are offered first.
    mSockets = GetInputSocketsBySourceSelectIndex(eTarvexSockets);
}

// The drivers go with their widgets, their links with them.
cSocketSourceChooser::~cSocketSourceChooser() = default;

// The function name written is this helper's own, so the line handed in by the caller is what
// identifies the place.
void cSocketSourceChooser::Trace(int line, const char* what, int value) const
{
    DebugErrTrace(mTraceSource, line, __PRETTY_FUNCTION__, "%s %d", what, value);
}

// Searches only the socket entries, so the -1 that "Unassigned" and "Rack FX" carry can never
// match. LOC_SURFACE_USB gives the "USB" entry; a location missing from the table gives -1.
int cSocketSourceChooser::EntryOfLocation(int location)
{
    for (int entry = eTarvexSockets; entry < eRackFX; ++entry)
        if (cEntries[entry].mLocation == location)
            return entry;
    return -1;
}

// The result -1 covers both an index outside the table and an entry that has no socket location.
int cSocketSourceChooser::LocationOfEntry(int entry)
{
    return entry >= 0 && entry < cNumberOfEntries ? cEntries[entry].mLocation : -1;
}

// An index outside the table gives a null string instead of reading past its end.
QString cSocketSourceChooser::EntryText(int entry)
{
    return entry >= 0 && entry < cNumberOfEntries
               ? QCoreApplication::translate("cUICommonTr", cEntries[entry].mText, "Audio source/destination")
               : QString();
}

// Builds the widgets first, then the drivers that need them, and connects the signals last.
// Nothing is linked to a parameter here; that waits until a source is shown.
void cSocketSourceChooser::CreateUI(const sLayout& layout)
{
    QWidget* panel = layout.mSourcePanel;
    mSourceSelect = new cListSelectionWidget(panel);
    mSourceSelect->setObjectName(QStringLiteral("mSourceSelect"));
    mSourceSelect->Init(mForm, mForm, Font(cValueFont), Font(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                        Font(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                        Font(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                        Font(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    mSourceSelect->setGeometry(layout.mList);
    // Overrides whatever height layout.mList has just given.
    mSourceSelect->setFixedHeight(35);
    if (mSourceSelect->GetPopup() != nullptr)
        mSourceSelect->GetPopup()->mHelpKey = QStringLiteral("SocketTypeSelect");
    // Rows go in by table order, so the list's current index can be used directly as an entry
    // everywhere else.
    for (int entry = 0; entry < cNumberOfEntries; ++entry)
        mSourceSelect->AddItem(EntryText(entry), false);
    mSourceSelect->SetCurrentIndex(eUnassigned);

    mSocketFrame = new QFrame(panel);
    mSocketFrame->setObjectName(QStringLiteral("mSocketFrame"));
    mSocketFrame->setGeometry(layout.mFrame);
    mSocketLabel = new cTextDisplay(Common("Socket", nullptr), Font(cLabelFont), mSocketFrame);
    mSocketLabel->setObjectName(QStringLiteral("mSocketLabel"));
    mSocketLabel->setGeometry(0, 0, 80, 15);
    mSocketField = new cValueWidget(Font(cValueFont), QSize(80, 40), cValueWidget::eDisplayStyle(0), mSocketFrame);
    mSocketField->setObjectName(QStringLiteral("mSocketField"));
    mSocketField->setGeometry(0, 20, 80, 40);
    mSocketField->setFixedSize(80, 40);
    mSocketStatus = new cSocketStatusWidget(panel);
    mSocketStatus->setGeometry(layout.mStatus);
    mApplyButton = MakeButton(panel, "mApplyButton", layout.mApply, "MOMENTARY_GREEN", Common("Apply", "Button label"));
    mCancelButton =
        MakeButton(panel, "mCancelButton", layout.mCancel, "MOMENTARY_RED", Common("Cancel", "Button label"));
    // Nothing is pending yet; from the first shown source on, Validate sets both buttons.
    mCancelButton->setEnabled(false);

    QWidget* preamp = layout.mPreampPanel;
    mPhantomSwitch = new cSwitchWidget(nullptr);
    mPhantomSwitch->setObjectName(QStringLiteral("m48VSwitch"));
    mPhantomSwitch->SetStyle(QStringLiteral("LATCHING_GREY_RED"), false);
    // Phantom power takes a press and hold, which the caption below tells the user; the pad and
    // scene safe switches are set up without it.
    mPhantomSwitch->SetPressAndHoldMode(true);
    mPhantomHolder =
        Label(preamp, layout.mPhantom, mPhantomSwitch, QSize(55, 30), Common("48V (Hold)", "Processing control"));
    mGainField = new cValueWidget(Font(cLabelFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    mGainField->setObjectName(QStringLiteral("mGainValue"));
    mGainHolder = Label(preamp, layout.mGain, mGainField, QSize(80, 40), Common("Gain", "Processing control"));
    mPadSwitch = new cSwitchWidget(nullptr);
    mPadSwitch->setObjectName(QStringLiteral("mPadSwitch"));
    mPadSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"), false);
    mPadHolder = Label(preamp, layout.mPad, mPadSwitch, QSize(55, 30), Common("PAD", "Processing control"));
    mSceneSafeSwitch = new cSwitchWidget(nullptr);
    mSceneSafeSwitch->setObjectName(QStringLiteral("mSceneSafeSwitch"));
    // Its style with the fonts its label is drawn in.
    SetSwitchWidgetStyleAndFonts(mSceneSafeSwitch, QStringLiteral("LATCHING_GREY_BLUE"));
    mSceneSafeSwitch->SetLabelText(QStringLiteral("Safe"), QStringLiteral("Safe"));
    mSceneSafeHolder =
        Label(preamp, layout.mSceneSafe, mSceneSafeSwitch, QSize(55, 30), Common("Scene Recall", "Button label"));

    // Held to the end of the function, so it covers the creation of all the drivers. The methods
    // that link them take the same lock.
    cSyscallPollLocker lock;
    // The driver names come from the layout, so each place that uses a chooser can give its own.
    // The converted bytes are a temporary that lives only until the end of the statement.
    mSourceComboDriver =
        new cListboxControlDriverWrapper(mSourceSelect->GetUserControl(), layout.mListName.toLocal8Bit().constData(),
                                         mServices.GetControllers(), cListboxControlDriverWrapper::INDEX_DRIVER);
    // Starts on the default data set; SocketTypeComboChanged replaces it with the one that belongs
    // to the chosen entry.
    mSocketFieldRepresenter = new cUserControlDataRepresenter(
        mSocketField, layout.mSocketName.toLocal8Bit().constData(), cProjectUIUtility::GetDefaultRepresentedData(),
        mServices.GetControllers(), cUserControl::DELTA, false, nullptr);
    mPhantomPowerSwitchDriver =
        new cSwitchControlDriverWrapper(mPhantomSwitch, layout.mPhantomName.toLocal8Bit().constData());
    mPadSwitchDriver = new cSwitchControlDriverWrapper(mPadSwitch, layout.mPadName.toLocal8Bit().constData());
    mSceneSafeSwitchDriver =
        new cSwitchControlDriverWrapper(mSceneSafeSwitch, layout.mSceneSafeName.toLocal8Bit().constData());
    mGainDriver =
        new cUserControlDriverWrapper(&gFormatPaddedGain, mGainField, layout.mGainName.toLocal8Bit().constData(),
                                      0x8500, 0xBC00, false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    mGainField->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    // Works on the gain driver's value interpreter, so mGainDriver must be created before it. It
    // is later linked to the pad parameter, which ties the gain reading to the pad.
    mPadExponentSwitcher = new cKVCCExponentSwitcher(layout.mPadExponentName.toLocal8Bit().constData(),
                                                     mGainDriver->GetValueInterpreter(), 0, -5120, this);

    // Connected last because the handlers use the buttons, the status widget and the representer
    // made above. The initial SetCurrentIndex therefore runs no handler.
    connect(mSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSocketSourceChooser::SocketTypeComboChanged);
    connect(mSocketFieldRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cSocketSourceChooser::SocketTextfieldChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSocketSourceChooser::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSocketSourceChooser::CancelPressed);
}

// Gives the labelled holders, not the bare controls, so that ShowSource hides each caption
// together with its control.
QList<QWidget*> cSocketSourceChooser::PreampControls() const
{
    return {mPhantomHolder, mGainHolder, mPadHolder, mSceneSafeHolder};
}

// Null when no receive point is set. ShowSource and Expected both treat that as an unhandled kind.
cAudioSendPoint* cSocketSourceChooser::CurrentSource() const
{
    return mReceivePoint ? mReceivePoint->GetSendPoint() : nullptr;
}

// Null stands for "no target" and is replaced by the manager's invalid-target point where there is
// a manager. Setting the same point again returns early, so its signal is not connected twice.
void cSocketSourceChooser::SetReceivePoint(cAudioReceivePoint* point)
{
    if (point == nullptr && mManager != nullptr)
        point = mManager->GetInvalidTargetPoint();
    if (point == mReceivePoint && point != nullptr)
        return;
    // The old point must be let go before mReceivePoint is overwritten, or its later changes would
    // still refresh this chooser.
    if (mReceivePoint)
        disconnect(mReceivePoint, nullptr, this, nullptr);
    // The connection below is queued, so the refresh runs from the event loop and not in the
    // middle of the point's own change.
    mReceivePoint = point;
    // The invalid-target point is followed by nobody.
    if (mReceivePoint && (mManager == nullptr || point != mManager->GetInvalidTargetPoint()))
        connect(mReceivePoint, &cAudioReceivePoint::SendPointHasChanged, this,
                &cSocketSourceChooser::SendPointHasChanged, Qt::QueuedConnection);
    Refresh();
}

// The order matters: the preamp links are addressed through mCurrentSocket, so the old socket's
// must be handled before ShowSource replaces it and the new socket's after. Validate comes last,
// when the list and field hold their final values.
void cSocketSourceChooser::Refresh()
{
    CreateDynamicChannelAssignments(1);
    ShowSource(CurrentSource());
    CreateDynamicChannelAssignments(0);
    Validate();
}

void cSocketSourceChooser::SendPointHasChanged()
{
    Refresh();
}

void cSocketSourceChooser::HasPreampHasChanged()
{
    Refresh();
}

// Asks whether the socket could have a preamp, not whether it has one now. Links may thus exist
// while the controls are hidden, since ShowSource decides visibility by HasPreamp.
bool cSocketSourceChooser::PreampLinksApply() const
{
    return mCurrentSocket && mCurrentSocket->CouldHavePreamp();
}

// Makes the widgets show a source without patching anything. Each handled kind sets
// mCurrentSocket, the list entry and the field's data set, and picks the number to select; the
// common tail then selects it and updates the preamp controls.
void cSocketSourceChooser::ShowSource(cAudioSendPoint* source)
{
    // Must precede the switch, because the scene safe link is found through mCurrentSocket, which
    // is about to change.
    CreateDynamicSocketAssignments(255);
    if (mCurrentSocket)
        disconnect(mCurrentSocket, nullptr, this, nullptr);
    // No source gives -1, which is handled by the default case.
    const int kind = source ? int(source->GetParentType()) : -1;
    UWORD data = 0;
    switch (kind)
    {
    case AUDIO_POINT_PARENT_SOCKET:
    {
        // A parent that is not a cSocket gives null here and ends up with the sockets that no
        // entry offers.
        auto* socket = dynamic_cast<cSocket*>(source->GetParent());
        const int entry = socket ? EntryOfLocation(socket->GetLocation()) : -1;
        if (entry < 0)
        {
            // A socket no entry offers (a virtual sound check socket):
            // shown as unassigned, and Apply stays enabled.
            Trace(__LINE__, "Unknown Socket Type", socket ? int(socket->GetLocation()) : -1);
            mCurrentSocket = nullptr;
            mSourceSelect->SetCurrentIndex(eUnassigned);
            SocketTypeComboChanged(eUnassigned);
            break;
        }
        mCurrentSocket = socket;
        mSourceSelect->SetCurrentIndex(entry);
        // Called directly because it fills mSockets for this entry, and the position looked up
        // next is only meaningful in that list.
        SocketTypeComboChanged(entry);
        const int position = mSockets.indexOf(socket);
        // The third socket of the entry gives 2. A socket whose location has an entry but which is
        // not in the offered list gets cNotOffered, the same mark Expected uses, so the two agree.
        data = position < 0 ? cNotOffered : UWORD(position);
        break;
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
        mCurrentSocket = nullptr;
        mSourceSelect->SetCurrentIndex(eRackFX);
        SocketTypeComboChanged(eRackFX);
        // For FX outputs the source number itself is the field's data; no list lookup is involved.
        data = UWORD(source->GetSource().mSourceNumber);
        break;
    case AUDIO_POINT_PARENT_NONE:
        mCurrentSocket = nullptr;
        mSourceSelect->SetCurrentIndex(eUnassigned);
        SocketTypeComboChanged(eUnassigned);
        break;
    default:
        Trace(__LINE__, "Unhandled cAudioSendPoint ParentType:", kind);
        Validate();
        return;
    }
    // Comes after SocketTypeComboChanged, which swaps the data set and can reset the range and
    // value; selecting earlier would be undone.
    mSocketFieldRepresenter->SetSelectedData(data);
    const bool preamp = mCurrentSocket && mCurrentSocket->HasPreamp();
    for (QWidget* control : PreampControls())
        control->setVisible(preamp);
    // An empty tag means the form's help sub key is left alone, neither set nor cleared.
    if (!mPreampHelpTag.isEmpty())
        mForm->mHelpSubKey = preamp ? mPreampHelpTag : QString();
    // The disconnect near the top of this method keeps repeated calls for one socket from stacking
    // up connections.
    if (mCurrentSocket)
        connect(mCurrentSocket, &cSocket::HasPreampChanged, this, &cSocketSourceChooser::HasPreampHasChanged);
    CreateDynamicSocketAssignments(0);
    emit SourceShown(kind, preamp);
}

// Gives an empty list both for an entry without sockets, which is traced, and when there is no
// socket manager, which is not.
QList<cSocket*> cSocketSourceChooser::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    if (!IsSocketEntry(index))
    {
        Trace(__LINE__, "Unhandeled Source Select Index:", index);
        return {};
    }
    return mSocketManager ? mSocketManager->GetInputSockets(cSocket::eSocketLocation(cEntries[index].mLocation))
                          : QList<cSocket*>();
}

// Supplies the texts for the field, while GetInputSocketsBySourceSelectIndex supplies the sockets
// behind them; both go by the same location of the entry.
const sRepresentedData* cSocketSourceChooser::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    if (!IsSocketEntry(index))
    {
        Trace(__LINE__, "Unhandeled Source Select Index:", index);
        return cSocketManager::GetDefaultRepresentedData(false);
    }
    // Before the units have told their sockets there is no socket model: a
    // valid entry then offers no socket, which is no error.
    if (mSocketManager == nullptr)
        return cSocketManager::GetDefaultRepresentedData(false);
    return mSocketManager->GetInputSocketsRepresentedData(cSocket::eSocketLocation(cEntries[index].mLocation), false);
}

// Prepares the field for an entry, whether the user picked it or ShowSource calls it. It changes
// what the field offers, never the patch.
void cSocketSourceChooser::SocketTypeComboChanged(int index)
{
    Validate();
    // The socket shown so far belongs to the previous entry; SocketTextfieldChanged sets the
    // status again for a valid position.
    mSocketStatus->SetSocket(nullptr);
    if (index == eUnassigned)
    {
        mSocketField->PublicRequestDisconnection();
        mSocketFrame->hide();
        mSockets.clear();
        mSocketFieldRepresenter->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
        return;
    }
    if (index == eRackFX)
    {
        mSocketLabel->SetText(Common("FX Output", nullptr));
        mSocketFrame->show();
        // mSockets keeps its old content here, so code must check IsSocketEntry before using it,
        // as SocketTextfieldChanged and ApplyPressed do.
        mSocketFieldRepresenter->SetDataSet(cProjectUIUtility::GetFXUnitOutputRepresentedData());
        return;
    }
    if (!IsSocketEntry(index))
    {
        Trace(__LINE__, mUnhandledSelectionText, index);
        return;
    }
    mSocketLabel->SetText(Common("Socket", nullptr));
    mSocketFrame->show();
    mSockets = GetInputSocketsBySourceSelectIndex(UBYTE(index));
    // The two local entries use their location's own data set. The port, Exo and USB entries do so
    // only when the layout asks for it, and otherwise show the default set.
    const bool ownSet = index == eTarvexSockets || index == eSurfaceSockets || mLocationSetsForPorts;
    mSocketFieldRepresenter->SetDataSet(ownSet ? GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index))
                                               : cProjectUIUtility::GetDefaultRepresentedData());
    // Limits the field to the positions in mSockets: 16 sockets give 0 to 15. With none the range
    // is 0 to 0, and ApplyPressed then refuses position 0.
    if (!(index == eTarvexSockets || index == eSurfaceSockets) || mLocationSetsForPorts)
        mSocketFieldRepresenter->SetMinMaxDataAndValue(0, UWORD(qMax(0, int(mSockets.size()) - 1)), 0);
}

// Follows the field's number with the status widget. An FX output, or a number past the end of
// mSockets such as that of an empty port, leaves the status without a socket.
void cSocketSourceChooser::SocketTextfieldChanged()
{
    Validate();
    mSocketStatus->SetSocket(nullptr);
    const int index = mSourceSelect->CurrentIndex();
    const UWORD data = mSocketFieldRepresenter->GetSelectedData();
    if (IsSocketEntry(index) && data < mSockets.size())
        mSocketStatus->SetSocket(mSockets.at(data));
}

// Works out the entry and number the widgets would hold if they showed the source, by the same
// mapping as ShowSource but without touching a widget. An entry of -1 means the list has no row
// for the source.
void cSocketSourceChooser::Expected(cAudioSendPoint* source, int& entry, UWORD& data) const
{
    entry = -1;
    data = 0;
    const int kind = source ? int(source->GetParentType()) : -1;
    switch (kind)
    {
    case AUDIO_POINT_PARENT_NONE:
        entry = eUnassigned;
        return;
    case AUDIO_POINT_PARENT_FX_UNIT:
        entry = eRackFX;
        data = UWORD(source->GetSource().mSourceNumber);
        return;
    case AUDIO_POINT_PARENT_SOCKET:
    {
        auto* socket = dynamic_cast<cSocket*>(source->GetParent());
        entry = socket ? EntryOfLocation(socket->GetLocation()) : -1;
        // mSockets belongs to the entry now chosen, not necessarily to the source's. After a move
        // from "Tarvex Sockets" to "Surface Sockets" the patched socket is no longer found, but
        // the entries already differ, so the result of ChoiceDiffers stands.
        const int position = socket ? mSockets.indexOf(socket) : -1;
        data = position < 0 ? cNotOffered : UWORD(position);
        return;
    }
    default:
        return;
    }
}

// Both parts count: the same entry with number 3 instead of 2 differs, and so does another entry
// with the same number.
bool cSocketSourceChooser::ChoiceDiffers() const
{
    int entry = -1;
    UWORD data = 0;
    Expected(CurrentSource(), entry, data);
    const int chosen = mSourceSelect->CurrentIndex();
    return chosen != entry || mSocketFieldRepresenter->GetSelectedData() != data;
}

// The two buttons go together: a choice that can be applied can also be cancelled.
void cSocketSourceChooser::Validate()
{
    const bool differs = ChoiceDiffers();
    mApplyButton->setEnabled(differs);
    mCancelButton->setEnabled(differs);
}

// The only place that changes the patch. The widgets are not updated here; they follow when the
// receive point reports its new send point through SendPointHasChanged.
void cSocketSourceChooser::ApplyPressed()
{
    mSocketField->PublicRequestDisconnection();
    if (mManager == nullptr || !mReceivePoint)
        return;
    const int index = mSourceSelect->CurrentIndex();
    const UWORD data = mSocketFieldRepresenter->GetSelectedData();
    cAudioSendPoint* source = nullptr;
    if (IsSocketEntry(index))
    {
        // A position past the offered sockets (an empty port) patches nothing.
        if (data >= mSockets.size())
        {
            Trace(__LINE__, "No socket offered at position", data);
            return;
        }
        source = mSockets.at(data)->GetSendPoint();
    }
    else if (index == eRackFX)
        source = mManager->GetSendPoint(eAudioSourceFXUnitOutput, data);
    else if (index == eUnassigned)
        source = mManager->GetMutedSourcePoint();
    else
    {
        Trace(__LINE__, mUnhandledSelectionText, index);
        return;
    }
    // A lookup that yields no send point leaves the present patch as it is.
    if (source != nullptr)
        mManager->PerformTaskSetTargetToHaveSource(mReceivePoint, source);
}

// Drops the pending choice by showing the patched source again; the patch itself is not touched.
void cSocketSourceChooser::CancelPressed()
{
    ShowSource(CurrentSource());
    Validate();
}

// Links the preamp controls to the preamp object named by mCurrentSocket, so that member must
// still be the socket concerned. Without a socket that could have a preamp it does nothing.
void cSocketSourceChooser::CreateDynamicChannelAssignments(UBYTE remove)
{
    if (!PreampLinksApply())
        return;
    const std::string& preamp = mCurrentSocket->GetPreampName();
    cSyscallPollLocker lock;
    mPhantomPowerSwitchDriver->Link(ParameterLink::AtMethod(preamp, cPhantomMethod), remove, 1);
    mPadSwitchDriver->Link(ParameterLink::AtMethod(preamp, cPadMethod), remove, 1);
    // The pad parameter serves two users, the switch above and the gain's exponent switcher; both
    // must be linked and unlinked alike.
    mPadExponentSwitcher->Link(ParameterLink::AtMethod(preamp, cPadMethod), remove);
    mGainDriver->Link(ParameterLink::AtMethod(preamp, cGainMethod), remove, true);
}

// Links the scene safe switch, which lives in a scene manager and not in the preamp object. The
// socket's location decides which manager: the engine's for Tarvex sockets, the surface's for
// surface sockets. Other locations are traced and get no link.
void cSocketSourceChooser::CreateDynamicSocketAssignments(UBYTE remove)
{
    if (!PreampLinksApply())
        return;
    std::string manager;
    switch (mCurrentSocket->GetLocation())
    {
    case cSocket::LOC_TARVEX_LOCAL:
    case cSocket::LOC_TARVEX_DRAVEX_12:
    case cSocket::LOC_TARVEX_DRAVEX_34:
        manager = EngineObjectName(SceneManagerProtocol::cSafesManagerName);
        break;
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_DRAVEX:
        manager = SurfaceObjectName(mForm, SurfaceScenesProtocol::cSceneSafeManagerName);
        break;
    default:
        DebugErrTrace(mTraceSource, __LINE__, __PRETTY_FUNCTION__, "Unhandled Socket");
        return;
    }
    // Without an object name there is nothing to address, so the switch is left as it is.
    if (manager.empty())
        return;
    cSyscallPollLocker lock;
    // The socket supplies its own method number within the manager, which is how sockets sharing
    // one manager are told apart.
    mSceneSafeSwitchDriver->Link(ParameterLink::AtMethod(manager, mCurrentSocket->GetSceneSafeParam()), remove, 1);
}
