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
