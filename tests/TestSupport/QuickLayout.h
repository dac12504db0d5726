#pragma once

// Whether a Qt Quick page has laid itself out to the end. Positioners, texts
// and the tab rows made of them lay out when the scene is next polished,
// which its window does on a timer of its own: a page read before that, for
// its items' places and sizes, holds part of an earlier layout (its hidden
// views' rows most of all), however many events were processed before.

#include <QQuickItem>
#include <QStringList>
#include <QtQuickTest/quicktest.h>

namespace QuickLayout
{
// The items in the visual tree under root (loaded items included) still
// waiting for their polish, and the loaders still making their item, by
// class and name; empty once the page is laid out.
inline QStringList StillLayingOut(QQuickItem* root)
{
    QStringList waiting;
    QList<QQuickItem*> next{root};
    while (!next.isEmpty())
    {
        QQuickItem* item = next.takeFirst();
        if (!item)
            continue;
        const auto what = [item] {
            return QLatin1String(item->metaObject()->className()) + QLatin1String(" '") + item->objectName() +
                   QLatin1Char('\'');
        };
        if (QQuickTest::qIsPolishScheduled(item))
            waiting << what() + QLatin1String(" to be polished");
        // Loader.Loading is 2.
        if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2)
            waiting << what() + QLatin1String(" making its item");
        next += item->childItems();
    }
    return waiting;
}
} // namespace QuickLayout
