#pragma once

// A row of a list box: gives its text, may paint itself and may take a
// press inside the row.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVarLengthArray>

class QPainter;
class QRect;
class cListboxWidget;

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

    // The list boxes that hold this row, kept by the list boxes themselves
    // (usually one; held inline, so reading it touches only the row).
    using tListboxes = QVarLengthArray<QPointer<cListboxWidget>, 1>;
    const tListboxes& GetListboxes() const { return mListboxes; }

signals:
    void DescriptionChanged();
    void NeedsRepaint();

private:
    friend class cListboxWidget;
    tListboxes mListboxes;
};

class cTextListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cTextListItem(QString text, QObject* parent);

    QString GetDescription() override { return mText; }

    QString mText;
};
