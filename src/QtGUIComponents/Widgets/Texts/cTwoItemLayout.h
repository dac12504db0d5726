#pragma once

// A layout of at most two items, each replaced rather than added: the
// common part of the labelled component's layout (label, component) and the
// twin text layout (value, units). Item 0 is the first, item 1 the second.

#include <QLayout>

class cTwoItemLayout : public QLayout
{
    Q_OBJECT

public:
    explicit cTwoItemLayout(QWidget* parent);
    ~cTwoItemLayout() override;

    Qt::Orientations expandingDirections() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

protected:
    // Deletes the slot's item and takes the new one (which may be null).
    void Replace(QLayoutItem*& slot, QLayoutItem* item);

    QLayoutItem* mFirstItem = nullptr;
    QLayoutItem* mSecondItem = nullptr;
};
