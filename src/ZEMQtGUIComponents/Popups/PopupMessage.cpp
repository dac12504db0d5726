/*
 * Builds a message popup, centres it in a local or global area and reports which button was
 * released. The constructor lays everything out through Init() and connects the result to a
 * receiver; Display() and Close() then put the popup on a layer of its parent and take it off. The
 * buttons and an outside press all end in Report(), which emits the result and then closes a popup
 * that closes itself.
 */
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/cProgressBar.h"

#include <QPainter>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace PopupMessageDetail
{
// Indexed by eMessageIcon.
const char* const cIconStyles[] = {"WARNING", "INFORMATION", "QUESTION", "ERROR", "POWER"};
// Has to match the number of icon styles above, since it bounds the index into them.
constexpr int cIconCount = 5;
constexpr int cMaximumButtons = 4;
constexpr eUILayer cPopupLayer = UI_LAYER_13;

// Null when the layered parent is not a widget as well; the popup then gets no widget parent and
// no default receiver.
QWidget* WidgetBehind(cLayeredParent* parent)
{
    return parent ? dynamic_cast<QWidget*>(parent) : nullptr;
}
} // namespace PopupMessageDetail

cPopupMessage::cPopupMessage(cLayeredParent* parent, QString title, QString message, const sButtonDetail* buttons,
                             eMessageIcon icon, bool local, bool blocking, QWidget* receiver, bool progressBar)
    : cSquishableWidget(nullptr, true, false)
    , mParent(parent)
    , mLocal(local)
    , mBlocking(blocking)
{
    using namespace PopupMessageDetail;
    setObjectName(title.endsWith(QLatin1String("Popup")) ? title : title + QLatin1String("Popup"));
    if (QWidget* behind = WidgetBehind(parent))
        setParent(behind);
    // An explicit hide keeps Qt from showing the popup along with its parent widget.
    hide();
    // Compares the pointer, not the entries. A popup made with PM_NO_BUTTONS stays up until its
    // owner calls Close(), and its result is connected to nobody here.
    const bool noButtons = buttons == PM_NO_BUTTONS;
    mSelfClosing = !noButtons;
    const double s = cScreenScaling::GetScalingFactor();
    mScreenWidth = static_cast<int>(s * (local ? 790 : 1024));
    mScreenHeight = static_cast<int>(s * (local ? 600 : 768));
    Init(title, message, buttons, icon, progressBar);
    if (noButtons)
        return;
    QWidget* target = receiver ? receiver : WidgetBehind(parent);
    if (!target)
        return;
    // Other receivers are connected by name, so they must declare a slot with exactly this
    // signature; a missing one shows up only as a Qt warning at run time.
    if (cFormBase* form = qobject_cast<cFormBase*>(target))
        connect(this, &cPopupMessage::PopupResult, form, &cFormBase::PopupResult);
    else
        connect(this, SIGNAL(PopupResult(cPopupMessage*, eMessageResult)), target,
                SLOT(PopupResult(cPopupMessage*, eMessageResult)));
}

