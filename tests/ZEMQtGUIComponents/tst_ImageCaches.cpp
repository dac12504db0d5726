#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphics/FaderStyleNames.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cFaderStyles.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QPainter>

#include <atomic>
#include <thread>

using namespace ProjectGraphicsTest;

namespace
{
class ImageCaches : public cProjectPainterTest
{
protected:
    void TearDown() override
    {
        cImageManager::DeleteInstance();
        cProjectPainterTest::TearDown();
    }
};

TEST_F(ImageCaches, ManagerLoadsEveryImageOnceAndAgainAfterDelete)
{
    cImageManager* manager = cImageManager::Instance();
    EXPECT_EQ(cImageManager::Instance(), manager);
    EXPECT_EQ(manager->mImages[0].size(), QSize(40, 40));
    EXPECT_EQ(manager->mImages[16].size(), QSize(200, 40));
    EXPECT_EQ(manager->mTextureImages->mImages[8].size(), QSize(761, 235));
    EXPECT_EQ(manager->mFaderImages->mImages[9].size(), QSize(21, 30));
    EXPECT_TRUE(Near(manager->mImages[14].pixelColor(2, 2), ProjectStandIns::StandInColour(":/RTALED_Off_5x5.png")));
    cImageManager::DeleteInstance();
    cImageManager::DeleteInstance();
    EXPECT_FALSE(cImageManager::Instance()->mImages[3].isNull());
}

TEST_F(ImageCaches, EveryStandInLoadsAtItsSizeInItsOwnColour)
{
    InitProjectResources();
    for (int i = 0; i < ProjectStandIns::cImageCount; ++i)
    {
        const ProjectStandIns::sStandInImage& entry = ProjectStandIns::cImages[i];
        const QImage image(QStringLiteral(":/") + QLatin1String(entry.mPath));
        ASSERT_EQ(image.size(), QSize(entry.mWidth, entry.mHeight)) << entry.mPath;
        EXPECT_TRUE(Near(image.pixelColor(entry.mWidth / 2, entry.mHeight / 2), ProjectStandIns::StandInColour(i), 0))
            << entry.mPath;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(ProjectStandIns::StandInColour(i).rgb(), ProjectStandIns::StandInColour(j).rgb())
                << entry.mPath << " " << ProjectStandIns::cImages[j].mPath;
    }
}

// The screens' grounds are the skin's dark colour, on which white and the
// panels' light grey texts (209, 211, 212) read at 4.5 : 1 or more.
TEST_F(ImageCaches, TheScreensGroundsAreDarkEnoughForLightTexts)
{
    InitProjectResources();
    for (const char* ground : {":/Backgrounds/Background01.png", ":/Backgrounds/Background_Full.png",
                               ":/Backgrounds/Splash screen.png", ":/Backgrounds/No Channel.png"})
    {
        const QImage image(QString::fromLatin1(ground));
        ASSERT_FALSE(image.isNull()) << ground;
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_GE(ColourProbe::Contrast(middle, QColor(255, 255, 255)), 4.5) << ground;
        EXPECT_GE(ColourProbe::Contrast(middle, QColor(209, 211, 212)), 4.5) << ground;
    }
}

// Panels, button faces, lamps, knobs and toggle switches are drawn as what they are:
// a panel and a face raised when up and sunk when down, a round red lamp bright when lit
// and dim when dark with a highlight up on the left, round knobs whose
// pointer turns about the middle, a toggle's lever up or down.
TEST_F(ImageCaches, PicturesOfAKnownKindAreDrawnAsWhatTheyAre)
{
    InitProjectResources();
    const auto load = [](const char* path) {
        const QImage image = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(image.isNull()) << path;
        return image;
    };
    for (const char* family : {"Help", "Keyboard"})
    {
        SCOPED_TRACE(family);
        const QString base = QStringLiteral(":/Buttons/%1Button_40x40_").arg(QLatin1String(family));
        const QImage up = load((base + QStringLiteral("Up.png")).toLatin1().constData());
        const QImage down = load((base + QStringLiteral("Down.png")).toLatin1().constData());
        // The bevel's top row against its bottom row, inside the dark edge.
        EXPECT_GT(up.pixelColor(20, 1).value(), up.pixelColor(20, 38).value() + 20) << "raised";
        EXPECT_LT(down.pixelColor(20, 1).value() + 20, down.pixelColor(20, 38).value()) << "pressed";
        EXPECT_LT(down.pixelColor(20, 20).value(), up.pixelColor(20, 20).value());
        EXPECT_LT(up.pixelColor(0, 20).value(), 40) << "a dark edge";
    }

    const QImage panel = load(":/PreampModel/Background.png");
    EXPECT_GT(panel.pixelColor(140, 1).value(), panel.pixelColor(140, 402).value() + 10) << "a raised panel";

    const QImage lit = load(":/PreampModel/LED_on.png");
    const QImage dark = load(":/PreampModel/LED_off.png");
    for (const QImage& lamp : {lit, dark})
    {
        EXPECT_EQ(lamp.pixelColor(1, 1).alpha(), 0) << "round";
        EXPECT_EQ(lamp.pixelColor(38, 38).alpha(), 0) << "round";
        const QColor middle = lamp.pixelColor(20, 20);
        EXPECT_TRUE(middle.hue() < 20 || middle.hue() > 340) << ColourProbe::Describe(middle);
        EXPECT_GT(lamp.pixelColor(14, 12).lightness(), middle.lightness()) << "a highlight";
    }
    EXPECT_GT(lit.pixelColor(20, 20).value(), 200);
    EXPECT_LT(dark.pixelColor(20, 20).value(), 120);

    for (const char* knob : {":/PreampModel/Duck_rotary_base.png", ":/PreampModel/Rotary_big_selected.png",
                             ":/PreampModel/Rotary_small_base.png", ":/images/LumbraPotOff.png"})
    {
        const QImage image = load(knob);
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << knob;
        const int c = image.width() / 2;
        EXPECT_GT(image.pixelColor(c, image.height() * 10 / 100).lightness(),
                  image.pixelColor(c, image.height() * 90 / 100).lightness())
            << knob << ": lit from above";
    }
    for (const char* pointer : {":/PreampModel/Rotary_big_pointer.png", ":/images/LumbraPotDial.png"})
    {
        const QImage image = load(pointer);
        const int c = image.width() / 2;
        EXPECT_EQ(image.pixelColor(c, image.height() * 20 / 100).alpha(), 255) << pointer << ": up from the middle";
        EXPECT_EQ(image.pixelColor(c, image.height() * 80 / 100).alpha(), 0) << pointer;
        EXPECT_EQ(image.pixelColor(image.width() * 20 / 100, image.height() / 2).alpha(), 0) << pointer;
    }
    const QImage leverUp = load(":/PreampModel/Toggle_switch_UP.png");
    const QImage leverDown = load(":/PreampModel/Toggle_switch_DOWN.png");
    EXPECT_EQ(leverUp.pixelColor(16, 6).alpha(), 255);
    EXPECT_EQ(leverUp.pixelColor(16, 48).alpha(), 0);
    EXPECT_EQ(leverDown.pixelColor(16, 6).alpha(), 0);
    EXPECT_EQ(leverDown.pixelColor(16, 48).alpha(), 255);

    // Transport keys: the symbol over the middle of a dark face; a stop's
    // square fills the corner a play triangle leaves to the face.
    const QImage stop = load(":/Icons/Stop.png");
    const QImage play = load(":/Icons/Play_pause.png");
    const QImage recordOn = load(":/Icons/REC_on.png");
    for (const QImage& key : {stop, play, recordOn})
    {
        EXPECT_LT(key.pixelColor(4, 22).value(), 90) << "a dark face";
        EXPECT_NE(key.pixelColor(29, 22).rgb(), key.pixelColor(4, 22).rgb()) << "a symbol in the middle";
    }
    EXPECT_EQ(stop.pixelColor(20, 14).rgb(), stop.pixelColor(29, 22).rgb());
    EXPECT_EQ(play.pixelColor(20, 14).rgb(), play.pixelColor(4, 22).rgb());
    EXPECT_EQ(recordOn.pixelColor(20, 14).rgb(), recordOn.pixelColor(4, 22).rgb()) << "a round record symbol";

    // The drawn pictures side by side on the screens' ground.
    const char* shown[] = {":/Buttons/HelpButton_40x40_Up.png",
                           ":/Buttons/HelpButton_40x40_Down.png",
                           ":/Buttons/HelpButton_40x40_Disabled.png",
                           ":/PreampModel/LED_on.png",
                           ":/PreampModel/LED_off.png",
                           ":/PreampModel/Toggle_switch_UP.png",
                           ":/PreampModel/Toggle_switch_Mid.png",
                           ":/PreampModel/Toggle_switch_DOWN.png",
                           ":/PreampModel/Rotary_big_base.png",
                           ":/PreampModel/Rotary_big_selected.png",
                           ":/images/LumbraPotOn.png",
                           ":/Icons/Play_pause.png",
                           ":/Icons/Stop_on.png",
                           ":/Icons/REC.png",
                           ":/Icons/FF.png",
                           ":/Icons/Rewind_dis.png"};
    QImage sheet(80 * 16, 80, QImage::Format_ARGB32);
    sheet.fill(QColor(32, 36, 42));
    QPainter painter(&sheet);
    int x = 4;
    for (const char* path : shown)
    {
        const QImage image = load(path);
        painter.drawImage(x, 4, image);
        if (QLatin1String(path).endsWith(QLatin1String("_base.png")) ||
            QLatin1String(path).endsWith(QLatin1String("_selected.png")))
            painter.drawImage(x, 4, load(":/PreampModel/Rotary_big_pointer.png"));
        if (QLatin1String(path).endsWith(QLatin1String("PotOn.png")))
            painter.drawImage(x, 4, load(":/images/LumbraPotDial.png"));
        x += image.width() + 10;
    }
    painter.end();
    EXPECT_TRUE(SaveToGallery(sheet, QStringLiteral("DrawnPictures")));
}

TEST_F(ImageCaches, TwoThreadsBuildOneManager)
{
    cImageManager::DeleteInstance();
    std::atomic<cImageManager*> seen[2] = {{nullptr}, {nullptr}};
    std::atomic<bool> go{false};
    std::thread a([&] {
        while (!go)
        {
        }
        seen[0] = cImageManager::Instance();
    });
    std::thread b([&] {
        while (!go)
        {
        }
        seen[1] = cImageManager::Instance();
    });
    go = true;
    a.join();
    b.join();
    EXPECT_NE(seen[0].load(), nullptr);
    EXPECT_EQ(seen[0].load(), seen[1].load());
    EXPECT_EQ(seen[0].load(), cImageManager::Instance());
}

// Records the rotary requests behind the cache.
class cRotaryRecorder : public cProjectGraphicsFactory
{
public:
    QPixmap GetRotary(QSize size, QString style) override { return Record(size, style); }
    QPixmap GetRotaryDial(QSize size, QString style) override { return Record(size, style); }
    std::vector<std::pair<QSize, QString>> mRequests;

private:
    QPixmap Record(QSize size, const QString& style)
    {
        mRequests.emplace_back(size, style);
        QPixmap pixmap(size);
        pixmap.fill(Qt::red);
        return pixmap;
    }
};

TEST_F(ImageCaches, RotarySetsOnePerKeyAtScale)
{
    cRotaryRecorder recorder;
    gProjectGraphicsFactory = &recorder;
    cRotaryImages rotaries;
    sAffinePotImages* yellow = rotaries.GetYellowRotary(cRotaryWidget::ROTARY_SIZE_80);
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(rotaries.GetYellowRotary(cRotaryWidget::ROTARY_SIZE_80), yellow);
    ASSERT_EQ(recorder.mRequests.size(), 4u);
    EXPECT_EQ(recorder.mRequests[0].first, QSize(80, 80));
    EXPECT_EQ(recorder.mRequests[0].second, "YELLOW*OFF*");
    EXPECT_EQ(recorder.mRequests[1].second, "YELLOW*ON*");
    EXPECT_EQ(recorder.mRequests[2].second, "YELLOW*DISABLED*");
    EXPECT_EQ(recorder.mRequests[3].second, "DEFAULT");
    EXPECT_EQ(yellow->mBaseImageOff.size(), QSize(80, 80));
    EXPECT_NE(rotaries.GetRedRotary(cRotaryWidget::ROTARY_SIZE_80), yellow);
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::ROTARY_SIZE_FIFTH), QPoint(3, 3));

    SetScale(1.5);
    EXPECT_EQ(cRotaryImages::GetStandardSize(cRotaryWidget::ROTARY_SIZE_20), QSize(36, 36));
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::ROTARY_SIZE_FIFTH), QPoint(5, 5));

    // A size outside the five slots of a colour is refused.
    cTraceCapture trace;
    EXPECT_EQ(rotaries.GetYellowRotary(static_cast<cRotaryWidget::eStandardRotarySizes>(5)), nullptr);
    EXPECT_EQ(rotaries.GetWhiteRotary(static_cast<cRotaryWidget::eStandardRotarySizes>(7)), nullptr);
    EXPECT_TRUE(trace.Contains("no standard rotary size 5"));
    EXPECT_EQ(cRotaryImages::GetStandardSize(static_cast<cRotaryWidget::eStandardRotarySizes>(6)), QSize(60, 60));
}

