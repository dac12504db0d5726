#pragma once

// The grid of quick names under the name editor's keyboard: fifteen cells,
// each showing one stored quick name of one type, and a Store switch. A
// pressed cell offers its name (QuickNameSelected) and stays lit; Store asks
// the editor for its text (RequestNewQuickName), which QuickNameEditSetText
// writes into the lit cell and stores with the quick-name client. The cells
// follow the client's names of their type.
//
// GUI thread only; the client's change notice arrives queued.

#include "Surface/Protocol/UserFilesProtocol.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QGridLayout;
class cQuickNameManagerClient;
class cStyledPanel;
class cSwitchWidget;
class cUIManagerHolder;

class cQuickNameWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cCellCount = 15;

    // The names come from the holder's quick-name client (none: the cells
    // stay empty and Store keeps nothing).
    cQuickNameWidget(eQuickNameType type, cUIManagerHolder* holder, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void SetQuickNameType(eQuickNameType type);
    eQuickNameType GetQuickNameType() const { return mQuickNameType; }
    void PopulateGridLayout();
    void UpdateCellNames();

    const QList<cSwitchWidget*>& GetCells() const { return mCells; }
    cSwitchWidget* GetSelectedCell() const { return mSelectedCell; }
    cSwitchWidget* GetStoreButton() const { return mStoreButton; }
    QGridLayout* GetGridLayout() const { return mGridLayout; }

signals:
    void QuickNameSelected(QString Name);
    void RequestNewQuickName();

public slots:
    void QuickNamesChanged(eQuickNameType Type);
    void QuickNameEditSetText(QString Text);
    void CellReleased(QWidget* Cell);

private slots:
    void StoreButtonPressed();

private:
    // The holder's client, or null before the model exists.
    cQuickNameManagerClient* Client() const;

    cUIManagerHolder* mHolder;

    cStyledPanel* mPanel = nullptr;
    QGridLayout* mGridLayout = nullptr;
    QList<cSwitchWidget*> mCells;
    cSwitchWidget* mSelectedCell = nullptr;
    cSwitchWidget* mStoreButton = nullptr;
    QSize mCellSize{-1, -1};
    int mRows = 2;
    int mColumns = 8;
    eQuickNameType mQuickNameType;
};
