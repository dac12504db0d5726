#pragma once

// What the project painters share: the transparent start, the scaling
// factor read at paint time, and error traces in the painters' own name.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace ProjectPainting
{
constexpr const char* cFactorySource = "ZEMQtGUIComponents/ProjectGraphicsFactory";

inline double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// A pixmap of exactly the size, fully transparent; null for an empty size.
inline QPixmap Transparent(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    return pixmap;
}

// The square of the shorter side, centred along the longer one (a knob's,
// a round button's).
inline QRectF CentredSquare(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    const int m = w < h ? w : h;
    const int d = (w > h ? w - h : h - w) / 2;
    return QRectF(w >= h ? d : 0, w < h ? d : 0, m, m);
}

inline bool Has(const QString& style, const char* token)
{
    return style.indexOf(QLatin1String(token)) != -1;
}

inline bool Starts(const QString& style, const char* prefix)
{
    return style.startsWith(QLatin1String(prefix));
}
} // namespace ProjectPainting
