#pragma once

// The popup in which the user chooses the external side-chain source of a
// Skarn dynamics unit: no channel ("Self Keyed") or one channel of a chosen
// type. It shows the unit's current source (the target), holds a choice
// until Apply sends it to the unit client with the unit's side-chain flags
// unchanged, and publishes a one-line text of the source for the control
// form's caption.
//
// GUI thread; the unit client's source reports arrive here queued.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class cChannel;
class cDynamicsUnitClient;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cZEMListboxWidget;

// One row of the channel list: a channel named with its type.
class cDynamicsSideChainSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cDynamicsSideChainSelectListWidgetPainter(cChannel* channel);

    QString GetDescription() override;
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void SetDescription();

private:
    cChannel* mChannel;
    QString mDescription;
    QMetaObject::Connection mNameConnection;
};

class cDynamicsSideChainSelectPopup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cNumberOfBands = 4;

    // services are borrowed and outlive the popup.
    cDynamicsSideChainSelectPopup(const cTouchScreenServices& services, const char* name,
                                  cListSelectionWidgetParent* owner);
    ~cDynamicsSideChainSelectPopup() override;

    void SetDynamicsUnit(cDynamicsUnitClient* client);
    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    bool TreatAsSelfKeyed() const;
    // What Apply would send.
    sChannelStripKey GetSelectedChannelStripKey() const;
    void PopulateChannelTypeList();
    void ResetToTargetChannel();

    // For the control form's layout and the tests.
    cListSelectionWidget* GetTypeList() const { return mChannelTypeList; }
    cZEMListboxWidget* GetChannelList() const { return mChannelList; }
    cTextDisplay* GetNoChannelsLabel() const { return mNoChannelsLabel; }
    cTextDisplay* GetOfThisTypeLabel() const { return mOfThisTypeLabel; }
    cSwitchWidget* GetApplyButton() const { return mApplySwitch; }
    cSwitchWidget* GetCancelButton() const { return mCancelSwitch; }
    sChannelStripKey GetTargetKey() const { return mTargetKey; }
    const QList<cDynamicsSideChainSelectListWidgetPainter*>& GetRows() const { return mChannelPainters; }
    // The popup's place on its owner's layer, scaled.
    static QRect PopupRect();

signals:
    void SelectedSourceText(QString Description);

public slots:
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void NotifySourceText();
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void SetTargetSideChainSettings();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    void ClearRows();
    bool AllSelfKeyed() const;

    const cTouchScreenServices& mServices;
    QPointer<cDynamicsUnitClient> mDynamicsUnitClient;
    cListSelectionWidgetParent* mListSelectionParent;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cListSelectionWidget* mChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mChannelTypeListDriver = nullptr;
    cZEMListboxWidget* mChannelList = nullptr;
    cListboxControlDriverWrapper* mChannelListDriver = nullptr;
    cTextDisplay* mNoChannelsLabel = nullptr;
    cTextDisplay* mOfThisTypeLabel = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    QList<cDynamicsSideChainSelectListWidgetPainter*> mChannelPainters;
    bool mDisplaying = false;
    bool mTargetMBCSelfKeyed[cNumberOfBands] = {true, true, true, true};
    bool mTargetDynEQSelfKeyed[cNumberOfBands] = {true, true, true, true};
    bool mTargetMBCWide[cNumberOfBands] = {};
    bool mTargetDynEQWide[cNumberOfBands] = {};
    sChannelStripKey mTargetKey;
    bool mUpdating = false;
    QMetaObject::Connection mSourceConnection;
    QMetaObject::Connection mTargetNameConnection;
};
