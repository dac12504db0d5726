/*
 * Shows a row of eight round colour switches, of which a radio container keeps the selection. Each
 * resize works out the switch size, draws a fresh image set for every switch and lays the row out
 * again. Clicks and selection changes come from the container as switch indices and leave as
 * colours through two separate signals. The glow is separate from the container's selection: it is
 * set in SetSelectedColour and nowhere else after construction. Switch index and colour number are
 * the same, and several methods rely on that.
 */
#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace ColourSelectDetail
{
// Switch i shows colour i.
constexpr UBYTE cButtonColours[cChannelColourSelectWidget::cColourCount] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr float cPressedFactor = 0.95f;
} // namespace ColourSelectDetail

cChannelColourSelectWidget::cChannelColourSelectWidget(QWidget* parent)
    : QWidget(parent)
{
    // Made before the loop, which adds the switches in order, so the container's index is also the
    // index into mColourButtons.
    mRadioButtonContainer = new cRadioButtonContainer(this);
    for (int i = 0; i < cColourCount; ++i)
    {
        auto* button = new cSwitchWidget(this);
        button->SetState(0);
        button->setObjectName(QStringLiteral("mColourSelectButton%1").arg(i));
        // The switch takes ownership of its effect. It stays installed for good, and selecting
        // only enables or disables it.
        auto* glow = new QGraphicsDropShadowEffect(button);
        glow->setColor(QColor(255, 255, 255, 255));
        glow->setBlurRadius(20);
        glow->setOffset(0, 0);
        glow->setEnabled(false);
        button->setGraphicsEffect(glow);
        mColourButtons[i] = button;
        mRadioButtonContainer->AddButton(button);
    }
    // Two signals are kept apart: this one for changes of the selection, the next for choices made
    // by the user.
    connect(mRadioButtonContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cChannelColourSelectWidget::RadioSelectionChanged);
    connect(mRadioButtonContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), this,
            &cChannelColourSelectWidget::UserRadioSelection);
    CreateColourButtons();
}

cChannelColourSelectWidget::~cChannelColourSelectWidget()
{
    // The switches go with the widget after this body: they must not paint
    // from the sets deleted here.
    for (int i = 0; i < cColourCount; ++i)
    {
        mColourButtons[i]->SetSwitchImages(nullptr);
        delete mSwitchImages[i];
    }
}

QSize cChannelColourSelectWidget::sizeHint() const
{
    const double s = cScreenScaling::GetScalingFactor();
    // At a factor of 1.25 this gives 444 x 50, from 443.75 and 50.
    return QSize(int(std::lround(355 * s)), int(std::lround(40 * s)));
}

QSize cChannelColourSelectWidget::minimumSizeHint() const
{
    return sizeHint();
}

void cChannelColourSelectWidget::SetButtonSize(int size)
{
    // The 55 is seven gaps of 5 and two side margins of 10; the 20 is the margins above and below.
    // At a scaling factor of 1, size 40 gives 375 x 60, from which CreateColourButtons gets
    // switches of 40 x 40 again.
    setFixedSize(8 * size + 55, size + 20);
}

void cChannelColourSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the switches are resized in there, not this widget, so the call does not lead back
    // here.
    CreateColourButtons();
}

void cChannelColourSelectWidget::CreateColourButtons()
{
    const double s = cScreenScaling::GetScalingFactor();
    // The reverse of the row's layout: gaps and margins come off, and an eighth of the rest is one
    // switch. At 355 x 40 and a factor of 1, 300 / 8 is 37.5, cut to 37, and the height is 20.
    mButtonSize = QSize(int((width() - 35 * s - 20 * s) * 0.125), int(height() - 20 * s));
    // With no room for a switch, the earlier images and positions stay as they are; a pixmap of no
    // size could not be painted on.
    if (mButtonSize.width() < 1 || mButtonSize.height() < 1)
        return;
    CreateSwitchImages();
    for (int i = 0; i < cColourCount; ++i)
    {
        cSwitchWidget* button = mColourButtons[i];
        button->SetSwitchImages(mSwitchImages[i]);
        button->setFixedSize(mButtonSize);
        // With switches 37 wide at a factor of 1, the first stands at 10, the second at 52 and the
        // last at 304, ending at 341 of 355.
        button->move(int(mButtonSize.width() * i + i * 5 * s + 10 * s), int(10 * s));
    }
}

