/*
 * Checks what list items draw by painting them into a white row image and counting dark pixels in
 * a band of columns, alongside their descriptions and the default answer to a press.
 */
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
class cPlainItem : public cAbstractListItem
{
public:
    cPlainItem()
        : cAbstractListItem(nullptr)
    {
    }
    QString GetDescription() override { return QStringLiteral("WWWW"); }
};

// Dark pixels per column band of a row painted by the item.
int InkedPixels(cAbstractListItem& item, int fromX, int toX)
{
    QImage row(120, 20, QImage::Format_ARGB32);
    row.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter painter(&row);
        painter.setPen(Qt::black);
        QRect rect = row.rect();
        item.CustomPaint(painter, rect);
    }
    int inked = 0;
    for (int y = 0; y < row.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            inked += qGray(row.pixel(x, y)) < 128 ? 1 : 0;
    return inked;
}
} // namespace

TEST(ListItems, DefaultItemDrawsItsDescriptionCentredAndTakesNoPress)
{
    cPlainItem item;
    EXPECT_FALSE(item.mNoBackground);
    EXPECT_FALSE(item.MousePressed(10));
    // The row is 120 wide, so centred text covers the middle band and leaves 20 pixels clear at
    // either end.
    EXPECT_GT(InkedPixels(item, 40, 80), 0);
    EXPECT_EQ(InkedPixels(item, 0, 20), 0);
    EXPECT_EQ(InkedPixels(item, 100, 120), 0);
}

TEST(ListItems, EmptyTextItemDrawsNothing)
{
    cTextListItem item(QString(), nullptr);
    EXPECT_EQ(item.GetDescription(), QString());
    EXPECT_EQ(InkedPixels(item, 0, 120), 0);
    cTextListItem named(QStringLiteral("Mix 1"), nullptr);
    EXPECT_EQ(named.GetDescription(), QStringLiteral("Mix 1"));
}