// Labels and buttons are made first and placed afterwards, because their sizes decide the size of
// the popup and everything is centred in that.
void cPopupMessage::Init(QString title, QString message, const sButtonDetail* buttons, eMessageIcon icon,
                         bool progressBar)
{
    const double s = cScreenScaling::GetScalingFactor();
    cFontManager* fonts = cFontManager::Instance();

    cTextDisplay* titleLabel = new cTextDisplay(title, fonts->mWhite14, this);
    titleLabel->setObjectName("Title Label");
    titleLabel->resize(titleLabel->sizeHint());
    titleLabel->move(static_cast<int>(8 * s), static_cast<int>(8 * s));

    const QPixmap iconPixmap = GetIconPixmap(icon);
    int w = static_cast<int>(16 * s + titleLabel->sizeHint().width());
    if (!iconPixmap.isNull())
        w = static_cast<int>(w + 20 * s + iconPixmap.width());

    // Empty parts are kept: two line breaks in a row give a blank line, and an empty message still
    // gives one line.
    const QStringList parts = message.split(QLatin1Char('\n'));
    QList<cTextDisplay*> lines;
    for (int i = 0; i < parts.size(); ++i)
    {
        cTextDisplay* line = new cTextDisplay(parts.at(i), fonts->mWhite13, this);
        line->setObjectName(QString("Message Label Line %1").arg(i + 1));
        lines.append(line);
        w = std::max(w, static_cast<int>(20 * s + line->sizeHint().width()));
    }

    const int h = static_cast<int>(24 * s);
    const int T = lines.size() * h;
    const int g = static_cast<int>(10 * s);
    const int b = static_cast<int>(30 * s);

    QList<cSwitchWidget*> switches;
    int r = g;
    // A list of fewer than four buttons must end with NULL_BUTTON, which is what stops the loop
    // early.
    for (int i = 0; buttons && i < PopupMessageDetail::cMaximumButtons; ++i)
    {
        const sButtonDetail& entry = buttons[i];
        if (entry == NULL_BUTTON)
            break;
        const QSize size = GetButtonSize(entry.mWidth);
        cSwitchWidget* button = new cSwitchWidget(this);
        button->setObjectName(entry.mText + QLatin1String(" Button"));
        SetSwitchWidgetStyleAndFonts(button, entry.mStyle);
        button->SetLabelText(entry.mText);
        button->setFixedSize(size);
        ConnectSwitchWidget(button, entry.mResult);
        switches.append(button);
        r = r + g + size.width();
    }

    // The wider of text and button row wins, but at least 300. At scale 1, two buttons of 84 need
    // 10 + 94 + 94 = 198, so the popup becomes 300 wide.
    int W = std::max(w, r);
    if (W < 300 * s)
        W = static_cast<int>(300 * s);
    // At scale 1, up to 100 of text gives a height of 200; five lines of 24 give 220. Both sides
    // are then made even, so that halving them loses nothing.
    int H = static_cast<int>(100 * s >= T ? 200 * s : T + 100 * s);
    W += W % 2;
    H += H % 2;

    const int n = lines.size();
    // Centres the block of lines. For a height of 200 and lines of 24, three lines start at 100 -
    // 12 - 24 = 64 and two at 100 - 24 = 76.
    const int y0 = (n % 2 == 0) ? H / 2 - (n / 2) * h : H / 2 - h / 2 - ((n - 1) / 2) * h;
    for (int i = 0; i < n; ++i)
    {
        cTextDisplay* line = lines.at(i);
        const int lineWidth = line->sizeHint().width();
        line->setGeometry(W / 2 - lineWidth / 2, y0 + i * h, lineWidth, h);
    }

    if (!switches.isEmpty())
    {
        int total = 0;
        for (cSwitchWidget* button : switches)
            total += button->width();
        // Equal gaps before, between and after the buttons: width 300 with two buttons of 84 gives
        // (300 - 168) / 3 = 44, so they stand at 44 and 172.
        const int e = (W - total) / (switches.size() + 1);
        const int top = static_cast<int>((H - b) - 10 * s);
        int x = 0;
        for (cSwitchWidget* button : switches)
        {
            x += e;
            button->setGeometry(x, top, button->width(), button->height());
            x += button->width();
        }
    }

    if (progressBar)
    {
        mProgressBar = new cProgressBar(this, 1);
        mProgressBar->setGeometry(static_cast<int>(20 * s), static_cast<int>(H - 40 * s), static_cast<int>(W - 40 * s),
                                  static_cast<int>(20 * s));
    }

    mPopupWidth = W;
    mPopupHeight = H;
    mLocation = QRect((mScreenWidth - W) / 2, (mScreenHeight - H) / 2, W, H);
    resize(W, H);
    CreateBackgroundPixmap(iconPixmap);
}

QPixmap cPopupMessage::GetIconPixmap(eMessageIcon icon)
{
    using namespace PopupMessageDetail;
    const int value = icon;
    // A value outside the table gives a null pixmap; Init() then reserves no width for an icon and
    // none is painted.
    if (value < 0 || value >= cIconCount)
        return QPixmap();
    const double s = cScreenScaling::GetScalingFactor();
    const int side = static_cast<int>(44 * s);
    return cGraphicsFactory::Instance()->GetIcon(QSize(side, side), cIconStyles[value]);
}

QSize cPopupMessage::GetButtonSize(int requestedWidth) const
{
    const double s = cScreenScaling::GetScalingFactor();
    int width = static_cast<int>(180 * s);
    // Picks one of four widths. At scale 1, a request of 79 gives 84, 80 gives 110, 120 gives 140
    // and 136 gives 180.
    if (requestedWidth < 80 * s)
        width = static_cast<int>(84 * s);
    else if (requestedWidth < 106 * s)
        width = static_cast<int>(110 * s);
    else if (requestedWidth < 136 * s)
        width = static_cast<int>(140 * s);
    return QSize(width, static_cast<int>(30 * s));
}

