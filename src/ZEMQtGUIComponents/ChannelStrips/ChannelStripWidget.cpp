/*
 * Builds a channel strip from nested panels and text displays, and paints by hand only the places
 * without such panels. The constructors all end in Init, which stores the options, sizes the
 * widget, settles which channel is shown and then creates the panel, number label and name plate.
 * An empty key stops Init before any panel exists, so later methods test mPanel, mNamePanel or
 * mNameArea before using them. With a channel, its name and colour signals then drive SetName and
 * SetColour. Size changes go through InvalidateSizeHint, because the size hint is cached.
 */
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

const QColor cChannelStripWidget::cFramePen(0, 0, 0, 255);
const QColor cChannelStripWidget::cFrameFill(255, 255, 255, 50);
const QColor cChannelStripWidget::cFrameFillSelected(255, 200, 0, 200);
const QColor cChannelStripWidget::cVeil(255, 255, 255, 80);

namespace
{
constexpr int cStripColourAlpha = 200;
// Types above this are only traced as errors; the strip is still built.
constexpr int cHighestStripType = 16;

// darker(200) halves the brightness, and the alpha of 100 replaces whatever alpha the colour came
// with, so the body is always dimmer and more transparent than the name plate.
QColor BodyColour(QColor colour)
{
    QColor body = colour.darker(200);
    body.setAlpha(100);
    return body;
}
}

cChannelStripWidget::cChannelStripWidget(cChannel* channel, bool drawFrame, bool fixedHeight, bool showTypePrefix,
                                         bool twoLineLabel, Qt::Orientation orientation, int minimumWidth,
                                         QWidget* parent, bool showUnassigned)
    : cSquishableWidget(parent, true, false)
{
    Init(channel ? channel->GetChannelStripKey() : sChannelStripKey(), channel, drawFrame, fixedHeight, showTypePrefix,
         twoLineLabel, orientation, minimumWidth, showUnassigned);
}

cChannelStripWidget::cChannelStripWidget(sChannelStripKey key, cChannelManager* channels, bool drawFrame,
                                         bool fixedHeight, bool showTypePrefix, bool twoLineLabel,
                                         Qt::Orientation orientation, int minimumWidth, QWidget* parent,
                                         bool showUnassigned)
    : cSquishableWidget(parent, true, false)
{
    cChannel* channel = channels && key.mType != eChannelStripNone ? channels->GetChannel(key) : nullptr;
    Init(key, channel, drawFrame, fixedHeight, showTypePrefix, twoLineLabel, orientation, minimumWidth, showUnassigned);
}

// Passes on the unpaired mKey and mFoundChannel rather than the shown ones, so Init repeats the
// choice of the left channel itself. Selection, spacer width, a changed font and a background set
// from outside are not carried over.
cChannelStripWidget::cChannelStripWidget(cChannelStripWidget& other)
    : cSquishableWidget(nullptr, true, false)
{
    Init(other.mKey, other.mFoundChannel, other.mDrawFrame, other.mFixedHeight, other.mShowTypePrefix,
         other.mTwoLineLabel, other.mOrientation, other.mMinimumWidth, false);
}

// Becomes null when the channel object is deleted, as the member is a QPointer, whereas
// mHasChannel keeps the value Init gave it.
cChannel* cChannelStripWidget::GetShownChannel() const
{
    return mShownChannel;
}

// An FX send counts as present only if the mixer configuration can be read and contains its mix; a
// failed read therefore gives null, as a missing mix does. Other types need only a key that is not
// empty.
cChannel* cChannelStripWidget::Shown(cChannel* channel)
{
    if (!channel)
        return nullptr;
    const sChannelStripKey key = channel->GetChannelStripKey();
    if (key.mType == eChannelStripNone)
        return nullptr;
    if (key.mType == eChannelStripMonoFXSend || key.mType == eChannelStripStereoFXSend)
    {
        sMixerConfigurationSettings mixer;
        if (!cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer) ||
            !mixer.DoesMixChannelExist(key))
            return nullptr;
    }
    return channel;
}

