#pragma once

// The "Inputs" and "Mix" tabs of the metering screen: one metered strip per
// visible input channel (or per visible mix other than the FX sends), in
// rows that scroll vertically, with the meter point the strips take their
// signal at shown above them. Each has a "Metering Source Options" panel
// holding the source select menu of its kind. The strips follow the
// engine's source point by themselves, through the form's copy of
// "Global Metering Sources", and are rebuilt on a configuration change once
// the system builder is idle, hidden until then.
//
// GUI thread; the copy's reports arrive queued from the message pump.

#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cMeteringSourcesSlaveQObject.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

class cChannel;
class cChannelStripWithMeters;
class cFlickableScrollArea;
class cFormContextMenu;
class cMeteringSourceSelectMenu;
class cStripLayoutManager;
class cStyledPanel;
class cTextDisplay;
class cTouchScreenServices;

class cChannelMeteringFormBase : public cFormBase
{
    Q_OBJECT

public:
    ~cChannelMeteringFormBase() override;

    cStripLayoutManager* GetStripLayoutManager() const { return mStripLayoutManager; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetSourcePointText() const { return mSourcePointText; }
    cMeteringSourcesSlaveQObject* GetMeteringSourcesSlave() const { return mMeteringSourcesSlave; }
    cMeteringSourceSelectMenu* GetSourceSelectMenu() const { return mSourceSelectMenu; }
    cFormContextMenu* GetSetupPanel() const { return mSetupPanel; }
    // A rebuild waits for the system builder.
    bool RebuildPending() const { return mRebuild.Pending(); }

public slots:
    void MeteringSourceTypeChanged(
        eMeterType NewSourceType,
        cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation = cMeteringSourcesSlaveQObject::eInputMeters);

protected:
    // services outlive the form.
    cChannelMeteringFormBase(const cTouchScreenServices& services,
                             cMeteringSourcesSlaveQObject::eMeterLocation location, QWidget* parent);

    // The steps the two forms share, in the order each calls them.
    void CreatePanel(bool scaleLayoutsNow);
    void CreateSourceTexts();
    void CreateSlave();
    void CreateStrips();
    void CreateSetupMenuPopup();
    void RebuildStrips();
    // A metered strip of the form's kind for a channel.
    cChannelStripWithMeters* MakeStrip(cChannel* channel, int index) const;
    void FixStripAreaSize(int places);

    virtual void FillStrips() = 0;

    const cTouchScreenServices& mServices;
    cMeteringSourcesSlaveQObject::eMeterLocation mLocation;
    cStyledPanel* mPanel = nullptr;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    cMeteringSourcesSlaveQObject* mMeteringSourcesSlave = nullptr;
    cTextDisplay* mSourcePointText = nullptr;
    cFormContextMenu* mSetupPanel = nullptr;
    cMeteringSourceSelectMenu* mSourceSelectMenu = nullptr;
    MeteringFormParts::cStripRebuild mRebuild;
};

class cInputMeteringForm : public cChannelMeteringFormBase
{
    Q_OBJECT

public:
    static constexpr int cSlotsPerRow = 25;

    cInputMeteringForm(const cTouchScreenServices& services, QWidget* parent);

    // Built while the screens are built ahead, the form makes a row of
    // strips, and a row more at each later step, until the rows the screen
    // shows at its top (cRowsInView) are made, before the screen shows if
    // the steps have not made them yet; the rows below are made once the
    // form has shown, a row a pass of the event loop (home never shows
    // them).
    static constexpr int cStripsPerStep = 24;
    static constexpr int cRowsInView = 2;
    // The strips made so far, and the strips the form shows when whole.
    int GetStripsMade() const { return mNextStrip; }
    int GetStripCount() const { return mStripChannels.size(); }

public slots:
    void InputConfigurationChanged();

protected:
    void FillStrips() override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the strips up to (not including) index upTo.
    void AddStrips(int upTo);

    QList<cChannel*> mStripChannels;
    int mNextStrip = 0;
    // The rows below the view wait for the form's showing.
    bool mRowsBelowWait = false;
};

class cMixMeteringForm : public cChannelMeteringFormBase
{
    Q_OBJECT

public:
    static constexpr int cSlotsPerRow = 24;

    cMixMeteringForm(const cTouchScreenServices& services, QWidget* parent);

public slots:
    void MixerConfigurationChanged();

protected:
    void FillStrips() override;
};
