/*
 * Checks the common base of the FX control panels by showing small test panels and reading pixels
 * back from what they paint. Each panel is built on a stand-alone cFXUnit and may be given a
 * background picture, which the base stretches to the panel's size. The tests change the global
 * scaling factor, invoke Resize, and compare size and colours again. Pictures are also saved to
 * the gallery for viewing.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/ColourProbes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// A background of four quarters, so a stretch shows where the quarters land.
QImage Quarters()
{
    // The size is that of a panel at scale 1, so there the quarters meet at 395, 136 without any
    // stretching.
    QImage image(790, 272, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 395, 136, QColor(200, 0, 0));
    painter.fillRect(395, 0, 395, 136, QColor(0, 200, 0));
    painter.fillRect(0, 136, 395, 136, QColor(0, 0, 200));
    painter.fillRect(395, 136, 395, 136, QColor(200, 200, 0));
    return image;
}

// A minimal panel type to instantiate the base with. One constructor can leave the background out,
// which the green panel test needs; the other takes any face.
class cEchoPanel : public cFXControlUnitBase
{
public:
    cEchoPanel(cFXUnit* unit, bool withBackground)
        : cFXControlUnitBase("FXForm", nullptr, unit, FX_UNIT_ECHO, sFXUnitContext())
    {
        if (withBackground)
            CreateBackgroundPixmap(Quarters());
    }
    cEchoPanel(cFXUnit* unit, const QImage& face)
        : cFXControlUnitBase("FXForm", nullptr, unit, FX_UNIT_ECHO, sFXUnitContext())
    {
        CreateBackgroundPixmap(face);
    }
    ~cEchoPanel() override = default;
    void ResetControlUnit() override { ++mResets; }
    int mResets = 0;
};

// A control that paints itself black.
class cBlackControl : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

class FXControlUnitBaseTest : public ::testing::Test
{
protected:
    // The units stand alone, without patching: their traces are not shown.
    cTraceCapture mQuiet;

    // The scaling factor is global and outlives a test. Resetting it here also covers a test that
    // an assertion ended early, so the next one starts at scale 1.
    void TearDown() override { cScreenScaling::SetScalingFactor(1.0); }
};

TEST_F(FXControlUnitBaseTest, NamesSizeAndLookComeFromTheUnitAndItsType)
{
    cFXUnit first(0, "FX Unit 01", nullptr);
    cFXUnit last(15, "FX Unit 16", nullptr);
    cEchoPanel panel(&first, true);
    // The name counts units from 1 while the unit's index counts from 0, so index 0 ends in ":1"
    // and index 15 in ":16".
    EXPECT_EQ(panel.objectName(), QStringLiteral("FXControlUnitBase:FXForm Echo:1"));
    EXPECT_STREQ(panel.GetControlUnitName(), "FXForm Echo");
    EXPECT_EQ(panel.GetFXUnitType(), FX_UNIT_ECHO);
    EXPECT_EQ(panel.GetFXUnit(), &first);
    EXPECT_EQ(panel.size(), QSize(790, 272));
    // The attribute tells Qt that the panel paints all of its own area, so Qt does not clear it
    // first; a panel that left pixels unpainted would show stale content.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(cEchoPanel(&last, false).objectName(), QStringLiteral("FXControlUnitBase:FXForm Echo:16"));

    panel.show();
    QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(780, 262), QColor(200, 200, 0));
    EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXWidgets"), QStringLiteral("FXControlUnitBase_1")));

    // A new scaling factor takes effect through Resize; the same picture is
    // stretched to the new size.
    cScreenScaling::SetScalingFactor(1.5);
    // Resize is found by name through the meta-object, so renaming it, or making it a plain
    // method, fails here at run time and not when compiling. The call runs directly, so the new
    // size can be checked at once.
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "Resize"));
    EXPECT_EQ(panel.size(), QSize(1185, 408));
    image = panel.grab().toImage();
    // At 1.5 the quarters meet at about 592, 204. This probe and the next lie just either side of
    // that point, so a picture left unstretched or stretched wrongly gives another colour.
    EXPECT_EQ(image.pixelColor(590, 200), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(595, 210), QColor(200, 200, 0));
    EXPECT_EQ(image.pixelColor(1180, 400), QColor(200, 200, 0));
    EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXWidgets"), QStringLiteral("FXControlUnitBase_1.5")));
}

TEST_F(FXControlUnitBaseTest, WithoutABackgroundThePanelIsGreenAndItsChildrenShow)
{
    cFXUnit unit(2, "FX Unit 03", nullptr);
    cEchoPanel panel(&unit, false);
    // The child covers 100 to 119 both ways, so the probe at 110, 110 falls on it and the one at
    // 10, 10 on the bare panel.
    cBlackControl child(&panel);
    child.setGeometry(100, 100, 20, 20);
    panel.show();
    const QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(50, 250, 50));
    EXPECT_EQ(image.pixelColor(110, 110), QColor(0, 0, 0));
    EXPECT_EQ(panel.objectName(), QStringLiteral("FXControlUnitBase:FXForm Echo:3"));
}
TEST_F(FXControlUnitBaseTest, EveryEffectsStandInFaceFillsThePanelAtBothScales)
{
    // The faces, one row each, walked by one loop (each row written out as
    // a body of its own made this file slow to compile).
    const struct
    {
        const char* getter;
        QImage (cFXImages::*get)();
        const char* file;
    } faces[] = {
#define FX_FACE_ROW(getter, file) {#getter, &cFXImages::getter, file},
        FX_IMAGE_PICTURES(FX_FACE_ROW)
#undef FX_FACE_ROW
    };
    cFXImages images;
    cFXUnit unit(0, "FX Unit 01", nullptr);
    int shown = 0;
    for (const auto& row : faces)
    {
        // The list holds other pictures as well; the panel faces are picked out by the ending of
        // their getter's name.
        if (!QByteArray(row.getter).endsWith("FXUnitBackground"))
            continue;
        ++shown;
        const QString name = QString::fromLatin1(row.getter);
        // The expected face is loaded straight from its file, so a getter that returns another
        // effect's picture is noticed.
        const QImage face = cPictureWork::Converted(QImage(QString::fromLatin1(row.file)), QImage::Format_ARGB32);
        // A face that is missing or of another size stops the test before its pixels are compared.
        ASSERT_EQ(face.size(), QSize(790, 272)) << row.getter;
        // The previous round left the factor at 1.5, and the new panel must be built at scale 1.
        cScreenScaling::SetScalingFactor(1.0);
        cEchoPanel panel(&unit, (images.*row.get)());
        panel.show();
        QImage image = panel.grab().toImage();
        // Nothing is stretched at scale 1, so the colours must match exactly.
        EXPECT_EQ(image.pixelColor(395, 136), face.pixelColor(395, 136)) << row.getter;
        EXPECT_EQ(image.pixelColor(0, 0), face.pixelColor(0, 0)) << row.getter;
        EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXFaces"), name + QStringLiteral("_1")));
        cScreenScaling::SetScalingFactor(1.5);
        QMetaObject::invokeMethod(&panel, "Resize");
        image = panel.grab().toImage();
        EXPECT_EQ(image.size(), QSize(1185, 408)) << row.getter;
        // Stretching blends neighbouring pixels, so a tolerance is allowed. The last pixel is
        // compared with the last of the face, 1184, 407 with 789, 271, which shows that the
        // picture reaches the far corner.
        EXPECT_TRUE(ColourProbe::Near(image.pixelColor(1184, 407), face.pixelColor(789, 271), 12)) << row.getter;
        EXPECT_TRUE(ColourProbe::Near(image.pixelColor(592, 204), face.pixelColor(395, 136), 12)) << row.getter;
        EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXFaces"), name + QStringLiteral("_1.5")));
    }
    // Guards against a pass with nothing tested, should no getter's name match the ending.
    EXPECT_GT(shown, 0);
}
} // namespace
