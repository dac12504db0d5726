/*
 * Builds a row of gain faders, one per band with a network driver of its own, and paints the dB
 * scale and background behind them. Init creates the columns, then applies the style, then creates
 * the bank's driver. The style name decides the faders' look, the label fonts and a row of the
 * style table, from which the two cached pixmaps are drawn. Size changes run from UpdateSize to
 * FitLabels and mark both pixmaps dirty; paintEvent redraws what is dirty.
 */
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQTypeDriver.h"
#include "ZEMQtGUIComponents/Graphics/cFaderStyles.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <string>

namespace GEQBank
{
// The marks a style draws for its gain steps. Lines run across the bank. Of the two kinds of tick,
// one sets the 6 dB steps apart by length, the other by a thicker pen.
enum eMarks
{
    eLines,
    eLongShortTicks,
    eShortTicks,
};
// The image manager's textures and logos.
constexpr int cNoImage = -1;
constexpr int cBrushedAluminium = 0;
constexpr int cGreenVinyl = 3;
constexpr int cBluePowderCoat = 8;
constexpr int cBlueBrushedAluminium = 9;
constexpr int cFirstLogo = 10;
// A plain background is filled rather than textured.
constexpr int cPlain = -2;

// Gain words have 256 steps to the dB around 0x8000, so these are -12, 0 and +12 dB. The lines
// below stand 6 dB apart and the ticks 3 dB.
const UWORD cLabelWords[] = {0x7400, 0x8000, 0x8C00};
const UWORD cLineWords[] = {0x7400, 0x7A00, 0x8000, 0x8600, 0x8C00};
const UWORD cTickWords[] = {0x7400, 0x7700, 0x7A00, 0x7D00, 0x8000, 0x8300, 0x8600, 0x8900, 0x8C00};
} // namespace GEQBank

// One row of the style table. Sizes are at scale 1 and multiplied when drawn, except the logo's
// position, which is used as it is. Name slots left over are null.
struct cGraphicEQWidget::sStyle
{
    const char* mNames[3];
    QColor mTick;
    QColor mZero;
    // Times the screen scale, the pen width of the marks.
    int mWidthFactor;
    GEQBank::eMarks mMarks;
    int mLabelWidth;
    // The distance from the bank's right edge to the left side of the right-hand numbers; a
    // further 2 scaled pixels are added when drawing.
    int mLabelOffset;
    int mBackground;
    int mLogoType; // eGEQType, or -1 for none
    QPoint mLogoAt;
    QColor mOutline; // invalid: none
};

