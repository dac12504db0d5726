#pragma once

// The north-west corner's toolbar: the selected channel's name over its type
// and number, on a panel in the channel's colour, each text on a dark
// underlay sized to it. A touch opens the channel's name and colour popup,
// unless the logged-in user lacks the name-and-colour permission of the
// channel's strip type, when an overlay takes the touch and the owner form
// shows its permission message. GUI thread only.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "TouchScreen/Core/Toolbars/ChannelIndicationParts.h"

#include <QColor>
#include <QPointer>

enum eLCDBacklightColours : UBYTE;
class cChannel;
class cColouredWidget;
class cFormBase;
class cNameAndColourPopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;
class cTouchScreenServices;
class iUIChannels;

class cChannelIndicationToolbarWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    // The selected channel comes from the services' holder (none: the
    // toolbar stays hidden); services are borrowed.
    cChannelIndicationToolbarWidget(const cTouchScreenServices& services, cFormBase* owner);
    ~cChannelIndicationToolbarWidget() override;

    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromChannel(cChannel* channel);
    void ChangePermissionsBlockChannel(cChannel* channel);
    void ChangeNameAndColourPopupChannel(cChannel* channel);
    void SetTextUnderlayGeometry();

    cChannel* GetChannel() const { return mChannel.data(); }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cColouredWidget* GetNameUnderlay() const { return mNameUnderlay; }
    cColouredWidget* GetTypeUnderlay() const { return mTypeUnderlay; }
    cNameAndColourPopup* GetNameAndColourPopup() const { return mNameAndColourPopup.data(); }
    cPermissionBlockingWidget* GetPermissionBlockingWidget() const { return mPermissionBlockingWidget; }

public slots:
    void ShowNameAndColourPopup();
    void ChangeChannel(cChannel* Channel);
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const cTouchScreenServices& mServices;
    iUIChannels* mChannels;
    cFormBase* mFormBase;
    // Guarded: a new mixer configuration deletes the channels.
    QPointer<cChannel> mChannel;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    // The layer it is shown on, and the form after it, take the popup as
    // their child: the toolbar deletes it itself.
    QPointer<cNameAndColourPopup> mNameAndColourPopup;
    cPermissionBlockingWidget* mPermissionBlockingWidget = nullptr;
    cColouredWidget* mNameUnderlay = nullptr;
    cColouredWidget* mTypeUnderlay = nullptr;
    ChannelIndication::cChannelSignals mChannelSignals;
};
