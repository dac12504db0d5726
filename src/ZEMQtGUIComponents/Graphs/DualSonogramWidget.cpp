/*
 * Lays out a left and a right level display at fixed design coordinates, scaled to the screen
 * while the constructor runs, and routes incoming frames to them. A frame signal from the network
 * object passes through a queued connection to the slot of its side, which hands the frame to that
 * side's sonogram and bar display. The sonogram's history signals in turn refresh the image strips
 * above it. The network object is made last, when the widgets its frames reach exist, and both its
 * creation and its deletion happen under the dispatch lock.
 */
#include "ZEMQtGUIComponents/Graphs/DualSonogramWidget.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace
{
// Design pixels to the screen's, cut toward zero.
int SonogramScaled(int designPixels)
{
    return int(designPixels * cScreenScaling::GetScalingFactor());
}

// Position and size are cut separately, so neighbours that touch in design pixels can part by a
// pixel: at a factor of 1.5, x 5 and width 5 give 7 + 7 = 14, while a neighbour at 10 starts at
// 15.
QRect SonogramRect(int x, int y, int width, int height)
{
    return QRect(SonogramScaled(x), SonogramScaled(y), SonogramScaled(width), SonogramScaled(height));
}

// Arial Narrow 8 point bold (the project's second font) in (225, 225, 225).
sFontStyle SonogramLabelStyle()
{
    // The style keeps a pointer to the colour, so the colour has to outlive this call; hence the
    // static.
    static const QColor colour(225, 225, 225);
    return sFontStyle(&cProjectFontManager::Instance()->mScaledFonts[1], &colour);
}

// No pointer to the label is kept: the Qt parent owns it and deletes it with the display.
void AddSonogramLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new cTextDisplay(text, SonogramLabelStyle(), parent);
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setGeometry(geometry);
}

void AddSonogramLine(QWidget* parent, QRect geometry)
{
    auto* line = new cColouredWidget(parent, QColor(0, 0, 0));
    line->setGeometry(geometry);
}

// The left half covers 4 to 370 and the right one 400 to 766, which leaves a gap of 30 for the
// time scale and the marker, and a margin of 4 at the right edge of 770.
constexpr int cSonogramSize[2] = {770, 466};
constexpr int cSonogramHalfX[2] = {4, 400};
constexpr int cSonogramWidth = 366;
} // namespace

