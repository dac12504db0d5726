#pragma once

// A row of a list box: gives its text, may paint itself and may take a
// press inside the row.

#include <QObject>
#include <QString>

class QPainter;
class QRect;

class cAbstractListItem : public QObject
{
    Q_OBJECT

public:
    explicit cAbstractListItem(QObject* parent);
    ~cAbstractListItem() override = default;

    virtual QString GetDescription() = 0;
    // Draws the description centred, in the painter's font and pen.
    virtual void CustomPaint(QPainter& painter, QRect& rect);
    // x from the row's left edge; true when the item took the press.
    virtual bool MousePressed(int x);

    bool mNoBackground = false;

signals:
    void DescriptionChanged();
    void NeedsRepaint();
};

class cTextListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cTextListItem(QString text, QObject* parent);

    QString GetDescription() override { return mText; }

    QString mText;
};
