#pragma once

// A header of fixed-size sections painted as graphics-factory buttons, each
// with a centred text and an optional icon; a press on a section emits
// HeaderClicked instead of QHeaderView's own selection and resizing.
// The model gives each section a text and an icon flag ("0" or "1").

#include <QHeaderView>
#include <QPixmap>

struct sFontStyle;

class cCustomHeader : public QHeaderView
{
    Q_OBJECT

public:
    // The style must outlive the header.
    cCustomHeader(QPixmap icon, const sFontStyle& style, Qt::Orientation orientation, QWidget* parent);

    void SetFixedCellSize(QSize size);

signals:
    void HeaderClicked(int Index);

public slots:
    void SectionCountChanged(int oldCount, int newCount);
    void Update();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QPixmap mIcon;
    const sFontStyle* mTextStyle;
    QSize mCellSize{110, 40};
};
