#pragma once

// The page on which the user plays one side's selected IP controller on
// screen: a simulated Lumbra and a simulated Fennix, the one of the selected
// kind shown and its named objects linked to the selected slot's controller
// manager and LCD screen managers, so that it behaves as a real unit in that
// slot. Every change of selection unlinks the old slot and links the new
// one, in the order remove LCD, remove soft, add LCD, add soft. The links
// are queued once the system builder is idle, without holding up the GUI
// thread. Brightness, dimmer and knob push keys stay unlinked. The page's
// links stay for its life. The page needs the simulator permission.
//
// The simulators come from a maker the program sets; until then a blank
// widget of the simulator's size stands in (its objects, by the same names,
// are then simply absent). GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QSize>
#include <QString>

#include <functional>
#include <string>

class cBuilderIdleWait;
class cIPCtlrMainBackgroundForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cPermissionBlockingWidget;
class cTouchScreenServices;
enum eIPControllerManagerType : int;

class cIPCtlrSimulatorForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int cWidth = 775;
    static constexpr int cHeight = 520;
    // The simulators' models.
    static constexpr int cLumbraModel = 1;
    static constexpr int cFennixModel = 2;
    // How long a link request waits for the builder before it is queued anyway.
    static constexpr qint64 cLinkWaitMs = 10000;

    // services outlive the form.
    cIPCtlrSimulatorForm(const cTouchScreenServices& services, bool dedodUriSide, QWidget* parent);
    ~cIPCtlrSimulatorForm() override;

    // Queue, once the builder is idle, the links of the linked simulator
    // (remove 0) or their removal (remove 1).
    void LinkToLCDScreenManagers(UBYTE remove);
    void LinkToSoftControlManager(UBYTE remove);
    // The managers' names behind the side's prefix; false (nothing written)
    // for an unknown kind.
    bool GetLCDScreenManagerPath(char* path, eIPControllerManagerType kind, UBYTE slot, UBYTE screen) const;
    bool GetSoftControlManagerPath(char* path, eIPControllerManagerType kind, UBYTE slot) const;

    QWidget* Simulator(eIPControllerManagerType kind) const;
    // The shown and linked simulator; null while none is.
    QWidget* LinkedSimulator() const { return mLinked; }
    cIPCtlrMainBackgroundForm* MainBackgroundForm() const { return mMainBackgroundForm; }
    cPermissionBlockingWidget* PermissionOverlay() const { return mPermissionOverlay; }
    cBuilderIdleWait* LinkWait() const { return mLinkWait; }

public Q_SLOTS:
    void SelectedUnitChangedSlot();

private:
    const cTouchScreenServices& mServices;

    struct sLinkTarget
    {
        eIPControllerManagerType mKind;
        UBYTE mSlot;
        std::string mSimulatorPrefix;
    };
    void QueueLCDLinks(const sLinkTarget& target, UBYTE remove) const;
    void QueueSoftLinks(const sLinkTarget& target, UBYTE remove) const;
    void RequestLinks(const sLinkTarget& target, UBYTE remove, bool lcd);
    sLinkTarget LinkedTarget() const;

    bool mDedodUriSide;
    cIPCtlrUIManager* mUIManager = nullptr;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    // The side's host prefix, in front of the managers' names.
    std::string mHostPrefix;
    QString mNamePrefix;
    QWidget* mBackgroundFrame = nullptr;
    cIPCtlrMainBackgroundForm* mMainBackgroundForm = nullptr;
    QWidget* mLumbraSimulator = nullptr;
    QWidget* mFennixSimulator = nullptr;
    QWidget* mLinked = nullptr;
    eIPControllerManagerType mLinkedKind;
    UBYTE mLinkedSlot = 0;
    cBuilderIdleWait* mLinkWait = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
};
