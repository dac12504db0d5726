/*
 * Builds one tile and routes a press through its hidden switch. A press on the face emits
 * StateChanged, which sets the switch. The switch's StateChangedSignal then comes back to
 * SwitchStateChanged, the one place where face, lamp and text styles change. The look therefore
 * follows the switch, and a change made through the driver and a press end in the same slot. A
 * main channel that is off takes a detour: the press raises a request, and
 * MainsChannelSelectedConfirmSlot emits StateChanged once the answer comes.
 */
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <cmath>

namespace ChannelStripAssignWidgetDetail
{
const QColor cFaceOff(70, 70, 70);
const QColor cMainBorder(255, 0, 0);
const QColor cIndicatorOff(50, 50, 50);
const QColor cIndicatorOn(0, 255, 0);

// The font styles are built from the address of this colour, so it is a static object that
// outlives them, not a temporary.
const QColor& Grey()
{
    static const QColor grey(209, 211, 212);
    return grey;
}

const QColor& White()
{
    static const QColor white(255, 255, 255);
    return white;
}

// The label's and the name's looks, off (grey) and on (white).
sFontStyle LabelStyle(bool on)
{
    cFontManager* fonts = cFontManager::Instance();
    // The label changes font as well as colour, from mScaledFont10 when off to mScaledFont9 when
    // on. The name keeps one font in both states.
    return on ? sFontStyle(&fonts->mScaledFont9, &White()) : sFontStyle(&fonts->mScaledFont10, &Grey());
}

sFontStyle NameStyle(bool on)
{
    return sFontStyle(&cFontManager::Instance()->mScaledFont12, on ? &White() : &Grey());
}

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// Cuts towards zero, so 14 pixels at a scale of 1.25 give 17, not 18.
int Truncated(double value)
{
    return int(value);
}

// Works on its own copy of the colour. An alpha of 102 out of 255 is 40 percent opaque, and it
// replaces whatever alpha the colour came with.
QColor WithFaceAlpha(QColor colour)
{
    colour.setAlpha(cChannelStripAssignWidget::cFaceAlpha);
    return colour;
}
} // namespace ChannelStripAssignWidgetDetail

cChannelStripAssignWidget::cChannelStripAssignWidget(QSize Size, cChannel* Channel, Qt::Orientation NameTextOrientation,
                                                     QWidget* Parent)
    : QWidget(Parent)
    , mChannel(Channel)
    , mNameTextOrientation(NameTextOrientation)
{
    using namespace ChannelStripAssignWidgetDetail;
    const double s = Scale();
    setFixedSize(Size);
    mSwitch = new cSwitchWidget(this);
    mSwitch->hide();
    // The channel may be null. The tile then has nothing to follow, an empty name and label, and
    // the grey face.
    if (mChannel)
    {
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelStripAssignWidget::ChannelNameChanged);
        connect(mChannel, &cChannel::ChannelColourChanged, this, &cChannelStripAssignWidget::ChannelColourChanged);
    }

    mHighlight = new cHighlightWidget(this, QString(), QString(), cFaceOff, true, false);
    mHighlight->setGeometry(QRect(QPoint(0, 0), Size));
    mHighlight->SetBorderLineWidth(int(std::ceil(2 * s)));
    SetFaceColours(mChannel ? mChannel->GetQColour() : cFaceOff);
    mHighlight->SetMouseReportingEnabled(true);

    mIndicator = new cColouredWidget(this, cIndicatorOff);
    // Centres the lamp near the top edge: at scale 1 a tile 100 wide puts it at x = (100 - 20) / 2
    // = 40, y = 6, sized 20 by 10.
    mIndicator->setGeometry(Truncated((Size.width() - 20 * s) * 0.5), Truncated(6 * s), Truncated(20 * s),
                            Truncated(10 * s));
    mIndicator->SetRoundedCornerFlags(7);
    mIndicator->SetCornerRadius(Truncated(3 * s), Truncated(3 * s));
    // The lamp lies over the face, so it lets the mouse through. Otherwise a press on it would not
    // reach mHighlight and the tile would not toggle there.
    mIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Creates both text displays. It has to run before the switch is connected, since
    // SwitchStateChanged uses them without a null check, and after the face is made, so that they
    // stack above it.
    UpdateChannelText();

    connect(mHighlight, &cColouredWidget::Pressed, this, &cChannelStripAssignWidget::Pressed);
    connect(this, &cChannelStripAssignWidget::StateChanged, mSwitch, &cSwitchWidget::SetState);
    connect(mSwitch, &cSwitchWidget::StateChangedSignal, this, &cChannelStripAssignWidget::SwitchStateChanged);
}

cChannelStripAssignWidget::~cChannelStripAssignWidget() = default;

bool cChannelStripAssignWidget::IsMain() const
{
    return mChannel && mChannel->GetChannelStripType() == eChannelStripMain;
}

// The highlight doubles as the tile's memory of its state, so no separate flag has to be kept in
// step with it.
bool cChannelStripAssignWidget::IsLit() const
{
    return mHighlight->IsHighlighted();
}

// The faded colour serves the lit face and the unlit border. The lit border takes the colour at
// full strength, or red for a main channel. It needs mHighlight, so the constructor calls it only
// after creating that.
void cChannelStripAssignWidget::SetFaceColours(QColor colour)
{
    using namespace ChannelStripAssignWidgetDetail;
    mHighlight->SetHighlightColour(WithFaceAlpha(colour));
    mHighlight->SetBorderColour(WithFaceAlpha(colour));
    mHighlight->SetBorderHighlightColour(IsMain() ? cMainBorder : colour);
}

