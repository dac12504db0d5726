/*
 * Keeps a sorted list of library keys of one unit type and turns a position between 0 and 1 into a
 * recall request for one of them. UpdateLibraryData fills the list in the constructor and again
 * when the client signals a change; UpdateToPos reads it under the same mutex. The last recalled
 * index stops a position that stays on one library from asking again, and an atomic flag refreshed
 * by PermissionChanged gates the request. The mouse handlers forward to the gesture methods, which
 * deal with connection and highlight and pick no library themselves.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace FXLibraryScroller
{
// Unit number 0 gives "FX Manager 01" after the engine prefix and 9 gives "FX Manager 10": one is
// added, then zeros pad to two digits.
QString ManagerName(const iUIStyles& styles, const cFXUnit* unit)
{
    return QString::fromStdString(FXHostPrefixes::EnginePrefix(styles)) +
           QStringLiteral("FX Manager %1").arg(int(unit->GetFXUnitNumber()) + 1, 2, 10, QChar('0'));
}
} // namespace FXLibraryScroller

cFXLibraryScroller::cFXLibraryScroller(cFormBase* form, cFXUnit* fxUnit, eFXUnitType fxUnitType, const sFontStyle& font,
                                       cLibraryManagerClient* library)
    : cUserControl(form)
    , mFXUnitType(fxUnitType)
    , mLibrary(library)
    , mFXManagerName(FXLibraryScroller::ManagerName(FXUnitContext::StylesOf(form), fxUnit))
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mTextDisplay = new cTextDisplay(fxUnit->GetProgramName(), font, this);
    mTextDisplay->SetAlignment(Qt::AlignCenter);
    mTextDisplay->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(mTextDisplay, 0);
    // Queued, so a rebuild runs from this widget's event loop and not inside the client's emit.
    if (cLibraryManagerClient* client = mLibrary)
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryScroller::UpdateLibraryData,
                Qt::QueuedConnection);
    UpdateLibraryData();
    connect(fxUnit, &cFXUnit::ProgramNameChanged, mTextDisplay, &cTextDisplay::TextChanged);
    connect(this, &cUserControl::ConnectionChanged, mTextDisplay, &cTextDisplay::SetActive, Qt::QueuedConnection);
    // Must exist before the permission signals are connected, as PermissionChanged reads the state
    // through it without a null check.
    mPermissionOverlay = new cPermissionBlockingWidget(this, form, eUserPermissionLibraries);
    // The overlay covers touch only; the controller is gated here and let
    // go when the permission goes.
    mRecallPermitted.store(mPermissionOverlay->GetPermissionState());
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this))
    {
        cUserPermissionSignals* source = permissions->SignalSource();
        connect(source, &cUserPermissionSignals::PermissionChanged, this, &cFXLibraryScroller::PermissionChanged);
        connect(source, &cUserPermissionSignals::CurrentUserChanged, this, &cFXLibraryScroller::PermissionChanged);
    }
}

cFXLibraryScroller::~cFXLibraryScroller()
{
    SignalDeletion();
}

void cFXLibraryScroller::PermissionChanged()
{
    const bool permitted = mPermissionOverlay->GetPermissionState();
    // Stored before the controller is released, so a position that arrives during the release
    // already fails the test in UpdateToPos.
    mRecallPermitted.store(permitted);
    if (permitted)
        return;
    // The controller lets go of the scroller, whether a touch attached it or not.
    if (iFormControllerRelease* release = cUIServices::ControllerReleaseFor(this))
        if (release->CurrentObject() == this)
            release->DisconnectCurrentWidget();
    if (IsControlConnected())
        emit DisconnectionRequested();
}

void cFXLibraryScroller::UpdateLibraryData()
{
    // Collected and sorted in a local list without the mutex, so UpdateToPos waits only for the
    // short swap at the end. Without a client the list stays empty.
    QList<sLibraryKey> kept;
    if (cLibraryManagerClient* client = mLibrary)
    {
        QList<sLibraryKey> keys;
        for (eLibraryLocation location : {eLibraryLocationFactory, eLibraryLocationUser, eLibraryLocationUSB})
            client->GetLibraries(keys, location, eLibraryTypeFX);
        for (const sLibraryKey& key : keys)
            if (cFXUnit::GetFXUnitTypeFromLibrary(key, client->GetCopyOfLibraryDataList(key)).mUnitType == mFXUnitType)
                kept.append(key);
    }
    std::sort(kept.begin(), kept.end(), sLibraryKey::CaseInsensitiveLibraryCompare);
    std::lock_guard<std::mutex> lock(mLibraryMutex);
    mCurrentPos.store(0.0f);
    // An index means nothing across lists: 3 may now name another library. With -1 the next
    // position recalls even if it lands on the same number.
    mLastRecalledIndex = -1;
    mLibraries = kept;
}

int cFXLibraryScroller::IndexAt(float position, int count)
{
    // With 5 libraries, 0.5 gives 1.5 and so index 1, and 1.0 gives 4. Position 0 gives -1, which
    // is held to 0. A count of 0 also yields 0, so callers must still compare the result with the
    // count.
    const int index = static_cast<int>(std::trunc(position * float(count) - 1.0f));
    return std::max(0, std::min(index, count - 1));
}

void cFXLibraryScroller::UpdateToPos(float position)
{
    mCurrentPos.store(position);
    sLibraryKey key;
    int index = -1;
    {
        std::lock_guard<std::mutex> lock(mLibraryMutex);
        const int count = mLibraries.size();
        index = IndexAt(position, count);
        if (index < count)
            key = mLibraries[index];
        // Returning here leaves the last index alone, so a position refused for lack of permission
        // can still recall once the permission is back.
        if (!key.IsValid() || index == mLastRecalledIndex || !mRecallPermitted.load())
            return;
        // Notes that the recall was asked for, not that it succeeded; a failed one is not repeated
        // while the position stays on this index.
        mLastRecalledIndex = index;
    }
    if (cLibraryManagerClient* client = mLibrary)
        client->RecallObjectFromLibrary(key, eLibraryObjectFXUnit, mFXManagerName);
}

QList<sLibraryKey> cFXLibraryScroller::GetLibraries() const
{
    // The copy is made under the lock, so the caller can walk it while a rebuild replaces the
    // member.
    std::lock_guard<std::mutex> lock(mLibraryMutex);
    return mLibraries;
}

int cFXLibraryScroller::GetLastRecalledIndex() const
{
    std::lock_guard<std::mutex> lock(mLibraryMutex);
    return mLastRecalledIndex;
}

void cFXLibraryScroller::BeginGesture(QPoint)
{
    PublicToggleConnection();
    if (mToggleHighlightOnMouseControl)
        DisplayAsConnectedToExternalControl();
}

void cFXLibraryScroller::EndGesture(QPoint)
{
    if (mToggleHighlightOnMouseControl)
        DisplayAsDisconnectedFromExternalControl();
}

void cFXLibraryScroller::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
}

void cFXLibraryScroller::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->pos());
}