class FaderStyles : public ImageCaches
{
};

TEST_F(FaderStyles, ImageSkinsOnARealFaderAtBothScales)
{
    const struct
    {
        double scale;
        QSize knob;
        QRect line;
    } cases[] = {{1.0, QSize(40, 40), QRect(9, 18, 21, 4)}, {1.5, QSize(40, 60), QRect(4, 27, 31, 6)}};
    for (const auto& c : cases)
    {
        SetScale(c.scale);
        SCOPED_TRACE(c.scale);
        cFaderWidget fader(nullptr);
        fader.resize(40, 300);
        cFaderStyles::SetFaderStyle(&fader, BACK_IN_BLACK_FADER);
        auto* styles = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
        ASSERT_NE(styles, nullptr);
        EXPECT_EQ(fader.GetFaderKnobHeight(), c.knob.height());
        styles->CreateFader();
        ASSERT_EQ(styles->mKnob.size(), c.knob);
        const QColor image = ProjectStandIns::StandInColour(":/Faders/Fader_GEQ_dbx2231_21x40.png");
        const int imageLeft = 20 - qRound(21 * c.scale) / 2;
        EXPECT_PIXEL(styles->mKnob, imageLeft + 2, 3, image);
        EXPECT_EQ(Pixel(styles->mKnob, imageLeft - 1, 3).alpha(), 0);
        // The amber line over the image.
        const QColor amber = Pixel(styles->mKnob, c.line.x() + 1, c.line.y());
        EXPECT_GE(amber.red(), 195);
        EXPECT_GT(amber.green(), 150);
        EXPECT_EQ(Pixel(styles->mKnob, c.line.x() - 1, c.line.y()).alpha(), 0);
        EXPECT_NE(Pixel(styles->mKnob, c.line.x() + 1, c.line.bottom() + 2), amber);
        // A bypassed fader shows no line (it would while being dragged).
        fader.SetBypassed(true);
        styles->CreateFader();
        EXPECT_PIXEL(styles->mKnob, c.line.x() + 3, c.line.y(), image);
        fader.SetBypassed(false);

        // A change to the same name is nothing; to another name, applied.
        styles->ChangeStyle(BACK_IN_BLACK_FADER);
        EXPECT_EQ(fader.GetFaderImageData(), styles);
        cFaderStyles::SetFaderStyle(&fader, MINORITY_REPORT_FADER);
        EXPECT_EQ(fader.GetFaderImageData(), styles);
        EXPECT_EQ(styles->GetStyle(), MINORITY_REPORT_FADER);
        EXPECT_EQ(fader.GetFaderKnobHeight(), qRound(30 * c.scale));
    }
    EXPECT_EQ(cFaderStyles::GetFaderImage(MINORITY_REPORT_FADER).size(), QSize(32, 45));
}