cDualSonogramWidget::cDualSonogramWidget(SWORD low, SWORD high, cSystemBuilder* builder, QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(SonogramScaled(cSonogramSize[0]), SonogramScaled(cSonogramSize[1]));

    // The sonograms keep 300 lines at every scale (the time scale counts
    // them); their pictures are stretched over the scaled area.
    cSonogramWidget* sonograms[2];
    cSonogramRTAWidget* bars[2];
    for (int side = 0; side < 2; ++side)
    {
        sonograms[side] = new cSonogramWidget(low, high, cSonogramWidth, cSonogramLines, cFramesPerLine,
                                              cShortHistoryLines, cLongHistoryLines, cGroupSize, this);
        sonograms[side]->setFixedSize(SonogramScaled(cSonogramWidth), SonogramScaled(cSonogramLines));
        sonograms[side]->move(SonogramScaled(cSonogramHalfX[side]), SonogramScaled(32));
    }
    for (int side = 0; side < 2; ++side)
    {
        // Unlike the sonograms, the bar displays are built at the scaled size, so their pictures
        // need no stretching.
        bars[side] =
            new cSonogramRTAWidget(low, high, UWORD(SonogramScaled(cSonogramWidth)), UWORD(SonogramScaled(100)), this);
        bars[side]->move(SonogramScaled(cSonogramHalfX[side]), SonogramScaled(362));
    }
    mLeftSonogram = sonograms[0];
    mRightSonogram = sonograms[1];
    mLeftBars = bars[0];
    mRightBars = bars[1];

    cImageWidget* images[4];
    for (int side = 0; side < 2; ++side)
    {
        // Even entries hold the long history and odd ones the short, left side first: 0 and 1
        // belong to the left half, 2 and 3 to the right. The assignments below rely on this order.
        images[2 * side] = new cImageWidget(this); // long history
        images[2 * side]->setGeometry(SonogramRect(cSonogramHalfX[side], 4, cSonogramWidth, 10));
        images[2 * side]->SetPixmap(sonograms[side]->GetLongHistory(), cImageWidget::SCALE_MODE_STRETCH);
        images[2 * side + 1] = new cImageWidget(this); // short history
        images[2 * side + 1]->setGeometry(SonogramRect(cSonogramHalfX[side], 20, cSonogramWidth, 5));
        images[2 * side + 1]->SetPixmap(sonograms[side]->GetShortHistory(), cImageWidget::SCALE_MODE_STRETCH);
    }
    mLeftLongImage = images[0];
    mLeftShortImage = images[1];
    mRightLongImage = images[2];
    mRightShortImage = images[3];

    connect(mLeftSonogram, &cSonogramWidget::ShortHistoryChanged, this, &cDualSonogramWidget::LeftShortHistoryChanged);
    connect(mLeftSonogram, &cSonogramWidget::LongHistoryChanged, this, &cDualSonogramWidget::LeftLongHistoryChanged);
    connect(mRightSonogram, &cSonogramWidget::ShortHistoryChanged, this,
            &cDualSonogramWidget::RightShortHistoryChanged);
    connect(mRightSonogram, &cSonogramWidget::LongHistoryChanged, this, &cDualSonogramWidget::RightLongHistoryChanged);

    CreateScales();

    mMarker = new cColouredWidget(this, QColor(0, 0, 0));
    // The marker runs from 372 to 398, inside the gap between the halves. Its height is not
    // scaled, so it stays one screen pixel thick.
    mMarker->setGeometry(SonogramScaled(372), SonogramScaled(MarkerY(low, high)), SonogramScaled(26), 1);

    // The lock is held to the end of the constructor, so that the name lookup, the creation and
    // the wiring form one step for the dispatching thread. On the early return mNetObject stays
    // null, which the destructor copes with.
    cSyscallPollLocker lock;
    if (gRegistryRouter && gRegistryRouter->LookupHandle(cNetObjectName) != KVNet::cNoHandle)
    {
        KV_ERR("A sonogram display exists already: \"%s\" not created, this display is not fed", cNetObjectName);
        return;
    }
    mNetObject = new cSonogramMeteringNetObject(cNetObjectName);
    // Queued, so that the slots run from this widget's event loop and not inside the emitter's
    // call. Both signals are connected before the assignment is requested, so no frame can arrive
    // unheard.
    connect(mNetObject, &cSonogramMeteringNetObject::SonogramDataLeft, this, &cDualSonogramWidget::SonogramDataLeft,
            Qt::QueuedConnection);
    connect(mNetObject, &cSonogramMeteringNetObject::SonogramDataRight, this, &cDualSonogramWidget::SonogramDataRight,
            Qt::QueuedConnection);
    mNetObject->CreateAssignment(builder, MeteringRepeaterProtocol::cName);
}

