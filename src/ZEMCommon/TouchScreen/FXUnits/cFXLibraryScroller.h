#pragma once

// The strip on an effect's front panel that shows the unit's program name
// and steps through the stored FX libraries of the panel's unit type with
// the external controller: while attached, the controller's position (0 to
// 1) picks a library, sorted by name, and the library is recalled into the
// unit's FX manager at once. A tap asks to attach or let go. Users without
// the "Libraries" permission can neither touch it nor recall through it.
//
// Threads: built, rebuilt (UpdateLibraryData, queued from the library
// client) and deleted on the GUI thread; UpdateToPos comes from the widget
// driver on the message pump. The mutex guards the offered list between
// them; the recall request is made outside it.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"

#include <QList>
#include <QString>

#include <atomic>
#include <mutex>

class cFormBase;
class cFXUnit;
class cLibraryManagerClient;
class cPermissionBlockingWidget;
class cTextDisplay;
struct sFontStyle;

class cFXLibraryScroller : public cUserControl
{
    Q_OBJECT

public:
    // library: the client whose libraries are offered and recalled through
    // (the panel's); null: none are offered.
    cFXLibraryScroller(cFormBase* form, cFXUnit* fxUnit, eFXUnitType fxUnitType, const sFontStyle& font,
                       cLibraryManagerClient* library);
    ~cFXLibraryScroller() override;

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float) override {}
    // Any thread: recalls the library at the position when it is another
    // than the one recalled last.
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mTextDisplay; }

    QList<sLibraryKey> GetLibraries() const;
    int GetLastRecalledIndex() const;
    const QString& GetFXManagerName() const { return mFXManagerName; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    // The index a position picks among count libraries: trunc(position ×
    // count − 1), held to 0 … count − 1.
    static int IndexAt(float position, int count);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void UpdateLibraryData();
    void PermissionChanged();

private:
    const eFXUnitType mFXUnitType;
    cLibraryManagerClient* const mLibrary;
    QList<sLibraryKey> mLibraries;
    int mLastRecalledIndex = -1;
    mutable std::mutex mLibraryMutex;
    const QString mFXManagerName;
    cTextDisplay* mTextDisplay = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    // Whether the current user may recall: read on the message pump.
    std::atomic<bool> mRecallPermitted{true};
};