TEST_F(FaderStyles, DefaultAndEditorKnobsComeFromThePainter)
{
    cFaderWidget fader(nullptr);
    fader.resize(40, 300);
    fader.SetFaderKnobHeight(60);
    auto* styles = new cFaderStyles(&fader, FADER_STYLE_DEFAULT);
    styles->CreateFader();
    EXPECT_EQ(styles->mKnob.size(), QSize(40, 60));
    EXPECT_PIXEL(styles->mKnob, 20, 30, QColor(209, 211, 212));
    // Bypassed, the default knob is asked for in its inactive state.
    fader.SetBypassed(true);
    styles->CreateFader();
    EXPECT_EQ(styles->mKnob.toImage(),
              cGraphicsFactory::Instance()
                  ->GetFaderKnob(QSize(40, 60), FADER_STYLE_DEFAULT + QStringLiteral(" INACTIVE"))
                  .toImage());
    fader.SetBypassed(false);
    styles->CreateBackground();
    EXPECT_EQ(styles->mBackground.size(), QSize(40, 300));
    EXPECT_PIXEL(styles->mBackground, 20, 150, QColor(0, 0, 0));

    cTraceCapture trace;
    styles->SetStyle(QStringLiteral("fader_style_default"));
    EXPECT_TRUE(trace.Contains("Unhandled skin: fader_style_default"));
    styles->SetStyle(FADER_STYLE_EDITOR_FADER + QStringLiteral("_WIDE"));
    EXPECT_FALSE(trace.Contains("Unhandled skin: FADER_STYLE_EDITOR_FADER_WIDE"));
}

TEST_F(FaderStyles, OverviewSkinKeepsTheKnobWhenDisabled)
{
    cFaderWidget fader(nullptr);
    fader.resize(20, 200);
    fader.SetCurrentPos(0.5f);
    cFaderStyles::SetFaderStyle(&fader, BRUSHED_ALU_OVERVIEW_FADER);
    cFaderStyles::SetFaderStyle(&fader, BRUSHED_ALU_FADER);
    fader.setEnabled(false);
    auto* styles = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
    styles->CreateFader();
    styles->CreateBackground();
    QImage shown(fader.size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    fader.render(&shown);
    const QColor knob = ProjectStandIns::StandInColour(":/Faders/Fader_GEQ_DN360_21x40.png");
    bool found = false;
    for (int y = 0; y < shown.height() && !found; ++y)
        found = Near(shown.pixelColor(10, y), knob, 3);
    EXPECT_TRUE(found);
}
} // namespace
