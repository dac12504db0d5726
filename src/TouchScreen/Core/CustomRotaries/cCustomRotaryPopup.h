#pragma once

// The popup on which the user picks the send channel a custom rotary in its
// send-level mode works on: the type from the four send types and the
// number, with the chosen channel's name and colour, a cross when the
// current mixer configuration lacks that channel, and Apply and Cancel,
// enabled only while the choice differs from the rotary's stored
// definition. Its owner row stores the choice through the custom rotary
// manager on ApplyPressed; the popup itself only reads the stored
// definition.
//
// It lives in its owner form's local layer 13, blocking: a press on the
// dimmed area outside it closes it. Its type list and number box can be
// driven by the surface's TFT rotary through two drivers of their own.
// GUI thread only.

#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cExternalControllerManagerBase;
class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cMixerConfigurationSignals;
class cTouchScreenServices;
class cUINameColourManager;
class cValueWidget;
class iUIStyles;

// What the popup reaches of the model: Of gives the touch screen's services'
// (nothing of what they lack).
struct sCustomRotaryPopupServices
{
    cUICustomRotaryManager* mRotaries = nullptr;
    cMixerConfigurationSignals* mConfigurationNotifier = nullptr;
    cExternalControllerManagerBase* mController = nullptr;
    cUINameColourManager* mNameColours = nullptr;
    // The fonts the popup draws with; none: its texts without a font.
    const iUIStyles* mStyles = nullptr;

    static sCustomRotaryPopupServices Of(const cTouchScreenServices& services);
};

class cCustomRotaryPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // The layer of the owner form's local layer the popup is shown on.
    static constexpr int cLayer = 13;
    // The longest network-object name of a driver.
    static constexpr int cMaxDriverNameLength = 63;

    cCustomRotaryPopup(eCustomRotaryId id, cFormBase* ownerForm, const QString& name, QWidget* parent,
                       const sCustomRotaryPopupServices& services);
    ~cCustomRotaryPopup() override;

    void Display();
    void Close();
    void SetChannelTypes(const QList<eChannelStripType>& types);
    void SetSelectedChannelStripKey(sChannelStripKey key);
    sCustomRotaryDefinition GetCustomRotaryUISetting() const;
    bool IsFormDirty() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    bool IsSelectionValid() const;
    void UpdateIsValidState();

    bool IsDisplayed() const { return mDisplayed; }
    bool IsDirty() const { return mDirty; }
    sChannelStripKey GetSelectedChannelStripKey() const { return mKey; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    cListboxControlDriverWrapper* GetChannelSelectDriver() const { return mChannelSelectDriver; }
    cUserControlDataRepresenter* GetChannelNumberDriver() const { return mChannelNumberDriver; }
    // The parts, for their owner and tests (some rename themselves after
    // their texts).
    cStyledPanel* GetChannelPanel() const { return mChannelPanel; }
    cTextDisplay* GetChannelTypeLabel() const { return mChannelTypeLabel; }
    cListSelectionWidget* GetChannelTypeSelect() const { return mChannelTypeSelect; }
    cImageWidget* GetValidImage() const { return mValidImage; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }

Q_SIGNALS:
    void ApplyPressed();

public Q_SLOTS:
    void ApplyChanges();
    void ResetChanges();
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void ExternalCloseRequest(QPoint Point);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString& name);
    void ConnectSignalSlots();
    void PrivateClose();

    sCustomRotaryPopupServices mServices;
    eCustomRotaryId mCustomRotaryId;
    QPointer<cFormBase> mOwnerForm;
    QRect mDisplayRect;
    bool mDisplayed = false;
    bool mDirty = true;
    QList<eChannelStripType> mChannelTypes;
    sChannelStripKey mKey{eChannelStripMonoAux, 0};

    cStyledPanel* mChannelPanel = nullptr;
    QWidget* mLayoutWidget = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cLabeledComponent* mChannelTypeComponent = nullptr;
    cTextDisplay* mChannelTypeLabel = nullptr;
    cListSelectionWidget* mChannelTypeSelect = nullptr;
    QWidget* mVerticalLayoutWidget = nullptr;
    cImageWidget* mValidImage = nullptr;
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;
    cRotaryAssignWidget* mRotaryAssignWidget = nullptr;
    // Owned by their controls; null when their names were refused.
    QPointer<cListboxControlDriverWrapper> mChannelSelectDriver;
    QPointer<cUserControlDataRepresenter> mChannelNumberDriver;
};