// The order matters: minimumSizeHint reads the width, orientation and two-line options, so they
// are stored before the resize, and FitNumberLabel later measures against the width that the
// resize gave.
void cChannelStripWidget::Init(sChannelStripKey key, cChannel* found, bool drawFrame, bool fixedHeight,
                               bool showTypePrefix, bool twoLineLabel, Qt::Orientation orientation, int minimumWidth,
                               bool showUnassigned)
{
    // A strip is built at the screen's scale: the form holding it must not
    // scale it again when it scales its own widgets.
    cZEMScreenScaling::AddExcludedClass(&staticMetaObject);
    const double s = cScreenScaling::GetScalingFactor();
    if (key.mType > cHighestStripType)
        KV_ERR("Creating channel strip with invalid type %d", int(key.mType));
    mKey = key;
    mDrawFrame = drawFrame;
    mFixedHeight = fixedHeight;
    mShowTypePrefix = showTypePrefix;
    mTwoLineLabel = twoLineLabel;
    mOrientation = orientation;
    mShowUnassigned = showUnassigned;
    mMinimumWidth = minimumWidth;
    resize(sizeHint());
    // close() deletes the strip, so an owner must not use its pointer after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, fixedHeight ? QSizePolicy::Fixed : QSizePolicy::MinimumExpanding);
    mPaintFont = cFontManager::Instance()->mWhite13;

    cChannel* channel = Shown(found);
    mFoundChannel = channel;
    mHasChannel = channel != nullptr;
    // The right-hand channel of a pair is shown as its partner. mKey still names the channel asked
    // for, while mShownKey, the number, the name and the colour come from the left one.
    if (channel && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    mShownChannel = channel;
    mShownKey = channel ? channel->GetChannelStripKey() : key;
    // An empty place gets no panel, layout or labels; paintEvent draws what it shows, and
    // PanelLayout() stays null for subclasses.
    if (mShownKey.mType == eChannelStripNone)
        return;

    const QString number = NumberText(channel, showTypePrefix, twoLineLabel);
    // Key numbers count from zero and the text from one: type 2 with number 4 reads "2 5".
    mKeyText = QStringLiteral("%1 %2").arg(int(mShownKey.mType)).arg(int(mShownKey.mNumber) + 1);
    SetDynamicName(
        QStringLiteral("%1 Channel Strip").arg(cProjectUIUtility::GetChannelTypeFullName(mShownKey.mType, true)),
        UBYTE(mShownKey.mNumber + 1));

    auto* stripLayout = cUIUtility::NewLayout<QVBoxLayout>(this);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("DEFAULT"), false);
    mPanel->setFixedWidth(minimumSizeHint().width());
    stripLayout->addWidget(mPanel, 1, Qt::AlignHCenter);
    mPanelLayout = cUIUtility::NewLayout<QVBoxLayout>(mPanel);
    mPanelLayout->setContentsMargins(1, 2, 1, 4);
    mPanelLayout->setSpacing(int(3 * s));

    auto* labelHolder = new QWidget(mPanel);
    labelHolder->setFixedHeight(int(36 * s));
    auto* labelLayout = cUIUtility::NewLayout<QVBoxLayout>(labelHolder);
    labelLayout->setContentsMargins(0, 0, 0, 0);
    labelLayout->setSpacing(0);
    mNumberLabel = new cTextDisplay(number, cFontManager::Instance()->mWhite8DemiBold, labelHolder);
    labelLayout->addWidget(mNumberLabel, 0, Qt::AlignHCenter);
    mPanelLayout->addWidget(labelHolder);

    mNameArea = new QWidget(mPanel);
    auto* nameLayout = cUIUtility::NewLayout<QVBoxLayout>(mNameArea);
    nameLayout->setContentsMargins(1, 0, 1, 0);
    nameLayout->setSpacing(0);
    mPanelLayout->addWidget(mNameArea);

    if (showTypePrefix)
        FitNumberLabel(labelHolder);

    if (channel)
    {
        // The colour is set before the name, because SetName gives the new name plate the current
        // mColour.
        SetColour(channel->GetColour());
        // The cast picks the one-argument overload, so a renamed channel is cut to the short
        // length just as at the first display.
        connect(channel, &cChannel::ChannelNameChanged, this,
                static_cast<void (cChannelStripWidget::*)(QString)>(&cChannelStripWidget::SetName));
        connect(channel, &cChannel::ChannelColourChanged, this,
                static_cast<void (cChannelStripWidget::*)(eLCDBacklightColours)>(&cChannelStripWidget::SetColour));
        SetName(channel->GetName(), true);
    }
    else
    {
        SetColour(QColor(255, 255, 255));
        mPanel->SetBackground(QStringLiteral("CONSTRUCTION_STRIPES"));
        // Not truncated: cut to six characters, the word would lose its last letter.
        SetName(tr("INVALID"), false);
    }
}

