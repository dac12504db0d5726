// The front panels' faces at both screen scales, saved to the gallery: the
// drawn panels place their widgets by the scaled design rectangles, the list
// panels in fixed pixels whatever the scale.

#include "FXControlUnitTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"
#include "ZEMCommon/TouchScreen/FXUnits/TQR1FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <QImage>
#include <QtTest/QTest>

#include <algorithm>

namespace FXControlUnitPicturesTest
{
using namespace FXControlUnitTest;

QImage Face(QWidget* panel)
{
    QCoreApplication::processEvents();
    QImage picture(panel->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    panel->render(&picture);
    return picture;
}

// The widget's own picture a quarter of the way in, half way down (on a
// knob's body, clear of its pointer and of a label), found at the same place
// of the panel's.
bool DrawnWhereItStands(const QImage& face, QWidget* widget)
{
    const QImage own = widget->grab().toImage();
    const QPoint probe(own.width() / 4, own.height() / 2);
    return face.pixel(widget->geometry().topLeft() + probe) == own.pixel(probe);
}
} // namespace FXControlUnitPicturesTest

using namespace FXControlUnitPicturesTest;

class FXControlUnitPictures : public cFXControlUnitFixture, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    QString Name(const char* what) const
    {
        return QStringLiteral("%1_%2").arg(QLatin1String(what),
                                           Scale() == 1.0 ? QStringLiteral("1") : QStringLiteral("1.5"));
    }
    cFXControlUnitBase* Shown(int program)
    {
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(program));
        mForm->show();
        panel->show();
        Pump();
        QCoreApplication::processEvents();
        return panel;
    }
    void Save(QWidget* panel, const char* what)
    {
        EXPECT_TRUE(Gallery::Save(Face(panel), QStringLiteral("FXControlUnits"), Name(what)));
    }
};

TEST_P(FXControlUnitPictures, TheEchoAndTheEmptyRackStandOnTheScaledDesign)
{
    if (Scale() == 1.5)
        EXPECT_EQ(QRect(150, 75, 300, 60), cFXGUIIdentity::GetResizedRect(100, 50, 200, 40));
    auto* echo = static_cast<cEchoControlUnit*>(Shown(36));
    // At scale 1 the design rectangles are the pixels.
    auto design = [this](int x, int y, int w, int h) {
        return Scale() == 1.0 ? QRect(x, y, w, h) : cFXGUIIdentity::GetResizedRect(x, y, w, h);
    };
    EXPECT_EQ(design(139, 159, 50, 50), echo->GetPot(0)->geometry());
    EXPECT_EQ(design(298, 108, 60, 60), echo->GetPot(2)->geometry());
    EXPECT_EQ(design(236, 80, 15, 17), echo->GetLevelLED()->geometry());
    EXPECT_EQ(design(115, 77, 106, 47), echo->GetVUMeter()->geometry());
    EXPECT_EQ(design(586, 58, 122, 23), echo->GetReceivePointDisplay()->geometry());
    EXPECT_EQ(design(586, 83, 122, 23), echo->GetLibraryScroller()->geometry());
    const auto backgrounds = echo->findChildren<cImageWidget*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(std::any_of(backgrounds.begin(), backgrounds.end(), [&](const cImageWidget* background) {
        return background->geometry() == design(104, 54, 126, 75);
    })) << "the VU meter's background";
    const QImage face = Face(echo);
    EXPECT_TRUE(DrawnWhereItStands(face, echo->GetPot(0)));
    EXPECT_TRUE(DrawnWhereItStands(face, echo->GetPot(2)));
    Save(echo, "Echo");
    Save(Shown(0), "EmptyRack");
}

// Their design pixels at scale 1, stretched with the panel at the others,
// so that the lowest row stays on a smaller panel and the boxes grow with
// the fonts on a larger one (the smaller scale is the label check's).
TEST_P(FXControlUnitPictures, TheListPanelsStandOnTheirDesignPixelsStretchedWithThePanel)
{
    auto* generic = static_cast<cTestFXControlUnit*>(Shown(6));
    cFXParameterPages* pages = generic->GetPages();
    auto design = [this](int x, int y, int w, int h) {
        return Scale() == 1.0 ? QRect(x, y, w, h) : cFXGUIIdentity::GetResizedRect(x, y, w, h);
    };
    EXPECT_EQ(design(118 * 2 + 50, 56 * 1 + 8, 91, 30), pages->GetValueBox(8)->geometry());
    EXPECT_EQ(design(760, 2 + 34 * 7, 5, 30), pages->GetOutputMeter(7)->geometry());
    EXPECT_EQ(design(30, 235, 110, 31), pages->GetPageSwitch(0)->geometry());
    EXPECT_EQ(design(740, 62, 0, 0).topLeft(), pages->GetTapLEDMeter(1)->pos());
    const QImage face = Face(generic);
    EXPECT_TRUE(DrawnWhereItStands(face, pages->GetPageSwitch(0)));
    Save(generic, "GenericPage0");
    QTest::mouseClick(pages->GetPageSwitch(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(pages->GetPage(1)->isVisible());
    Save(generic, "GenericPage1");
    Save(Shown(38), "TapeDelay");
}

TEST_P(FXControlUnitPictures, TheReverbInEveryPageUnderClassicAndEMT)
{
    for (int program : {2, 4})
    {
        auto* tqr = static_cast<cTQR1FXControlUnit*>(Shown(program));
        const QString prefix = program == 2 ? QStringLiteral("TQRClassic") : QStringLiteral("TQREMT");
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(331, 178, 92, 62), tqr->GetPlaceholder(0)->geometry());
        EXPECT_TRUE(DrawnWhereItStands(Face(tqr), tqr->GetExpertSwitch()));
        EXPECT_TRUE(
            Gallery::Save(Face(tqr), QStringLiteral("FXControlUnits"), Name((prefix + "ExpertOff").toLatin1())));
        QTest::mouseClick(tqr->GetExpertSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        for (int page = 0; page < cTQR1FXControlUnit::cNumberOfPages; ++page)
        {
            ASSERT_EQ(page, tqr->GetPage());
            EXPECT_TRUE(Gallery::Save(Face(tqr), QStringLiteral("FXControlUnits"),
                                      Name((prefix + QStringLiteral("Page%1").arg(page)).toLatin1())));
            QTest::mouseClick(tqr->GetPageSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FXControlUnitPictures, ::testing::Values(1.0, 1.5));

// A panel smaller than its design (the touch screen in a window): the face's
// engraved names are scaled down whole, every row of their letters blended
// in, not read pixel by pixel so that a row of a letter goes missing.
class FXControlUnitFaceScaledDown : public cFXControlUnitFixture
{
protected:
    double Scale() const override { return 0.94; }
};

TEST_F(FXControlUnitFaceScaledDown, TheFacesNamesKeepEveryRowOfTheirLetters)
{
    cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(28));
    mForm->show();
    panel->show();
    Pump();
    const QImage shown = Face(panel);
    const QImage face =
        cPictureWork::Converted(QImage(QStringLiteral(":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitBackground.png"))
                                    .scaled(panel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), face.size());
    // The names under the bands' in keys and the trim box's.
    for (const QRect& design : {QRect(662, 47, 60, 16), QRect(723, 96, 60, 16), QRect(676, 137, 60, 16)})
    {
        const QRect place = cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height())
                                .adjusted(1, 1, -1, -1);
        int unlike = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                unlike += ColourProbe::Near(shown.pixelColor(x, y), face.pixelColor(x, y), 24) ? 0 : 1;
        EXPECT_LT(unlike, place.width() * place.height() / 50) << design.x() << "," << design.y();
    }
}