cDualSonogramWidget::~cDualSonogramWidget()
{
    // The network object has no Qt parent and must be deleted here; the lock keeps dispatch from
    // running in it meanwhile. Deleting null after a refused creation does nothing.
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cDualSonogramWidget::CreateScales()
{
    static const char* const labels[] = {"25", "50", "100", "200", "400", "800", "1k6", "3k15", "6k3", "12k5"};
    int label = 0;
    for (int column = 0; column < sSonogramData::cColumns; column += 2)
    {
        const int band = column / 2;
        // Every third band from 1 to 28 gets a mark, which makes ten, one for each label: band 1
        // is "25", band 4 "50", band 28 "12k5". The upper limit keeps the label index inside the
        // table; band 31 would read past its end.
        if (band % 3 != 1 || band > 28)
            continue;
        // The right half repeats the left one 396 further on, the distance between the two origins
        // 4 and 400. Marks and labels share a centre: band 1 gives x 12, a mark from 18 to 20 and
        // a label from 4 to 34, both centred on 19.
        const int x = 12 * band;
        AddSonogramLine(this, SonogramRect(x + 6, 334, 2, 6));
        AddSonogramLine(this, SonogramRect(x + 402, 334, 2, 6));
        AddSonogramLine(this, SonogramRect(x + 6, 354, 2, 6));
        AddSonogramLine(this, SonogramRect(x + 402, 354, 2, 6));
        AddSonogramLabel(this, QString::fromLatin1(labels[label]), SonogramRect(x - 8, 338, 30, 18));
        AddSonogramLabel(this, QString::fromLatin1(labels[label]), SonogramRect(x + 388, 338, 30, 18));
        ++label;
    }
    AddSonogramLabel(this, QStringLiteral("10m"), SonogramRect(372, 0, 26, 16));
    AddSonogramLabel(this, QStringLiteral("1m"), SonogramRect(372, 14, 26, 16));
    static const char* const times[] = {"12s", "9s", "6s", "3s"};
    for (int step = 0; step < 4; ++step)
    {
        // Four steps of 75 divide the 300 lines that begin at 32, giving 32, 107, 182 and 257. The
        // times fall by 3s a step, so the lower edge at 332 stands for zero.
        const int y = 32 + 75 * step;
        AddSonogramLine(this, SonogramRect(372, y, 26, 2));
        AddSonogramLabel(this, QString::fromLatin1(times[step]), SonogramRect(372, y, 26, 16));
    }
}

int cDualSonogramWidget::MarkerY(SWORD low, SWORD high)
{
    // A range of nothing is taken as one step (the bar displays do the same),
    // not as a division by zero.
    const int difference = std::max(std::abs(int(high) - int(low)), 1);
    // With low -12800 and high 0 the level lies 8192 above low; 8192 * 100 / 12800 is 64, so the
    // top is 462 - 64 = 398. A level equal to low gives 462.
    return 462 - int(float(int(cMarkerLevel) - int(low)) * (100.0f / float(difference)));
}

void cDualSonogramWidget::PlaceMarker(SWORD low, SWORD high)
{
    const int y = MarkerY(low, high);
    mMarker->move(SonogramScaled(372), SonogramScaled(y));
    // Outside the bar area the marker is hidden rather than drawn over other parts. With low -4000
    // and high 0 the top becomes 462 + 15 = 477, and the marker disappears.
    mMarker->setVisible(y >= 362 && y < 463);
}

// Sonograms, bars and marker must take the same range together, or the marker would no longer
// match the bars beside it.
void cDualSonogramWidget::ResetData(SWORD low, SWORD high, bool clear)
{
    mLeftSonogram->ResetData(low, high, clear);
    mRightSonogram->ResetData(low, high, clear);
    mLeftBars->ResetData(low, high);
    mRightBars->ResetData(low, high);
    PlaceMarker(low, high);
}

void cDualSonogramWidget::SonogramDataLeft(sSonogramData LeftData)
{
    mLeftSonogram->SetFrameData(LeftData);
    mLeftBars->SetFrameData(LeftData);
}

void cDualSonogramWidget::SonogramDataRight(sSonogramData RightData)
{
    mRightSonogram->SetFrameData(RightData);
    mRightBars->SetFrameData(RightData);
}

void cDualSonogramWidget::LeftShortHistoryChanged()
{
    mLeftShortImage->SetPixmap(mLeftSonogram->GetShortHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::LeftLongHistoryChanged()
{
    mLeftLongImage->SetPixmap(mLeftSonogram->GetLongHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::RightShortHistoryChanged()
{
    mRightShortImage->SetPixmap(mRightSonogram->GetShortHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::RightLongHistoryChanged()
{
    mRightLongImage->SetPixmap(mRightSonogram->GetLongHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(209, 211, 212));
}