// Reads mShownKey, so Init must have settled the pair first. A main channel shows its description
// alone, with its spaces turned into line breaks only when both a type prefix and two lines are
// wanted.
QString cChannelStripWidget::NumberText(cChannel* channel, bool showTypePrefix, bool twoLineLabel) const
{
    if (mShownKey.mType == eChannelStripMain)
    {
        QString text = cProjectUIUtility::GetMainChannelTypeDescription(mShownKey.mNumber);
        if (showTypePrefix && twoLineLabel)
            text.replace(QLatin1Char(' '), QLatin1Char('\n'));
        return text;
    }
    QString number = channel ? channel->GetChannelNumberString() : QString();
    // Only long numbers are broken after the slash: "101/102" has seven characters and becomes two
    // lines, while "1/2" stays on one.
    if (number.size() > 5)
        number.replace(QStringLiteral("/"), QStringLiteral("/\n"));
    if (!showTypePrefix)
        return number;
    QString type = cProjectUIUtility::GetChannelTypeShortName(mShownKey.mType, true);
    if (mShownKey.mType == eChannelStripInput)
    {
        sInputConfigurationSettings input;
        // Two neighbouring inputs share one stereo flag: numbers 6 and 7 both look at pair 3. The
        // bound check uses sizeof, which equals the number of entries only while the elements are
        // one byte each.
        const int pair = mShownKey.mNumber / 2;
        if (cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input) &&
            pair < int(sizeof input.mPairIsStereo) && input.mPairIsStereo[pair] != 0)
            type.prepend(cProjectUIUtility::GetChannelTypeShortStereoPrefix());
    }
    return QStringLiteral("%1%2%3").arg(type, twoLineLabel ? QStringLiteral("\n") : QStringLiteral(" "), number);
}

// Leaves a label alone when its first line fits between the panel's margins. Otherwise the first
// line moves to a smaller font, narrowed further if needed, and the remaining lines go into a
// second label in the normal font. It reads the panel's margins, so those must be set before the
// call.
void cChannelStripWidget::FitNumberLabel(QWidget* holder)
{
    const double s = cScreenScaling::GetScalingFactor();
    const sFontStyle& numberFont = cFontManager::Instance()->mWhite8DemiBold;
    const QStringList lines = mNumberLabel->GetText().split(QLatin1Char('\n'));
    const QFontMetrics metrics(numberFont.mFont->mFont);
    const QMargins margins = mPanelLayout->contentsMargins();
    if (metrics.horizontalAdvance(lines.first()) - 1 <= width() - margins.left() - margins.right())
        return;
    // Centres the lines in the holder's height: at scale 1, two lines of 12 pixels leave 36 - 24 =
    // 12, so 6 go above and 6 below. Lines taller than the holder give no padding instead of a
    // negative one.
    const int pad = std::max(0, int((36 * s - metrics.height() * lines.size()) * 0.5));
    holder->layout()->setContentsMargins(0, pad, 0, pad);
    mNumberLabel->SetText(lines.first());
    const sFontStyle& smaller = cFontManager::Instance()->mWhite7Bold;
    mNumberLabel->SetFontStyle(smaller);
    const int room = width() - margins.left() - margins.right();
    const int needed = QFontMetrics(smaller.mFont->mFont).horizontalAdvance(lines.first()) - 1;
    // The test for a positive width keeps the division below from dividing by zero when there is
    // no room at all.
    if (needed > room && needed > 0)
    {
        mNarrowNumberFont.mFont = smaller.mFont->mFont;
        // The stretch is a percentage rounded down: 25 pixels of room for 40 needed gives 62,
        // unless the narrowest allowed stretch is larger.
        mNarrowNumberFont.mFont.setStretch(std::max(cFittedTextStyle::cNarrowestStretch, 100 * room / needed));
        mNarrowNumberFont.mMetricsValid = false;
        // The style points at the member font, which therefore has to live as long as the label; a
        // local font would leave the pointer dangling.
        mNumberLabel->SetFontStyle(sFontStyle(&mNarrowNumberFont, smaller.mColour));
    }
    QString rest;
    for (int i = 1; i < lines.size(); ++i)
        rest += lines.at(i) + QLatin1Char('\n');
    // Trimming removes the last added line break, so a label of one line leaves nothing here and
    // gets no second label.
    rest = rest.trimmed();
    if (rest.isEmpty())
        return;
    mSecondNumberLabel = new cTextDisplay(rest, numberFont, holder);
    static_cast<QVBoxLayout*>(holder->layout())->addWidget(mSecondNumberLabel, 0, Qt::AlignHCenter);
}

