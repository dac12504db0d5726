#pragma once

// The north-east corner's toolbar: the current mix channel's name over its
// type and number ("Main" for a main mix) on a panel in its colour, framed
// in red while a DCA is spilled with the surface's spill mode on. The spill
// mode reaches it through the switch driver "North East Spill Active",
// linked to the surface's "Bank Switcher Manager". GUI thread only; the
// driver's value arrives from the message pump as a signal.

#include "TouchScreen/Core/Toolbars/ChannelIndicationParts.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

enum eLCDBacklightColours : UBYTE;
class cChannel;
class cColouredWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cTextDisplay;
class cTouchScreenServices;
class iUIChannels;

class cMixChannelIndicationToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr char cSpillActiveDriverName[] = "North East Spill Active";

    // The mix and spill channels come from the services' holder (none: the
    // toolbar shows no mix); surfacePrefix: the surface's discovery-object
    // name prefix (empty for the program's own system).
    cMixChannelIndicationToolbarWidget(const cTouchScreenServices& services, QWidget* parent,
                                       const QString& surfacePrefix);
    ~cMixChannelIndicationToolbarWidget() override;

    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromChannel(cChannel* channel);
    void UpdateSpillIndicatorVisibility();
    void SetTextUnderlayGeometry();

    cChannel* GetMixChannel() const { return mMixChannel.data(); }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetMainLabel() const { return mMainLabel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cColouredWidget* GetSpillFrame() const { return mSpillFrame; }
    cColouredWidget* GetSpillFill() const { return mSpillFill; }
    cColouredWidget* GetMainUnderlay() const { return mMainUnderlay; }
    cColouredWidget* GetNameUnderlay() const { return mNameUnderlay; }
    cColouredWidget* GetTypeUnderlay() const { return mTypeUnderlay; }
    cQtSignalSlotSwitchDriver* GetSpillActiveDriver() const { return mSpillActiveDriver; }

public slots:
    void ChangeMixChannel(cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);
    void ChannelNameChanged(QString ChannelName, cChannel* Channel);

private slots:
    void ChangeSpillChannel(cChannel* Channel);
    void SpillActiveChannged(bool Value);

private:
    void LinkSpillActive(const QString& surfacePrefix);

    iUIChannels* mChannels;
    QPointer<cChannel> mMixChannel;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mMainLabel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cColouredWidget* mSpillFrame = nullptr;
    cColouredWidget* mSpillFill = nullptr;
    cQtSignalSlotSwitchDriver* mSpillActiveDriver = nullptr;
    bool mSpillActive = false;
    bool mSpillChannelIsDCA = false;
    cColouredWidget* mMainUnderlay = nullptr;
    cColouredWidget* mNameUnderlay = nullptr;
    cColouredWidget* mTypeUnderlay = nullptr;
    ChannelIndication::cChannelSignals mChannelSignals;
};
