#pragma once

// What the two channel indication toolbars share: their 112 × 55 panel, the
// dark rounded underlays sized to the texts over them, the white labels,
// the type-and-number text, the three signals of the channel shown, and who
// may name and colour a channel of each strip type.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QMetaObject>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

class QWidget;
class cChannel;
class cColouredWidget;
class cStyledPanel;
class cTextDisplay;
struct sFontStyle;

namespace ChannelIndication
{
constexpr int cToolbarWidth = 112;
constexpr int cToolbarHeight = 55;
// The panel of a toolbar without a channel.
constexpr int cNoChannelGrey = 45;
// The underlays' least width, as a share of the toolbar's.
constexpr double cLeastUnderlayShare = 0.66;
// The corner flags of a shape rounded all round.
constexpr int cAllCorners = 15;

int ToolbarUnits(double value);
cStyledPanel* MakePanel(QWidget* parent, const QString& style);
// Black at alpha 64, corners of 6 units, transparent for the mouse.
cColouredWidget* MakeUnderlay(QWidget* parent);
cTextDisplay* MakeLabel(QWidget* parent, const sFontStyle& style, QRect rect);
// The width of an underlay behind a text in a style: the text's width and
// 4 units, at least 66 % of the toolbar's width.
int UnderlayWidth(const sFontStyle& style, const QString& text);
// The underlay centred under a label that starts at xOffset.
QRect UnderlayRect(int width, int xOffset, int y, int height);
// "%1 %2" in the context given: the short type name and the number text.
QString TypeText(const char* context, eChannelStripType type, const QString& numberString);
// The channel's panel colour, or the dark grey without one.
void SetPanelColour(cStyledPanel* panel, const cChannel* channel);

// The guarding permission of a strip type; none for 9 and unknown types.
std::optional<eUserPermissions> NameAndColourPermission(eChannelStripType type);

// The name, colour and number-string signals of one channel, connected to
// the receiver's slots of the same names and let go together.
class cChannelSignals
{
public:
    template<typename tReceiver>
    void Connect(cChannel* channel, tReceiver* receiver);
    void Disconnect();

private:
    std::array<QMetaObject::Connection, 3> mConnections;
};
} // namespace ChannelIndication

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

template<typename tReceiver>
void ChannelIndication::cChannelSignals::Connect(cChannel* channel, tReceiver* receiver)
{
    Disconnect();
    if (!channel)
        return;
    mConnections = {
        QObject::connect(channel, &cChannel::ChannelNameChanged, receiver, &tReceiver::ChannelNameChanged),
        QObject::connect(channel, &cChannel::ChannelColourChanged, receiver, &tReceiver::ChannelColourChanged),
        QObject::connect(channel, &cChannel::ChannelNumberStringChanged, receiver,
                         &tReceiver::ChannelNumberStringChanged)};
}
