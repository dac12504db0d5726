#pragma once

// Stand-ins for what forms reach beyond this library: the touch-screen
// dialog (global layer and main slot), the external controller manager and
// a context menu; flat-filled graphics; renders into the build folder.

#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FormTest
{
inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Written only when the picture shows something.
inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("FormGallery"), name);
}

inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Panels, icons and custom widgets in flat colours a probe can tell apart.
class cFlatGraphics : public cGraphicsFactoryInterface
{
public:
#define FORM_TEST_FLAT(name)                                                                                           \
    QPixmap name(QSize size, QString style) override                                                                   \
    {                                                                                                                  \
        mRequests.push_back({#name, size, style});                                                                     \
        return Fill(size, ColourOf(#name, style));                                                                     \
    }
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(FORM_TEST_FLAT)
#undef FORM_TEST_FLAT

    struct sRequest
    {
        std::string mOperation;
        QSize mSize;
        QString mStyle;
    };
    // GUI thread only in these tests.
    std::vector<sRequest> mRequests;

    int Count(const std::string& operation, const QString& style) const
    {
        int n = 0;
        for (const sRequest& request : mRequests)
            n += request.mOperation == operation && request.mStyle == style;
        return n;
    }

    // The colour every operation fills with; a test's own graphics may choose others.
    virtual QColor ColourOf(const std::string& operation, const QString& style) const
    {
        return FillFor(operation, style);
    }

    static QColor FillFor(const std::string& operation, const QString& style)
    {
        if (style.endsWith(QLatin1String(" ACTIVE")))
            return QColor(230, 120, 0);
        if (style.endsWith(QLatin1String(" INACTIVE")))
            return QColor(50, 50, 90);
        if (style == QLatin1String("PROGRESS_BAR_BACKGROUND"))
            return QColor(40, 40, 40);
        if (style == QLatin1String("PROGRESS_BAR"))
            return QColor(0, 200, 255);
        if (style == QLatin1String("PROGRESS_BAR_END"))
            return QColor(255, 255, 255);
        if (operation == "GetPanel")
            return QColor(60, 70, 80);
        if (operation == "GetIcon")
            return QColor(250, 200, 0);
        if (style.contains(QLatin1String("GREEN")))
            return QColor(0, 160, 0);
        if (style.contains(QLatin1String("RED")))
            return QColor(200, 0, 0);
        return QColor(128, 128, 128);
    }

private:
    static QPixmap Fill(QSize size, QColor colour)
    {
        if (size.isEmpty())
            return QPixmap();
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        return QPixmap::fromImage(image);
    }
};

// The project's switch images, drawn from the test's graphics, for as long as
// it lives: buttons look as they do in the program instead of being drawn by
// hand. The switch image cache is emptied at both ends, so no set outlives
// the graphics it was drawn from; switches that use it go first.
class cProjectSwitchImagesInUse
{
public:
    cProjectSwitchImagesInUse()
    {
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = &mFactory;
    }
    ~cProjectSwitchImagesInUse()
    {
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
    }
    cProjectSwitchImagesInUse(const cProjectSwitchImagesInUse&) = delete;
    cProjectSwitchImagesInUse& operator=(const cProjectSwitchImagesInUse&) = delete;

private:
    cProjectSwitchImageFactory mFactory;
};

class cStandInController : public iFormControllerRelease
{
public:
    void DisconnectCurrentWidget() override { ++mReleases; }
    int mReleases = 0;
};

// A context menu that records what the form asks of it.
class cStandInContextMenu : public QWidget, public iFormContextMenu
{
public:
    explicit cStandInContextMenu(QWidget* parent)
        : QWidget(parent)
    {
    }
    QWidget* Widget() override { return this; }
    void RequestOpen() override
    {
        ++mOpenRequests;
        mClosed = false;
    }
    bool IsClosed() const override { return mClosed; }
    void ForceClose() override
    {
        ++mForceCloses;
        mClosed = true;
    }
    bool mClosed = true;
    int mOpenRequests = 0;
    int mForceCloses = 0;
};

// The touch-screen dialog as a 1024 x 768 design-unit window with its own
// layered layout (the global layer) and the main slot at (117, 0).
class cStandInDialog : public QWidget, public iFormGlobalLayer, public cMenuHandlerParent
{
public:
    cStandInDialog()
    {
        const double s = cScreenScaling::GetScalingFactor();
        resize(static_cast<int>(1024 * s), static_cast<int>(768 * s));
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(20, 20, 20));
        setPalette(colours);
        mBase = new QWidget;
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
        mLayout->SetBaseWidget(mBase);
        setLayout(mLayout);
    }

    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override
    {
        mGlobalAdds.push_back(detail.mWidget);
        mLayout->AddToLayer(detail);
    }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }

    void ShowForm(cFormHolder* holder, eFormPosition position) override
    {
        mShown.push_back(position);
        if (mMain)
        {
            mMain->AboutToHideForm();
            mMain->hide();
        }
        const double s = cScreenScaling::GetScalingFactor();
        if (!holder->parentWidget())
            holder->setParent(mBase);
        holder->move(static_cast<int>(117 * s), 0);
        mMain = holder;
        holder->AboutToShowForm();
        holder->show();
    }

    QWidget* mBase;
    cLayeredWidgetLayout* mLayout;
    cFormHolder* mMain = nullptr;
    std::vector<QWidget*> mGlobalAdds;
    std::vector<eFormPosition> mShown;
};

// Fonts at scale 1, flat graphics behind a fresh cache, services with the
// stand-in controller; the tests attach them where they want them and set
// the global layer when they want one.
class cFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mGraphics;
        mServices.SetControllerRelease(&mController);
    }
    void TearDown() override
    {
        cScreenScaling::SetScalingFactor(1.0);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    cFlatGraphics mGraphics;
    cStandInController mController;
    // Reached by what a test attaches it to (cUIServices::Attach).
    cUIServices mServices;
};
} // namespace FormTest