void cPopupMessage::ConnectSwitchWidget(cSwitchWidget* button, eMessageResult result)
{
    switch (result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportPositiveAction);
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNegativeAction);
        break;
    case MESSAGE_RESULT_NO_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNoAction);
        break;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportCustomAction);
        break;
    }
}

void cPopupMessage::CreateBackgroundPixmap(QPixmap icon)
{
    // Painted when the popup first shows and given back when it hides: a
    // popup that a form keeps for later holds only the (shared) icon.
    mIcon = icon;
    // A null background tells paintEvent() to paint it anew.
    mBackground = QPixmap();
}

void cPopupMessage::PaintBackgroundPixmap()
{
    mBackground = cGraphicsFactory::Instance()->GetPanel(mLocation.size(), "DEFAULT");
    // The icon is painted into the background once, so later paints copy a single pixmap.
    if (mIcon.isNull() || mBackground.isNull())
        return;
    const double s = cScreenScaling::GetScalingFactor();
    QPainter painter(&mBackground);
    cDrawingUtility::SetHighQuality(painter);
    // At scale 1, an icon of 44 in a popup 300 wide starts at 236, which leaves 20 to its right.
    painter.drawPixmap(static_cast<int>(-20 * s + (mPopupWidth - mIcon.width())), static_cast<int>(10 * s), mIcon);
}

void cPopupMessage::paintEvent(QPaintEvent*)
{
    if (mBackground.isNull())
        PaintBackgroundPixmap();
    // Still null when no panel could be had: nothing is drawn and the next paint tries again.
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cPopupMessage::hideEvent(QHideEvent* event)
{
    mBackground = QPixmap();
    cSquishableWidget::hideEvent(event);
}

void cPopupMessage::Display()
{
    if (!mParent)
        return;
    if (mLocal)
        mParent->AddToLocalLayer(this, mLocation, PopupMessageDetail::cPopupLayer, mBlocking);
    else
        mParent->AddToGlobalLayer(this, mLocation, PopupMessageDetail::cPopupLayer, mBlocking);
    mDisplaying = true;
}

void cPopupMessage::Close()
{
    if (!mParent)
        return;
    // mLocal chooses the layer here as in Display(), so the popup leaves the same kind of layer it
    // was added to.
    if (mLocal)
        mParent->RemoveFromLocalLayer(this);
    else
        mParent->RemoveFromGlobalLayer(this);
    mDisplaying = false;
}

void cPopupMessage::SetScreenDimensions(int width, int height)
{
    mScreenWidth = width;
    mScreenHeight = height;
    // Only the stored position changes; Display() uses it the next time it adds the popup.
    mLocation.moveTo((width - mPopupWidth) / 2, (height - mPopupHeight) / 2);
}

void cPopupMessage::UpdateProgress(UBYTE Progress)
{
    if (mProgressBar)
        mProgressBar->setValue(Progress);
}

void cPopupMessage::ExternalCloseRequest(QPoint Pos)
{
    // Pos must be in the coordinates of mLocation. A press outside counts as no action; a popup
    // without buttons reports it but stays open.
    if (mExternalCloseAllowed && !mLocation.contains(Pos))
        ReportNoAction();
}

void cPopupMessage::Report(eMessageResult result)
{
    // A receiver may delete the popup in its answer.
    QPointer<cPopupMessage> alive(this);
    // Emitted before closing, so a directly connected receiver still finds the popup on its layer.
    emit PopupResult(this, result);
    // The pointer is tested first because mSelfClosing must not be read once the popup is deleted.
    if (alive && mSelfClosing)
        Close();
}

// One slot for each result: ConnectSwitchWidget() fixes a button's result by the slot it connects.
void cPopupMessage::ReportPositiveAction()
{
    Report(MESSAGE_RESULT_POSITIVE_ACTION);
}

void cPopupMessage::ReportNegativeAction()
{
    Report(MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cPopupMessage::ReportNoAction()
{
    Report(MESSAGE_RESULT_NO_ACTION);
}

void cPopupMessage::ReportCustomAction()
{
    Report(MESSAGE_RESULT_CUSTOM_ACTION);
}
