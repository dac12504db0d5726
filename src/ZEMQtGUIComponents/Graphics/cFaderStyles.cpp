/*
 * Turns a skin name into a fader's knob and slot pixmaps. SetStyle stores the name, adjusts the
 * widget and asks for an update; CreateFader and CreateBackground build the pixmaps from that name
 * and the fader's state at the time. Knobs of the skins in cImageStyles are composed here from
 * cImageManager's images, while the other knobs and the slots come from cGraphicsFactory.
 */
#include "ZEMQtGUIComponents/Graphics/cFaderStyles.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/FaderStyleNames.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

#include <QPainter>

namespace FaderStyleTable
{
// The two ambers differ only in alpha: 200 lets some of the knob image show through the line, 255
// covers it.
const QColor cAmberA(255, 200, 0, 200);
const QColor cAmberB(255, 200, 0, 255);

struct sImageStyle
{
    // A pointer, not a copy: the names are globals defined outside this file and may be
    // constructed later than this table, but their addresses are already valid.
    const QString* mName;
    // Position in gFaderImagePaths, so the two tables must be changed together.
    int mImage;
    // Line sizes are in unscaled pixels; CreateFader applies the screen factor.
    int mLineWidth;
    int mLineHeight;
    // Null for a skin without a line; CreateFader tests this pointer, not the width.
    const QColor* mLineColour;
    bool mOverview;
};

// The graphic-EQ skins; a line of width 0 is no line.
const sImageStyle cImageStyles[] = {
    {&SIMPLE_OVERVIEW_FADER, 0, 0, 0, nullptr, true},
    {&PLASTIC_ALIEN_FADER, 1, 0, 0, nullptr, false},
    {&PLASTIC_ALIEN_OVERVIEW_FADER, 2, 0, 0, nullptr, true},
    {&BACK_IN_BLACK_FADER, 3, 21, 4, &cAmberA, false},
    {&BACK_IN_BLACK_EDITOR_FADER, 4, 14, 3, &cAmberA, false},
    {&BACK_IN_BLACK_OVERVIEW_FADER, 5, 9, 2, &cAmberA, true},
    {&BRUSHED_ALU_FADER, 6, 10, 4, &cAmberA, false},
    {&BRUSHED_ALU_EDITOR_FADER, 7, 6, 3, &cAmberA, false},
    {&BRUSHED_ALU_OVERVIEW_FADER, 8, 5, 2, &cAmberA, true},
    {&MINORITY_REPORT_FADER, 9, 15, 2, &cAmberB, false},
    {&MINORITY_REPORT_EDITOR_FADER, 10, 12, 2, &cAmberB, false},
    {&MINORITY_REPORT_OVERVIEW_FADER, 11, 5, 2, &cAmberB, true},
    {&BAD_SCIENCE_FADER, 12, 19, 4, &cAmberA, false},
    {&BAD_SCIENCE_EDITOR_FADER, 13, 15, 3, &cAmberA, false},
    {&BAD_SCIENCE_OVERVIEW_FADER, 14, 7, 2, &cAmberA, true},
};

const sImageStyle* Find(const QString& style)
{
    for (const sImageStyle& row : cImageStyles)
        if (*row.mName == style)
            return &row;
    return nullptr;
}

bool IsEditor(const QString& style)
{
    return style.startsWith(FADER_STYLE_EDITOR_FADER);
}
} // namespace FaderStyleTable

cFaderStyles::cFaderStyles(cFaderWidget* fader, QString style)
{
    mFader = fader;
    // The widget gets this object before the style is applied, because SetStyle already asks the
    // widget for an update.
    if (fader != nullptr)
        fader->SetFaderImageData(this);
    SetStyle(style);
}

void cFaderStyles::SetStyle(QString style)
{
    using namespace FaderStyleTable;
    // Stored before the name is checked, so GetStyle returns even an unknown name, and ChangeStyle
    // with the same name does nothing.
    mStyle = style;
    if (const sImageStyle* row = Find(style))
    {
        if (mFader == nullptr)
            return;
        if (row->mOverview)
            mFader->SetShowFaderWhenDisabled(true);
        mClipBackgroundUnderKnob = false;
        // The knob takes the height of the scaled image: 40 pixels at a factor of 1.5 give 60.
        // CreateFader makes its pixmap equally high.
        mFader->SetFaderKnobHeight(GetFaderImage(style).height());
        mFader->RequestUpdate();
        return;
    }
    if (style == FADER_STYLE_DEFAULT || IsEditor(style))
    {
        // The factory paints these knobs at any size, so the widget's knob height is left as it
        // is.
        if (mFader != nullptr)
            mFader->RequestUpdate();
        return;
    }
    KV_ERR("Unhandled skin: %s", style.toLocal8Bit().constData());
}

