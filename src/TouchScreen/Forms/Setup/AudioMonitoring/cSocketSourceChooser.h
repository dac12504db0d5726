#pragma once

// The choice of the source of one receive point of the patching model (the
// talkback input, a PAFL bus's external input) as the audio setup forms show
// it: a list of source kinds (unassigned, the Tarvex's and the surface's
// socket locations, USB, the FX unit outputs), a socket number or FX output,
// the chosen socket's status, Apply and Cancel, and the preamp of the socket
// that really feeds the point (48 V, gain, pad, scene safe). The choice is
// pending until Apply, which asks the point manager for the patch; the panel
// follows the point's reports, so a patch made elsewhere shows too. The
// preamp links always belong to the socket of the patch, removed before it
// changes and made for the new one after. GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cFormBase;
class cKVCCExponentSwitcher;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSocket;
class cSocketManager;
class cSocketStatusWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
class QFrame;
class QWidget;
struct sRepresentedData;

class cSocketSourceChooser : public QObject
{
    Q_OBJECT

public:
    // The list's entries.
    enum eEntry : int
    {
        eUnassigned = 0,
        eTarvexSockets = 1,
        eSurfaceSockets = 2,
        eUSB = 6,
        eRackFX = 12,
        cNumberOfEntries = 13,
    };
    // A socket position that no data set holds: the field shows its first entry.
    static constexpr UWORD cNotOffered = 0xFFFF;

    // Where the controls go and how they are named; places in design units.
    struct sLayout
    {
        QWidget* mSourcePanel = nullptr;
        QRect mList, mFrame, mStatus, mApply, mCancel;
        QWidget* mPreampPanel = nullptr;
        QRect mPhantom, mGain, mPad, mSceneSafe;
        // The driver names: the list, the socket field and the preamp's.
        QString mListName, mSocketName, mPhantomName, mGainName, mPadName, mPadExponentName, mSceneSafeName;
        // The socket locations other than the two local ones, the USB inputs
        // among them, offer their own data sets (else "1".."n").
        bool mLocationSetsForPorts = false;
        // The trace source and the text before a list index out of range.
        const char* mTraceSource = "";
        const char* mUnhandledSelectionText = "Unhandled selection,";
        // The help tag the form adds to its help path while the preamp's
        // controls show; empty for none.
        QString mPreampHelpTag;
    };

    // services outlive the chooser.
    cSocketSourceChooser(cFormBase* form, const cTouchScreenServices& services, const sLayout& layout);
    ~cSocketSourceChooser() override;

    // Follows another receive point (none: the invalid-target point).
    void SetReceivePoint(cAudioReceivePoint* point);
    cAudioReceivePoint* GetReceivePoint() const { return mReceivePoint; }
    // The patch's source; null without a point.
    cAudioSendPoint* CurrentSource() const;
    cSocket* GetCurrentSocket() const { return mCurrentSocket; }
    const QList<cSocket*>& GetOfferedSockets() const { return mSockets; }

    // The list entry of a socket location; -1 for a location without one.
    static int EntryOfLocation(int location);
    static int LocationOfEntry(int entry);
    static QString EntryText(int entry);

    // The sockets and the data set of a list entry; traced outside 1 to 11.
    QList<cSocket*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;

    // Shows the patch again (Cancel), with the preamp links moved.
    void Refresh();
    bool ChoiceDiffers() const;

    cListSelectionWidget* GetList() const { return mSourceSelect; }
    cValueWidget* GetSocketField() const { return mSocketField; }
    cUserControlDataRepresenter* GetSocketRepresenter() const { return mSocketFieldRepresenter; }
    QFrame* GetSocketFrame() const { return mSocketFrame; }
    cTextDisplay* GetSocketLabel() const { return mSocketLabel; }
    cSocketStatusWidget* GetStatus() const { return mSocketStatus; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetPhantomSwitch() const { return mPhantomSwitch; }
    cSwitchWidget* GetPadSwitch() const { return mPadSwitch; }
    cSwitchWidget* GetSceneSafeSwitch() const { return mSceneSafeSwitch; }
    cValueWidget* GetGainField() const { return mGainField; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }
    // The four labelled preamp controls.
    QList<QWidget*> PreampControls() const;

signals:
    // After the patch was shown: its source's owner kind (-1 without a
    // source) and whether the socket that feeds it has a preamp.
    void SourceShown(int parentKind, bool preampShown);

public slots:
    void SocketTypeComboChanged(int index);
    void SocketTextfieldChanged();
    void ApplyPressed();
    void CancelPressed();
    void SendPointHasChanged();
    void HasPreampHasChanged();

private:
    void CreateUI(const sLayout& layout);
    void ShowSource(cAudioSendPoint* source);
    void Validate();
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);
    bool PreampLinksApply() const;
    // The list entry and socket data that show a source; entry -1 for none.
    void Expected(cAudioSendPoint* source, int& entry, UWORD& data) const;
    // An error trace of what and the value.
    void Trace(int line, const char* what, int value) const;

    cFormBase* mForm;
    const cTouchScreenServices& mServices;
    const char* mTraceSource;
    const char* mUnhandledSelectionText;
    bool mLocationSetsForPorts;
    QString mPreampHelpTag;
    cAudioSendReceivePointManager* mManager = nullptr;
    cSocketManager* mSocketManager = nullptr;
    cAudioReceivePoint* mReceivePoint = nullptr;
    cSocket* mCurrentSocket = nullptr;
    QList<cSocket*> mSockets;

    cListSelectionWidget* mSourceSelect = nullptr;
    cListboxControlDriverWrapper* mSourceComboDriver = nullptr;
    QFrame* mSocketFrame = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cValueWidget* mSocketField = nullptr;
    cUserControlDataRepresenter* mSocketFieldRepresenter = nullptr;
    cSocketStatusWidget* mSocketStatus = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mPhantomSwitch = nullptr;
    cSwitchWidget* mPadSwitch = nullptr;
    cSwitchWidget* mSceneSafeSwitch = nullptr;
    cValueWidget* mGainField = nullptr;
    cLabeledComponent* mPhantomHolder = nullptr;
    cLabeledComponent* mPadHolder = nullptr;
    cLabeledComponent* mSceneSafeHolder = nullptr;
    cLabeledComponent* mGainHolder = nullptr;
    cSwitchControlDriverWrapper* mPhantomPowerSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mPadSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeSwitchDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cKVCCExponentSwitcher* mPadExponentSwitcher = nullptr;
};
