#pragma once

// One tile of a channel assignment grid: an on/off switch of one mix
// channel, bound to one parameter of an engine object. The tile lights (its
// face in the channel's colour, a green lamp, white text) while the
// parameter is on; a press toggles it. Turning a main channel on can ask the
// owner for confirmation first. The switch state lives in an invisible
// switch widget that carries the network driver. GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class cColouredWidget;
class cHighlightWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cChannelStripAssignWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cFaceAlpha = 102;

    cChannelStripAssignWidget(QSize Size, cChannel* Channel, Qt::Orientation NameTextOrientation, QWidget* Parent);
    ~cChannelStripAssignWidget() override;

    // The switch's network driver under that name; a second one is refused
    // with a trace and the first kept.
    void CreateSwitchDriver(const char* Name);
    void SetWarningForMains(bool Warning) { mWarningForMains = Warning; }
    void UpdateChannelText();

    cChannel* GetChannel() const { return mChannel; }
    cSwitchControlDriverWrapper* GetSwitchDriverWrapper() const { return mSwitchDriverWrapper; }
    cSwitchWidget* GetSwitch() const { return mSwitch; }
    cHighlightWidget* GetFace() const { return mHighlight; }
    cColouredWidget* GetIndicator() const { return mIndicator; }
    cTextDisplay* GetLabelDisplay() const { return mLabelDisplay; }
    cTextDisplay* GetNameDisplay() const { return mNameDisplay; }
    bool IsMainsConfirmPending() const { return mMainsConfirmPending; }
    bool IsLit() const;

signals:
    void StateChanged(UBYTE State);
    void MainsChannelSelectedSignal();

public slots:
    void SwitchStateChanged(UBYTE State);
    void MainsChannelSelectedConfirmSlot(UBYTE State);
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);

private slots:
    void Pressed();

private:
    bool IsMain() const;
    void SetFaceColours(QColor colour);

    cChannel* mChannel;
    cHighlightWidget* mHighlight = nullptr;
    cColouredWidget* mIndicator = nullptr;
    cTextDisplay* mLabelDisplay = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    Qt::Orientation mNameTextOrientation;
    cSwitchControlDriverWrapper* mSwitchDriverWrapper = nullptr;
    cSwitchWidget* mSwitch = nullptr;
    bool mWarningForMains = true;
    bool mMainsConfirmPending = false;
};
