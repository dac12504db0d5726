#pragma once

// Stand-ins for what the touch-screen window is given: coloured forms of
// each handler's size, handlers that build them and record what the window
// asks, and the screen-select keys.

#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <map>
#include <vector>

namespace DialogStandIns
{
// The flat colour of each handler kind's form; no two alike and none like
// the background.
QColor KindColour(int kind);
// The holder size a handler of the kind builds at the scale.
QSize KindSize(eMenuHandlerKind kind, double scale);
// Where a kind's form goes when the window shows it by itself.
eFormPosition KindSlot(eMenuHandlerKind kind);

class cColouredForm : public cFormBase
{
    Q_OBJECT
public:
    cColouredForm(QColor colour, QWidget* parent);
    void AboutToShowForm() override;
    int mShown = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColour;
};

class cStandInHandler : public cMenuHandlerBase, public iDialogMenuHandler
{
    Q_OBJECT
public:
    cStandInHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent, eTouchScreenType type);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override { mScreenStates.push_back(state); }
    void ConnectTFTBrightnessControl() override { ++mBrightnessConnections; }
    void FXUnitSelected(int unit, bool inMainSlot) override { mFXUnits.push_back({unit, inMainSlot}); }
    void ChangeProccessingTab(int processingState) override { mTabs.push_back(processingState); }
    void TryToTFTConnectFilter(bool lowPass) override { mFilters.push_back(lowPass); }

    cColouredForm* Form() const { return mForm; }

    eMenuHandlerKind mKind;
    std::vector<eScreenState> mScreenStates;
    int mBrightnessConnections = 0;
    std::vector<std::pair<int, bool>> mFXUnits;
    std::vector<int> mTabs;
    std::vector<bool> mFilters;

private:
    cColouredForm* mForm = nullptr;
};

// A popup with the slot the dimming layer's press reaches.
class cClosablePopup : public QWidget
{
    Q_OBJECT
public:
    explicit cClosablePopup(QWidget* parent);
    std::vector<QPoint> mCloseRequests;

public slots:
    void ExternalCloseRequest(QPoint point) { mCloseRequests.push_back(point); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class cStandInKeys : public iScreenSelectKeys
{
public:
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void SetTFTState(eTFTSwitchStates state) override
    {
        mState = state;
        mRequests.push_back(state);
    }
    void DeselectChannel() override { ++mDeselections; }
    eTFTSwitchStates mState = TFT_STATE_NONE;
    std::vector<eTFTSwitchStates> mRequests;
    int mDeselections = 0;
};

// A maker that records every handler it made, by kind (the latest of each).
struct sHandlerMaker
{
    cUserInterfaceDialog::tMenuHandlerMaker Maker();
    cStandInHandler* Get(eMenuHandlerKind kind) const;
    // Null once the window deleted it.
    std::map<int, QPointer<cStandInHandler>> mMade;
    std::map<int, int> mMakes;
};
} // namespace DialogStandIns
