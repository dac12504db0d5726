/*
 * Holds a lit and an unlit bar pixmap for each of two looks and hands one pair at a time to the
 * inner meter. Init stores the range before the base class sets itself up, because the overridden
 * UpdatePixmaps builds its request texts from that range. UpdatePixmaps fetches both pairs at the
 * inner meter's size, and SetIsPeakBand later switches between them by copying pixmaps. This
 * widget itself paints just the bordered background.
 */
#include "QtGUIComponents/Widgets/Meters/cPeakBandMeterWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QPainter>

cPeakBandMeterWidget::cPeakBandMeterWidget(QWidget* parent)
    : cMeterWidget(parent)
{
    resize(11, 80);
}

cPeakBandMeterWidget::~cPeakBandMeterWidget()
{
    SignalDeletion();
}

void cPeakBandMeterWidget::Init(GAIN minimum, GAIN maximum, eMeterStyle style, sMeterWidgetImages* images,
                                GAIN scaleOffset)
{
    // The range text of both pixmap pairs; the base fetches them from Init.
    mRangeMinimum = minimum;
    mRangeMaximum = maximum;
    cMeterWidget::Init(minimum, maximum, style, images, scaleOffset);
}

void cPeakBandMeterWidget::SetIsPeakBand(bool isPeakBand)
{
    // An unchanged flag costs no repaint, but it also means that new pixmaps are not installed by
    // passing the current flag again.
    if (isPeakBand == mIsPeakBand)
        return;
    mIsPeakBand = isPeakBand;
    cBasicMeterWidget* inner = GetInnerMeter();
    inner->mLitPixmap = isPeakBand ? mPeakBandLit : mNormalLit;
    inner->mUnlitPixmap = isPeakBand ? mPeakBandUnlit : mNormalUnlit;
    cDrawingUtility::Update(inner);
}

void cPeakBandMeterWidget::UpdatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    cBasicMeterWidget* inner = GetInnerMeter();
    const QSize innerSize = inner->size();
    mPeakBackground = factory->GetMeterBorderedBackground(size(), QStringLiteral("PEAK_HOLD_METER"));
    // A range of -100 to 200 gives " Min:**-100** Max:**200** ", so meters with different ranges
    // ask for different gradients.
    const QString range = QStringLiteral(" Min:**%1** Max:**%2** ").arg(mRangeMinimum).arg(mRangeMaximum);
    QString text = QStringLiteral("PEAK_HOLD_METER") + range;
    mNormalLit = factory->GetMeterGradient(innerSize, text + QStringLiteral("ACTIVE"));
    mNormalUnlit = factory->GetMeterGradient(innerSize, text + QStringLiteral("INACTIVE"));
    text = QStringLiteral("PEAK_HOLD_PEAK_BAND_METER") + range;
    mPeakBandLit = factory->GetMeterGradient(innerSize, text + QStringLiteral("ACTIVE"));
    mPeakBandUnlit = factory->GetMeterGradient(innerSize, text + QStringLiteral("INACTIVE"));
    // Installs the pair of the current flag.
    const bool isPeakBand = mIsPeakBand;
    // Inverted first because SetIsPeakBand returns at once on an equal flag; without this the
    // inner meter would keep the pixmaps of the former size.
    mIsPeakBand = !isPeakBand;
    SetIsPeakBand(isPeakBand);
    cDrawingUtility::Update(inner);
    cDrawingUtility::Update(this);
}

void cPeakBandMeterWidget::paintEvent(QPaintEvent*)
{
    if (!IsSetupDone() || mPeakBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), mPeakBackground, QRectF(mPeakBackground.rect()));
}
