// The threshold meter beside a band's threshold control: its scale, the lit
// bar and the border rings, the threshold marker's rows, and the repaint
// rectangles it asks for.

#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace DynamicsThresholdMeterTest
{
// The form's range: -72 dB to +3 dB on the meter scale.
constexpr short cMinimum = -18432;
constexpr short cMaximum = 768;

class DynamicsThresholdMeter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UIWorld::InstallGraphics();
        mMeter =
            std::make_unique<cDynamicsThresholdMeterWidget>(cMinimum, cMaximum, cGraphicsFactory::Instance(), nullptr);
    }
    void TearDown() override
    {
        mMeter.reset();
        UIWorld::UninstallGraphics();
    }
    // Placed as the forms place it, and shown, so that it asks for repaints.
    void Place(int width = 15, int height = 75)
    {
        mMeter->resize(width, height);
        mMeter->show();
        QApplication::processEvents();
    }
    QImage Picture() const { return cPictureWork::Converted(mMeter->grab().toImage(), QImage::Format_RGB32); }
    std::vector<QRect> Requests(QSignalSpy& spy) const
    {
        std::vector<QRect> rects;
        for (const QList<QVariant>& call : spy)
            rects.push_back(call.at(0).toRect());
        spy.clear();
        return rects;
    }

    std::unique_ptr<cDynamicsThresholdMeterWidget> mMeter;
};