void cFaderStyles::ChangeStyle(QString style)
{
    if (style != mStyle)
        SetStyle(style);
}

QImage cFaderStyles::GetFaderImage(QString style)
{
    using namespace FaderStyleTable;
    QImage image;
    if (const sImageStyle* row = Find(style))
        image = cImageManager::Instance()->mFaderImages->mImages[row->mImage];
    else
        KV_ERR("No image for this fader style");
    if (image.isNull())
        return image;
    const double f = cScreenScaling::GetScalingFactor();
    // Both sides are rounded separately: 21 by 33 at a factor of 1.5 becomes 32 by 50.
    return image.scaled(qRound(image.width() * f), qRound(image.height() * f), Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

void cFaderStyles::SetFaderStyle(cFaderWidget* fader, QString style)
{
    if (fader == nullptr)
        return;
    // The cast gives null both for a fader without image data and for data of another class. A new
    // cFaderStyles then installs itself in the widget, which owns it, so the pointer isn't kept
    // here.
    if (auto* styles = dynamic_cast<cFaderStyles*>(fader->GetFaderImageData()))
        styles->ChangeStyle(style);
    else
        new cFaderStyles(fader, style);
}

void cFaderStyles::CreateFader()
{
    using namespace FaderStyleTable;
    if (mFader == nullptr)
        return;
    const int w = mFader->width();
    const int k = mFader->GetFaderKnobHeight();
    // Dragging is only on while mouse control is allowed.
    const bool highlighted = mFader->IsDragging();
    if (mStyle == FADER_STYLE_DEFAULT)
    {
        // Dragging wins over bypass: a bypassed fader being dragged is shown as highlighted. The
        // leading space is part of the name the factory receives.
        const char* suffix = highlighted ? " HIGHLIGHTED" : (mFader->IsBypassed() ? " INACTIVE" : " ACTIVE");
        mKnob = cGraphicsFactory::Instance()->GetFaderKnob(QSize(w, k), mStyle + QLatin1String(suffix));
        return;
    }
    if (IsEditor(mStyle))
    {
        // The name goes out without a state suffix, so dragging and bypass make no difference to
        // an editor knob.
        mKnob = cGraphicsFactory::Instance()->GetFaderKnob(QSize(w, k), mStyle);
        return;
    }
    const QImage image = GetFaderImage(mStyle);
    const sImageStyle* row = Find(mStyle);
    if (row == nullptr)
        KV_ERR("Unhandled style: %s", mStyle.toLocal8Bit().constData());
    // Covers an unknown style or an image that failed to load as well as a fader without width; a
    // painter can't work on an empty pixmap.
    if (w <= 0 || image.height() <= 0)
    {
        mKnob = QPixmap();
        return;
    }
    QPixmap knob(w, image.height());
    knob.fill(QColor(0, 0, 0, 0));
    QPainter painter(&knob);
    // Centred across the fader: a width of 30 and an image of 21 give 15 - 10 = 5. A wider image
    // gets a negative offset and is cut off on both sides.
    painter.drawImage(w / 2 - image.width() / 2, 0, image);
    // A bypassed fader shows its line only while it is being dragged.
    if (row != nullptr && row->mLineColour != nullptr && (!mFader->IsBypassed() || highlighted))
    {
        const double f = cScreenScaling::GetScalingFactor();
        // Line sizes are cut down, not rounded, and must stay below 256 to fit the quint8. A 21 by
        // 4 line at a factor of 1.5 becomes 31 by 6; on a knob of 40 by 60 it starts at x = 4
        // (from 4.5) and y = 27.
        const int lw = static_cast<quint8>(static_cast<int>(row->mLineWidth * f));
        const int lh = static_cast<quint8>(static_cast<int>(row->mLineHeight * f));
        const int x = static_cast<int>(knob.width() * 0.5 - lw * 0.5);
        const int y = static_cast<int>(knob.height() * 0.5 - lh * 0.5);
        painter.fillRect(QRect(x, y, lw, lh), *row->mLineColour);
    }
    // Painting ends before the assignment, so that mKnob can share the finished pixels; Qt would
    // copy a pixmap still being painted on.
    painter.end();
    mKnob = knob;
}

void cFaderStyles::CreateBackground()
{
    if (mFader == nullptr)
        return;
    const char* suffix = mFader->IsDisplayedAsConnected() ? " ACTIVE" : " INACTIVE";
    // The slot covers the whole widget, and for every skin its look follows the connected state,
    // not bypass or dragging.
    mBackground = cGraphicsFactory::Instance()->GetFaderSlot(mFader->size(), mStyle + QLatin1String(suffix));
}
