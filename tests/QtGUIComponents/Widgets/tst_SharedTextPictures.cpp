// Text displays that show the same text in the same look share one
// measurement and one picture: what a display takes from another must be
// exactly what it would have measured and drawn itself, and a display that
// differs in anything that shows must never take another's.

#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using WidgetTest::Render;
using WidgetTest::Settle;

class SharedTextPictures : public testing::Test
{
protected:
    void SetUp() override { WidgetTest::InitFonts(); }
    cFontManager& Fonts() { return *cFontManager::Instance(); }
};

// Draws and measures every time: the reference a shared result must equal.
class cOwnPictureDisplay : public cTextDisplay
{
public:
    using cTextDisplay::cTextDisplay;
    int mBuilds = 0;

protected:
    QPixmap CreatePixmap() override
    {
        ++mBuilds;
        return cTextDisplay::CreatePixmap();
    }
};

using tSetup = std::function<void(cTextDisplay&)>;

// Each case differs from the plain one in one thing that shows.
std::vector<tSetup> LookVariants()
{
    cFontManager& fonts = *cFontManager::Instance();
    return {
        [](cTextDisplay&) {},
        [](cTextDisplay& d) { d.SetText(QStringLiteral("-12.4")); },
        [&fonts](cTextDisplay& d) { d.SetFontStyle(fonts.mWhite12); },
        [&fonts](cTextDisplay& d) { d.SetFontStyle(fonts.mBlack16); },
        [](cTextDisplay& d) { d.SetActive(true); },
        [](cTextDisplay& d) {
            d.SetActiveColour(QColor(0, 200, 0));
            d.SetActive(true);
        },
        [](cTextDisplay& d) { d.SetBackground(QColor(20, 40, 60)); },
        [](cTextDisplay& d) {
            d.SetBorderColour(QColor(0, 0, 255));
            d.SetBackground(QColor(200, 200, 200));
        },
        [](cTextDisplay& d) {
            d.SetBackground(QColor(200, 200, 200, 120));
            d.SetCornerRadius(5);
            d.SetBorderWidth(2);
        },
        [](cTextDisplay& d) { d.SetAlignment(Qt::AlignLeft | Qt::AlignTop); },
        [](cTextDisplay& d) {
            d.SetAlignment(Qt::AlignRight);
            d.SetIndent(6);
        },
        [](cTextDisplay& d) { d.SetMargin(3); },
        [](cTextDisplay& d) { d.SetTextOrientation(Qt::Vertical); },
        [](cTextDisplay& d) { d.OccupyMinimumHeight(true); },
        [](cTextDisplay& d) {
            d.SetTextWrapMode(Qt::TextWrapAnywhere);
            d.SetText(QStringLiteral("wrapped words here"));
        },
        [](cTextDisplay& d) { d.resize(71, 25); },
        [](cTextDisplay& d) { d.setContentsMargins(4, 1, 0, 2); },
        [](cTextDisplay& d) { d.setLayoutDirection(Qt::RightToLeft); },
    };
}
} // namespace

// Every look drawn by a display of its own, then by two more displays of
// the shared kind (the second surely taking the first's picture), in
// an order where each look follows others it might be mistaken for.
TEST_F(SharedTextPictures, SharedPicturesEqualOwnPictures)
{
    const std::vector<tSetup> variants = LookVariants();
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < variants.size(); ++i)
        {
            auto make = [&](auto& display) {
                display.resize(70, 24);
                variants[i](display);
            };
            cOwnPictureDisplay own(QStringLiteral("7.5 dB"), Fonts().mBlack12, nullptr);
            make(own);
            cTextDisplay first(QStringLiteral("7.5 dB"), Fonts().mBlack12, nullptr);
            make(first);
            cTextDisplay second(QStringLiteral("7.5 dB"), Fonts().mBlack12, nullptr);
            make(second);
            const QImage expected = Render(&own);
            EXPECT_EQ(own.mBuilds, 1);
            EXPECT_EQ(Render(&first), expected) << "look " << i << " round " << round;
            EXPECT_EQ(Render(&second), expected) << "look " << i << " round " << round;
        }
}

// A display going back to a text another display showed takes that picture
// and still looks as it would have drawn itself.
TEST_F(SharedTextPictures, ChangingDisplaysTakeSharedPictures)
{
    cTextDisplay moving(QStringLiteral("1.0"), Fonts().mWhite12, nullptr);
    cOwnPictureDisplay reference(QStringLiteral("1.0"), Fonts().mWhite12, nullptr);
    moving.resize(50, 20);
    reference.resize(50, 20);
    const QString texts[] = {QStringLiteral("1.0"), QStringLiteral("-3.5"), QStringLiteral("1.0"),
                             QStringLiteral("120.0"), QStringLiteral("-3.5")};
    for (const QString& text : texts)
    {
        moving.SetText(text);
        reference.SetText(text);
        EXPECT_EQ(Render(&moving), Render(&reference)) << text.toStdString();
    }
}

