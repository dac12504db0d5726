/*
 * Maps a level and a peak to pixel positions for the inner bar and supplies that bar with its lit
 * and unlit pixmaps. Init() fixes the style, range and images, then SetScale() lays out the bar,
 * derives the pixels per unit and rebuilds the pixmaps, and UpdateMeter() converts the stored
 * values with that scale. New values go through UpdateMeter() alone, while changes of the display
 * state, overlay or scale type go through RequestPixmapUpdate to UpdatePixmaps(). A resize repeats
 * both the scaling and the conversion.
 */
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace MeterWidgetDetail
{
// Per style: mono and stereo strings, grey form, offset in the range text,
// fill from start, overlay kept, border, no ballistics.
struct sMeterStyle
{
    const char* mMono;
    // Null where the style has no stereo form; a left or right channel is then drawn with the mono
    // string.
    const char* mStereo;
    // Null where the display state makes no difference to the picture.
    const char* mGrey;
    // Whether the scale offset is added to the minimum and maximum named in the pixmap request.
    bool mOffset;
    bool mFillFromStart;
    // False makes Init() switch the overlay off; true leaves it as it was, so an earlier
    // DisableOverlay(true) survives.
    bool mOverlayKept;
    int mBorder;
    bool mNoBallistics;
};

// The row number is the eMeterStyle value: METER_STYLE_GREEN is 6 and picks the seventh row. A
// style added to the enum needs its row at the same position.
const sMeterStyle kStyles[] = {
    {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", nullptr, true, true, true, 1, true},
    {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", nullptr, true, true, true, 1, false},
    {"GR_METER", nullptr, "GREY_GR_METER", false, false, true, 1, false},
    {"GR_METER", nullptr, "GREY_GR_METER", true, false, true, 0, false},
    {"SQUARE_THREE_COLOUR_METER", nullptr, nullptr, true, true, false, 0, true},
    {"SQUARE_THREE_COLOUR_METER", nullptr, nullptr, true, true, false, 0, false},
    {"SQUARE_GREEN_METER", nullptr, nullptr, true, true, false, 0, false},
    {"SQUARE_GREEN_METER", nullptr, nullptr, true, false, false, 0, false},
    {"SQUARE_RED_METER", nullptr, nullptr, true, true, false, 0, false},
    {"SQUARE_RED_METER", nullptr, nullptr, false, false, true, 0, false},
    {"DEFAULT_TINY_METER", "DEFAULT_TINY_STEREO_METER", nullptr, true, true, false, 1, true},
    {"TINY_GR_METER", nullptr, "TINY_GREY_GR_METER", false, false, false, 1, false},
};

// Gives null for a number outside the table, and each caller has its own fallback for that.
const sMeterStyle* StyleOf(int style)
{
    return style >= 0 && style < static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0])) ? &kStyles[style] : nullptr;
}
} // namespace MeterWidgetDetail

cMeterWidget::cMeterWidget(QWidget* parent)
    : cMeterWidgetBase(parent)
    , mMeter(new cBasicMeterWidget(this))
    , mMaxPixels(mMeter->GetMaxPixels())
{
    resize(5, 125);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // By method (see MethodConnections): a program holds hundreds of meters.
    static const std::array<MethodConnections::sLink, 1> own{{
        {QMetaMethod::fromSignal(&cMeterWidget::RequestPixmapUpdate),
         staticMetaObject.method(staticMetaObject.indexOfSlot("UpdatePixmaps()"))},
    }};
    // The slot is looked up by its text signature, so renaming UpdatePixmaps() or changing its
    // arguments would still compile, but the lookup would find no method.
    MethodConnections::Connect(this, own, this);
}

cMeterWidget::~cMeterWidget()
{
    SignalDeletion();
}