// Replaces the whole name plate on every call. Deleting the old panel also takes it out of the
// layout and deletes the text inside it, so a pointer from GetNameText() is stale after a rename.
// Does nothing on an empty place, which has no name area.
void cChannelStripWidget::SetName(QString Name, bool Truncate)
{
    if (!mNameArea)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    delete mNamePanel;
    mNamePanel = new cStyledPanel(mNameArea);
    mNamePanel->SetStyle(QStringLiteral("DEFAULT"), false);
    mNameArea->layout()->addWidget(mNamePanel);
    mNamePanel->SetForeground(mColour);
    mNamePanelLayout = cUIUtility::NewLayout<QVBoxLayout>(mNamePanel);
    mNamePanelLayout->setContentsMargins(0, 0, 0, 0);
    mNamePanelLayout->setSpacing(int(s));
    if (Truncate)
        Name = Name.left(cShortNameLength);
    const QSize minimum =
        mOrientation == Qt::Horizontal ? QSize(int(54 * s), int(19 * s)) : QSize(int(19 * s), int(54 * s));
    for (QWidget* widget : {mNameArea, static_cast<QWidget*>(mNamePanel)})
    {
        widget->setMinimumSize(minimum);
        widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    }
    mNameText = new cTextDisplay(Name, cFontManager::Instance()->mWhite8DemiBold, mNamePanel);
    if (mOrientation == Qt::Vertical)
        mNameText->SetTextOrientation(Qt::Vertical);
    mNamePanelLayout->addWidget(mNameText);
    InvalidateSizeHint();
}

void cChannelStripWidget::SetName(QString Name)
{
    SetName(Name, true);
}

// The given alpha is replaced by the plate's own. Without a channel the panel is left untouched,
// which keeps the stripes of an invalid strip.
void cChannelStripWidget::SetColour(QColor colour)
{
    mColour = colour;
    mColour.setAlpha(cStripColourAlpha);
    if (mHasChannel && mPanel)
        mPanel->SetBackground(BodyColour(mColour));
    if (mNamePanel)
        mNamePanel->SetForeground(mColour);
}

void cChannelStripWidget::SetColour(eLCDBacklightColours Colour)
{
    QColor colour = cProjectUIUtility::GetQColour(UBYTE(Colour));
    SetColour(cUIUtility::GetPastel(colour, 60));
}

// Tints only the body and does not store the colour, so the next SetColour or resize returns the
// body to the tint of mColour.
void cChannelStripWidget::SetBackground(QColor colour)
{
    if (mHasChannel && mPanel)
        mPanel->SetBackground(BodyColour(colour));
}

// True for framed strips that are empty or spacers; these are the ones on which paintEvent writes
// the sideways word.
bool cChannelStripWidget::PaintsLabel() const
{
    return mDrawFrame && (mShownKey.mType == eChannelStripNone || mIsFixedWidthSpacer);
}

void cChannelStripWidget::SetFontStyle(sFontStyle style)
{
    mPaintFont = style;
    UpdateLabel();
}

void cChannelStripWidget::UpdateLabel()
{
    if (PaintsLabel())
        update();
}

void cChannelStripWidget::SetIsFixedWidthSpacer(UWORD width)
{
    setFixedWidth(width);
    mIsFixedWidthSpacer = true;
    InvalidateSizeHint();
}

void cChannelStripWidget::SetSelected(bool selected)
{
    mSelected = selected;
    update();
}

bool cChannelStripWidget::ToggleSelected()
{
    SetSelected(!mSelected);
    return mSelected;
}