namespace GEQBank
{
using sStyle = cGraphicEQWidget::sStyle;
const QColor cBlack(0, 0, 0);
const QColor cWhite(255, 255, 255);
// Names must match exactly. Editor and overview faders share a row in several styles, with
// narrower number columns than the full-size faders.
const sStyle cStyles[] = {
    {{"BACK_IN_BLACK_FADER"},
     QColor(255, 255, 255, 150),
     cWhite,
     1,
     eLongShortTicks,
     21,
     24,
     cPlain,
     0,
     {7, 6},
     cBlack},
    {{"BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
     QColor(255, 255, 255, 150),
     cWhite,
     1,
     eLongShortTicks,
     14,
     17,
     cPlain,
     0,
     {7, 6},
     cBlack},
    {{"BRUSHED_ALU_FADER"}, cBlack, cBlack, 2, eLines, 21, 24, cBrushedAluminium, 1, {7, 6}, cBlack},
    {{"BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER"},
     cBlack,
     cBlack,
     2,
     eLines,
     14,
     17,
     cBrushedAluminium,
     1,
     {7, 6},
     cBlack},
    {{"MINORITY_REPORT_FADER"},
     QColor(28, 28, 28),
     cBlack,
     1,
     eLongShortTicks,
     21,
     24,
     cGreenVinyl,
     2,
     {7, 7},
     QColor(28, 28, 28)},
    {{"MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER"},
     QColor(28, 28, 28),
     cBlack,
     1,
     eLongShortTicks,
     14,
     17,
     cGreenVinyl,
     2,
     {7, 7},
     QColor(28, 28, 28)},
    {{"BAD_SCIENCE_FADER"},
     QColor(128, 128, 128),
     cWhite,
     1,
     eShortTicks,
     21,
     24,
     cBlueBrushedAluminium,
     3,
     {7, 8},
     cBlack},
    {{"BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"},
     QColor(128, 128, 128),
     cWhite,
     1,
     eShortTicks,
     14,
     17,
     cBlueBrushedAluminium,
     3,
     {7, 8},
     cBlack},
    {{"PLASTIC_ALIEN_FADER", "PLASTIC_ALIEN_OVERVIEW_FADER"},
     QColor(255, 255, 255, 140),
     cWhite,
     1,
     eShortTicks,
     21,
     24,
     cBluePowderCoat,
     -1,
     {},
     cBlack},
    {{"SIMPLE_OVERVIEW_FADER"}, cWhite, cWhite, 1, eLines, 21, 24, cPlain, 0, {7, 6}, cBlack},
};
// Any other name: white lines, nothing behind them.
const sStyle cOtherStyle = {{}, cWhite, cWhite, 1, eLines, 21, 24, cNoImage, -1, {}, QColor()};

bool IsEditorStyle(const QString& style)
{
    return style.endsWith(QLatin1String("_EDITOR_FADER"));
}
} // namespace GEQBank

cGraphicEQWidget::cGraphicEQWidget(iUIChannels* channels, cExternalControllerManagerBase* controllers, QWidget* parent)
    : QWidget(parent)
    , cGraphicEQWidgetBase(channels, controllers)
{
}

cGraphicEQWidget::~cGraphicEQWidget()
{
    DeleteGEQDriver();
}

void cGraphicEQWidget::Init(const char* name, UBYTE bands, QString style, bool showLabels)
{
    if (mSetUp)
    {
        KV_ERR("Recalling Setup() of GEQ NYI");
        return;
    }
    if (bands == 0 || bands > GEQBands::cCount)
    {
        KV_ERR("%s - %d bands refused, the GEQ has 1 to %d", name, bands, GEQBands::cCount);
        return;
    }
    const double scale = cScreenScaling::GetScalingFactor();
    mBands = bands;
    mShowLabels = showLabels;
    mBandLayout = new QHBoxLayout(this);
    mBandLayout->setContentsMargins(0, 0, 0, 0);
    mBandLayout->setSpacing(0);
    // This spacer and its twin after the last column share the width the fixed-width faders leave
    // over, which keeps the bank centred.
    mBandLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    mFaders.assign(bands, nullptr);
    mDriverWrappers.assign(bands, nullptr);
    if (showLabels)
        mLabels.assign(bands, nullptr);
    // One format serves all the bands. The wrappers get a plain pointer to it, while the widget
    // keeps the ownership.
    mFormat = std::make_unique<cKVCCFormat>(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    cExternalControllerManagerBase* controllers = GetControllers();
    for (int i = 0; i < bands; ++i)
    {
        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(int(8 * scale));
        mBandLayout->addLayout(column);
        auto* fader = new cFaderWidget(this);
        column->addWidget(fader, 1);
        if (showLabels)
        {
            auto* label = new cTextDisplay(this);
            label->SetAlignment(Qt::AlignCenter);
            // 9 high at scale 1, growing with its scaled font.
            label->setFixedHeight(int(9 * cScreenScaling::GetScalingFactor()));
            column->addWidget(label, 0);
            mLabels[i] = label;
        }
        char driverName[64];
        // Driver names count from 1 and the dynamic name below from 0: the first band is "Fader
        // 01" to the network and number 0 of GEQFader.
        std::snprintf(driverName, sizeof driverName, "%s Fader %02d", name, i + 1);
        mDriverWrappers[i] = new cUserControlDriverWrapper(mFormat.get(), fader, driverName, cLowestGain, cHighestGain,
                                                           false, controllers, cUserControl::ABSOLUTE);
        fader->SetMouseControlForced(true);
        // The signal does not say which fader sent it, so the band is captured. With the widget as
        // context, the connection ends when the widget goes.
        connect(fader, &cUserControl::ConnectionChanged, this,
                [this, i](bool) { FaderConnectedToExternalControlChanged(i); });
        fader->SetDynamicName(QStringLiteral("GEQFader"), UBYTE(i));
        mFaders[i] = fader;
    }
    mBandLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    // Both calls below depend on this flag: SetStyle refuses to run without it, and so does
    // SetBypassed, which the driver may call once it exists.
    mSetUp = true;
    SetStyle(style);
    CreateDriver(name, bands);
}

const cGraphicEQWidget::sStyle& cGraphicEQWidget::CurrentStyle() const
{
    for (const sStyle& style : GEQBank::cStyles)
        for (const char* name : style.mNames)
            if (name && mStyle == QLatin1String(name))
                return style;
    // An unknown name is not an error. It gets white lines without texture, logo or outline.
    return GEQBank::cOtherStyle;
}

bool cGraphicEQWidget::IsOverviewStyle() const
{
    return mStyle.endsWith(QLatin1String("OVERVIEW_FADER"));
}

void cGraphicEQWidget::SetStyle(QString style)
{
    if (!mSetUp)
    {
        KV_ERR("Don't SetStyle() before Setup()");
        return;
    }
    // Applying the present style again costs nothing, but it also refreshes nothing.
    if (style == mStyle)
        return;
    mStyle = style;
    for (cFaderWidget* fader : mFaders)
        cFaderStyles::SetFaderStyle(fader, style);
    // Read only after the style is applied, since the knob belongs to the style. The scale needs
    // it to line its marks up with the knob's middle.
    mKnobHeight = UWORD(mFaders[0]->GetFaderKnobHeight());
    // Must come before UpdateLabelStyle, whose fitting reads the label widths set here.
    UpdateSize();
    UpdateLabelStyle();
    mScaleDirty = true;
    mBackgroundDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQWidget::UpdateSize()
{
    const double scale = cScreenScaling::GetScalingFactor();
    int reserved = 0;
    // Room for the dB numbers on both sides, narrower for the editor's smaller numbers.
    if (mShowLabels)
        reserved = GEQBank::IsEditorStyle(mStyle) ? 34 : 48;
    const UWORD e = UWORD(int(width() - scale * reserved));
    // Columns are whole pixels wide. A labelled editor bank 1000 wide at scale 1 has 966 left; 28
    // bands get 34 each, 952 in use, and the remaining 14 go to the spacers.
    mUsableWidth = UWORD(e - (e % mBands));
    for (int i = 0; i < mBands; ++i)
    {
        mFaders[i]->setFixedWidth(e / mBands);
        if (mShowLabels)
            mLabels[i]->setFixedWidth(e / mBands);
    }
    if (mShowLabels)
        mBandLayout->setContentsMargins(0, int(scale * 32), 0, int(scale * 9));
    else
        mBandLayout->setContentsMargins(0, int(scale * 15), 0, int(scale * 15));
}

void cGraphicEQWidget::UpdateLabelStyle()
{
    const cFontManager* fonts = cFontManager::Instance();
    const auto is = [this](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (mStyle == QLatin1String(name))
                return true;
        return false;
    };
    // In the styles named here a label looks the same whether or not its fader is connected to an
    // external control. Any other style, the overviews among them, turns it from white to yellow.
    if (is({"BRUSHED_ALU_FADER", "MINORITY_REPORT_FADER"}))
        mLabelStyle = mConnectedLabelStyle = fonts->mBlack9;
    else if (is({"BRUSHED_ALU_EDITOR_FADER", "MINORITY_REPORT_EDITOR_FADER"}))
        mLabelStyle = mConnectedLabelStyle = fonts->mBlack6Bold;
    else if (is({"PLASTIC_ALIEN_FADER", "BACK_IN_BLACK_FADER", "BAD_SCIENCE_FADER"}))
        mLabelStyle = mConnectedLabelStyle = fonts->mWhite9;
    else if (is({"BACK_IN_BLACK_EDITOR_FADER", "BAD_SCIENCE_EDITOR_FADER"}))
        mLabelStyle = mConnectedLabelStyle = fonts->mWhite6;
    else
    {
        mLabelStyle = fonts->mWhite7Bold;
        mConnectedLabelStyle = fonts->mYellow7Bold;
    }
    if (!mShowLabels)
        return;
    for (int i = 0; i < mBands; ++i)
        mLabels[i]->SetText(QString::fromLatin1(GEQBands::Label(i)));
    FitLabels();
}

namespace
{
// The font, in whole points smaller, that the widest band label takes in
// room; null when the font itself fits.
std::unique_ptr<sFont> FittedFont(const sFont* font, int bands, int room)
{
    if (font == nullptr)
        return nullptr;
    const QFont fitted = GEQBands::FittingLabelFont(font->mFont, room, 0, bands - 1);
    if (fitted == font->mFont)
        return nullptr;
    auto shown = std::make_unique<sFont>();
    shown->mFont = fitted;
    return shown;
}
} // namespace

void cGraphicEQWidget::FitLabels()
{
    if (!mShowLabels || mBands == 0)
        return;
    // Every label is as wide as its fader; where the style's font, rounded
    // to whole points for the scale, makes the widest label ("12k5") wider
    // than that (at 0.94 it ran into its neighbours), the whole row takes
    // the same smaller font.
    const int room = mLabels[0]->maximumWidth();
    std::unique_ptr<sFont> label = FittedFont(mLabelStyle.mFont, mBands, room);
    std::unique_ptr<sFont> connected = FittedFont(mConnectedLabelStyle.mFont, mBands, room);
    // After the swaps the locals hold the previous fonts and free them on return, by which time
    // the loop has given each label a new one.
    mFittedLabelFont.swap(label);
    mFittedConnectedFont.swap(connected);
    // The labels let go of the fonts they had before those fonts go. A
    // label whose font is at the readable size (raised to it, or fitted
    // down to it and narrowed: a small screen's scale) is as tall as its
    // font's line, where its 9 scaled pixels would cut its letters.
    const int scaledHeight = int(9 * cScreenScaling::GetScalingFactor());
    for (int i = 0; i < mBands; ++i)
    {
        const sFontStyle style = ShownLabelStyle(i);
        mLabels[i]->SetFontStyle(style);
        const bool atTheFloor =
            style.mFont != nullptr && style.mFont->mFont.pointSize() <= TextLegibility::LeastReadablePoints();
        mLabels[i]->setFixedHeight(atTheFloor ? std::max(scaledHeight, QFontMetrics(style.mFont->mFont).height())
                                              : scaledHeight);
    }
}

// Keeps the style's colour and replaces only its font. A fitted font belongs to this widget and
// lasts until the next FitLabels, so the returned style must not be kept beyond that.
sFontStyle cGraphicEQWidget::ShownLabelStyle(int band) const
{
    const bool connected = mFaders[band]->IsControlConnected();
    sFontStyle style = connected ? mConnectedLabelStyle : mLabelStyle;
    const std::unique_ptr<sFont>& fitted = connected ? mFittedConnectedFont : mFittedLabelFont;
    if (fitted)
        style.mFont = fitted.get();
    return style;
}

// Gives null before Init, for a band beyond the bank, and where the wrapper has no network object.
const char* cGraphicEQWidget::GetBandFaderNetObjectName(UBYTE band) const
{
    if (!mSetUp)
    {
        KV_ERR("GetFaderDriver() called before Setup()");
        return nullptr;
    }
    if (band >= mBands)
    {
        KV_ERR("band %d beyond the bank's %d", band, mBands);
        return nullptr;
    }
    const cNetObject* object = mDriverWrappers[band]->GetAudioObject();
    return object ? object->GetName() : nullptr;
}

cFaderWidget* cGraphicEQWidget::Fader(int band) const
{
    return band >= 0 && band < int(mFaders.size()) ? mFaders[band] : nullptr;
}

cTextDisplay* cGraphicEQWidget::Label(int band) const
{
    return band >= 0 && band < int(mLabels.size()) ? mLabels[band] : nullptr;
}

void cGraphicEQWidget::SetName(const char* name)
{
    setObjectName(QString::fromLocal8Bit(name));
}

void cGraphicEQWidget::SetBypassed(bool bypassed)
{
    if (!mSetUp)
    {
        KV_ERR("SetBypassed() called before Setup() (don't link before to Setup())");
        return;
    }
    const UBYTE state = bypassed ? 1 : 0;
    // The first call goes through whatever its value, because the faders' state is not known until
    // then. After that only a change reaches them.
    if (mBypassKnown && mBypassState == state)
        return;
    mBypassState = state;
    for (cFaderWidget* fader : mFaders)
        fader->SetBypassed(bypassed);
    mBypassKnown = true;
    ++mBypassApplications;
}

void cGraphicEQWidget::FaderConnectedToExternalControlChanged(int band)
{
    if (!mShowLabels || band < 0 || band >= mBands)
        return;
    // Both fonts were fitted beforehand, so a change of connection merely picks the other one.
    mLabels[band]->SetFontStyle(ShownLabelStyle(band));
}

void cGraphicEQWidget::FontSizeAdjusterChanged()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event for a change in a parent as well, and isEnabled() takes the parents into
    // account. A disabled bank thus suspends its external controls too.
    if (mSetUp && event->type() == QEvent::EnabledChange)
        for (cFaderWidget* fader : mFaders)
            fader->SetExternalControlSuspended(!isEnabled());
}

void cGraphicEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mSetUp)
        return;
    // The widths have to be new before the labels are fitted to them.
    UpdateSize();
    FitLabels();
    mScaleDirty = true;
    mBackgroundDirty = true;
}