TEST_F(DynamicsThresholdMeter, ScaleStyleAndRows)
{
    EXPECT_EQ(QSize(15, 73), mMeter->size());
    EXPECT_TRUE(mMeter->IsSetupDone());
    EXPECT_TRUE(mMeter->IsDisconnected());
    EXPECT_EQ(QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**-13824** Max:**5376** "), mMeter->Style());
    Place();
    // Threshold 0 dB (and -10 dB) on the threshold scale.
    mMeter->SetThreshold(0);
    EXPECT_EQ(-4608, mMeter->property("ThresholdLevel").toInt());
    EXPECT_EQ(21, mMeter->GetThresholdRow());
    mMeter->SetThreshold(-2560);
    EXPECT_EQ(31, mMeter->GetThresholdRow());
    // Fill heights at the ends and between.
    const struct
    {
        short mLevel;
        int mFill;
    } rows[] = {{cMinimum, 0}, {short(cMinimum - 100), 0}, {cMaximum, 75}, {32000, 75}, {-1536, 66}, {0, 72}};
    for (const auto& row : rows)
    {
        mMeter->NewMeterValueLog(row.mLevel, 0);
        EXPECT_EQ(row.mFill, mMeter->GetFillHeight()) << row.mLevel;
        EXPECT_EQ(row.mLevel, mMeter->property("MeterLevel").toInt());
    }
    // Above the top the marker row is negative, below the bottom beyond it.
    mMeter->SetThreshold(short(cMaximum + 4608 + 2560));
    EXPECT_LT(mMeter->GetThresholdRow(), 0);
    mMeter->SetThreshold(short(cMinimum + 4608 - 2560));
    EXPECT_GT(mMeter->GetThresholdRow(), 75);
}

TEST_F(DynamicsThresholdMeter, PaintsRingsBarAndMarker)
{
    Place();
    mMeter->SetConnected(true);
    mMeter->SetThreshold(0);
    mMeter->NewMeterValueLog(-1536, 0);
    QApplication::processEvents();
    const QImage lit = Picture();
    ASSERT_TRUE(Gallery::Save(lit, QStringLiteral("DynamicsThresholdMeter"), QStringLiteral("Connected")));
    const QRgb ring = qRgb(0, 100, 110);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Rings away from the marker: two in teal, one in black, on all sides.
    for (int y : {0, 60, 74})
    {
        EXPECT_EQ(ring, lit.pixel(0, y)) << y;
        EXPECT_EQ(ring, lit.pixel(14, y)) << y;
    }
    EXPECT_EQ(ring, lit.pixel(1, 60));
    EXPECT_EQ(black, lit.pixel(2, 60));
    EXPECT_EQ(ring, lit.pixel(13, 60));
    EXPECT_EQ(black, lit.pixel(12, 60));
    EXPECT_EQ(ring, lit.pixel(7, 0));
    EXPECT_EQ(black, lit.pixel(7, 72));
    // The bar: lit from row 9 down, unlit above, across columns 3 to 11.
    const QRgb litColour = lit.pixel(7, 60);
    const QRgb unlitColour = lit.pixel(7, 5);
    EXPECT_NE(litColour, unlitColour);
    for (int x = 3; x <= 11; ++x)
    {
        EXPECT_NE(lit.pixel(x, 8), lit.pixel(x, 9)) << x;
        EXPECT_NE(ring, lit.pixel(x, 40)) << x;
        EXPECT_NE(black, lit.pixel(x, 40)) << x;
    }
    // The marker at row 21: the left pointer 0..5 (white 0..3, black 4..5),
    // the right one its mirror 9..14, the gap between them shows the bar.
    for (int x = 0; x <= 3; ++x)
        EXPECT_EQ(white, lit.pixel(x, 21)) << x;
    EXPECT_EQ(black, lit.pixel(4, 21));
    EXPECT_EQ(black, lit.pixel(5, 21));
    EXPECT_EQ(black, lit.pixel(9, 21));
    EXPECT_EQ(black, lit.pixel(10, 21));
    for (int x = 11; x <= 14; ++x)
        EXPECT_EQ(white, lit.pixel(x, 21)) << x;
    EXPECT_EQ(litColour, lit.pixel(7, 21));
    // Its flanks: at row 18 white 0..0, black 1..2; at row 25 black 0..1.
    EXPECT_EQ(white, lit.pixel(0, 18));
    EXPECT_EQ(black, lit.pixel(2, 18));
    EXPECT_EQ(black, lit.pixel(0, 25));
    EXPECT_EQ(black, lit.pixel(14, 17));
    EXPECT_EQ(lit.pixel(7, 26), lit.pixel(3, 26));
    // The style sheet's colour never shows: the meter paints every pixel.
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            ASSERT_NE(qRgb(50, 250, 50), lit.pixel(x, y)) << x << "," << y;

    // Disconnected: the unlit picture whole, the marker still there.
    mMeter->SetConnected(false);
    QApplication::processEvents();
    const QImage unlit = Picture();
    ASSERT_TRUE(Gallery::Save(unlit, QStringLiteral("DynamicsThresholdMeter"), QStringLiteral("Disconnected")));
    EXPECT_EQ(-1536, mMeter->GetMeterLevelProperty());
    EXPECT_NE(litColour, unlit.pixel(7, 60));
    EXPECT_EQ(white, unlit.pixel(0, 21));
}

TEST_F(DynamicsThresholdMeter, RepaintsOnlyWhatChanged)
{
    Place();
    QSignalSpy spy(mMeter.get(), &cDynamicsThresholdMeterWidget::UpdateThisRect);
    // Nothing is lit before a level comes (no signal); level 0 fills 72 rows.
    EXPECT_EQ(0, mMeter->GetFillHeight());
    mMeter->NewMeterValueLog(0, 0);
    EXPECT_EQ(72, mMeter->GetFillHeight());
    EXPECT_EQ((std::vector<QRect>{QRect(QPoint(3, 3), QPoint(11, 75))}), Requests(spy));
    mMeter->NewMeterValueLog(cMinimum, 0);
    EXPECT_EQ((std::vector<QRect>{QRect(QPoint(3, 3), QPoint(11, 75))}), Requests(spy));
    mMeter->NewMeterValueLog(-1536, 0);
    EXPECT_EQ((std::vector<QRect>{QRect(QPoint(3, 9), QPoint(11, 75))}), Requests(spy));
    // The same fill height: nothing.
    mMeter->NewMeterValueLog(-1530, 0);
    EXPECT_TRUE(Requests(spy).empty());
    mMeter->NewMeterValueLog(cMinimum, 0);
    EXPECT_EQ((std::vector<QRect>{QRect(QPoint(3, 9), QPoint(11, 75))}), Requests(spy));
    // The threshold: the marker's rows, old and new, four either side.
    // (Row 3 before: threshold level 0 at the top of +3 dB.)
    mMeter->SetThreshold(0);
    EXPECT_EQ((std::vector<QRect>{QRect(QPoint(0, 3 - 4), QPoint(14, 21 + 4))}), Requests(spy));
    mMeter->SetThreshold(0);
    EXPECT_TRUE(Requests(spy).empty());
    mMeter->SetThreshold(-2560);
    EXPECT_EQ((std::vector<QRect>{QRect(QPoint(0, 21 - 4), QPoint(14, 31 + 4))}), Requests(spy));
    mMeter->SetConnected(true);
    mMeter->SetConnected(true);
    EXPECT_EQ((std::vector<QRect>{mMeter->rect(), mMeter->rect()}), Requests(spy));

    // Narrower than 7: meter values ask for nothing; narrower than 4 the
    // pointers start at 0.
    Place(6, 75);
    spy.clear();
    mMeter->NewMeterValueLog(-1536, 0);
    EXPECT_EQ(66, mMeter->GetFillHeight());
    EXPECT_TRUE(Requests(spy).empty());
    Place(3, 75);
    const QImage narrow = Picture();
    EXPECT_EQ(3, narrow.width());

    // Hidden: no requests at all.
    mMeter->hide();
    spy.clear();
    mMeter->SetThreshold(1000);
    mMeter->SetConnected(false);
    EXPECT_TRUE(Requests(spy).empty());
}

// Levels arrive on the message pump while the GUI thread paints.
TEST_F(DynamicsThresholdMeter, PumpThreadLevelsWhilePainting)
{
    Place();
    mMeter->SetConnected(true);
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        for (int i = 0; !stop.load(); ++i)
            mMeter->NewMeterValueLog(GAIN(cMinimum + (i * 997) % 19200), 0);
    });
    for (int round = 0; round < 30; ++round)
    {
        QApplication::processEvents();
        EXPECT_FALSE(Picture().isNull());
    }
    stop = true;
    pump.join();
    QApplication::processEvents();
    EXPECT_LE(mMeter->GetFillHeight(), 75);
}
} // namespace DynamicsThresholdMeterTest
