#pragma once

// The surface's PAFL page: which of the mixer's PAFL buses this surface
// listens to, that bus's additive and AFL modes, the surface's three follow
// options, the PFL trim and delay of buses 1 and 2, each main channel's gain
// into the bus's two sides, and the bus's external input with its source,
// preamp, trim and meter (buses 1 and 2 only). Every control is bound to a
// parameter of the Tarvex or of the surface; the page keeps only the PAFL
// number it applied and the links it holds, and never holds links to two
// buses at once. A number typed in the field is applied 2000 ms after its
// last change; a number changed elsewhere (the surface's own bank switcher)
// moves the page with it. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

#include <initializer_list>
#include <memory>

class cDelayUnitsForm;
class cFormContextMenu;
class cImageWidget;
class cLabeledComponent;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cQtSignalSlotSwitchDriver;
class cSocketSourceChooser;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;
class QHBoxLayout;
class QVBoxLayout;
class QTimer;
struct sFont;

class cPAFLForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cApplyDelayMs = 2000;
    static constexpr UBYTE cRemove = 255;
    static constexpr int cMaximumMains = 6;

    // services outlive the form.
    cPAFLForm(const cTouchScreenServices& services, QWidget* parent);
    ~cPAFLForm() override;

    bool HelpKeysOnPath() const override;

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool DynamicAssignmentsMade() const { return mDynamicPAFLAssignmentsMade; }
    QTimer* GetApplyTimer() const { return mPAFLNumberApplyTimer; }
    cValueWidget* GetPAFLNumberField() const { return mPAFLNumberField; }
    cUserControlDriverWrapper* GetPAFLNumberDriver() const { return mPAFLNumberWrapper; }
    cImageWidget* GetCross() const { return mPaflNumberLabelCross; }
    cStyledPanel* GetSettingsPanel() const { return mSettingsPanel; }
    cStyledPanel* GetAFLPanel() const { return mAFLPanel; }
    cStyledPanel* GetTrimDelayPanel() const { return mTrimDelayPanel; }
    cStyledPanel* GetExtIpToPAFLPanel() const { return mExtIpToPAFLPanel; }
    cStyledPanel* GetExtIpPreampPanel() const { return mExtIpPreampPanel; }
    cStyledPanel* GetMainsToPAFLPanel() const { return mMainsToPAFLPanel; }
    cSwitchWidget* GetAdditiveModeSwitch() const { return mAdditiveModeSwitch; }
    cTextDisplay* GetMainsLeftLabel() const { return mMainsToPAFLLeftLabel; }
    cTextDisplay* GetMainsRightLabel() const { return mMainsToPAFLRightLabel; }
    QWidget* GetMainsContainer() const { return mMainsToPAFLContainer; }
    cValueWidget* GetDelayField() const { return mDelayField; }
    cUserControlDriverWrapper* GetDelayDriver() const { return mDelayWrapper; }
    cValueWidget* GetExtIpTrimField() const { return mExtIpTrimValue; }
    cMeterWidget* GetExtIpMeter() const { return mExtIpMeter; }
    cSocketSourceChooser* GetExtIpChooser() const { return mExtIpChooser; }
    cDelayUnitsForm* GetDelayUnitsForm() const { return mDelayUnitsForm; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }

public slots:
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);
    void PAFLMixNumberChanged();
    void PAFLNumberApplyTimeout();

private slots:
    void ExtIpSourceShown(int parentKind, bool preampShown);
    // The surface's PAFL number, reported by its bank switcher.
    void SurfacePAFLNumberChanged(int Number);

