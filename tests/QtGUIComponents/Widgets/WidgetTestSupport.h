#pragma once

// Shared by the widget library's tests: the fonts at scale 1, offscreen
// renders with pixel probes, the gallery folder, and a stand-in for the
// project graphics that records each request and draws a flat fill.

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace WidgetTest
{
// Lets queued calls and repaints run.
inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A move with the left button held (QTest moves only the cursor).
inline void DragTo(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(widget, &move);
}

inline void InitFonts()
{
    cFontManager::Init(1.0f);
}

// The widget painted alone onto a transparent image of its size.
inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

using ColourProbe::Describe;
using ColourProbe::Near;

// The gallery: one PNG per widget kind beside the test program, written
// only when it shows something.
inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("WidgetGallery"), name);
}

struct sGraphicsRequest
{
    std::string mOperation;
    QSize mSize;
    QString mStyle;
};

// Draws a flat fill chosen from the style: "RED", "GREEN", "BLUE" or grey;
// a style containing "NULL" draws nothing.
class cStandInGraphicsFactory : public cGraphicsFactoryInterface
{
public:
#define WIDGET_TEST_STAND_IN(name)                                                                                     \
    QPixmap name(QSize size, QString style) override                                                                   \
    {                                                                                                                  \
        return Draw(#name, size, style);                                                                               \
    }
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(WIDGET_TEST_STAND_IN)
#undef WIDGET_TEST_STAND_IN

    std::vector<sGraphicsRequest> Requests() const
    {
        QMutexLocker lock(&mMutex);
        return mRequests;
    }

    // A fill of its own for one exact style string.
    void SetFill(const QString& style, QColor colour)
    {
        QMutexLocker lock(&mMutex);
        mFills[style.toStdString()] = colour;
    }

    // A fill of its own for every element of one operation ("GetPanel").
    void SetOperationFill(const std::string& operation, QColor colour)
    {
        QMutexLocker lock(&mMutex);
        mOperationFills[operation] = colour;
    }

    static QColor FillFor(const QString& style)
    {
        if (style.contains(QLatin1String("RED")))
            return QColor(255, 0, 0);
        if (style.contains(QLatin1String("GREEN")))
            return QColor(0, 255, 0);
        if (style.contains(QLatin1String("BLUE")))
            return QColor(0, 0, 255);
        return QColor(128, 128, 128);
    }

private:
    QPixmap Draw(const char* operation, QSize size, const QString& style)
    {
        {
            QMutexLocker lock(&mMutex);
            mRequests.push_back({operation, size, style});
        }
        if (style.contains(QLatin1String("NULL")))
            return QPixmap();
        QImage image(size, QImage::Format_ARGB32);
        QColor fill = FillFor(style);
        {
            QMutexLocker lock(&mMutex);
            auto chosen = mFills.find(style.toStdString());
            if (chosen != mFills.end())
                fill = chosen->second;
            auto byOperation = mOperationFills.find(operation);
            if (byOperation != mOperationFills.end())
                fill = byOperation->second;
        }
        image.fill(fill);
        return QPixmap::fromImage(image);
    }

    mutable QMutex mMutex;
    std::vector<sGraphicsRequest> mRequests;
    std::map<std::string, QColor> mFills;
    std::map<std::string, QColor> mOperationFills;
};

// The fonts at scale 1 and the stand-in graphics behind a fresh cache.
class cStandInGraphicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitFonts();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mProject;
    }
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    cStandInGraphicsFactory mProject;
};
} // namespace WidgetTest
