#pragma once

// The popup in which the user chooses where the side chain (key input) of
// the selected channel's gate or compressor comes from: the channel itself
// (self keyed) or an input, group, aux, main or matrix channel. It learns
// and sets the source through a side-chain selection object linked to the
// surface's channel selector, never the engine directly; a choice is held
// until Apply sends it (Cancel puts the lists back to the source), and the
// source reported back names the tab's source button.
//
// GUI thread; the selection object reports from the message pump and its
// report arrives here queued.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>

class cChannel;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cListboxControlDriverWrapper;
class cSideChainSelectQObject;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cZEMListboxWidget;

// One row of the channel list: a channel, named with its type, or "Self
// Keyed" when it is the channel being keyed.
class cSideChainSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSideChainSelectListWidgetPainter(cChannel* channel, sChannelStripKey current);

    QString GetDescription() override;
    void SetCurrentChannel(sChannelStripKey current);
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void SetDescription();

private:
    cChannel* mChannel;
    sChannelStripKey mCurrent;
    QString mDescription;
    QMetaObject::Connection mNameConnection;
};

class cSideChainSelectPopup : public QWidget
{
    Q_OBJECT

public:
    // services are borrowed for the links made here.
    cSideChainSelectPopup(const cTouchScreenServices& services, cListSelectionWidgetParent* parent, bool compressor);
    ~cSideChainSelectPopup() override;

    void SetChannel(cChannel* channel);
    bool IsSelfKeyed() const;
    // What Apply would send.
    sChannelStripKey GetSelectedChannelStripKey() const;
    void Close();
    bool IsDisplaying() const { return mDisplaying; }

    // For the tabs' layouts and the tests.
    cSideChainSelectQObject* GetSelectionObject() const { return mSelection; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cZEMListboxWidget* GetChannelList() const { return mChannelList; }
    cTextDisplay* GetNoChannelsLabel() const { return mNoChannels; }
    cTextDisplay* GetOfThisTypeLabel() const { return mOfThisType; }
    cSwitchWidget* GetApplyButton() const { return mApply; }
    cSwitchWidget* GetCancelButton() const { return mCancel; }
    sChannelStripKey GetSourceKey() const { return mSourceKey; }
    const QList<cSideChainSelectListWidgetPainter*>& GetRows() const { return mRows; }
    // The type-list entry of a strip type; -1 for a type it does not offer.
    static int TypeListIndex(eChannelStripType type);

signals:
    void SelectedSourceText(QString Description);

public slots:
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void NotifySourceText();

private slots:
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    void PopulateChannelTypeList();
    void ClearRows();
    bool SourceMissingFromConfiguration() const;
    QRect PopupRect() const;

    cSideChainSelectQObject* mSelection = nullptr;
    const cTouchScreenServices& mServices;
    cListSelectionWidgetParent* mParent;
    bool mCompressor;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mPatchFrom = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    QList<cSideChainSelectListWidgetPainter*> mRows;
    cZEMListboxWidget* mChannelList = nullptr;
    cListboxControlDriverWrapper* mChannelListDriver = nullptr;
    cTextDisplay* mNoChannels = nullptr;
    cTextDisplay* mOfThisType = nullptr;
    cSwitchWidget* mApply = nullptr;
    cSwitchWidget* mCancel = nullptr;
    bool mDisplaying = false;
    cChannel* mTarget = nullptr;
    sChannelStripKey mSourceKey;
    bool mUpdating = false;
    QMetaObject::Connection mSourceNameConnection;
};