void cChannelColourSelectWidget::CreateSwitchImages()
{
    using namespace ColourSelectDetail;
    for (int i = 0; i < cColourCount; ++i)
    {
        const QColor colour = cProjectUIUtility::GetQColour(cButtonColours[i]);
        auto* images = new cSwitchImages(2);
        const QPixmap unselected = CreateColourButtonPixmap(colour, 0);
        const QPixmap selected = CreateColourButtonPixmap(colour, 1);
        images->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, unselected);
        images->SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, selected);
        // The pressed and disabled pictures are derived from the two set above, so those must come
        // first.
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images, cPressedFactor);
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
        // The switch is moved to the new set before the old one is deleted, so it never points at
        // deleted images.
        mColourButtons[i]->SetSwitchImages(images);
        delete mSwitchImages[i];
        mSwitchImages[i] = images;
    }
}

QPixmap cChannelColourSelectWidget::CreateColourButtonPixmap(QColor colour, int mode) const
{
    QPixmap pixmap(mButtonSize);
    // A new pixmap has undefined content; clearing it keeps the corners around the ellipse
    // transparent.
    pixmap.fill(QColor(0, 0, 0, 0));
    const double s = cScreenScaling::GetScalingFactor();
    // The selected picture has a rim twice as thick as the unselected one; any other mode has
    // none.
    const double rim = mode == 0 ? s : mode == 1 ? 2 * s : 0;
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(mButtonSize)), rim, Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin);
    // A pen of width 0 would still draw a one-pixel line in Qt, so no rim needs NoPen.
    painter.setPen(rim > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(colour);
    // The pen is centred on the outline, so insetting by a full rim keeps the stroke inside the
    // pixmap: with a rim of 2, it runs from 1 to 3 pixels from the edge.
    painter.drawEllipse(QRectF(rim, rim, mButtonSize.width() - 2 * rim, mButtonSize.height() - 2 * rim));
    return pixmap;
}

void cChannelColourSelectWidget::SetSelectedColour(eLCDBacklightColours colour)
{
    const int index = int(colour);
    // A colour beyond the eight is traced and refused, leaving both selection and glow as they
    // were.
    if (index >= cColourCount)
    {
        KV_ERR("Colour %d is not one of the %d", index, cColourCount);
        return;
    }
    // The colour number serves directly as the switch index.
    mRadioButtonContainer->SetSelectedButtonIndex(UBYTE(index));
    for (int i = 0; i < cColourCount; ++i)
        if (QGraphicsEffect* glow = mColourButtons[i]->graphicsEffect())
            glow->setEnabled(i == index);
}

eLCDBacklightColours cChannelColourSelectWidget::GetSelectedColour() const
{
    return eLCDBacklightColours(mRadioButtonContainer->GetSelectedIndex());
}

cSwitchWidget* cChannelColourSelectWidget::GetColourButton(int index) const
{
    // Null for an index outside 0 to 7, which IsGlowing relies on to answer false.
    return index >= 0 && index < cColourCount ? mColourButtons[index] : nullptr;
}

bool cChannelColourSelectWidget::IsGlowing(int index) const
{
    const cSwitchWidget* button = GetColourButton(index);
    return button && button->graphicsEffect() && button->graphicsEffect()->isEnabled();
}

void cChannelColourSelectWidget::UserRadioSelection(UBYTE Index)
{
    // Checked before the index is used on the eight-entry colour table; 8 or more is traced and
    // nothing is emitted.
    if (Index >= cColourCount)
    {
        KV_ERR("Too many buttons");
        return;
    }
    emit UserColourSelection(eLCDBacklightColours(ColourSelectDetail::cButtonColours[Index]));
}

void cChannelColourSelectWidget::RadioSelectionChanged(UBYTE Index)
{
    if (Index >= cColourCount)
    {
        KV_ERR("Too many buttons");
        return;
    }
    // Passes the change on without touching the glow, so an owner that wants the glow to follow
    // calls SetSelectedColour.
    emit ColourSelectionChanged(eLCDBacklightColours(ColourSelectDetail::cButtonColours[Index]));
}
