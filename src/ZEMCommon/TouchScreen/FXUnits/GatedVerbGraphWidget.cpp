/*
 * Draws the envelope from values read afresh at each paint, so no copy of them is kept that could
 * go stale. A changed parameter reaches its interpreter, whose signal calls Update, which asks for
 * a repaint; paintEvent then turns the four words into corner points and strokes the outline, the
 * axis and, at the limit, the warning. The fixed lines of the drawing are cached in mGeometry,
 * which has to be recomputed whenever the size changes. Words are passed in the order of cValueCC
 * throughout.
 */
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace GatedVerbGraphWidget
{
// Near 1/355 and 1/95, the design grid, as the graph has always scaled.
constexpr double cScaleX = 0.002817;
constexpr double cScaleY = 0.010526;
// The word for 0 ms; 100 ms is 0x8000 + 1600 = 34368.
constexpr UWORD cZeroWord = 0x8000;
// A millisecond is 16 words; a design unit 2 ms.
constexpr int cWordsPerMs = 16;
constexpr int cWordsPerUnit = 32;
const QColor cEnvelope(155, 215, 255, 210);
const QColor cExclamation(25, 56, 93, 255);

struct sLabel
{
    const char* mText;
    int mX;
};
// Each label's x lies left of its tick, by 3 units for the single digit and 10 for three digits.
constexpr sLabel cAxisLabels[] = {{"0", 3}, {"150", 71}, {"300", 146}, {"450", 221}, {"600", 296}};
// 75 units apart, which is 150 ms at 2 ms a unit. The first stands at 6, where an envelope without
// pre-delay begins to rise.
constexpr int cTicks[] = {6, 81, 156, 231, 306};
// The warning stands this far after the pre-delay's end: 500 ms.
constexpr int cWarningOffset = 251;

QPen Pen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace GatedVerbGraphWidget

constexpr UWORD cGatedVerbGraphWidget::cValueCC[];

cGatedVerbGraphWidget::cGatedVerbGraphWidget(cFXControlUnitBase* unit, cFXUnit* fxUnit)
    : QWidget(unit)
    , mUnit(unit)
    , mFXUnit(fxUnit)
{
    // Works from the widget's initial size; resizeEvent computes it again once the panel places
    // the graph.
    SetSizeProperties();
    cFXGUIFontManager* fonts = mUnit->Context().Styles().FXFonts();
    // The boxes must exist before CreateControls, which binds each one; as child widgets they are
    // deleted by Qt.
    for (cValueWidget*& value : mValues)
    {
        value = new cValueWidget(this);
        value->Init(fonts->mGatedVerbNameStyle, cValueWidgetBase::eDisplayStyle(0));
        value->hide();
    }
    CreateControls();
}

cGatedVerbGraphWidget::~cGatedVerbGraphWidget() = default;

int cGatedVerbGraphWidget::GetRelativeX(int designX) const
{
    // Scaled and rounded for each coordinate alone: at a width of 710, unit 5 becomes pixel 10.
    return int(std::round(designX * (width() * GatedVerbGraphWidget::cScaleX)));
}

int cGatedVerbGraphWidget::GetRelativeY(int designY) const
{
    return int(std::round(designY * (height() * GatedVerbGraphWidget::cScaleY)));
}

void cGatedVerbGraphWidget::SetSizeProperties()
{
    mGeometry.mLeft = GetRelativeX(5);
    mGeometry.mRight = GetRelativeX(344);
    mGeometry.mBase = GetRelativeY(78);
    mGeometry.mBase1 = mGeometry.mBase + 1;
    mGeometry.mBase2 = mGeometry.mBase + 2;
    // One pixel below the scaled tick length: at a height of 95 the ticks run from 80 to 81.
    mGeometry.mTickBottom = GetRelativeY(2) + mGeometry.mBase + 1;
    mGeometry.mLabelY = GetRelativeY(93);
}

void cGatedVerbGraphWidget::CreateControls()
{
    FXControlUnitParts::sBinding binding;
    binding.mSuffix = "Graph";
    binding.mSuspend = false;
    for (int i = 0; i < cNumberOfValues; ++i)
    {
        mWrappers[i] = FXControlUnitParts::Bind(mUnit, cValueCC[i], mValues[i], binding);
        mValues[i]->ConnectToValueInterpreter(mWrappers[i]->GetValueInterpreter());
    }
    // paintEvent dereferences all four wrappers, so they have to be bound before the first paint.
    for (cUserControlDriverWrapper* wrapper : mWrappers)
        connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cGatedVerbGraphWidget::Update);
}

void cGatedVerbGraphWidget::Update()
{
    cDrawingUtility::Update(this);
}

void cGatedVerbGraphWidget::resizeEvent(QResizeEvent*)
{
    SetSizeProperties();
    cDrawingUtility::Update(this);
}

int cGatedVerbGraphWidget::Width(UWORD word) const
{
    // The division drops what is left below a whole unit, under 2 ms. A word of 34368 gives 1600 /
    // 32 = 50 units; one below the zero word would give a negative width.
    return GetRelativeX((int(word) - GatedVerbGraphWidget::cZeroWord) / GatedVerbGraphWidget::cWordsPerUnit);
}