private:
    const cTouchScreenServices& mServices;

    void CreateSettingsPanel();
    void CreateTrimDelayPanel();
    void CreateExtIpToPAFLPanel();
    void CreateMainToPAFLPanel();
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    void CreateDynamicPAFLAssignments(UBYTE remove);
    void UpdatePAFLNumberCross();
    void UpdateExtIpRecievePoint();
    void ShowExtIpTrim(bool show);
    // Moves the page to another bus: links removed first, made after.
    void MoveToPAFLNumber(UBYTE number);
    UBYTE FieldNumber() const;
    // Starts the main-channel columns a gap after the side labels' ends.
    void KeepColumnsClearOfTheSideLabels(QVBoxLayout* column, std::initializer_list<QHBoxLayout*> rows, int columns,
                                         int columnWidth);
    // Where the main-channel rows may start in their holder: below the
    // panel's title bar.
    int MainsRowsTop() const;
    // Gives the mains' names one size at which each stands whole in its
    // cell.
    void FitMainsNames(const QList<cTextDisplay*>& names);

    QTimer* mPAFLNumberApplyTimer = nullptr;
    UBYTE mPAFLNumber = 0;
    bool mDynamicPAFLAssignmentsMade = false;

    cStyledPanel* mSettingsPanel = nullptr;
    cStyledPanel* mAFLPanel = nullptr;
    cStyledPanel* mTrimDelayPanel = nullptr;
    cStyledPanel* mExtIpToPAFLPanel = nullptr;
    cStyledPanel* mExtIpSourcePanel = nullptr;
    cStyledPanel* mExtIpPreampPanel = nullptr;
    cStyledPanel* mMainsToPAFLPanel = nullptr;
    QHBoxLayout* mMainsToPAFLHolder = nullptr;
    QWidget* mMainsToPAFLContainer = nullptr;
    // The mains' names' font where the mains label font is too large for
    // their cells; it outlives their paints.
    std::unique_ptr<sFont> mMainsNamesFont;

    cValueWidget* mPAFLNumberField = nullptr;
    cUserControlDriverWrapper* mPAFLNumberWrapper = nullptr;
    cImageWidget* mPaflNumberLabelCross = nullptr;
    cTextDisplay* mAdditiveModeLabel = nullptr;
    cSwitchWidget* mAdditiveModeSwitch = nullptr;
    cSwitchControlDriverWrapper* mSelFollowsWrapper = nullptr;
    cSwitchControlDriverWrapper* mMixFollowsInputWrapper = nullptr;
    cSwitchControlDriverWrapper* mMixFollowsMixWrapper = nullptr;
    cSwitchControlDriverWrapper* mAdditiveModeWrapper = nullptr;
    cSwitchControlDriverWrapper* mOutputAFLWrapper = nullptr;
    cSwitchControlDriverWrapper* mInputAFLWrapper = nullptr;

    cLabeledComponent* mDelay = nullptr;
    cLabeledComponent* mTrim = nullptr;
    cValueWidget* mDelayField = nullptr;
    cValueWidget* mTrimField = nullptr;
    cUserControlDriverWrapper* mTrimWrapper = nullptr;
    cUserControlDriverWrapper* mDelayWrapper = nullptr;

    cTextDisplay* mMainsToPAFLLeftLabel = nullptr;
    cTextDisplay* mMainsToPAFLRightLabel = nullptr;
    cUserControlDriverWrapper* mMainsToLeftPAFLWrappers[cMaximumMains] = {};
    cUserControlDriverWrapper* mMainsToRightPAFLWrappers[cMaximumMains] = {};

    cSwitchWidget* mExtIpToPAFLSwitch = nullptr;
    cSwitchControlDriverWrapper* mExtIpToPAFLWrapper = nullptr;
    cSocketSourceChooser* mExtIpChooser = nullptr;
    cLabeledComponent* mExtIpTrimHolder = nullptr;
    cValueWidget* mExtIpTrimValue = nullptr;
    cUserControlDriverWrapper* mExtIpTrimWrapper = nullptr;
    cMeterWidget* mExtIpMeter = nullptr;
    cMeterWidgetDriverWrapper* mExtIpMeterWrapper = nullptr;

    cFormContextMenu* mSetupMenu = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    cQtSignalSlotSwitchDriver* mSurfacePAFLNumber = nullptr;
};