void cMeterWidget::Init(GAIN minimum, GAIN maximum, eMeterStyle style, sMeterWidgetImages* images, GAIN scaleOffset)
{
    mStyle = style;
    const MeterWidgetDetail::sMeterStyle* table = MeterWidgetDetail::StyleOf(style);
    if (table != nullptr)
    {
        mMeter->mFillFromStart = table->mFillFromStart;
        if (!table->mOverlayKept)
            mOverlay = false;
    }
    mImages = images;
    mMinimum = minimum;
    mMaximum = maximum;
    mScaleOffset = scaleOffset;
    // An inverted bar (a gain-reduction meter) lights what falls below its
    // top: until its first value it rests at the top, showing no reduction,
    // not the full reduction the lowest level would show.
    if (!mMeter->mFillFromStart && !mValueReceived)
    {
        mLevel = maximum;
        mPeak = maximum;
    }
    // Has to be set before SetScale() below, which otherwise traces an error and returns without a
    // layout.
    mSetupDone = true;
    // Factory pixmaps count as opaque; supplied images do so only when neither has an alpha
    // channel, since what lies behind must otherwise show through.
    const bool opaque =
        images == nullptr || (!images->mUnlitImage.hasAlphaChannel() && !images->mLitImage.hasAlphaChannel());
    if (opaque)
        mMeter->MakeOpaque();
    // Supplied images take precedence over the style's border and fill the whole widget. With
    // neither images nor a known style the border stays as it is.
    if (images != nullptr)
        mBorder = 0;
    else if (table != nullptr)
        mBorder = table->mBorder;
    if (opaque && mBorder == 0)
    {
        setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
        // Tells Qt not to erase the background before painting. That fits only a borderless meter,
        // whose opaque inner bar covers the whole area.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The scale needs the border chosen above, and UpdateMeter() needs the scale, so this order
    // matters.
    SetScale();
    UpdateMeter();
}

void cMeterWidget::NewMeterValueLog(GAIN level, GAIN peak)
{
    // From now on a further Init() of an inverted bar keeps the stored level instead of moving it
    // to the top.
    mValueReceived = true;
    mLevel = level;
    mPeak = peak;
    UpdateMeter();
}

void cMeterWidget::SetDisplayStateToggle(bool state)
{
    if (state == mDisplayState)
        return;
    mDisplayState = state;
    emit RequestPixmapUpdate();
}

bool cMeterWidget::UseDisplayValueNoBallistics()
{
    const MeterWidgetDetail::sMeterStyle* table = MeterWidgetDetail::StyleOf(mStyle);
    // An unknown style answers as the no-ballistics styles do.
    return table == nullptr || table->mNoBallistics;
}

void cMeterWidget::SetName(const char* name)
{
    const QString text = QString::fromLatin1(name != nullptr ? name : "");
    setObjectName(text);
    mMeter->setObjectName(QStringLiteral("BasicMeterWidget:%1").arg(text));
}

void cMeterWidget::SetConnected(bool connected)
{
    mMeter->mDisconnected = !connected;
    cDrawingUtility::Update(mMeter);
}

void cMeterWidget::IgnoreMeterSuppression(bool ignore)
{
    mMeter->IgnoreMeterSuppression(ignore);
}

void cMeterWidget::SetScale()
{
    if (!mSetupDone)
    {
        KV_ERR("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    // With a border of 1, a widget of 5 x 125 leaves an inner bar of 3 x 123. GetMaxPixels() is
    // read only after this, so that it sees the new size.
    mMeter->setGeometry(mBorder, mBorder, width() - 2 * mBorder, height() - 2 * mBorder);
    const int range = std::abs(mMaximum - mMinimum);
    mMaxPixels = mMeter->GetMaxPixels();
    // The cast keeps the fraction: 123 pixels over a range of 60 give 2.05 per unit, not 2. An
    // empty range gives 0 instead of a division by zero.
    mPixelsPerUnit = range != 0 ? static_cast<float>(mMaxPixels) / range : 0.0f;
    if (mStepped && mStepCount != 0)
        mPixelsPerStep = static_cast<float>(mMaxPixels) / mStepCount;
    // The stored values are not converted again here; Init() and resizeEvent() call UpdateMeter()
    // afterwards for that.
    UpdatePixmaps();
}

// Linear and rounded down: for -60 to 0 over 120 pixels, -15 lies 45 units above the minimum and
// gives 90. The two ends are settled first, so values outside the range stick to 0 or the full
// length, and a range with equal ends never reaches the multiplication.
int cMeterWidget::ToPixels(GAIN value) const
{
    if (value <= mMinimum)
        return 0;
    if (value >= mMaximum)
        return mMaxPixels;
    return std::clamp(static_cast<int>((value - mMinimum) * mPixelsPerUnit), 0, mMaxPixels);
}

void cMeterWidget::UpdateMeter()
{
    if (mStepped)
    {
        // One copy serves the whole loop, as another thread may store a new level meanwhile.
        const GAIN level = mLevel;
        int i = 0;
        // Counts the thresholds reached and stops at the first one missed, so the table must
        // ascend. With -40, -20, -10, 0 over 100 pixels, a level of -15 reaches two of four steps
        // and gives 50 pixels.
        while (i < mStepCount && mStepThresholds != nullptr && level >= mStepThresholds[i])
            ++i;
        // When all steps are reached the full length is used directly, so float rounding cannot
        // cost the last pixel.
        const int pixels =
            i == mStepCount ? mMaxPixels : std::clamp(static_cast<int>(i * mPixelsPerStep), 0, mMaxPixels);
        // The peak is not converted in stepped mode.
        mMeter->SetLevelInPixels(pixels);
        return;
    }
    mMeter->SetLevelAndPeakInPixels(ToPixels(mLevel), ToPixels(mPeak));
}

void cMeterWidget::DisableOverlay(bool disable)
{
    // The member holds the opposite of the argument, so unequal values mean that nothing changes:
    // disabling while mOverlay is already false returns here.
    if (mOverlay != disable)
        return;
    mOverlay = !disable;
    // Before Init() the choice is only stored; Init() then builds its pixmaps with it.
    if (mSetupDone)
        emit RequestPixmapUpdate();
}

void cMeterWidget::ShowScaleNumbers(bool show)
{
    if (mLineScale != show)
        return;
    // Numbers and lines exclude each other, so one flag holds both. It shows only while the
    // overlay is on.
    mLineScale = !show;
    if (mSetupDone)
        emit RequestPixmapUpdate();
}

void cMeterWidget::SetStereoChannel(eStereoChannel channel)
{
    mStereoChannel = channel;
    // Before Init() this traces an error, but the channel stays stored and is used once Init()
    // builds the pixmaps.
    SetScale();
}

void cMeterWidget::SetStepped(UBYTE stepCount, const GAIN* thresholds, cBasicMeterWidget::eAlignment alignment)
{
    mStepped = true;
    mStepCount = stepCount;
    mStepThresholds = thresholds;
    mMeter->mAlignment = alignment;
    mPixelsPerStep = stepCount != 0 ? static_cast<float>(mMaxPixels) / stepCount : 0.0f;
    UpdateMeter();
}

void cMeterWidget::SetAlignment(cBasicMeterWidget::eAlignment alignment)
{
    if (alignment == mMeter->mAlignment)
        return;
    mMeter->mAlignment = alignment;
    if (mStepped && mStepCount != 0)
        mPixelsPerStep = static_cast<float>(mMaxPixels) / mStepCount;
    UpdateMeter();
}

QSize cMeterWidget::minimumSizeHint() const
{
    return mStereoChannel == MONO_CHANNEL ? QSize(5, 3) : QSize(2, 3);
}

void cMeterWidget::UpdatePixmaps()
{
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else
        GetPixmapsFromGraphicsFactory();
    // Both widgets need the repaint: the inner bar shows the two level pixmaps, the outer one the
    // background.
    cDrawingUtility::Update(mMeter);
    cDrawingUtility::Update(this);
}

void cMeterWidget::GetPixmapsFromGraphicsFactory()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const MeterWidgetDetail::sMeterStyle* table = MeterWidgetDetail::StyleOf(mStyle);
    if (table == nullptr)
    {
        KV_ERR("Meter graphics NYI");
        table = MeterWidgetDetail::StyleOf(METER_STYLE_DEFAULT);
    }
    const bool stereo = table->mStereo != nullptr && mStereoChannel != MONO_CHANNEL;
    // Stereo wins over grey: the grey string is used only for a meter drawn as mono whose display
    // state is off.
    QString base = QString::fromLatin1(stereo                                        ? table->mStereo
                                       : (table->mGrey != nullptr && !mDisplayState) ? table->mGrey
                                                                                     : table->mMono);
    // The offset changes only the range named in the request. With -60 to 0 and an offset of 20
    // the pixmaps are asked for as -40 to 20, yet a level of -60 still maps to pixel 0.
    const GAIN offset = table->mOffset ? mScaleOffset : 0;
    const GAIN lo = static_cast<GAIN>(mMinimum + offset);
    const GAIN hi = static_cast<GAIN>(mMaximum + offset);
    const bool horizontal = mMeter->mAlignment == cBasicMeterWidget::HORIZONTAL;
    // Pixmaps are requested upright and turned at the end, so a horizontal bar of 120 x 10 asks
    // for 10 x 120.
    const QSize inner = horizontal ? mMeter->size().transposed() : mMeter->size();
    if (!stereo)
    {
        // A mono background is requested before the range is appended, a stereo one below only
        // after channel and range are in the string.
        mBackground = factory->GetMeterBorderedBackground(size(), base);
        base += QStringLiteral(" Mono Min:**%1** Max:**%2** ").arg(lo).arg(hi);
    }
    else
    {
        base += (mStereoChannel == LEFT_CHANNEL ? QStringLiteral(" LEFT Min:**%1** Max:**%2** ")
                                                : QStringLiteral(" RIGHT Min:**%1** Max:**%2** "))
                    .arg(lo)
                    .arg(hi);
        mBackground = factory->GetStereoMeterBorderedBackground(size(), base);
    }
    QPixmap lit;
    QPixmap unlit;
    if (mOverlay)
    {
        const QString scale = mLineScale ? QStringLiteral("LINE_SCALE") : QStringLiteral("NUMERICAL_SCALE");
        if (stereo)
        {
            lit = factory->GetScaledStereoMeter(inner, base + QStringLiteral("ACTIVE_") + scale);
            unlit = factory->GetScaledStereoMeter(inner, base + QStringLiteral("INACTIVE_") + scale);
        }
        else
        {
            lit = factory->GetScaledMeter(inner, base + QStringLiteral("ACTIVE_") + scale);
            unlit = factory->GetScaledMeter(inner, base + QStringLiteral("INACTIVE_") + scale);
        }
    }
    else if (stereo)
    {
        lit = factory->GetStereoMeterGradient(inner, base + QStringLiteral("ACTIVE"));
        unlit = factory->GetStereoMeterGradient(inner, base + QStringLiteral("INACTIVE"));
    }
    else
    {
        lit = factory->GetMeterGradient(inner, base + QStringLiteral("ACTIVE"));
        unlit = factory->GetMeterGradient(inner, base + QStringLiteral("INACTIVE"));
    }
    if (horizontal)
    {
        cDrawingUtility::RotateByDegrees(lit, 90);
        cDrawingUtility::RotateByDegrees(unlit, 90);
    }
    mMeter->mLitPixmap = lit;
    mMeter->mUnlitPixmap = unlit;
}

void cMeterWidget::CreatePixmapsFromImages()
{
    const QSize inner = mMeter->size();
    // A pixmap without an area cannot be painted on, so the previous pixmaps stay until there is a
    // size.
    if (inner.isEmpty())
        return;
    QPixmap unlit(inner);
    QPixmap lit(inner);
    const std::pair<QPixmap*, const QImage*> layers[] = {{&unlit, &mImages->mUnlitImage}, {&lit, &mImages->mLitImage}};
    for (const auto& layer : layers)
    {
        // A new QPixmap has undefined contents, so it is cleared to transparent before an image
        // with alpha is drawn on it.
        layer.first->fill(QColor(0, 0, 0, 0));
        QPainter painter(layer.first);
        cDrawingUtility::SetHighQuality(painter);
        // The target is the size of the outer widget, which equals the inner one because images
        // force the border to 0.
        painter.drawImage(QRectF(0, 0, width(), height()), *layer.second, QRectF(layer.second->rect()));
    }
    mMeter->mUnlitPixmap = unlit;
    mMeter->mLitPixmap = lit;
    // A null background makes paintEvent() return early, leaving only the inner bar visible.
    mBackground = QPixmap();
}

void cMeterWidget::paintEvent(QPaintEvent*)
{
    if (!mSetupDone || mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), mBackground, QRectF(mBackground.rect()));
}

void cMeterWidget::resizeEvent(QResizeEvent*)
{
    if (!mSetupDone)
        return;
    SetScale();
    UpdateMeter();
}
