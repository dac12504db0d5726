/*
 * Shows the stored quick names of one type in a grid of switches and writes a new name into the
 * one last pressed. Labels come from the holder's client through UpdateCellNames, which runs once
 * the grid is filled, on a change of type and on the client's notice for that type. Storing takes
 * two steps: Store only emits a request, and the owner answers through QuickNameEditSetText.
 * mSelectedCell joins the two paths, and a holder, if given, must outlive the widget, since the
 * client is fetched from it at each use.
 */
#include "TouchScreen/Core/NamePopups/cQuickNameWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace QuickNameWidgetDetail
{
constexpr int cCellWidth = 80;
constexpr int cCellHeight = 35;
constexpr int cGridMargin = 9;
constexpr int cGridSpacing = 10;
// "MS Shell Dlg 2" 11 points in dark grey.
constexpr int cCellFontStyle = 54;
// The project font manager's white 11-point styles for Store.
constexpr int cStoreFontStyle = 12;
} // namespace QuickNameWidgetDetail

cQuickNameWidget::cQuickNameWidget(eQuickNameType type, cUIManagerHolder* holder, QWidget* parent)
    : QWidget(parent)
    , mHolder(holder)
    , mQuickNameType(type)
{
    using namespace QuickNameWidgetDetail;
    const double s = cScreenScaling::GetScalingFactor();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("QuickNamePanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    layout->addWidget(mPanel);

    const QSize cell(int(cCellWidth * s), int(cCellHeight * s));
    mStoreButton = new cSwitchWidget(this);
    mStoreButton->setObjectName(QStringLiteral("StoreButton"));
    mStoreButton->SetStyle(QStringLiteral("BLUE_RECT_BUTTON"), false);
    const sFontStyle& storeFont = cTouchScreenServices::StylesFor(this).ProjectFonts()->mStyles[cStoreFontStyle];
    mStoreButton->SetFonts(storeFont, storeFont, storeFont);
    mStoreButton->SetLabelText(tr("Store"));
    mStoreButton->SetMomentary(true);
    mStoreButton->setFixedSize(cell);
    connect(mStoreButton, &cSwitchWidget::Released, this, &cQuickNameWidget::StoreButtonPressed);

    mCellSize = cell;
    // Queued, so the names are read again from the event loop and not inside the client's own
    // call.
    if (cQuickNameManagerClient* client = Client())
        connect(client, &cQuickNameManagerClient::QuickNamesChanged, this, &cQuickNameWidget::QuickNamesChanged,
                Qt::QueuedConnection);

    mGridLayout = new QGridLayout(mPanel);
    const int margin = int(cGridMargin * s);
    mGridLayout->setContentsMargins(margin, margin, margin, margin);
    mGridLayout->setSpacing(int(cGridSpacing * s));
    const sFontStyle& cellFont = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cCellFontStyle);
    for (int i = 0; i < cCellCount; ++i)
    {
        auto* button = new cSwitchWidget(this);
        button->setObjectName(QStringLiteral("Cell%1").arg(i));
        button->setFixedSize(cell);
        button->SetStyle(QStringLiteral("QUICK_NAME_BUTTON"), false);
        button->SetFonts(cellFont, cellFont, cellFont);
        button->SetLabelText(QString());
        connect(button, &cSwitchWidget::Pressed, this, [this, button] { CellReleased(button); });
        mCells.append(button);
    }
    PopulateGridLayout();
}

QSize cQuickNameWidget::sizeHint() const
{
    return size();
}

QSize cQuickNameWidget::minimumSizeHint() const
{
    return QSize(90, 45);
}

void cQuickNameWidget::PopulateGridLayout()
{
    if (mColumns == 0)
        return;
    // Fills row by row: with 8 columns, cell 7 ends row 0, cell 8 starts row 1 and cell 14 lands
    // in row 1, column 6.
    for (int i = 0; i < mCells.size(); ++i)
        mGridLayout->addWidget(mCells[i], i / mColumns, i % mColumns, Qt::AlignCenter);
    // Store takes the last place, row 1, column 7, the one of 2 times 8 that the 15 cells leave
    // free.
    mGridLayout->addWidget(mStoreButton, qMax(0, mRows - 1), qMax(0, mColumns - 1), Qt::AlignCenter);
    UpdateCellNames();
}

cQuickNameManagerClient* cQuickNameWidget::Client() const
{
    return mHolder ? mHolder->GetQuickNameManagerClient() : nullptr;
}

void cQuickNameWidget::UpdateCellNames()
{
    cQuickNameManagerClient* client = Client();
    if (!client)
        return;
    const QStringList names = client->GetQuickNames(mQuickNameType);
    // A short list changes no label at all, so a refresh is either whole or not done; names beyond
    // the last cell are ignored.
    if (names.size() < mCells.size())
    {
        KV_ERR("More buttons than quick names");
        return;
    }
    for (int i = 0; i < mCells.size(); ++i)
        mCells[i]->SetLabelText(names.at(i));
}

void cQuickNameWidget::SetQuickNameType(eQuickNameType type)
{
    // The lit cell stays selected, so a later Store writes to the same position under the new
    // type.
    mQuickNameType = type;
    UpdateCellNames();
}

void cQuickNameWidget::QuickNamesChanged(eQuickNameType Type)
{
    if (Type == mQuickNameType)
        UpdateCellNames();
}

void cQuickNameWidget::CellReleased(QWidget* Cell)
{
    auto* cell = qobject_cast<cSwitchWidget*>(Cell);
    if (!cell || !mCells.contains(cell))
        KV_ERR("A button has been linked that we have no record of!");
    // Sent before the selection moves, so a directly connected slot still finds the previous cell
    // in GetSelectedCell. A null Cell offers an empty name and leaves the selection alone.
    emit QuickNameSelected(cell ? cell->GetLabelText() : QString());
    if (!cell)
        return;
    // Pressing the lit cell again skips this and it stays lit; a press can move the selection but
    // not clear it.
    if (mSelectedCell && mSelectedCell != cell)
        mSelectedCell->SetState(0);
    mSelectedCell = cell;
    cell->SetState(1);
}

void cQuickNameWidget::StoreButtonPressed()
{
    emit RequestNewQuickName();
}

void cQuickNameWidget::QuickNameEditSetText(QString Text)
{
    // Without a lit cell there is no position to store at, so the text is dropped.
    if (!mSelectedCell)
        return;
    mSelectedCell->SetLabelText(Text);
    const int index = mCells.indexOf(mSelectedCell);
    // The position goes out as one byte, 0 to 14 for the grid's cells; an index of -1 becomes 255.
    if (cQuickNameManagerClient* client = Client())
        client->SetQuickNameAtIndex(mQuickNameType, Text, index < 0 ? UBYTE(255) : UBYTE(index));
}
