#pragma once

// What the loaders of a Qt Quick page still wait for.

#include <QObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSet>
#include <QStringList>

namespace QuickLoaders
{
// The loaders in the tree under root (items and their objects, loaded items
// included) whose component is still being compiled. A loader making its
// item in the background must be given a compiled component: only the
// objects are made in the background, never the file compiled.
inline QStringList StillCompiling(QObject* root)
{
    QStringList loaders;
    QSet<QObject*> seen;
    QList<QObject*> next{root};
    while (!next.isEmpty())
    {
        QObject* object = next.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        if (object->inherits("QQuickLoader"))
        {
            auto* component = qvariant_cast<QQmlComponent*>(object->property("sourceComponent"));
            if (component && component->isLoading())
                loaders.append(object->objectName() + QLatin1String(" (") + component->url().toString() +
                               QLatin1Char(')'));
        }
        next += object->children();
        if (auto* item = qobject_cast<QQuickItem*>(object))
            for (QQuickItem* child : item->childItems())
                next.append(child);
    }
    return loaders;
}
} // namespace QuickLoaders