// A running sum, each corner starting from the one before. At design size, 20, 10, 100 and 50 ms
// are 10, 5, 50 and 25 units, so the points are 15, 16, 21, 71, 96 and 97. The two steps of one
// pixel do not scale.
void cGatedVerbGraphWidget::EnvelopePoints(const UWORD (&words)[cNumberOfValues], int (&points)[6]) const
{
    points[0] = mGeometry.mLeft + Width(words[0]);
    points[1] = points[0] + 1;
    points[2] = points[1] + Width(words[1]);
    points[3] = points[2] + Width(words[2]);
    points[4] = points[3] + Width(words[3]);
    points[5] = points[4] + 1;
}

bool cGatedVerbGraphWidget::AtLimit(UWORD attack, UWORD hold, UWORD release)
{
    using namespace GatedVerbGraphWidget;
    // Each time is cut to whole milliseconds before the sum, so three of 166.9 ms count as 498 and
    // do not warn. Pre-delay is left out.
    const int ms = (int(attack) - cZeroWord) / cWordsPerMs + (int(hold) - cZeroWord) / cWordsPerMs +
                   (int(release) - cZeroWord) / cWordsPerMs;
    return ms >= cLimitMs;
}

void cGatedVerbGraphWidget::paintEvent(QPaintEvent*)
{
    using namespace GatedVerbGraphWidget;
    UWORD words[cNumberOfValues];
    for (int i = 0; i < cNumberOfValues; ++i)
    {
        const cKVCCValueInterpreterQObject* interpreter = mWrappers[i]->GetValueInterpreter();
        // With no interpreter the stage counts as 0 ms and takes no width.
        words[i] = interpreter != nullptr ? interpreter->GetValue() : cZeroWord;
    }
    int p[6];
    EnvelopePoints(words, p);
    const sGeometry& g = mGeometry;

    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath envelope;
    envelope.moveTo(g.mLeft, g.mBase);
    envelope.lineTo(p[0], g.mBase);
    envelope.lineTo(p[1], g.mBase);
    // y 0 is the widget's top edge, so the hold is always drawn at full height whatever the
    // values.
    envelope.lineTo(p[2], 0);
    envelope.lineTo(p[3], 0);
    envelope.lineTo(p[4], g.mBase);
    envelope.lineTo(p[5], g.mBase);
    envelope.lineTo(g.mRight, g.mBase);
    // The way back runs one pixel lower, which gives the baseline a body to fill where the
    // envelope is flat.
    envelope.lineTo(g.mRight, g.mBase1);
    envelope.lineTo(g.mLeft, g.mBase1);
    envelope.closeSubpath();
    envelope.setFillRule(Qt::WindingFill);
    // The pen stays set for the axis ticks below.
    painter.setPen(Pen(cEnvelope));
    painter.fillPath(envelope, QBrush(cEnvelope));
    painter.drawPath(envelope);

    cFontManager* fonts = mUnit->Context().Styles().Fonts();
    painter.setFont(fonts->mScaledFont10.mFont);
    for (const sLabel& label : cAxisLabels)
        PaintedTexts::Draw(painter, GetRelativeX(label.mX), g.mLabelY, QString::fromLatin1(label.mText));
    for (int tick : cTicks)
        painter.drawLine(GetRelativeX(tick), g.mBase2, GetRelativeX(tick), g.mTickBottom);

    if (!AtLimit(words[1], words[2], words[3]))
        return;
    // At design size without pre-delay, p[1] is 6 and q is 257, which is also where an envelope of
    // exactly 500 ms ends (p[5]).
    const int q = p[1] + GetRelativeX(cWarningOffset);
    PaintedTexts::Draw(painter, q + GetRelativeX(1), GetRelativeY(21), QStringLiteral("M"));
    PaintedTexts::Draw(painter, q + GetRelativeX(2), GetRelativeY(36), QStringLiteral("A"));
    PaintedTexts::Draw(painter, q + GetRelativeX(2), GetRelativeY(50), QStringLiteral("X"));
    QPainterPath triangle;
    triangle.moveTo(q, GetRelativeY(67));
    triangle.lineTo(q + GetRelativeX(6), GetRelativeY(53));
    triangle.lineTo(q + GetRelativeX(7), GetRelativeY(53));
    triangle.lineTo(q + GetRelativeX(12), GetRelativeY(67));
    triangle.closeSubpath();
    triangle.setFillRule(Qt::WindingFill);
    painter.fillPath(triangle, QBrush(cEnvelope));
    painter.setFont(fonts->mScaledFont7Bold.mFont);
    // The mark lies on the triangle just filled in the envelope's colour, so it needs the dark pen
    // to show.
    painter.setPen(Pen(cExclamation));
    PaintedTexts::Draw(painter, q + GetRelativeX(5), GetRelativeY(66), QStringLiteral("!"));
}
