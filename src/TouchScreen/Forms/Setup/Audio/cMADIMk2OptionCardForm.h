#pragma once

// The tab of a port with a MADI Mk2 card: a QML view
// ("qrc:/Setup/Audio/MADIMk2OptionCardForm.qml") of the card's routing, its
// link status on two tabs and its sync source link. Everything it shows
// comes from the port's cPortBPlusMADIMk2UIStatus and every edit goes to it;
// only the sync source list box is linked straight to the card's object.
// The form translates the object's per-value signals into one link info per
// link, one rate and one redundancy list box per link pair, and two signals
// that set single radio keys of the routing grids.
//
// GUI thread only; network objects are made and deleted under the dispatch
// lock.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIMk2OptionCardLinkInfo.h"

#include <memory>
#include <string>

class cPortBPlusMADIMk2UIStatus;
class cQMLListBoxBackend;
class cTouchScreenServices;

class cMADIMk2OptionCardForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(cQMLListBoxBackend* syncSourceListSlection READ syncSourceListSlection CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>* linkInfo READ linkInfo CONSTANT)
    Q_PROPERTY(
        QQmlObjectListModel<cQMLListBoxBackend>* sampleRateListBoxesBackend READ sampleRateListBoxesBackend CONSTANT)
    Q_PROPERTY(
        QQmlObjectListModel<cQMLListBoxBackend>* redundancyListBoxesBackend READ redundancyListBoxesBackend CONSTANT)

public:
    using tLinkInfos = QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>;
    using tListBoxes = QQmlObjectListModel<cQMLListBoxBackend>;
    static constexpr int cDesignWidth = 734;
    static constexpr int cDesignHeight = 402;

    // port: 0 to 2 the Tarvex's I/O ports, 3 and 4 the surface's.
    cMADIMk2OptionCardForm(UBYTE port, const cTouchScreenServices* services, QWidget* parent);
    ~cMADIMk2OptionCardForm() override;

    // The two list-model types as QML property types, once.
    static void RegisterMetaTypes();

    cQMLListBoxBackend* syncSourceListSlection() const { return mSyncSource; }
    tLinkInfos* linkInfo() const { return mLinkInfo; }
    tListBoxes* sampleRateListBoxesBackend() const { return mSampleRates; }
    tListBoxes* redundancyListBoxesBackend() const { return mRedundancies; }
    cPortBPlusMADIMk2UIStatus* GetStatus() const { return mStatus.get(); }
    const std::string& GetCardObjectName() const { return mCardObjectName; }

    Q_INVOKABLE void inputRoutingRadioPressed(int LinkIndex, int InputBlockIndex);
    Q_INVOKABLE void outputRoutingRadioPressed(int LinkIndex, int OutputBlockIndex);

signals:
    void inputBlockSourceLinkChangedSignal(int inputBlockIndex, int linkIndex, bool radioOn);
    void outputStartBlockChangedSignal(int linkIndex, int outputChannelBlockIndex, bool radioOn);

public slots:
    void StatusChannelCountChanged(UBYTE LinkIndex);
    void StatusSymbolErrorChanged(UBYTE LinkIndex);
    void StatusSignalOKChanged(UBYTE LinkIndex);
    void StatusClockOKChanged(UBYTE LinkIndex);
    void StatusStreamLockChanged(UBYTE LinkIndex);
    void StatusStreamOKChanged(UBYTE LinkIndex);
    void StatusParityErrorChanged(UBYTE LinkIndex);
    void StatusParityInvertedChanged(UBYTE LinkIndex);
    void StatusParityStuckLowChanged(UBYTE LinkIndex);
    void StatusParityStuckHighChanged(UBYTE LinkIndex);
    void StatusValidInvertedChanged(UBYTE LinkIndex);
    void StatusActiveInvertedChanged(UBYTE LinkIndex);
    void IgnoreParityChanged(UBYTE LinkIndex);
    void IgnoreValidChanged(UBYTE LinkIndex);
    void IgnoreActiveChanged(UBYTE LinkIndex);
    void IgnoreSymbolErrorsChanged(UBYTE LinkIndex);
    void RateModeChanged(UBYTE LinkIndex);
    void EnableRedundantChanged(UBYTE LinkPairIndex);
    void InputBlockSourceLinkChanged(UBYTE InputBlockIndex);
    void OutputStartBlockChanged(UBYTE LinkIndex);
    void SetRateMode(int LinkPairIndex);
    void SetEnableRedundant(int LinkPairIndex);
    void SetIgnoreParity(int LinkIndex);
    void SetIgnoreValid(int LinkIndex);
    void SetIgnoreActive(int LinkIndex);
    void SetIgnoreSymbolErrors(int LinkIndex);
    void RefreshInputRouting();
    void RefreshOutputRouting();

private:
    void SetupQML();
    void RefreshRouting();
    void CopyLink(UBYTE link);
    cMADIMk2OptionCardLinkInfo* Info(UBYTE link) const { return mLinkInfo->at(link); }

    UBYTE mPort;
    std::string mCardObjectName;
    std::unique_ptr<cPortBPlusMADIMk2UIStatus> mStatus;
    tLinkInfos* mLinkInfo = nullptr;
    cQMLListBoxBackend* mSyncSource = nullptr;
    tListBoxes* mSampleRates = nullptr;
    tListBoxes* mRedundancies = nullptr;
    bool mRefreshQueued = false;
};
