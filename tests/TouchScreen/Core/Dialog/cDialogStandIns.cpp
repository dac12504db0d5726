/*
 * Supplies fake forms and menu handlers whose colours and sizes follow from the handler kind, so a
 * test can work out what a picture of the window should contain. The maker's function creates a
 * handler for a requested kind and records it, and that handler builds its form and holder when
 * first asked for them. Sizes use the screen scaling factor in force at that moment.
 */
#include "cDialogStandIns.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QPainter>

namespace DialogStandIns
{
QColor KindColour(int kind)
{
    // Hue is spread round the circle by kind and brightness cycles through 120, 160, 200 and 240.
    // The conversion to RGB matters because QColor's comparison also looks at the colour model.
    return QColor::fromHsv((kind * 360 / MENU_HANDLER_KIND_COUNT + 7) % 360, 230, 120 + (kind % 4) * 40).toRgb();
}

QSize KindSize(eMenuHandlerKind kind, double s)
{
    auto scaled = [s](int w, int h) { return QSize(RoundHalfAwayFromZero(w * s), RoundHalfAwayFromZero(h * s)); };
    switch (kind)
    {
    case MENU_HANDLER_WEST:
    case MENU_HANDLER_EAST:
        return scaled(112, 541);
    case MENU_HANDLER_SOUTH:
        return scaled(1024, 163);
    case MENU_HANDLER_LOGIN:
    case MENU_HANDLER_SURFACE_LOCK:
        return scaled(1024, 768);
    // At scale 1.25 the height is 340 + 407.5, cut to 747, where rounding the sum would give 748.
    case MENU_HANDLER_FX:
        // The FX rack's height: its rows rounded, its strip not.
        return QSize(RoundHalfAwayFromZero(790 * s), static_cast<int>(RoundHalfAwayFromZero(272 * s) + 326 * s));
    default:
        return scaled(790, 600);
    }
}

eFormPosition KindSlot(eMenuHandlerKind kind)
{
    switch (kind)
    {
    case MENU_HANDLER_WEST:
        return FORM_POSITION_WEST;
    case MENU_HANDLER_EAST:
        return FORM_POSITION_EAST;
    case MENU_HANDLER_SOUTH:
        return FORM_POSITION_SOUTH;
    case MENU_HANDLER_LOGIN:
    case MENU_HANDLER_SURFACE_LOCK:
        return FORM_POSITION_FULL_SCREEN;
    default:
        return FORM_POSITION_MAIN;
    }
}

cColouredForm::cColouredForm(QColor colour, QWidget* parent)
    : cFormBase(parent)
    , mColour(colour)
{
}

void cColouredForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    ++mShown;
}

void cColouredForm::paintEvent(QPaintEvent*)
{
    // A frame inside the edges, so that a picture of one form is not flat;
    // the edges and the middle keep the form's colour.
    QPainter painter(this);
    painter.fillRect(rect(), mColour);
    painter.setPen(Qt::black);
    // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom, so -5 there
    // matches 4 at the left and top.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

cStandInHandler::cStandInHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent, eTouchScreenType type)
    : cMenuHandlerBase(parent, type)
    , mKind(kind)
{
}

// Built once and kept, so a later change of scale does not resize it.
cFormHolder* cStandInHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
    {
        const QSize size = KindSize(mKind, cScreenScaling::GetScalingFactor());
        mForm = new cColouredForm(KindColour(mKind), nullptr);
        mForm->setObjectName(QStringLiteral("%1Form").arg(QLatin1String(MenuHandlerScreenName(mKind))));
        mForm->resize(size);
        mCurrentFormHolder = new cFormHolder(mTouchScreenType, mForm, size);
        mCurrentFormHolder->setObjectName(
            QStringLiteral("%1FormHolder").arg(QLatin1String(MenuHandlerScreenName(mKind))));
        mCurrentFormHolder->Resize(size);
    }
    return mCurrentFormHolder;
}

cClosablePopup::cClosablePopup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StandInPopup"));
}

void cClosablePopup::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(250, 250, 250));
}

cUserInterfaceDialog::tMenuHandlerMaker sHandlerMaker::Maker()
{
    // The function captures this, so the sHandlerMaker must stay in place for as long as the
    // window may call it.
    return [this](eMenuHandlerKind kind, cUserInterfaceDialog& dialog) -> cMenuHandlerBase* {
        // The window gets no handler for this kind, and neither map records the request.
        if (kind == MENU_HANDLER_SURFACE_LOCK)
            return nullptr;
        auto* handler = new cStandInHandler(kind, &dialog, dialog.GetTouchScreenType());
        mMade[kind] = handler;
        ++mMakes[kind];
        return handler;
    };
}

cStandInHandler* sHandlerMaker::Get(eMenuHandlerKind kind) const
{
    const auto it = mMade.find(kind);
    // Null both for a kind never made and for a handler since deleted, which the QPointer notices.
    return it == mMade.end() ? nullptr : it->second.data();
}
} // namespace DialogStandIns