int cChannelStripWidget::GetGlobalXCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripWidget::GetGlobalYCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).y();
}

// The cache is dropped before updateGeometry, so that the layout's next question gets a fresh size
// rather than the old one.
void cChannelStripWidget::InvalidateSizeHint()
{
    mSizeHintValid = false;
    updateGeometry();
}

// Takes the largest of the requested width, the room for the number and the room for the name
// plate. At scale 1 an upright strip with a one-line label needs 4 + 36 = 40 for the number and 4
// + 19 + 4 = 27 for the plate, so a requested 30 becomes 40. A spacer skips this and reports the
// requested width.
QSize cChannelStripWidget::minimumSizeHint() const
{
    if (mSizeHintValid)
        return mSizeHintCache;
    const double s = cScreenScaling::GetScalingFactor();
    UWORD w = UWORD(mMinimumWidth);
    if (!mIsFixedWidthSpacer)
    {
        const int m = int(4 * s);
        const UWORD a = UWORD(int(m + s * (mTwoLineLabel ? 23 : 36)));
        const UWORD b = UWORD(int(m + s * (mOrientation == Qt::Vertical ? 19 : 54) + 4));
        w = std::max({w, a, b});
    }
    mSizeHintCache = QSize(w, int(98 * s));
    mSizeHintValid = true;
    return mSizeHintCache;
}

QSize cChannelStripWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cChannelStripWidget::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    InvalidateSizeHint();
    if (mPanel && mHasChannel)
        mPanel->SetBackground(BodyColour(mColour));
    // The veil is in no layout, so its geometry has to follow the strip here; the inset of one
    // pixel leaves the frame uncovered.
    if (mDisabledOverlay)
        mDisabledOverlay->setGeometry(1, 1, width() - 2, height() - 2);
}

void cChannelStripWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mDrawFrame)
    {
        painter.setPen(QPen(cFramePen, 1));
        painter.setBrush(mSelected ? cFrameFillSelected : cFrameFill);
        // A pen one pixel wide is centred on its path, so the half-pixel offset puts the outline
        // exactly on the outermost pixels.
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        if (PaintsLabel())
        {
            // Moves the origin to the top right corner and turns the axes clockwise, so the text
            // runs downwards. Width and height swap in the text box: a strip of 40 by 98 gets a
            // box of 98 by 40.
            painter.translate(width(), 0);
            painter.rotate(90);
            cDrawingUtility::SetHighQuality(painter);
            painter.setPen(*mPaintFont.mColour);
            painter.setFont(mPaintFont.mFont->mFont);
            PaintedTexts::Draw(painter, QRect(0, 0, height(), width()), Qt::AlignCenter, tr("Spacer"));
        }
        // A framed strip ends here and so never shows "Unassigned", whatever mShowUnassigned says.
        return;
    }
    if (mShowUnassigned && mShownKey.mType == eChannelStripNone)
    {
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(*mPaintFont.mColour);
        painter.setFont(UnassignedFont());
        PaintedTexts::Draw(painter, rect(), Qt::AlignCenter, tr("Unassigned"));
    }
}

QFont cChannelStripWidget::UnassignedFont() const
{
    // Nine points of the design screen, scaled as the strip is: a bare 9
    // points is 12 pixels on a 96-dpi desktop, wider than a strip at scale
    // 1 can hold the word, and the same 12 pixels at any other scale.
    QFont font = mPaintFont.mFont->mFont;
    font.setPointSizeF(9 * cScreenScaling::GetFontScale());
    return font;
}

void cChannelStripWidget::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return;
    const bool disabled = !isEnabled();
    // The veil is made the first time the strip is disabled: most strips
    // never are, and a layout builds hundreds of them.
    if (!mDisabledOverlay && !disabled)
        return;
    if (!mDisabledOverlay)
    {
        mDisabledOverlay = new cColouredWidget(this, cVeil);
        mDisabledOverlay->setGeometry(1, 1, width() - 2, height() - 2);
    }
    mDisabledOverlay->setVisible(disabled);
    // While the strip is disabled, mouse events that land on the veil are not passed on to the
    // widgets beneath it in the parent chain.
    mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, disabled);
    if (disabled)
        mDisabledOverlay->raise();
    else
        mDisabledOverlay->lower();
}
