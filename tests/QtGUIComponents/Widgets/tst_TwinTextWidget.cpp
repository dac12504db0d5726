#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "WidgetTestSupport.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using WidgetTest::Settle;

class TwinTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WidgetTest::InitFonts();
        mArea = std::make_unique<QWidget>();
        mArea->resize(200, 100);
        mArea->show();
    }
    cKVCCTextHover* MakeHover()
    {
        const cFontManager* fonts = cFontManager::Instance();
        auto* hover = new cKVCCTextHover(fonts->mWhite10, fonts->mWhite10, &mFormat, mArea.get());
        hover->show();
        Settle();
        return hover;
    }
    static bool FadingTo(cKVCCTextHover* hover, double end)
    {
        return hover->GetOpacityAnimation()->state() == QAbstractAnimation::Running &&
               hover->GetOpacityAnimation()->endValue().toDouble() == end;
    }
    const cKVCCFormat mFormat{cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false};
    std::unique_ptr<QWidget> mArea;
};

TEST_F(TwinTextTest, HoverStaysInsideItsArea)
{
    cKVCCTextHover* hover = MakeHover();
    hover->setFixedSize(60, 20);
    struct sCase
    {
        int x;
        int y;
        bool above;
        QPoint expected;
    };
    const sCase cases[] = {{10, 10, false, {0, 10}}, {190, 10, false, {139, 10}}, {100, 10, false, {70, 10}},
                           {100, 15, true, {70, 0}}, {100, 50, true, {70, 30}},   {100, 90, false, {70, 79}},
                           {-50, -50, false, {0, 0}}};
    for (const sCase& c : cases)
    {
        hover->SetLocationWithoutAnimation(c.x, c.y, c.above);
        EXPECT_EQ(hover->pos(), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(TwinTextTest, HoverFadesByItsAnimationNotBySleeping)
{
    cKVCCTextHover* hover = MakeHover();
    EXPECT_TRUE(hover->testAttribute(Qt::WA_TransparentForMouseEvents));
    hover->EnableVisuals(true);
    Settle();

    // The first value sizes and places the hover but does not fade it in.
    const QString before = hover->GetValueTextDisplay()->GetText();
    hover->SetCCValue(40000, 100, 10, false, true);
    EXPECT_EQ(hover->GetValueTextDisplay()->GetText(), before); // queued
    Settle();
    EXPECT_NE(hover->GetValueTextDisplay()->GetText(), before);
    EXPECT_GT(hover->width(), 0);
    EXPECT_FALSE(FadingTo(hover, 1.0));
    EXPECT_FALSE(hover->GetHoldTimer()->isActive());

    // The next one fades in over 500 ms and holds for 2000 ms.
    hover->SetCCValue(41000, 100, 10, false, true);
    Settle();
    EXPECT_TRUE(FadingTo(hover, 1.0));
    EXPECT_EQ(hover->GetOpacityAnimation()->duration(), 500);
    EXPECT_TRUE(hover->GetHoldTimer()->isActive());
    EXPECT_EQ(hover->GetHoldTimer()->interval(), 2000);

    // The hold's end fades out over 1000 ms.
    QMetaObject::invokeMethod(hover, "HideValue");
    EXPECT_TRUE(FadingTo(hover, 0.0));
    EXPECT_EQ(hover->GetOpacityAnimation()->duration(), 1000);
    EXPECT_EQ(hover->GetOpacityAnimation()->startValue().toDouble(), 1.0);

    // Stopping hides within 1 ms; the next value fades in again unless told
    // to skip it.
    hover->StopAnimation(false);
    EXPECT_TRUE(FadingTo(hover, 0.0));
    EXPECT_EQ(hover->GetOpacityAnimation()->duration(), 1);
    EXPECT_FALSE(hover->GetHoldTimer()->isActive());
    hover->SetCCValue(42000, 100, 10, false, true);
    Settle();
    EXPECT_TRUE(FadingTo(hover, 1.0));
    hover->StopAnimation(true);
    hover->SetCCValue(43000, 100, 10, false, true);
    Settle();
    EXPECT_FALSE(FadingTo(hover, 1.0));

    // Visuals off: texts follow, the hover stays invisible.
    hover->EnableVisuals(false);
    hover->SetCCValue(44000, 150, 20, false, true);
    Settle();
    EXPECT_FALSE(FadingTo(hover, 1.0));
    const QString text = hover->GetValueTextDisplay()->GetText();
    hover->SetCCValue(45000, 150, 20, false, true);
    Settle();
    EXPECT_NE(hover->GetValueTextDisplay()->GetText(), text);
}

// An interpreter whose texts the test sets.
class cFixedTexts : public cValueInterpreterQObject
{
public:
    cFixedTexts()
        : cValueInterpreterQObject(nullptr)
    {
    }
    void Broadcast() override
    {
        emit ValueTextChanged(QStringLiteral("12"));
        emit UnitsTextChanged(QStringLiteral("ms"));
    }
};

TEST_F(TwinTextTest, ReadoutsAndTheComponentWithItsValue)
{
    const cFontManager* fonts = cFontManager::Instance();
    cTwinTextWidget twin(fonts->mWhite10, fonts->mGrey10, nullptr);
    cFixedTexts interpreter;
    twin.ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(twin.GetValueTextDisplay()->GetText(), QStringLiteral("12"));
    EXPECT_EQ(twin.GetUnitsTextDisplay()->GetText(), QStringLiteral("ms"));
    QSignalSpy pressed(&twin, &cTwinTextWidget::MousePressed);
    twin.resize(80, 20);
    QTest::mouseClick(&twin, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 0);
    QTest::mouseClick(&twin, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 1);

    auto* component = new QWidget();
    component->setMinimumSize(40, 100);
    cWidgetWithValue holder(component, &interpreter, fonts->mWhite10, 4, LABEL_BELOW, nullptr);
    holder.resize(60, 140);
    holder.show();
    Settle();
    const QRect readout = holder.GetTwinTextWidget()->geometry();
    EXPECT_GE(readout.top(), component->geometry().bottom() + 1 + 4);
    EXPECT_EQ(readout.bottom(), holder.height() - 1);
    EXPECT_EQ(holder.GetTwinTextWidget()->GetValueTextDisplay()->GetText(), QStringLiteral("12"));
}
} // namespace