// Hints taken from another display equal the display's own measurement.
TEST_F(SharedTextPictures, SharedHintsEqualOwnMeasurement)
{
    const std::vector<tSetup> frames = {
        [](cTextDisplay&) {},
        [](cTextDisplay& d) { d.setContentsMargins(3, 1, 5, 2); },
        [](cTextDisplay& d) { d.setMinimumWidth(80); },
        [](cTextDisplay& d) { d.setMinimumHeight(40); },
        [](cTextDisplay& d) { d.SetMargin(4); },
        [](cTextDisplay& d) {
            d.SetAlignment(Qt::AlignLeft | Qt::AlignBottom);
            d.SetIndent(9);
        },
        [](cTextDisplay& d) { d.SetFontStyle(cFontManager::Instance()->mBlack16); },
        [](cTextDisplay& d) { d.setLayoutDirection(Qt::RightToLeft); },
        [](cTextDisplay& d) { d.SetText(QStringLiteral("Long") + QChar(0x9C) + QStringLiteral("L")); },
    };
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < frames.size(); ++i)
        {
            cTextDisplay display(QStringLiteral("-88.8"), Fonts().mBlack12, nullptr);
            frames[i](display);
            const QSize hint = display.sizeHint();
            EXPECT_EQ(hint, display.SizeForWidth(-1)) << "frame " << i << " round " << round;
            EXPECT_EQ(display.minimumSizeHint(),
                      QSize(display.SizeForWidth(0).width(),
                            std::min(display.SizeForWidth(16777215).height(), hint.height())))
                << "frame " << i << " round " << round;
        }
}

// Controls fed through their interpreters: texts, layout and pixels are
// those of a control given the last value alone, and the value display
// still tells every text it is given.
TEST_F(SharedTextPictures, ValueControlsShowTheirLastValueExactly)
{
    const cKVCCFormat format(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    const sFontStyle& style = Fonts().mWhite12;
    auto run = [&](const std::vector<UWORD>& values) {
        auto window = std::make_unique<QWidget>();
        window->resize(140, 50);
        auto interpreters = std::make_unique<std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>>>();
        auto* knob = new cRotaryValueWidget(style, window.get());
        auto* box = new cValueWidget(style, QSize(60, 40), cValueWidgetBase::SLIDER_BOX, window.get());
        knob->setGeometry(0, 0, 60, 40);
        box->move(70, 0);
        cUserControl* controls[] = {knob, box};
        int texts = 0;
        QObject listening;
        for (cUserControl* control : controls)
        {
            interpreters->push_back(std::make_unique<cKVCCValueInterpreterQObject>(0, &format, nullptr));
            if (auto* rotary = qobject_cast<cRotaryValueWidget*>(control))
                rotary->ConnectToValueInterpreter(interpreters->back().get());
            else
                static_cast<cValueWidget*>(control)->ConnectToValueInterpreter(interpreters->back().get());
            QObject::connect(control->GetTextDisplay(), &cTextDisplay::UpdateVisuals, &listening,
                             [&texts] { ++texts; });
        }
        window->show();
        Settle();
        texts = 0;
        for (UWORD value : values)
        {
            for (auto& interpreter : *interpreters)
                interpreter->EmitInterpretedValue(value);
            for (cUserControl* control : controls)
                control->UpdateToPos(value / 65535.0f);
            Settle();
        }
        struct sResult
        {
            QImage mPicture;
            QString mKnobText;
            QRect mKnobTextGeometry;
            QRect mBoxTextGeometry;
            int mTexts;
        };
        return sResult{Render(window.get()), knob->GetTextDisplay()->GetText(), knob->GetTextDisplay()->geometry(),
                       box->GetTextDisplay()->geometry(), texts};
    };
    const std::vector<UWORD> values = {30000, 31000, 65535, 12, 30000, 47000};
    const auto walked = run(values);
    const auto direct = run({values.back()});
    EXPECT_EQ(walked.mKnobText, format.InterpretValue(values.back(), 1.0).mValue);
    EXPECT_EQ(walked.mKnobText, direct.mKnobText);
    EXPECT_EQ(walked.mKnobTextGeometry, direct.mKnobTextGeometry);
    EXPECT_EQ(walked.mBoxTextGeometry, direct.mBoxTextGeometry);
    EXPECT_EQ(walked.mPicture, direct.mPicture);
    // Two value displays, one text per value each.
    EXPECT_EQ(walked.mTexts, 2 * static_cast<int>(values.size()));
}
