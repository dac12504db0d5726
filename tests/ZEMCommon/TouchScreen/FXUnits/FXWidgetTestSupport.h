#pragma once

// What the FX widget tests share: a graphics factory that answers flat
// pixmaps (unlit dark grey, lit green) and records the styles asked for,
// and a recorder of the rectangles a meter asks to repaint.

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QColor>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QRect>
#include <QStringList>

#include <vector>

namespace FXWidgetTest
{
inline const QColor cUnlit(40, 40, 40);
inline const QColor cLit(0, 200, 0);

class cFlatGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    cFlatGraphicsFactory()
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = this;
    }
    ~cFlatGraphicsFactory() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    cFlatGraphicsFactory(const cFlatGraphicsFactory&) = delete;
    cFlatGraphicsFactory& operator=(const cFlatGraphicsFactory&) = delete;

#define FX_WIDGET_TEST_FLAT(name)                                                                                      \
    QPixmap name(QSize size, QString style) override                                                                   \
    {                                                                                                                  \
        return Flat(size, style);                                                                                      \
    }
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(FX_WIDGET_TEST_FLAT)
#undef FX_WIDGET_TEST_FLAT

    QStringList Styles() const
    {
        QMutexLocker lock(&mMutex);
        return mStyles;
    }

private:
    QPixmap Flat(QSize size, const QString& style)
    {
        {
            QMutexLocker lock(&mMutex);
            mStyles << style;
        }
        QPixmap pixmap(size);
        pixmap.fill(style.endsWith(QStringLiteral("INACTIVE")) ? cUnlit : cLit);
        return pixmap;
    }
    mutable QMutex mMutex;
    QStringList mStyles;
};
} // namespace FXWidgetTest
