#pragma once

// The "Name & Colour" form of the Tarvex setup page: the operator picks a
// channel type and a range of its channels, then renames one channel (both
// channels of a stereo input pair), resets the range's names after a
// question, colours the range's strip displays with one of eight buttons, or
// resets their colours after a question.
//
// The form keeps no names or colours: it reads them from, and edits them
// through, the UI manager holder's name and colour manager, and listens to
// the one channel it shows. The name and colour controls are guarded by the
// chosen type's permission, the whole form by "Control Setup".
//
// GUI thread only: the manager calls its listeners there.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

enum eLCDBacklightColours : UBYTE;
class cChannelColourSelectWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cNamePopup;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cValueWidget;

class cNameAndColourForm : public cFormBase, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT

public:
    static constexpr int cNumberOfTypes = 15;
    struct sTypeEntry
    {
        eChannelStripType mType;
        eUserPermissions mPermission;
    };
    // The types offered, in the selector's order, with the permission that
    // guards their names and colours.
    static const std::array<sTypeEntry, cNumberOfTypes>& Types();
    // "Off", "Red", ... "White", by colour.
    static QString ColourName(eLCDBacklightColours colour);

    cNameAndColourForm(cTouchScreenServices& services, QWidget* parent);
    ~cNameAndColourForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    // The task lists of an edit of the selected range.
    QList<sUINCMNameTask> NameTasks(const QString& name) const;
    QList<sUINCMNameTask> ResetNameTasks() const;
    QList<sUINCMColourTask> ColourTasks(eLCDBacklightColours colour) const;
    QString SelectedChannelsString() const;
    QString NameResetMessage() const;
    QString ColourResetMessage() const;

    // The parts as they were built, for the area's tests and hosts.
    cListSelectionWidget* GetTypeSelect() const { return mTypeSelect; }
    cValueWidget* GetStartBox() const { return mStartBox; }
    cValueWidget* GetEndBox() const { return mEndBox; }
    cUserControlDataRepresenter* GetStartRepresenter() const { return mStartRepresenter; }
    cUserControlDataRepresenter* GetEndRepresenter() const { return mEndRepresenter; }
    cLabeledComponent* GetRangeStartEdit() const { return mRangeStartEdit; }
    cLabeledComponent* GetRangeEndEdit() const { return mRangeEndEdit; }
    cSwitchWidget* GetSelectAllButton() const { return mSelectAllButton; }
    cSwitchWidget* GetNameEditButton() const { return mNameEditButton; }
    cSwitchWidget* GetNameResetButton() const { return mNameResetButton; }
    cSwitchWidget* GetColourResetButton() const { return mColourResetButton; }
    cChannelColourSelectWidget* GetColourSelect() const { return mColourSelect; }
    cStyledPanel* GetColourPanel() const { return mColourPanel; }
    cNamePopup* GetNamePopup() const { return mNamePopup; }
    cPopupMessage* GetNameResetPopup() const { return mNameResetPopup; }
    cPopupMessage* GetColourResetPopup() const { return mColourResetPopup; }
    // The four overlays over the name and colour controls, in order.
    const std::array<cPermissionBlockingWidget*, 4>& GetTypeOverlays() const { return mTypeOverlays; }
    eChannelStripType GetCurrentType() const { return mCurrentType; }
    UWORD GetStartChannel() const { return mStartChannel; }
    UWORD GetEndChannel() const { return mEndChannel; }
    bool IsListening() const { return mListening; }
    sChannelStripKey GetListenedKey() const { return mListenedKey; }

public Q_SLOTS:
    void ChannelTypeChanged(int ChannelType);
    void StartChannelChanged();
    void EndChannelChanged();
    void SelectAllChannels();
    void ColourResetButtonPressed();
    void ApplyColour(eLCDBacklightColours Colour);
    void NameResetButtonPressed();
    void NameEditButtonPressed();
    void ApplyName(QString Name);

private Q_SLOTS:
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void UpdateNameAndColourControls();
    void ListenToNameAndColourChanges(eChannelStripType type, UBYTE number);
    void StopListeningToNameAndColourChanges();
    void ApplyNameChanges(const QString& name);
    void ResetNames();
    void ApplyColourChanges(eLCDBacklightColours colour);
    void UpdatePermissions();
    void SetPermissionBlockingWidgets(eUserPermissions permission);
    void DisconnectWidgets();
    // Whether input n (0-based) is the left input of a stereo pair.
    bool IsStereoInputPair(UWORD input) const;
    cPopupMessage* Ask(cPopupMessage*& popup, const QString& title, const QString& text);
    // A listener call for a key the form no longer shows is traced; true
    // when the key is the one shown.
    bool IsListenedKey(sChannelStripKey key, const char* signature) const;

    cTouchScreenServices& mServices;
    cUINameColourManager* mNames = nullptr;
    cListSelectionWidget* mTypeSelect = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cValueWidget* mStartBox = nullptr;
    cValueWidget* mEndBox = nullptr;
    cUserControlDataRepresenter* mStartRepresenter = nullptr;
    cUserControlDataRepresenter* mEndRepresenter = nullptr;
    UWORD mStartChannel = 0;
    UWORD mEndChannel = 0;
    cNamePopup* mNamePopup = nullptr;
    sChannelStripKey mListenedKey;
    bool mListening = false;
    eChannelStripType mCurrentType = eChannelStripInput;
    cPopupMessage* mColourResetPopup = nullptr;
    cPopupMessage* mNameResetPopup = nullptr;
    std::array<cPermissionBlockingWidget*, 4> mTypeOverlays{};
    cStyledPanel* mChannelPanel = nullptr;
    cStyledPanel* mNamePanel = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    cLabeledComponent* mTypeSelectEdit = nullptr;
    cLabeledComponent* mRangeStartEdit = nullptr;
    cLabeledComponent* mRangeEndEdit = nullptr;
    cSwitchWidget* mSelectAllButton = nullptr;
    cSwitchWidget* mNameEditButton = nullptr;
    cSwitchWidget* mNameResetButton = nullptr;
    cSwitchWidget* mColourResetButton = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
};
