#pragma once

// One of the four user meter views ("User 1" to "User 4"): the stored
// layout of its index, every key a metered strip or a spacer in its row and
// column, or the hint "Enter Setup to add meters" while the layout is empty
// and setup is not entered (the setup panel's translucent tab, over the
// form while the setup switch is on, and the open panel take its place).
// Its setup panel, "Custom Meter Setup", holds the layout's editor. FX send
// and return strips show while their unit uses them in the short way.
// Rebuilt whenever the client reports this index's layout and on every
// configuration change.
//
// GUI thread only. A rebuild waits, without blocking, until the system
// builder has finished the links of the strips it replaces (the latest
// layout wins); the destructor does not wait, and a rebuild still waiting
// when the form goes never runs.

#include "TouchScreen/Forms/Metering/cStripLayoutWidget.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cBuilderIdleWait;
class cCustomMeteringEditMenu;
class cFormContextMenu;
class cLabeledComponent;
class cStripLayoutManager;
class cStyledPanel;
class cTouchScreenServices;

class cCustomMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cSlotsPerRow = 24;
    // The system's FX units.
    static constexpr int cFXUnits = 16;

    // services outlive the form.
    cCustomMeteringForm(const cTouchScreenServices& services, QString parentName, UBYTE CustomViewIndex,
                        bool firstRowOnly, bool keepNarrowMargins, QWidget* parent);
    ~cCustomMeteringForm() override;

    // "User" with a no-break space and the view number counted from 1.
    static QString GetName(int CustomViewIndex);
    QString GetName() const;
    // The prefix of the meters of the strip at that place.
    QString GetFullParentName(UBYTE column, UBYTE row) const;

    cStripLayoutManager* GetStripLayoutManager() const { return mStripLayoutManager; }
    cLabeledComponent* GetEmptyHint() const { return mEmptyHint; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cFormContextMenu* GetSetupPanel() const { return mSetupPanel; }
    cCustomMeteringEditMenu* GetEditMenu() const { return mEditMenu; }
    UBYTE GetCustomViewIndex() const { return mCustomViewIndex; }
    // Layouts received and not yet built (waiting for the builder).
    bool RebuildPending() const { return mRebuildPending; }

public slots:
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Rows, UBYTE CustomViewIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateSetupMenuPopup();
    void ShowEmptyHint();
    void Build(const tCustomMeterLayout& rows);
    tCustomMeterLayout StoredLayout() const;

    cStyledPanel* mPanel = nullptr;
    const cTouchScreenServices& mServices;
    UBYTE mCustomViewIndex;
    QString mParentName;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    cLabeledComponent* mEmptyHint = nullptr;
    bool mFirstRowOnly;
    bool mKeepNarrowMargins;
    cFormContextMenu* mSetupPanel = nullptr;
    cCustomMeteringEditMenu* mEditMenu = nullptr;
    cBuilderIdleWait* mIdleWait = nullptr;
    tCustomMeterLayout mPendingLayout;
    bool mRebuildPending = false;
    bool mLayoutEmpty = false;
};