void cGraphicEQWidget::UpdateScalePixmap()
{
    using namespace GEQBank;
    mScaleDirty = false;
    const double scale = cScreenScaling::GetScalingFactor();
    const sStyle& style = CurrentStyle();
    const int w = width();
    mScalePixmap = QPixmap(qMax(w, 1), qMax(height(), 1));
    mScalePixmap.fill(Qt::transparent);
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setFont(mLabelStyle.mFont->mFont);
    const cFaderWidget* first = mFaders[0];
    mScaleFaderGeometry = first->geometry();
    const int y0 = first->y();
    const int fw = first->width();
    // The knob's middle cannot reach the fader's ends, so the usable travel is the height less one
    // knob.
    const int travel = first->height() - mKnobHeight;
    // The row where the knob's middle stands for a gain word. With the fader at 32, 300 high, and
    // a knob of 40, the travel is 260; a word whose height is 130 lies at 260 + 20 + 32 - 130 =
    // 182.
    const auto y = [&](UWORD word) {
        return travel + mKnobHeight / 2 + y0 -
               cScaleUtility::GetHeightFromGain(word, cLowestGain, cHighestGain, travel);
    };
    const int p = int(style.mWidthFactor * scale);
    if (mShowLabels)
    {
        painter.setPen(*mLabelStyle.mColour);
        const int labelWidth = int(style.mLabelWidth * scale);
        for (UWORD word : cLabelWords)
        {
            // Ten pixels up in a box of 19 centres the number on its mark.
            const int top = int(y(word) - 10);
            const QString text = KVCCValueInterpreter::GetOffsetGainString(word, 1.0f);
            PaintedTexts::Draw(painter, QRect(int(3 * scale), top, labelWidth, 19), Qt::AlignRight | Qt::AlignVCenter,
                               text);
            PaintedTexts::Draw(painter,
                               QRect(int(w - (2 * scale + int(style.mLabelOffset * scale))), top, labelWidth, 19),
                               Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }
    const int half = mBands / 2;
    if (style.mMarks == eLines)
    {
        // Half the distance between the middles of the first and last columns. With 28 bands of 34
        // pixels that is 476 - 17 = 459, so the lines span 918, or 27 columns.
        const double reach = fw * half - fw / 2.0;
        for (UWORD word : cLineWords)
        {
            painter.setPen(QPen(word == cZeroGain ? style.mZero : style.mTick, p));
            painter.drawLine(QPointF(w / 2.0 - reach, y(word)), QPointF(w / 2.0 + reach, y(word)));
        }
        return;
    }
    // The ticks, drawn once into a strip and copied between each pair of faders.
    const bool overview = IsOverviewStyle();
    const int shortLength = overview ? 2 : 4;
    const int longLength = overview ? 4 : 8;
    const int stripWidth = qMax(1, int(mUsableWidth / mBands));
    QPixmap strip(stripWidth, qMax(1, first->height()));
    strip.fill(Qt::transparent);
    {
        QPainter tick(&strip);
        for (UWORD word : cTickWords)
        {
            // 0x7700 gives -9. Overview faders skip such steps and keep only the multiples of 6.
            const int dB = (int(word) - int(cZeroGain)) / 256;
            if (overview && dB % 6 != 0)
                continue;
            const bool major = dB % 6 == 0;
            int length = shortLength;
            int penWidth = p;
            if (style.mMarks == eShortTicks)
                penWidth = dB == 0 ? 2 : (major ? 2 * p : p);
            else
            {
                length = major ? longLength : shortLength;
                penWidth = dB == 0 ? 2 : p;
            }
            // The default square cap adds half the pen's width at each end. For length 4 and a pen
            // of 2, h is 1: in a strip of 34 the line runs from 16 to 18 and the caps extend it to
            // 15 and 19.
            const int h = penWidth % 2 == 0 ? (length - 1) / 2 : length / 2;
            // Relative to the fader's top, because the strip is later painted at y0.
            const int at = y(word) - y0;
            tick.setPen(QPen(dB == 0 ? style.mZero : style.mTick, penWidth));
            tick.drawLine(QPointF(std::ceil(stripWidth / 2.0) - h, at), QPointF(std::floor(stripWidth / 2.0) + h, at));
        }
    }
    for (int j = 0; j <= mBands - 2; ++j)
        painter.drawPixmap(int((j - half) * fw + w / 2.0 + fw / 2.0 - stripWidth / 2.0), y0, strip);
}

void cGraphicEQWidget::UpdateBackgroundPixmap()
{
    using namespace GEQBank;
    mBackgroundDirty = false;
    const double scale = cScreenScaling::GetScalingFactor();
    const sStyle& style = CurrentStyle();
    const int w = width();
    const int h = height();
    mBackgroundPixmap = QPixmap(qMax(w, 1), qMax(h, 1));
    mBackgroundPixmap.fill(Qt::transparent);
    QPainter painter(&mBackgroundPixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    // Cuts fills and textures to the rounded corners.
    painter.setClipPath(outline);
    const cImageManager* images = cImageManager::Instance();
    const auto drawScaled = [&](const QImage& image, QPoint at) {
        // A picture with words in it (the type logo's name) is drawn no
        // smaller than its words read at.
        const QList<PictureWords::sWord> words = PictureWords::Of(image);
        double shown = scale;
        // Each word can raise the scale but not lower it, so the word with the smallest capitals
        // decides. Words without a capital height are passed over, which also avoids dividing by
        // zero.
        for (const PictureWords::sWord& word : words)
            if (word.mCapitals > 0)
                shown = std::max(shown, TextLegibility::cSmallestPixels * PictureWords::cCapitalShare / word.mCapitals);
        const auto side = [shown, &words](int own) {
            // Pictures without words round to the nearest pixel; those with words round up, so
            // they do not end below the readable size. The 0.01 keeps a tiny floating-point excess
            // over 120 from making 121.
            return int(words.isEmpty() ? std::lround(own * shown) : std::ceil(own * shown - 0.01));
        };
        const QSize size(side(image.width()), side(image.height()));
        // Smooth scaling is kept for pictures with words; plain textures take the faster way.
        painter.drawImage(at, image.scaled(size, Qt::IgnoreAspectRatio,
                                           words.isEmpty() ? Qt::FastTransformation : Qt::SmoothTransformation));
        PaintedTexts::NotePicture(painter, QRectF(at, size), image.size(), words);
    };
    // Both special background values are negative, so the test for 0 and above further down lets
    // only real texture numbers through.
    if (style.mBackground == cPlain)
    {
        if (mShowLabels)
        {
            painter.fillRect(QRect(0, 0, w, h), QColor(60, 60, 60));
            // The darker middle leaves 23 lighter rows at the top and 24 at the bottom: at a
            // height of 200 it covers rows 23 to 175.
            painter.fillRect(QRect(0, 23, w, h - 24 - 23), QColor(40, 40, 40));
        }
        else
            painter.fillRect(QRect(0, 0, w, h), QColor(40, 40, 40));
    }
    else if (style.mBackground >= 0)
        drawScaled(images->mTextureImages->Image(style.mBackground), QPoint(0, 0));
    // Logos follow one another in the order of the EQ types, so type 2 takes image 12. Banks
    // without labels show none.
    if (mShowLabels && style.mLogoType >= 0)
        drawScaled(images->mImages[cFirstLogo + style.mLogoType], style.mLogoAt);
    // With the clip still on, the outer half of the outline's pen would be cut away.
    painter.setClipping(false);
    if (style.mOutline.isValid())
    {
        painter.setPen(QPen(style.mOutline, 1));
        painter.drawPath(outline);
    }
}

void cGraphicEQWidget::paintEvent(QPaintEvent*)
{
    if (!mSetUp)
        return;
    // The layout may place the faders after the resize event has marked the scale, or move them
    // without one. Comparing with the geometry the scale was drawn for catches both.
    if (mFaders[0]->geometry() != mScaleFaderGeometry)
        mScaleDirty = true;
    const bool redraw = mScaleDirty || mBackgroundDirty;
    if (mBackgroundDirty)
        UpdateBackgroundPixmap();
    if (mScaleDirty)
        UpdateScalePixmap();
    // Counts paints that rebuilt something, once even when both pixmaps were redrawn.
    if (redraw)
        ++mPixmapRedraws;
    QPainter painter(this);
    // The scale pixmap is transparent between its marks, so it goes over the background.
    painter.drawPixmap(0, 0, mBackgroundPixmap);
    painter.drawPixmap(0, 0, mScalePixmap);
}
