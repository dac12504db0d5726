#include "ProjectGraphicsTestSupport.h"

#include "ZEMQtGUIComponents/FaderStyleNames.h"
#include "ZEMQtGUIComponents/cImageManager.h"
#include "ZEMQtGUIComponents/cProjectSwitchImageFactory.h"

#include <QFileInfo>
#include <QPainter>

#include <vector>

using namespace ProjectGraphicsTest;

namespace
{
class ProjectGallery : public cProjectPainterTest
{
protected:
    void TearDown() override
    {
        cImageManager::DeleteInstance();
        cProjectPainterTest::TearDown();
    }

    // Lays the pixmaps out in a row on a dark sheet and saves it.
    static void Save(const QString& name, const std::vector<QPixmap>& pixmaps)
    {
        int width = 4;
        int height = 0;
        for (const QPixmap& p : pixmaps)
        {
            width += p.width() + 4;
            height = std::max(height, p.height());
        }
        QImage sheet(width, height + 8, QImage::Format_ARGB32);
        sheet.fill(QColor(60, 60, 60));
        QPainter painter(&sheet);
        int x = 4;
        for (const QPixmap& p : pixmaps)
        {
            painter.drawPixmap(x, 4, p);
            x += p.width() + 4;
        }
        painter.end();
        const QString path = GalleryPath(name);
        ASSERT_TRUE(sheet.save(path));
        EXPECT_GT(QFileInfo(path).size(), 0);
    }
};

TEST_F(ProjectGallery, EveryFamilyAtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        SetScale(s);
        const QString suffix = s == 1.0 ? QStringLiteral("") : QStringLiteral("_1.5");
        cGraphicsFactory* cache = cGraphicsFactory::Instance();
        const QSize button(qRound(80 * s), qRound(40 * s));
        std::vector<QPixmap> buttons;
        for (const char* style : {"MOMENTARY_DEFAULT", "MOMENTARY_RED", "MOMENTARY_GREEN", "MOMENTARY_BLUE",
                                  "MOMENTARY_YELLOW", "MOMENTARY_OVAL_GREEN"})
            for (const char* state : {" *OFF*", " *OFF*DOWN*", " *OFF*DISABLED*"})
                buttons.push_back(cache->GetButtonPixmap(button, QString::fromLatin1(style) + state));
        Save("MomentaryButtons" + suffix, buttons);
        buttons.clear();
        for (const char* style :
             {"LATCHING_DEFAULT", "LATCHING_GREY_GREEN", "LATCHING_GREY_RED", "LATCHING_BLACK", "LATCHING_PRE_POST",
              "LATCHING_ASSIGN_LED", "LATCHING_VIRTUAL_SOUND_CHECK", "LATCHING_GREY_VS_RECORD_SEND"})
            for (const char* state : {" *OFF*", " *OFF*DOWN*", " *State:1*", " *State:1*DOWN*", " *OFF*DISABLED*"})
                buttons.push_back(cache->GetButtonPixmap(button, QString::fromLatin1(style) + state));
        Save("LatchingButtons" + suffix, buttons);

        const QString range = QStringLiteral(" Mono Min:**-10240** Max:**3840** ");
        const QSize bar(qRound(8 * s), qRound(220 * s));
        std::vector<QPixmap> meters;
        for (const char* style : {"METER_STYLE_DEFAULT", "METER_STYLE_DEFAULT INACTIVE", "GR_METER", "GREY_METER",
                                  "PEAK_HOLD_METER", "PEAK_HOLD_PEAK_BAND_METER", "EDITOR_FADER_GR_METER",
                                  "METER_STYLE_EDITOR_FADER_STRIP", "SQUARE_GREEN_METER", "SQUARE_RED_METER INACTIVE",
                                  "SQUARE_THREE_COLOUR_METER", "SQUARE_THRESHOLD_FOCUSED_METER"})
        {
            meters.push_back(cache->GetMeterBorderedBackground(bar, QString::fromLatin1(style) + range));
            meters.push_back(mPainter.GetMeterGradient(bar, QString::fromLatin1(style) + range));
        }
        meters.push_back(mPainter.GetScaledMeter(QSize(qRound(20 * s), bar.height()),
                                                 "METER_STYLE_DEFAULT" + range + "ACTIVE_NUMERICAL_SCALE"));
        meters.push_back(mPainter.GetScaledMeter(QSize(qRound(20 * s), bar.height()),
                                                 "GR_METER" + range + "ACTIVE_NUMERICAL_SCALE"));
        for (const char* side : {" LEFT ", " RIGHT "})
            meters.push_back(mPainter.GetScaledStereoMeter(QSize(qRound(10 * s), bar.height()),
                                                           "METER_STEREO_STYLE_DEFAULT" + QString::fromLatin1(side) +
                                                               "Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE"));
        meters.push_back(mPainter.GetScaledMeter(QSize(qRound(120 * s), bar.height()),
                                                 "HISTOGRAM" + range + "ACTIVE_NUMERICAL_SCALE"));
        meters.push_back(mPainter.GetSeparateMeterScale(QSize(qRound(20 * s), bar.height()), "LEFT" + range));
        Save("Meters" + suffix, meters);

        const QSize fader(qRound(40 * s), qRound(300 * s));
        std::vector<QPixmap> faders;
        for (const QString* style :
             {&FADER_STYLE_DEFAULT, &SIMPLE_OVERVIEW_FADER, &PLASTIC_ALIEN_FADER, &PLASTIC_ALIEN_OVERVIEW_FADER,
              &BACK_IN_BLACK_FADER, &BACK_IN_BLACK_EDITOR_FADER, &BACK_IN_BLACK_OVERVIEW_FADER, &BRUSHED_ALU_FADER,
              &BRUSHED_ALU_EDITOR_FADER, &BRUSHED_ALU_OVERVIEW_FADER, &MINORITY_REPORT_FADER,
              &MINORITY_REPORT_EDITOR_FADER, &MINORITY_REPORT_OVERVIEW_FADER, &BAD_SCIENCE_FADER,
              &BAD_SCIENCE_EDITOR_FADER, &BAD_SCIENCE_OVERVIEW_FADER, &FADER_STYLE_EDITOR_FADER})
        {
            faders.push_back(cache->GetFaderSlot(fader, *style + " ACTIVE"));
            faders.push_back(cache->GetFaderSlot(fader, *style + " INACTIVE"));
        }
        const QSize knob(qRound(40 * s), qRound(60 * s));
        for (const char* style : {"FADER_STYLE_DEFAULT ACTIVE", "FADER_STYLE_DEFAULT HIGHLIGHTED",
                                  "FADER_STYLE_DEFAULT INACTIVE", "FADER_STYLE_EDITOR_FADER"})
            faders.push_back(cache->GetFaderKnob(knob, QString::fromLatin1(style)));
        faders.push_back(cache->GetFaderBackground(
            QSize(qRound(60 * s), fader.height()),
            QStringLiteral("FADER_STYLE_EDITOR_FADER SCALE **%1** **%2**").arg(s).arg(qRound(60 * s))));
        Save("Faders" + suffix, faders);

        gProjectSwitchImageFactory = nullptr;
        cProjectSwitchImageFactory switches;
        std::vector<QPixmap> sets;
        for (const char* style : {"PULLOUT_MENU_NORTH_BUTTON", "PULLOUT_MENU_EAST_BUTTON", "HELP_BUTTON",
                                  "KEYBOARD_BUTTON", "TRANSPORT_PLAY_BUTTON", "TRANSPORT_RECORD_BUTTON",
                                  "TRANSPORT_SCRUB_BACKWARD_BUTTON", "LATCHING_GREY_GREEN"})
        {
            std::unique_ptr<cSwitchImages> images(switches.GetSwitchImages(button, QString::fromLatin1(style)));
            for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
            {
                sets.push_back(images->GetUpPixmap(state));
                sets.push_back(images->GetDownPixmap(state));
                sets.push_back(images->GetDisabledPixmap(state));
            }
        }
        Save("SwitchImages" + suffix, sets);
    }
}
} // namespace