void cChannelStripAssignWidget::CreateSwitchDriver(const char* Name)
{
    if (mSwitchDriverWrapper)
    {
        KV_ERR("SwitchWidgetDriver already exists!");
        return;
    }
    mSwitchDriverWrapper = new cSwitchControlDriverWrapper(mSwitch, Name);
}

// The first call creates the two displays and later calls only refill and place them. Their font
// styles are set at creation alone, so a rename on a lit tile does not reset them to the off look.
// Sizes come from width() and height(), hence setFixedSize comes first in the constructor.
void cChannelStripAssignWidget::UpdateChannelText()
{
    using namespace ChannelStripAssignWidgetDetail;
    const double s = Scale();
    const int W = width();
    const int H = height();
    if (mLabelDisplay)
        mLabelDisplay->SetText(QString());
    if (mNameDisplay)
        mNameDisplay->SetText(QString());

    const UBYTE lw = UBYTE(W < 60 * s ? W : Truncated(60 * s));
    const UBYTE lh = UBYTE(H < 25 * s ? H : Truncated(25 * s));
    QString label;
    if (mChannel)
    {
        // The orientation is tested before the main type, so on a vertical tile a main channel
        // also shows its number, with "St " in front when it is stereo.
        if (mNameTextOrientation == Qt::Vertical)
            label = (mChannel->IsStereo() ? QStringLiteral("St ") : QString()) + mChannel->GetChannelNumberString();
        else if (IsMain())
            label = cProjectUIUtility::GetMainChannelTypeDescription(mChannel->GetChannelStripTypeNumber());
        else
            label = mChannel->GetChannelTypeShortName() + QLatin1Char(' ') + mChannel->GetChannelNumberString();
    }
    if (!mLabelDisplay)
    {
        mLabelDisplay = new cTextDisplay(label, LabelStyle(false), this);
        mLabelDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mLabelDisplay->SetText(label);
    const int labelTop = Truncated(14 * s);
    mLabelDisplay->setGeometry((W - lw) / 2, labelTop, lw, lh);

    const QString name = mChannel ? mChannel->GetName() : QString();
    if (!mNameDisplay)
    {
        mNameDisplay = new cTextDisplay(name, NameStyle(false), this);
        mNameDisplay->SetCornerRadius(Truncated(3 * s));
        mNameDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mNameDisplay->SetText(name);
    // b is the label's last pixel row and a the height left below it. At scale 1 with a tile 80 by
    // 100, b = 14 + 25 - 1 = 38 and a = 100 - 38 - 5 = 57. A horizontal name is capped at 20 high
    // and spans 80 - 4 = 76, clear of the border on both sides; a vertical one is capped at 20
    // wide and takes all of a.
    const int b = labelTop + lh - 1;
    const int a = Truncated(H - b - 5 * s);
    int nw;
    int nh;
    if (mNameTextOrientation == Qt::Horizontal)
    {
        const int border = int(std::ceil(2 * s));
        nh = a < 20 * s ? UBYTE(a) : Truncated(20 * s);
        nw = W - 2 * border;
        mNameDisplay->SetTextOrientation(Qt::Horizontal);
    }
    else
    {
        nw = W < 20 * s ? W : Truncated(20 * s);
        nh = a;
        mNameDisplay->SetTextOrientation(Qt::Vertical);
    }
    const UBYTE nameWidth = UBYTE(nw);
    const UBYTE nameHeight = UBYTE(nh);
    mNameDisplay->setGeometry((W - nameWidth) / 2, Truncated(H - (6 * s + nameHeight)), nameWidth, nameHeight);
}

// Only turning a main channel on asks first; turning it off goes straight through. The new state
// is the reverse of what the tile shows, and the tile itself stays unchanged until the switch
// reports back.
void cChannelStripAssignWidget::Pressed()
{
    if (IsMain() && mWarningForMains && !IsLit())
    {
        emit MainsChannelSelectedSignal();
        mMainsConfirmPending = true;
        return;
    }
    emit StateChanged(IsLit() ? 0 : 1);
}

void cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot(UBYTE State)
{
    // An answer counts only while a request is pending. Zero means no, and the flag is cleared
    // either way, so one request yields at most one change.
    if (State != 0 && mWarningForMains && mMainsConfirmPending)
        emit StateChanged(State);
    mMainsConfirmPending = false;
}

void cChannelStripAssignWidget::SwitchStateChanged(UBYTE State)
{
    using namespace ChannelStripAssignWidgetDetail;
    if (State > 1)
        KV_TRACE("Assignment switch state %d taken as on", int(State));
    // Any non-zero state counts as on. A value of 2 is traced and still lights the tile.
    const bool on = State != 0;
    mHighlight->Highlight(on);
    mLabelDisplay->SetFontStyle(LabelStyle(on));
    mNameDisplay->SetFontStyle(NameStyle(on));
    mIndicator->SetColour(on ? cIndicatorOn : cIndicatorOff);
}

void cChannelStripAssignWidget::ChannelNameChanged(QString, cChannel* Channel)
{
    // The signal names its channel, and those of other channels are ignored. The name is read
    // again from mChannel, not taken from the argument.
    if (Channel == mChannel)
        UpdateChannelText();
}

void cChannelStripAssignWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel* Channel)
{
    if (Channel == mChannel)
        SetFaceColours(Colour);
}
