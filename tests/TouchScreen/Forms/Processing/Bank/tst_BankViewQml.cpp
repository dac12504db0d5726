// The bank view's QML on the shared engine, rendered headless with the
// software backend at scale 1 and 1.5: the strips' places for 12 and 8
// strips, frames and borders, the indicators' colours and opacities, name
// texts by contrast, and touches that select strips, open tabs and show the
// source area.

#include "cBankFixture.h"

#include "TestSupport/UIWorldQml.h"

#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/cChannelSelectionView.h"
#include "TouchScreen/Forms/Processing/Bank/BankPage.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelMonitorStripBackEnd.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/UIWorld.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace BankViewQmlTest
{
// An item by object name among the visual children, as the strips'
// Repeater and Loaders make them.
QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name))
            return found;
    return nullptr;
}

double Scale = 1.0;

// The relative luminance and contrast ratio of two colours (WCAG).
double Luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace BankViewQmlTest

namespace BankViewQmlTest
{
// The form's services as the program gives the view: the holder's channels
// as the highlights read them, every permission granted, the holder's
// copy/paste/reset and listen managers.
struct sHighlightServices
{
    explicit sHighlightServices(cUIManagerHolder* holder)
        : mChannels(holder)
    {
        cUIServices::RegisterMetaTypes();
        mUI.SetChannelSelection(&mChannels);
        mUI.SetUserPermissions(&mPermissions);
        mUI.SetCopyPasteResetManager(holder->GetCopyPasteResetManager());
        mUI.SetListenManager(holder->GetUIListenManager());
    }
    cChannelSelectionView mChannels;
    UIWorld::cStandInPermissions mPermissions;
    cUIServices mUI;
};

// Whether an item is shown: its own flag and every item above it.
bool Shown(const QQuickItem* item)
{
    return item && item->isVisible() && item->opacity() > 0;
}
} // namespace BankViewQmlTest

using namespace BankViewQmlTest;
using ColourProbe::Describe;
using ColourProbe::Near;

class BankViewQml : public cBankFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        Scale = GetParam();
        cScreenScaling::SetScalingFactor(Scale);
        UIWorld::UseQmlEngine();
        UIWorld::UseFonts();
        UIWorld::UseGraphics();
        cBankFixture::SetUp();
        BankPage::RegisterQmlTypes();
        // The highlights, as the program registers them at its start.
        RegisterHighlightQmlTypes();
        cQMLEngineManager::Instance();
        mWarnings = std::make_unique<cQmlWarnings>(*cQQuickWidgetWithOwnContext::GetQmlEngine());

        // Bank 0: inputs 1, 2, 5/6 (the right half empty), a stereo group, a
        // DCA, a wedge, an FX return, a stereo FX send and inputs 10 to 12.
        mSurface.mVisible[{0, 0}] = {
            {eChannelStripInput, 0},     {eChannelStripInput, 1},       {eChannelStripInput, 4},
            {eChannelStripInput, 5},     {eChannelStripStereoGroup, 0}, {eChannelStripDCA, 0},
            {eChannelStripMonoWedge, 0}, {eChannelStripFXReturn, 0},    {eChannelStripStereoFXSend, 0},
            {eChannelStripInput, 9},     {eChannelStripInput, 10},      {eChannelStripInput, 11}};
        mSurface.mVisible[{1, 0}] = Inputs(20, 8);
        cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
        Channel(eChannelStripInput, 0)->SetInputSource(points->GetSendPoint(eAudioSourceDedodUriInput, 0), nullptr);
        mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 0));
        mHighlights = std::make_unique<sHighlightServices>(mHolder);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        delete mWidget;
        mWidget = nullptr;
        QCoreApplication::processEvents();
        mHighlights.reset();
        mWarnings.reset();
        cBankFixture::TearDown();
        UIWorld::LeaveQml();
        cScreenScaling::SetScalingFactor(1.0);
    }
    cMultiChannelWidget* Show(int bank)
    {
        sMultiChannelViewServices services = ViewServices();
        services.mLoadQml = true;
        services.mUI = &mHighlights->mUI;
        mWidget = new cMultiChannelWidget(std::move(services), nullptr);
        mWidget->resize(int(770 * Scale), int(540 * Scale));
        mWidget->SyncBankAndLayer(bank, 0, false);
        mWidget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mWidget, cWaitBoundMs));
        EXPECT_TRUE(mWidget->rootObject() != nullptr) << mWidget->errors().size();
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
        return mWidget;
    }
    QQuickItem* Find(const char* name) const { return FindItem(mWidget->rootObject(), QString::fromLatin1(name)); }
    QQuickItem* InStrip(int strip, const char* name) const
    {
        QQuickItem* item = Find(QStringLiteral("Strip %1").arg(strip).toLatin1().constData());
        return FindItem(item, QString::fromLatin1(name));
    }
    // Every design size scales, the three-pixel gaps too.
    double StripWidth() const { return (770 - 33) * Scale / 12; }
    double Pitch() const { return StripWidth() + 3 * Scale; }
    QPoint Centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    QString Suffix() const { return Scale == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }
    // The surface's listen switch as the listen manager hears it, and what
    // the view shows of it.
    void ListenSwitch(bool on)
    {
        const UBYTE byte = on ? 1 : 0;
        Post(mHolder->GetUIListenManager()->GetHandle(), cUIListenManager::cListenSwitchMethod, &byte, 1);
        Deliver();
    }
    // The engine hearing nothing on the first listen bus again.
    void HearNothing()
    {
        const UBYTE off = UBYTE(MONITOR_OFF);
        Post(mHolder->GetUIListenManager()->GetHandle(), cUIListenManager::cSourceMethod, &off, 1);
        Deliver();
    }
    void Deliver()
    {
        Pump();
        QCoreApplication::processEvents();
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
    }
    // The first strip's highlight of both filters touched: each filter's is
    // offered apart, 1.2 times as high, the high-pass moved half its height
    // above and the low-pass half its height below, the rest of the strip
    // dimmed; the picture saved.
    void ExpectFiltersApart(const char* both, const char* high, const char* low, const QString& picture)
    {
        QQuickItem* filters = InStrip(0, both);
        QQuickItem* hpf = InStrip(0, high);
        QQuickItem* lpf = InStrip(0, low);
        QQuickItem* blocker = InStrip(0, "FiltersBlocker");
        ASSERT_TRUE(filters && hpf && lpf && blocker);
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(filters));
        Deliver();
        EXPECT_FALSE(Shown(filters));
        EXPECT_TRUE(Shown(hpf));
        EXPECT_TRUE(Shown(lpf));
        EXPECT_TRUE(Shown(blocker));
        EXPECT_EQ(hpf->state(), QStringLiteral("moved"));
        EXPECT_NEAR(hpf->height(), 1.2 * filters->height(), 0.01);
        EXPECT_TRUE(WaitUntil([&] {
            return std::abs(hpf->y() - (filters->y() - hpf->height() / 2)) < 0.01 &&
                   std::abs(lpf->y() - (filters->y() + lpf->height() / 2)) < 0.01;
        })) << hpf->y()
            << " " << lpf->y() << " from " << filters->y();
        EXPECT_TRUE(Gallery::Save(mWidget->grabFramebuffer(), QStringLiteral("BankViewGallery"), picture));
    }

    std::unique_ptr<cQmlWarnings> mWarnings;
    // The services the view's form gives its highlights.
    std::unique_ptr<sHighlightServices> mHighlights;
};

namespace
{
// The cases of BankViewQml whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class BankViewQmlBehaviour : public BankViewQml
{
};
} // namespace

TEST_P(BankViewQml, TwelveStripsWithTheirFramesIndicatorsAndNames)
{
    Show(0);
    const QImage image = mWidget->grabFramebuffer();
    ASSERT_EQ(image.size(), mWidget->size());
    EXPECT_TRUE(Gallery::Save(image, QStringLiteral("BankViewGallery"), QStringLiteral("BankView") + Suffix()));

    // Places: x = a x (width + 3), every strip width wide.
    for (int i = 0; i < 12; ++i)
    {
        QQuickItem* strip = Find(QStringLiteral("Strip %1").arg(i).toLatin1().constData());
        ASSERT_NE(strip, nullptr);
        EXPECT_NEAR(strip->x(), i * Pitch(), 0.01) << i;
        EXPECT_NEAR(strip->width(), StripWidth(), 0.01) << i;
    }
    // The selected strip's frame: green border, green middle; another's black and grey.
    const int y = image.height() - int(60 * Scale);
    const int x0 = 0;
    // Strip 1's border lies across two pixel columns (the backends round it
    // differently): the darker of them is black.
    const double left1 = Pitch();
    const int column = int(std::floor(left1));
    const int x1 =
        image.pixelColor(column, y).lightness() <= image.pixelColor(column + 1, y).lightness() ? column : column + 1;
    EXPECT_TRUE(Near(image.pixelColor(x0, y), QColor(108, 189, 69), 12)) << Describe(image.pixelColor(x0, y));
    EXPECT_TRUE(Near(image.pixelColor(x1, y), QColor(0, 0, 0), 40)) << Describe(image.pixelColor(x1, y));
    // The frames' gradients run from the ends to the middle colour.
    const QColor selectedInside = image.pixelColor(x0 + 2, y);
    const QColor otherInside = image.pixelColor(x1 + 2, y);
    EXPECT_TRUE(Near(selectedInside, QColor(55, 90, 65), 16)) << Describe(selectedInside);
    EXPECT_TRUE(Near(otherInside, QColor(42, 57, 61), 16)) << Describe(otherInside);
    // The right half of inputs 5/6 shows nothing but the background.
    EXPECT_FALSE(InStrip(3, "Frame 3")->isVisible());

    // Indicators of input 1 (its socket has a preamp), each in its colour,
    // dim while its driver is off and bright once it is on; the SRC
    // indicator only where the socket offers SRC bypass.
    struct sIndicator
    {
        const char* mFrame;
        const char* mDriver;
        QColor mColour;
    };
    const sIndicator indicators[] = {{"PhantomFrame", "MultiChannel Ip 48V 0", QColor(168, 30, 45)},
                                     {"PadFrame", "MultiChannel Ip Pad 0", QColor(76, 255, 0)},
                                     {"PolarityFrame", "MultiChannel Ip Pol 0", QColor(251, 176, 64)},
                                     {"SRCFrame", "MultiChannel Ip SRC Bypass 0", QColor(251, 176, 64)},
                                     // The mute lit in the on-screen surface's mute red, by
                                     // the channel's own mute or by a DCA's.
                                     {"MuteFrame", "MultiChannel Ip Mute 0", QColor(255, 54, 73)},
                                     {"MuteFrame", "MultiChannel Ip DCA Mute 0", QColor(255, 54, 73)}};
    const auto driverNamed = [this](const char* name) -> cQtSignalSlotSwitchDriver* {
        for (auto* driver : Find("Strip 0")->findChildren<cQtSignalSlotSwitchDriver*>())
            if (driver->netObjectName() == QLatin1String(name))
                return driver;
        return nullptr;
    };
    for (const sIndicator& row : indicators)
    {
        SCOPED_TRACE(row.mFrame);
        QQuickItem* frame = InStrip(0, row.mFrame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->property("border").value<QObject*>()->property("color").value<QColor>(), row.mColour);
        EXPECT_DOUBLE_EQ(frame->opacity(), 0.2);
        if (QByteArray(row.mFrame) == "SRCFrame")
        {
            EXPECT_FALSE(frame->isVisible());
            continue;
        }
        EXPECT_TRUE(frame->isVisible());
        cQtSignalSlotSwitchDriver* driver = driverNamed(row.mDriver);
        ASSERT_NE(driver, nullptr);
        driver->setValue(true);
        EXPECT_DOUBLE_EQ(frame->opacity(), 1.0);
        driver->setValue(false);
        EXPECT_DOUBLE_EQ(frame->opacity(), 0.2);
    }
    // The +48V frame as drawn: its border in its colour when on, much darker
    // (at 0.2 over the strip's frame) when off.
    {
        QQuickItem* phantom = InStrip(0, "PhantomFrame");
        const QPointF corner = phantom->mapToScene(QPointF(phantom->width() / 2, 1 * Scale));
        const QPoint at(int(corner.x()), int(std::floor(corner.y())));
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
        const QColor dim = mWidget->grabFramebuffer().pixelColor(at);
        driverNamed("MultiChannel Ip 48V 0")->setValue(true);
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
        const QColor bright = mWidget->grabFramebuffer().pixelColor(at);
        EXPECT_TRUE(Near(bright, QColor(168, 30, 45), 24)) << Describe(bright);
        EXPECT_LT(dim.red(), bright.red() - 60) << Describe(dim);
        driverNamed("MultiChannel Ip 48V 0")->setValue(false);
    }
    // A muted input as the strip draws it: its "Mute" lamp lit like a key,
    // filled in the mute red inside its frame, where an unmuted strip's lamp
    // shows the strip through it.
    {
        QQuickItem* mute = InStrip(0, "MuteFrame");
        ASSERT_NE(mute, nullptr);
        const QPointF edge = mute->mapToScene(QPointF(mute->width() / 2, 1 * Scale));
        const QPoint at(int(edge.x()), int(std::floor(edge.y())));
        const QPointF within = mute->mapToScene(QPointF(mute->width() / 2, 3.5 * Scale));
        const QPoint inside(int(within.x()), int(within.y()));
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
        const QColor unmutedInside = mWidget->grabFramebuffer().pixelColor(inside);
        EXPECT_LT(unmutedInside.red(), 120) << Describe(unmutedInside);
        driverNamed("MultiChannel Ip Mute 0")->setValue(true);
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
        const QImage muted = mWidget->grabFramebuffer();
        EXPECT_TRUE(Near(muted.pixelColor(at), QColor(255, 54, 73), 24)) << Describe(muted.pixelColor(at));
        EXPECT_TRUE(Near(muted.pixelColor(inside), QColor(255, 54, 73), 24)) << Describe(muted.pixelColor(inside));
        QQuickItem* legend = mute->parentItem()->findChild<QQuickItem*>(QStringLiteral("Legend"));
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->property("color").value<QColor>(), QColor(Qt::white));
        EXPECT_TRUE(
            Gallery::Save(muted, QStringLiteral("BankViewGallery"), QStringLiteral("BankViewMuted") + Suffix()));
        driverNamed("MultiChannel Ip Mute 0")->setValue(false);
    }

    // Names: black on a plate whose contrast with white is below 4.5, else white.
    for (int i : {0, 1, 4, 5, 7})
    {
        QQuickItem* plate = InStrip(i, QStringLiteral("NamePlate %1").arg(i + 1).toLatin1().constData());
        QQuickItem* text = InStrip(i, QStringLiteral("NameText %1").arg(i + 1).toLatin1().constData());
        ASSERT_TRUE(plate && text) << i;
        const QColor fill = plate->property("color").value<QColor>();
        const QColor expected = Contrast(Qt::white, fill) < 4.5 ? QColor(Qt::black) : QColor(Qt::white);
        EXPECT_EQ(text->property("color").value<QColor>(), expected) << i << " " << Describe(fill);
        EXPECT_FALSE(text->property("text").toString().isEmpty()) << i;
    }
    // The DCA strip lists "Members" and shows its indicator dim.
    QQuickItem* fader = InStrip(5, "FaderToZero");
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(fader->isVisible());
    EXPECT_DOUBLE_EQ(fader->opacity(), 0.2);
    EXPECT_EQ(fader->property("border").value<QObject*>()->property("color").value<QColor>(), QColor(251, 176, 64));
    // Bright, frame and words, while the DCA is forced to 0 dB.
    {
        const auto drivers = Find("Strip 5")->findChildren<cQtSignalSlotSwitchDriver*>();
        ASSERT_EQ(drivers.size(), 1);
        EXPECT_EQ(drivers[0]->netObjectName(), QStringLiteral("MultiChannel DCA Fader To Zero 5"));
        QQuickItem* words = nullptr;
        for (QQuickItem* sibling : fader->parentItem()->childItems())
            if (sibling != fader && sibling->property("text").isValid())
                words = sibling;
        ASSERT_NE(words, nullptr);
        EXPECT_DOUBLE_EQ(words->opacity(), 0.2);
        drivers[0]->setValue(true);
        EXPECT_DOUBLE_EQ(fader->opacity(), 1.0);
        EXPECT_DOUBLE_EQ(words->opacity(), 1.0);
        drivers[0]->setValue(false);
        EXPECT_DOUBLE_EQ(fader->opacity(), 0.2);
        EXPECT_DOUBLE_EQ(words->opacity(), 0.2);
    }
    // The wedge lists exactly the channels whose drivers are on, in order.
    {
        const auto monitors = Find("Strip 6")->findChildren<cMultiChannelMonitorStripBackEnd*>();
        ASSERT_EQ(monitors.size(), 1);
        cMultiChannelMonitorStripBackEnd* monitor = monitors[0];
        ASSERT_GT(monitor->Drivers().size(), 3);
        const auto shownRows = [this, monitor]() {
            std::vector<int> shown;
            for (int i = 0; i < monitor->Drivers().size(); ++i)
            {
                QQuickItem* row = InStrip(6, QStringLiteral("MemberRow %1").arg(i).toLatin1().constData());
                if (row && row->isVisible() && row->height() > 0)
                    shown.push_back(i);
            }
            return shown;
        };
        EXPECT_TRUE(shownRows().empty());
        monitor->Drivers()[3]->setValue(true);
        monitor->Drivers()[1]->setValue(true);
        EXPECT_EQ(shownRows(), (std::vector<int>{1, 3}));
        monitor->Drivers()[3]->setValue(false);
        EXPECT_EQ(shownRows(), std::vector<int>{1});
        monitor->Drivers()[1]->setValue(false);
    }
    // No FX unit: the FX return names none.
    QQuickItem* noFX = InStrip(7, "NoFXText");
    ASSERT_NE(noFX, nullptr);
    EXPECT_TRUE(noFX->isVisible());
    EXPECT_EQ(noFX->property("text").toString(), QStringLiteral("No FX\nAssigned"));
    EXPECT_TRUE(mWarnings->mWarnings.isEmpty()) << mWarnings->mWarnings.join(QLatin1Char('\n')).toStdString();
}

// The view's layout constants, the frames' colours and gradients, the name
// plate, and the indicators' and titles' texts and colours, each read off
// the items the view builds.
TEST_P(BankViewQml, TheViewsConstantsFramesAndTextsAsDesigned)
{
    Show(0);
    QQuickItem* root = mWidget->rootObject();
    ASSERT_NE(root, nullptr);
    const auto real = [root](const char* name) { return root->property(name).toDouble(); };
    struct sConstant
    {
        const char* mName;
        double mDesign;
        bool mScaled;
    } const constants[] = {
        {"borderWidth", 3, true},
        {"maxNumberOfStrips", 12, false},
        {"nameHeight", 24, true},
        {"blockHeight", 74, true},
        {"meterWidth", 8, true},
        {"thinMeterWidth", 6, true},
        {"meterHeight", 55, true},
        {"preampPotWidthCoeff", 0.50, false},
        {"eqGraphHeightCoeff", 0.38, false},
        {"phantomPowerPolWidthCoeff", 0.42, false},
        {"analogueAllignment", 4608, false},
        {"offscreenProcessingComponentHeight", 52, true},
    };
    for (const sConstant& c : constants)
        EXPECT_NEAR(real(c.mName), c.mScaled ? c.mDesign * Scale : c.mDesign, 1e-6) << c.mName;
    EXPECT_EQ(root->property("fontFamily").toString(), QStringLiteral("Swis721 BT"));
    EXPECT_EQ(root->property("dividerColor").value<QColor>().alpha(), 0);
    const double width = (root->width() - 11 * 3 * Scale) / 12;
    EXPECT_NEAR(real("channelStripWidth"), width, 1e-6);
    EXPECT_NEAR(real("dynamicsGraphSize"), 0.93 * std::min(width, 74 * Scale), 1e-6);
    EXPECT_NEAR(real("eqGraphWidth"), 0.937 * width, 1e-6);

    // Frames: the selected strip's (strip 0) and another's (strip 1).
    const auto stops = [](QQuickItem* frame) {
        std::vector<std::pair<double, QColor>> read;
        QObject* gradient = frame->property("gradient").value<QJSValue>().toQObject();
        const QQmlListReference list(gradient, "stops");
        for (int i = 0; i < list.count(); ++i)
            read.emplace_back(list.at(i)->property("position").toDouble(),
                              list.at(i)->property("color").value<QColor>());
        return read;
    };
    struct sFrame
    {
        int mStrip;
        QColor mBorder;
        std::vector<std::pair<double, QColor>> mStops;
    } const frames[] = {
        {0, QColor(108, 189, 69), {{0, QColor(55, 90, 65)}, {0.5, QColor(70, 110, 85)}, {1, QColor(55, 90, 65)}}},
        {1, QColor(0, 0, 0), {{0, QColor(42, 57, 61)}, {0.5, QColor(71, 81, 84)}, {1, QColor(42, 57, 61)}}},
    };
    for (const sFrame& f : frames)
    {
        SCOPED_TRACE(f.mStrip);
        QQuickItem* frame = InStrip(f.mStrip, QStringLiteral("Frame %1").arg(f.mStrip).toLatin1().constData());
        ASSERT_NE(frame, nullptr);
        EXPECT_DOUBLE_EQ(frame->property("radius").toDouble(), 5);
        QObject* border = frame->property("border").value<QObject*>();
        EXPECT_DOUBLE_EQ(border->property("width").toDouble(), 1);
        EXPECT_EQ(border->property("color").value<QColor>(), f.mBorder);
        const auto read = stops(frame);
        ASSERT_EQ(read.size(), f.mStops.size());
        for (size_t i = 0; i < read.size(); ++i)
        {
            EXPECT_DOUBLE_EQ(read[i].first, f.mStops[i].first) << i;
            EXPECT_EQ(read[i].second.rgb(), f.mStops[i].second.rgb()) << i << " " << Describe(read[i].second);
        }
    }
    QQuickItem* plate = InStrip(0, "NamePlate 1");
    ASSERT_NE(plate, nullptr);
    EXPECT_DOUBLE_EQ(plate->property("radius").toDouble(), 5);
    EXPECT_NEAR(plate->height(), 24 * Scale, 1e-6);
    EXPECT_NEAR(InStrip(0, "NameText 1")->property("font").value<QFont>().pixelSize(), int(15 * Scale), 1);

    // The input strip's and the stereo group's indicators.
    struct sIndicator
    {
        int mStrip;
        const char* mName;
        const char* mLabel;
        QColor mColour;
        bool mStruck;
    } const indicators[] = {
        {0, "Phantom", "+48V", QColor(168, 30, 45), false},   {0, "Pad", "Pad", QColor(76, 255, 0), false},
        {0, "SRC", "SRC", QColor(251, 176, 64), true},        {0, "Polarity", "Pol-", QColor(251, 176, 64), false},
        {4, "Phantom", "+48V", QColor(168, 30, 45), false},   {4, "Pad", "Pad", QColor(76, 255, 0), false},
        {4, "Polarity", "Pol-", QColor(251, 176, 64), false},
    };
    for (const sIndicator& row : indicators)
    {
        SCOPED_TRACE(std::to_string(row.mStrip) + " " + row.mName);
        QQuickItem* indicator = InStrip(row.mStrip, row.mName);
        ASSERT_NE(indicator, nullptr);
        EXPECT_EQ(indicator->property("label").toString(), QString::fromLatin1(row.mLabel));
        EXPECT_EQ(indicator->property("colour").value<QColor>().rgb(), row.mColour.rgb());
        EXPECT_EQ(indicator->property("struck").toBool(), row.mStruck);
    }
    // The DCA's and the wedge's titles, the FX return's pan label.
    for (int strip : {5, 6})
    {
        QQuickItem* title = InStrip(strip, "MembersTitle");
        ASSERT_NE(title, nullptr) << strip;
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Members")) << strip;
        EXPECT_EQ(title->property("color").value<QColor>().rgb(), QColor(209, 211, 212).rgb()) << strip;
    }
    for (int strip : {5, 6})
    {
        QQuickItem* title = InStrip(strip, "MembersTitle");
        EXPECT_NEAR(title->y(), 3 * Scale, 1e-6) << strip;
        EXPECT_EQ(title->property("font").value<QFont>().pixelSize(), int(12 * Scale)) << strip;
    }
    // The DCA's fader-to-zero indicator: its frame 9 larger than its text.
    QQuickItem* faderFrame = InStrip(5, "FaderToZero");
    ASSERT_NE(faderFrame, nullptr);
    EXPECT_NEAR(faderFrame->property("radius").toDouble(), 5 * Scale, 1e-6);
    EXPECT_NEAR(faderFrame->property("border").value<QObject*>()->property("width").toDouble(), 2 * Scale, 1e-6);
    QQuickItem* faderText = nullptr;
    for (QQuickItem* sibling : faderFrame->parentItem()->childItems())
        if (sibling != faderFrame && sibling->property("text").isValid())
            faderText = sibling;
    ASSERT_NE(faderText, nullptr);
    EXPECT_EQ(faderText->property("text").toString(), QStringLiteral("Fader to\nZero dB"));
    EXPECT_EQ(faderText->property("font").value<QFont>().pixelSize(), int(12 * Scale));
    EXPECT_EQ(faderText->property("color").value<QColor>().rgb(), QColor(209, 211, 212).rgb());
    EXPECT_NEAR(faderFrame->width(), faderText->property("contentWidth").toDouble() + 9 * Scale, 1e-6);
    EXPECT_NEAR(faderFrame->height(), faderText->property("contentHeight").toDouble() + 9 * Scale, 1e-6);
    QQuickItem* panLabel = InStrip(7, "PanLabel");
    ASSERT_NE(panLabel, nullptr);
    EXPECT_EQ(panLabel->property("text").toString(), QStringLiteral("Main"));
    EXPECT_TRUE(mWarnings->mWarnings.isEmpty()) << mWarnings->mWarnings.join(QLatin1Char('\n')).toStdString();
}

// The input strip's curves as drawn: the filter curve with its two bands,
// the EQ curve and the compressor curve, each property read off its item.
TEST_P(BankViewQml, TheInputStripsCurvesAsDesigned)
{
    Show(0);
    QQuickItem* strip = Find("Strip 0");
    ASSERT_NE(strip, nullptr);
    // The first item under strip 0 whose property reads as given.
    const std::function<QQuickItem*(QQuickItem*, const char*, QVariant)> withProperty =
        [&withProperty](QQuickItem* item, const char* name, QVariant value) -> QQuickItem* {
        if (item->property(name) == value)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = withProperty(child, name, value))
                return found;
        return nullptr;
    };
    const auto colour = [](const QObject* object, const char* name, QColor expected, double alpha) {
        const QColor read = object->property(name).value<QColor>();
        EXPECT_EQ(read.rgb(), expected.rgb()) << name << " " << Describe(read);
        EXPECT_NEAR(read.alphaF(), alpha, 0.005) << name;
    };
    const QColor frameLine(128, 130, 133), back(25, 28, 33), grey(110, 142, 150), yellow(215, 223, 38);
    const auto framed = [&](const QQuickItem* graph) {
        EXPECT_DOUBLE_EQ(graph->property("radius").toDouble(), 4);
        const QObject* border = graph->property("border").value<QObject*>();
        ASSERT_NE(border, nullptr);
        EXPECT_DOUBLE_EQ(border->property("width").toDouble(), 1);
        colour(border, "color", frameLine, 1);
    };
    {
        SCOPED_TRACE("filters");
        QQuickItem* filters = withProperty(strip, "gainRangeMin", QVariant(-25));
        ASSERT_NE(filters, nullptr);
        framed(filters);
        colour(filters, "color", back, 1);
        colour(filters, "grayFill", grey, 0.2);
        colour(filters, "grayLine", frameLine, 1);
        EXPECT_EQ(filters->property("gainRangeMax").toInt(), 6);
        EXPECT_NEAR(filters->height(), 74 * Scale * 1.56 * 0.25, 1e-6);
        EXPECT_NEAR(filters->y(), 74 * Scale * 1.56 * 0.075, 1e-6);
        for (const char* off : {"overviewMode", "drawScale", "showDragHandles", "fillFromMin", "drawCombinedCurve"})
            EXPECT_FALSE(filters->property(off).toBool()) << off;
        const QQmlListReference bands(filters, "bandList");
        ASSERT_EQ(bands.count(), 2);
        // (Their frequency ranges are the graph driver's, once it has linked.)
        struct sBand
        {
            double mLineWidth;
            QColor mFill;
            double mFillAlpha;
        } const designed[] = {{3, QColor(65, 108, 50), 0.7}, {2.5, yellow, 0.4}};
        for (int i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i);
            const QObject* band = bands.at(i);
            EXPECT_DOUBLE_EQ(band->property("bandLineWidth").toDouble(), designed[i].mLineWidth);
            EXPECT_FALSE(band->property("addToCombined").toBool());
            colour(band, "bandLineColor", yellow, 1);
            colour(band, "bandFillColor", designed[i].mFill, designed[i].mFillAlpha);
        }
    }
    {
        SCOPED_TRACE("EQ");
        QQuickItem* eq = InStrip(0, "EQGraph");
        ASSERT_NE(eq, nullptr);
        framed(eq);
        colour(eq, "color", back, 1);
        colour(eq, "grayFill", grey, 0.2);
        colour(eq, "grayLine", frameLine, 1);
        colour(eq, "combinedColor", yellow, 1);
        colour(eq, "combinedFillColor", yellow, 0.4);
        EXPECT_EQ(eq->property("gainRangeMin").toInt(), -20);
        EXPECT_EQ(eq->property("gainRangeMax").toInt(), 20);
        EXPECT_FALSE(eq->property("fillCurves").toBool());
        EXPECT_TRUE(eq->property("overviewMode").toBool());
        EXPECT_FALSE(eq->property("drawScale").toBool());
        EXPECT_EQ(QQmlListReference(eq, "bandList").count(), 4);
        EXPECT_NEAR(eq->height(), 74 * Scale * 1.56 * 0.38, 1e-6);
    }
    {
        SCOPED_TRACE("compressor");
        QQuickItem* holder = InStrip(0, "Multichannel Ip Comp Graph 0");
        ASSERT_NE(holder, nullptr);
        // The curve itself bears its holder's name.
        QQuickItem* graph = nullptr;
        for (QQuickItem* child : holder->childItems())
            if (child->objectName() == holder->objectName())
                graph = child;
        ASSERT_NE(graph, nullptr);
        EXPECT_DOUBLE_EQ(graph->property("radius").toDouble(), 4);
        colour(graph->property("border").value<QObject*>(), "color", frameLine, 1);
        colour(graph, "bypassedFill", grey, 0.2);
        colour(graph, "bypassedLine", frameLine, 1);
        colour(graph, "activeFill", QColor(5, 151, 192), 0.4);
        colour(graph, "activeLine", QColor(5, 151, 192), 1);
    }
    EXPECT_NE(InStrip(0, "Multichannel IP Gate Graph 0"), nullptr);
}

// Another screen shown and this one again: the hardware renderer makes the
// view's scene graph anew, without the pictures its canvases had painted
// (the software renderer here keeps them, so the test tells the window's
// new scene graph as that renderer does); each strip's compressor curve
// paints itself again.
TEST_P(BankViewQml, TheCompressorCurvesPaintAgainInASceneGraphMadeAnew)
{
    Show(0);
    QQuickItem* graph = InStrip(0, "Multichannel Ip Comp Graph 0");
    ASSERT_NE(graph, nullptr);
    QObject* canvas = graph->findChild<QObject*>(QStringLiteral("curveCanvas"));
    ASSERT_NE(canvas, nullptr);
    QSignalSpy painted(canvas, SIGNAL(paint(QRect)));
    ASSERT_TRUE(QMetaObject::invokeMethod(mWidget->quickWindow(), "sceneGraphInitialized", Qt::DirectConnection));
    EXPECT_TRUE(WaitUntil([&]() { return painted.count() > 0; }));
}

// The pans' labels and base images by the surface's current mix: the FX
// return (strip 7), the stereo FX send (8), the stereo group (4) and input
// 1 (0); a strip without a pan for that mix hides both.
TEST_P(BankViewQml, PanLabelsAndImagesFollowTheCurrentMix)
{
    Show(0);
    const auto firstOf = [this](eChannelStripType type) -> cChannel* {
        for (cChannel* channel : mHolder->GetChannelManager()->GetChannels(type))
            if (channel->IsValid() && channel->IsLeftHandSide())
                return channel;
        return nullptr;
    };
    struct sRow
    {
        eChannelStripType mMix;
        int mStrip;
        const char* mLabel; // null: no pan
        const char* mImage;
    } const rows[] = {
        {eChannelStripMain, 7, "Main", "PAN_INACTIVE"},
        {eChannelStripStereoAux, 7, "Aux", "PAN_INACTIVE_AUX"},
        {eChannelStripMonoAux, 7, nullptr, nullptr},
        {eChannelStripStereoGroup, 8, "Grp", "PAN_INACTIVE_AUX"},
        {eChannelStripFXReturn, 8, "FXRet", "PAN_INACTIVE_AUX"},
        {eChannelStripMain, 8, nullptr, nullptr},
        {eChannelStripStereoMatrix, 4, "Mtx", "PAN_INACTIVE_MTX"},
        {eChannelStripStereoAux, 4, "Aux", "PAN_INACTIVE_AUX"},
        {eChannelStripMain, 4, "Main", "PAN_INACTIVE"},
        {eChannelStripStereoAux, 0, "Aux", "PAN_INACTIVE_AUX"},
        {eChannelStripMain, 0, "Main", "PAN_INACTIVE"},
        {eChannelStripMonoAux, 0, nullptr, nullptr},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(int(row.mMix)) + " on strip " + std::to_string(row.mStrip));
        cChannel* mix = firstOf(row.mMix);
        if (!mix)
            continue;
        mHolder->SetCurrentMixChannel(mix);
        QCoreApplication::processEvents();
        QQuickItem* pan = InStrip(row.mStrip, "Pan");
        ASSERT_NE(pan, nullptr);
        EXPECT_EQ(pan->isVisible(), row.mLabel != nullptr);
        if (!row.mLabel)
            continue;
        EXPECT_EQ(pan->property("panBaseImage").toString(), QString::fromLatin1(row.mImage));
        // The input strip's label has no name of its own: the pan's sibling.
        QQuickItem* label = InStrip(row.mStrip, "PanLabel");
        if (!label)
            for (QQuickItem* sibling : pan->parentItem()->childItems())
                if (sibling != pan && sibling->property("text").isValid())
                    label = sibling;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("text").toString(), QString::fromLatin1(row.mLabel));
        EXPECT_TRUE(label->isVisible());
    }
}

// Every meter of the input (strip 0), stereo group (4) and FX return (7)
// strips: the level meters' style, range and frame, and the gain-reduction
// meters' range and grey style while their curve is not bypassed.
TEST_P(BankViewQml, TheStripsMetersAsDesigned)
{
    Show(0);
    // A strip's meters: the items that hand a meter driver over.
    const std::function<void(QQuickItem*, std::vector<QQuickItem*>&)> meters =
        [&meters](QQuickItem* item, std::vector<QQuickItem*>& found) {
            if (item->property("driverAlias").isValid() && item->property("peakThickness").isValid())
            {
                found.push_back(item);
                return;
            }
            for (QQuickItem* child : item->childItems())
                meters(child, found);
        };
    struct sStrip
    {
        int mStrip;
        int mLevel, mReduction;
    } const strips[] = {{0, 4, 2}, {4, 4, 1}, {7, 2, 0}};
    for (const sStrip& s : strips)
    {
        SCOPED_TRACE(s.mStrip);
        std::vector<QQuickItem*> found;
        meters(Find(QStringLiteral("Strip %1").arg(s.mStrip).toLatin1().constData()), found);
        int level = 0, reduction = 0;
        for (QQuickItem* meter : found)
        {
            SCOPED_TRACE(meter->objectName().toStdString());
            if (meter->property("inverted").toBool())
            {
                ++reduction;
                EXPECT_EQ(meter->property("min").toInt(), -6400);
                EXPECT_EQ(meter->property("max").toInt(), 0);
                EXPECT_EQ(meter->property("style").toString(), QStringLiteral("TINY_GREY_GR_METER"));
                EXPECT_NEAR(meter->width(), 6 * Scale - 1, 1e-6);
                continue;
            }
            ++level;
            EXPECT_EQ(meter->property("style").toString(), QStringLiteral("DEFAULT_TINY_METER"));
            EXPECT_EQ(meter->property("min").toInt(), -12288);
            EXPECT_EQ(meter->property("max").toInt(), 0);
            EXPECT_EQ(meter->property("peakThickness").toInt(), 2);
            EXPECT_DOUBLE_EQ(meter->property("radius").toDouble(), 3);
            EXPECT_EQ(meter->property("border").toInt(), 1);
            EXPECT_EQ(meter->property("borderColour").value<QColor>(), QColor("gray"));
        }
        EXPECT_EQ(level, s.mLevel);
        EXPECT_EQ(reduction, s.mReduction);
    }
    // The output meters' size.
    QQuickItem* out = InStrip(0, "OutputMeterLeft");
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->width(), 8 * Scale, 1e-6);
    EXPECT_NEAR(out->height(), 55 * Scale, 1e-6);
}

TEST_P(BankViewQml, EightStripsAreCentred)
{
    Show(1);
    EXPECT_EQ(mWidget->numberOfStrips(), 8);
    for (int i = 0; i < 8; ++i)
        ASSERT_NEAR(Find(QStringLiteral("Strip %1").arg(i).toLatin1().constData())->x(), (i + 2) * Pitch(), 0.01) << i;
    const QImage image = mWidget->grabFramebuffer();
    EXPECT_TRUE(Gallery::Save(image, QStringLiteral("BankViewGallery"), QStringLiteral("BankView8") + Suffix()));
    // The two leftmost places show the background only; the third a frame.
    const int y = image.height() - int(60 * Scale);
    const int x2 = int(std::ceil(2 * Pitch()));
    EXPECT_TRUE(Near(image.pixelColor(x2 + 2, y), QColor(42, 57, 61), 16)) << Describe(image.pixelColor(x2 + 2, y));
    EXPECT_FALSE(Near(image.pixelColor(int(StripWidth() / 2), y), QColor(42, 57, 61), 16));
}

// In the program the touch-screen dialog stands inside the program's window,
// away from its corner: the screen's background lies under the bank as it
// lies under the dialog, and the places no strip takes show it to the
// bank's far edges.
TEST_P(BankViewQml, ThePlacesNoStripTakesShowTheDialogsBackgroundWhereverTheDialogStands)
{
    QWidget programWindow;
    programWindow.resize(int(1024 * Scale) + 400, int(768 * Scale) + 300);
    auto* dialog = new cUserInterfaceDialog(TOUCH_SCREEN_TYPE_UNIFIED, &programWindow);
    dialog->move(400, 300);
    auto* mainArea = new QWidget(dialog);
    mainArea->setGeometry(cZEMScreenScaling::GetScaledGeometry(117, 37, 790, 557));
    sMultiChannelViewServices services = ViewServices();
    services.mLoadQml = true;
    services.mUI = &mHighlights->mUI;
    auto* view = new cMultiChannelWidget(std::move(services), mainArea);
    view->setGeometry(cZEMScreenScaling::GetScaledGeometry(10, 10, 770, 540));
    view->SyncBankAndLayer(1, 0, false);
    programWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programWindow, cWaitBoundMs));
    ASSERT_TRUE(view->rootObject() != nullptr);
    ASSERT_TRUE(NextFrame(view->quickWindow()));

    const QPoint inDialog = view->mapTo(dialog, QPoint(0, 0));
    EXPECT_EQ(view->backgroundOffsetX(), inDialog.x());
    EXPECT_EQ(view->backgroundOffsetY(), inDialog.y());
    // Eight strips take the middle places: the last two and the first two
    // show the background, at the bank's top and at its bottom.
    const QImage image = view->grabFramebuffer();
    const QColor background = ProjectStandIns::StandInColour("Backgrounds/Background01.png");
    const int right = image.width() - 2;
    for (const QPoint probe :
         {QPoint(2, 2), QPoint(2, image.height() - 2), QPoint(right, 2), QPoint(right, image.height() - 2),
          QPoint(int(11 * Pitch() + StripWidth() / 2), image.height() / 2)})
        EXPECT_TRUE(Near(image.pixelColor(probe), background, 4))
            << probe.x() << ", " << probe.y() << ": " << Describe(image.pixelColor(probe));
}

TEST_P(BankViewQml, TouchesSelectNavigateAndShowTheSourceArea)
{
    Show(0);
    // A release on another strip selects it.
    QQuickItem* strip1 = Find("Strip 1");
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(strip1));
    ASSERT_EQ(mSelected.size(), 1u);
    EXPECT_EQ(mSelected[0], sChannelStripKey(eChannelStripInput, 1));
    // Held for 600 ms it selects without the release.
    mSelected.clear();
    QQuickItem* strip2 = Find("Strip 2");
    QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(strip2));
    EXPECT_TRUE(WaitUntil([this] { return !mSelected.empty(); }));
    QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(strip2));
    ASSERT_EQ(mSelected.size(), 1u);
    EXPECT_EQ(mSelected[0], sChannelStripKey(eChannelStripInput, 4));

    // A block of the selected strip opens its tab; on another strip it selects.
    mTabs.clear();
    mSelected.clear();
    QQuickItem* sourceOf0 = InStrip(0, "PreampMeterLeft");
    ASSERT_NE(sourceOf0, nullptr);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(sourceOf0));
    EXPECT_EQ(mTabs, std::vector<int>{0});
    EXPECT_TRUE(mSelected.empty());
    mTabs.clear();
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(InStrip(1, "PreampMeterLeft")));
    EXPECT_TRUE(mTabs.empty());
    EXPECT_EQ(mSelected.size(), 1u);

    // A drag of more than 52 downwards shows the source area; a short one does not.
    mWidget->ReleaseUpdateThrottle();
    mWidget->SyncBankAndLayer(1, 0, false);
    ASSERT_EQ(mWidget->CurrentBank(), 1);
    ASSERT_TRUE(NextFrame(mWidget->quickWindow()));
    QQuickItem* root = mWidget->rootObject();
    ASSERT_FALSE(root->property("sourceAreaShown").toBool());
    const QPoint start(int(StripWidth() / 2), int(100 * Scale));
    const auto drag = [&](int distance) {
        QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 4; ++step)
        {
            QMouseEvent move(QEvent::MouseMove, start + QPoint(0, distance * step / 4), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(mWidget, &move);
        }
        QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, distance));
    };
    drag(int(40 * Scale));
    EXPECT_FALSE(root->property("sourceAreaShown").toBool());
    drag(int(60 * Scale));
    EXPECT_TRUE(root->property("sourceAreaShown").toBool());
}

// The value under an input's gain rotary is the padded gain in whole dB
// with its units after a blank: the gain word truncated, then 20 dB lower
// while the pad is in; never the raw word.
TEST_P(BankViewQml, TheGainUnderAnInputsRotaryReadsInWholeDecibels)
{
    Show(0);
    QQuickItem* rotary = InStrip(0, "GainRotary");
    ASSERT_NE(rotary, nullptr) << mWarnings->mWarnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rotary->isVisible());
    auto* gain = rotary->property("rotaryDriver").value<cQtSignalSlotContinuousControllerDriver*>();
    ASSERT_NE(gain, nullptr);
    cQtSignalSlotSwitchDriver* pad = nullptr;
    for (auto* driver : Find("Strip 0")->findChildren<cQtSignalSlotSwitchDriver*>())
        if (driver->netObjectName() == QLatin1String("MultiChannel Ip Pad 0"))
            pad = driver;
    ASSERT_NE(pad, nullptr);
    struct sCase
    {
        int mWord;
        bool mPad;
        const char* mText;
    };
    const sCase cases[] = {
        {39680, false, "27 dB"}, // +27 dB
        {39808, false, "27 dB"}, // +27.5 dB, truncated
        {34048, false, "5 dB"},  // the rotary's lowest, +5 dB
        {48128, false, "60 dB"}, // its highest, +60 dB
        {32768, false, "0 dB"},  {39680, true, "7 dB"}, {34048, true, "-15 dB"}, {48128, true, "40 dB"},
    };
    for (const sCase& c : cases)
    {
        pad->setValue(c.mPad);
        gain->SetNetworkValue(c.mWord);
        EXPECT_EQ(rotary->property("text").toString().toStdString(), c.mText) << c.mWord << " pad " << c.mPad;
    }
    // The value stays clear of the +48V indicator under it.
    auto* label = rotary->property("textLabelAlias").value<QQuickItem*>();
    QQuickItem* phantom = InStrip(0, "PhantomFrame");
    ASSERT_TRUE(label && phantom);
    EXPECT_LE(label->mapToScene(QPointF(0, label->height())).y(), phantom->mapToScene(QPointF(0, 0)).y() + 0.01);
}

// Shown for the first time, before any gain has come from the network, no
// text of the view is cut: the input strips' gain values among them.
TEST_P(BankViewQml, EveryTextFitsFromTheFirstShow)
{
    Show(0);
    QStringList misfits;
    for (const sTextMisfit& misfit : cTextFitCheck::Check({mWidget}, {}))
        misfits << misfit.Describe();
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
    // The gain rotary holds no value yet, and shows none.
    QQuickItem* rotary = InStrip(0, "GainRotary");
    ASSERT_NE(rotary, nullptr);
    EXPECT_EQ(rotary->property("text").toString(), QString());
    // The first gain shows at once.
    rotary->property("rotaryDriver").value<cQtSignalSlotContinuousControllerDriver*>()->SetNetworkValue(39680);
    EXPECT_EQ(rotary->property("text").toString(), QStringLiteral("27 dB"));
}

// The view binds the channel mapper's virtual sound-check mode, synced.
TEST_P(BankViewQmlBehaviour, LinksTheSoundCheckMode)
{
    Show(0);
    auto* binding = mWidget->rootObject()->findChild<cParamBinding*>(QStringLiteral("virtualSoundCheckModeBinding"));
    ASSERT_NE(binding, nullptr);
    ASSERT_TRUE(binding->IsLinked());
    const std::string link = std::string("Channel Mapper 0x1086 -> ") + binding->GetLocalName() + " 0x";
    const std::vector<std::string> lines = Lines();
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(link, 0) == 0; });
    ASSERT_NE(line, lines.end()) << link;
    // Fetched at once (any sync byte but 0), both ways.
    EXPECT_NE(line->find(" sync "), std::string::npos) << *line;
    EXPECT_EQ(line->find(" sync 0 "), std::string::npos) << *line;
    EXPECT_NE(line->find(" remove 0 bidirectional 1"), std::string::npos) << *line;
}

// The view opened and closed again, over and over as a user does through a
// show, before the builder has come to its links: none of what it asked for
// is left waiting for an object this program does not have.
TEST_P(BankViewQmlBehaviour, ViewsOpenedAndClosedLeaveNoLinkWaiting)
{
    const auto settle = [] { UIWorld::Settle([] { Tick(); }); };
    settle();
    const int parked = gSystemBuilder->GetParkedCount();
    for (int view = 0; view < 5; ++view)
    {
        Show(0);
        delete mWidget;
        mWidget = nullptr;
        QCoreApplication::processEvents();
        settle();
        EXPECT_EQ(gSystemBuilder->GetParkedCount(), parked) << "after view " << view;
    }
}

// The view drawn in software and taken down, as a user closes it: none of
// the textures its pictures were drawn with is left behind.
TEST_P(BankViewQmlBehaviour, AViewTakenDownLeavesNoTextureOfItsPictures)
{
    Show(0);
    std::vector<QPointer<QSGTexture>> textures;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->inherits("QQuickImage") && item->isTextureProvider())
            if (QSGTextureProvider* provider = item->textureProvider())
                if (QSGTexture* texture = provider->texture())
                    textures.emplace_back(texture);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(mWidget->rootObject());
    ASSERT_FALSE(textures.empty());
    delete mWidget;
    mWidget = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto left =
        std::count_if(textures.begin(), textures.end(), [](const QPointer<QSGTexture>& t) { return !t.isNull(); });
    EXPECT_EQ(left, 0) << "of " << textures.size();
}

// Each strip's copy/paste/reset targets lie over their blocks: the gate's
// and the compressor's over their curves, the EQ's 54 high at the top of
// its curve, both filters' 55 high from just above the filter curve; each
// as wide as the dynamics curves and centred on the strip.
TEST_P(BankViewQml, TheCopyPasteResetHighlightsLieOverTheirBlocks)
{
    Show(0);
    const auto scene = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const QRectF gate = scene(InStrip(0, "Multichannel IP Gate Graph 0"));
    const QRectF comp = scene(InStrip(0, "Multichannel Ip Comp Graph 0"));
    const QRectF eq = scene(InStrip(0, "EQGraph"));
    const QRectF strip = scene(Find("Strip 0"));
    struct sPlace
    {
        const char* mName;
        double mTop;
        double mHeight;
    };
    const double top = scene(InStrip(0, "FiltersHighlight")).top();
    const sPlace places[] = {{"GateHighlight", gate.top(), gate.height()},
                             {"CompressorHighlight", comp.top(), comp.height()},
                             {"PEQHighlight", eq.top(), 54 * Scale},
                             {"FiltersHighlight", top, 55 * Scale}};
    for (const sPlace& place : places)
    {
        SCOPED_TRACE(place.mName);
        QQuickItem* highlight = InStrip(0, place.mName);
        ASSERT_NE(highlight, nullptr);
        const QRectF at = scene(highlight);
        EXPECT_NEAR(at.top(), place.mTop, 0.01);
        EXPECT_NEAR(at.height(), place.mHeight, 0.01);
        EXPECT_NEAR(at.width(), gate.width(), 0.01);
        EXPECT_NEAR(at.center().x(), strip.center().x(), 0.51);
    }
    // Both filters' highlight starts a pixel above the filter curve's block.
    QQuickItem* filters = InStrip(0, "FiltersHighlight");
    EXPECT_NEAR(filters->y(), -1 * Scale, 0.01);
    // The FX return's EQ on its strip, the group's EQ and compressor on its.
    for (const auto& [stripIndex, name] : {std::make_pair(7, "FXPEQHighlight"), std::make_pair(4, "PEQHighlight"),
                                           std::make_pair(4, "CompressorHighlight")})
        EXPECT_NE(InStrip(stripIndex, name), nullptr) << stripIndex << " " << name;
}

// With a copy pending each strip offers the targets its channel has, and
// the target touched is sent and then marked as the one being copied; the
// filters offer each filter apart once touched, over a dimmed strip that
// joins them again. With a paste pending only the target copied last is
// offered; with none pending, nothing, and a touch on a strip selects it.
TEST_P(BankViewQmlBehaviour, ACopyPendingOffersEachStripsTargetsAndMarksTheOneTouched)
{
    Show(0);
    cUICopyPasteResetManager* cpr = mHolder->GetCopyPasteResetManager();
    ASSERT_NE(cpr, nullptr);
    const auto deliver = [this] { Deliver(); };
    const auto pending = [&](eCopyPasteResetTask task) {
        const UBYTE byte = UBYTE(task);
        Post(cpr->GetHandle(), cUICopyPasteResetManager::cPendingTaskMethod, &byte, 1);
        deliver();
    };
    struct sOffer
    {
        int mStrip;
        const char* mName;
        bool mCopy;
    };
    const sOffer offers[] = {
        {0, "GateHighlight", true},  {0, "FiltersHighlight", true},    {0, "HPFHighlight", false},
        {0, "LPFHighlight", false},  {0, "PEQHighlight", true},        {0, "CompressorHighlight", true},
        {0, "TrimHighlight", true},  {1, "GateHighlight", true},       {9, "GateHighlight", true},
        {4, "PEQHighlight", true},   {4, "CompressorHighlight", true}, {7, "FXPEQHighlight", true},
        {8, "FXPEQHighlight", false}};
    for (const sOffer& offer : offers)
    {
        ASSERT_NE(InStrip(offer.mStrip, offer.mName), nullptr) << offer.mStrip << " " << offer.mName;
        EXPECT_FALSE(Shown(InStrip(offer.mStrip, offer.mName))) << offer.mStrip << " " << offer.mName;
    }

    pending(COPY_TASK);
    for (const sOffer& offer : offers)
        EXPECT_EQ(Shown(InStrip(offer.mStrip, offer.mName)), offer.mCopy) << offer.mStrip << " " << offer.mName;
    EXPECT_TRUE(Gallery::Save(mWidget->grabFramebuffer(), QStringLiteral("BankViewGallery"),
                              QStringLiteral("BankViewCopyPending")));
    // Input 2's gate touched: asked for, then marked as the target in hand
    // (its colour more opaque than the others' 200); nothing is selected
    // and no tab changes.
    QQuickItem* gate1 = InStrip(1, "GateHighlight");
    QQuickItem* gate0 = InStrip(0, "GateHighlight");
    const auto alpha = [](QQuickItem* item) { return item->property("color").value<QColor>().alpha(); };
    EXPECT_EQ(alpha(gate1), 200);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(gate1));
    Tick();
    deliver();
    EXPECT_EQ(alpha(gate1), 240);
    EXPECT_EQ(alpha(gate0), 200);
    EXPECT_TRUE(mSelected.empty());
    EXPECT_TRUE(mTabs.empty());

    // Both filters touched: each offered apart, the high-pass moved above
    // and the low-pass below, the rest of the strip dimmed.
    QQuickItem* filters = InStrip(0, "FiltersHighlight");
    QQuickItem* hpf = InStrip(0, "HPFHighlight");
    QQuickItem* lpf = InStrip(0, "LPFHighlight");
    QQuickItem* blocker = InStrip(0, "FiltersBlocker");
    ASSERT_NE(blocker, nullptr);
    ExpectFiltersApart("FiltersHighlight", "HPFHighlight", "LPFHighlight", QStringLiteral("BankViewCopyFiltersApart"));
    EXPECT_EQ(hpf->property("text").toString(), QStringLiteral("Copy\nHPF"));
    EXPECT_EQ(lpf->property("text").toString(), QStringLiteral("Copy\nLPF"));
    // A touch on the dimmed strip joins them again.
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(InStrip(0, "Pan")));
    deliver();
    EXPECT_TRUE(Shown(filters));
    EXPECT_FALSE(Shown(hpf));
    EXPECT_FALSE(Shown(blocker));

    pending(NO_TASK);
    for (const sOffer& offer : offers)
        EXPECT_FALSE(Shown(InStrip(offer.mStrip, offer.mName))) << offer.mStrip << " " << offer.mName;

    // Input 2's gate copied: with a paste pending only the gates are offered.
    const UBYTE copied[] = {UBYTE(COPY_TASK), UBYTE(GATE_TARGET), UBYTE(eChannelStripInput), 1};
    Post(cpr->GetHandle(), cUICopyPasteResetManager::cCompleteMethod, copied, int(sizeof copied));
    deliver();
    pending(PASTE_TASK);
    for (const sOffer& offer : offers)
        EXPECT_EQ(Shown(InStrip(offer.mStrip, offer.mName)), offer.mCopy && QByteArray(offer.mName) == "GateHighlight")
            << offer.mStrip << " " << offer.mName;
    pending(NO_TASK);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(Find("Strip 1")));
    EXPECT_EQ(mSelected.size(), 1u) << "with no task pending a touch selects again";
}

// While listening each strip shows its places to listen over the blocks
// they are in, each where the block's copy/paste/reset target lies, filled
// in the listen colour (red 255, green 180, blue 50, alpha 200) over what
// the strip shows: an input strip's preamp, trim, gate, filters, EQ and
// compressor; a group's trim, EQ and compressor; an FX strip's none. The
// filters show as one place until touched.
TEST_P(BankViewQml, ListeningShowsEachStripsListenPlacesInTheListenColourOverTheirBlocks)
{
    Show(0);
    struct sPlace
    {
        int mStrip;
        const char* mName;
        // Where the block's copy/paste/reset target lies; empty: hidden.
        const char* mOver;
    };
    const sPlace places[] = {{0, "TrimListenHighlight", "TrimHighlight"},
                             {0, "GateListenHighlight", "GateHighlight"},
                             {0, "FiltersListenHighlight", "FiltersHighlight"},
                             {0, "HPFListenHighlight", ""},
                             {0, "LPFListenHighlight", ""},
                             {0, "PEQListenHighlight", "PEQHighlight"},
                             {0, "CompressorListenHighlight", "CompressorHighlight"},
                             {1, "GateListenHighlight", "GateHighlight"},
                             {4, "TrimListenHighlight", "TrimHighlight"},
                             {4, "PEQListenHighlight", "PEQHighlight"},
                             {4, "CompressorListenHighlight", "CompressorHighlight"}};
    for (const sPlace& place : places)
    {
        QQuickItem* highlight = InStrip(place.mStrip, place.mName);
        ASSERT_NE(highlight, nullptr) << place.mStrip << " " << place.mName;
        EXPECT_FALSE(Shown(highlight)) << place.mStrip << " " << place.mName << " before listening";
    }
    EXPECT_EQ(InStrip(7, "PEQListenHighlight"), nullptr) << "an FX return has nothing to listen to on its strip";
    const QImage before = mWidget->grabFramebuffer();

    ListenSwitch(true);
    const QImage listening = mWidget->grabFramebuffer();
    EXPECT_TRUE(
        Gallery::Save(listening, QStringLiteral("BankViewGallery"), QStringLiteral("BankViewListening") + Suffix()));
    const auto scene = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const QColor listen(255, 180, 50, 200);
    for (const sPlace& place : places)
    {
        SCOPED_TRACE(std::to_string(place.mStrip) + " " + place.mName);
        QQuickItem* highlight = InStrip(place.mStrip, place.mName);
        const bool shown = place.mOver[0] != 0;
        EXPECT_EQ(Shown(highlight), shown);
        if (!shown)
            continue;
        const QRectF at = scene(highlight);
        const QRectF over = scene(InStrip(place.mStrip, place.mOver));
        EXPECT_NEAR(at.left(), over.left(), 0.01);
        EXPECT_NEAR(at.top(), over.top(), 0.01);
        EXPECT_NEAR(at.width(), over.width(), 0.01);
        EXPECT_NEAR(at.height(), over.height(), 0.01);
        EXPECT_EQ(highlight->property("text").toString(), QStringLiteral("Listen"));
        // Left of its text and sign, clear of its border: the listen colour
        // over what the strip showed there.
        const QPoint probe(int(at.left() + 0.12 * at.width()), int(at.center().y()));
        const QColor expected = ColourProbe::Over(listen, before.pixelColor(probe));
        EXPECT_TRUE(Near(listening.pixelColor(probe), expected, 10))
            << Describe(listening.pixelColor(probe)) << " for " << Describe(expected);
    }

    ListenSwitch(false);
    for (const sPlace& place : places)
        EXPECT_FALSE(Shown(InStrip(place.mStrip, place.mName))) << place.mStrip << " " << place.mName;
}

// A touch on a place to listen, while listening, has the listen manager
// listen there on that strip's channel; the place heard turns faint (no
// text) and the others stay offered. Both filters touched offer each apart,
// the high-pass above and the low-pass below, over a dimmed strip; the one
// touched is heard, and once joined again it stands alone in both filters'
// place. Not listening, a touch selects the strip as before.
TEST_P(BankViewQmlBehaviour, ATouchOnAListenPlaceListensThereOnThatStripsChannel)
{
    Show(0);
    cUIListenManager* listen = mHolder->GetUIListenManager();
    ASSERT_NE(listen, nullptr);
    ListenSwitch(true);
    ASSERT_TRUE(listen->GetListenSwitchState());
    const auto heard = [](QQuickItem* item) {
        return item->property("backEnd").value<QObject*>()->property("highlighted").toBool();
    };
    struct sTouch
    {
        int mStrip;
        const char* mName;
        eMonitorSourcePoint mPoint;
    };
    const sTouch touches[] = {{1, "GateListenHighlight", MONITOR_GATE},
                              {0, "TrimListenHighlight", MONITOR_TRIM},
                              {0, "PEQListenHighlight", MONITOR_PEQ},
                              {4, "CompressorListenHighlight", MONITOR_COMP},
                              {4, "PEQListenHighlight", MONITOR_PEQ}};
    for (const sTouch& touch : touches)
    {
        SCOPED_TRACE(std::to_string(touch.mStrip) + " " + touch.mName);
        QQuickItem* highlight = InStrip(touch.mStrip, touch.mName);
        ASSERT_NE(highlight, nullptr);
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(highlight));
        Deliver();
        EXPECT_EQ(listen->GetSource(0).mPoint, touch.mPoint);
        EXPECT_EQ(listen->GetSource(0).mKey, mWidget->StripChannel(touch.mStrip)->GetChannelStripKey());
        EXPECT_TRUE(heard(highlight));
        EXPECT_TRUE(Shown(highlight));
        EXPECT_EQ(highlight->property("color").value<QColor>().alpha(), 40);
        for (const sTouch& other : touches)
            if (&other != &touch)
            {
                EXPECT_FALSE(heard(InStrip(other.mStrip, other.mName))) << other.mStrip << " " << other.mName;
                EXPECT_TRUE(Shown(InStrip(other.mStrip, other.mName))) << other.mStrip << " " << other.mName;
            }
    }
    EXPECT_TRUE(mSelected.empty());
    EXPECT_TRUE(mTabs.empty());

    // Both filters touched: each offered apart, nothing heard yet.
    QQuickItem* filters = InStrip(0, "FiltersListenHighlight");
    QQuickItem* hpf = InStrip(0, "HPFListenHighlight");
    QQuickItem* lpf = InStrip(0, "LPFListenHighlight");
    QQuickItem* blocker = InStrip(0, "FiltersBlocker");
    ASSERT_NE(filters, nullptr);
    ExpectFiltersApart("FiltersListenHighlight", "HPFListenHighlight", "LPFListenHighlight",
                       QStringLiteral("BankViewListenFiltersApart"));
    EXPECT_EQ(listen->GetSource(0).mPoint, MONITOR_PEQ) << "both filters together are no place to listen";
    EXPECT_EQ(hpf->property("text").toString(), QStringLiteral("Listen\nHPF"));
    EXPECT_EQ(lpf->property("text").toString(), QStringLiteral("Listen\nLPF"));

    // The low-pass touched: heard on input 1.
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(lpf));
    Deliver();
    EXPECT_EQ(listen->GetSource(0).mPoint, MONITOR_LPF);
    EXPECT_EQ(listen->GetSource(0).mKey, mWidget->StripChannel(0)->GetChannelStripKey());
    EXPECT_TRUE(heard(lpf));
    EXPECT_FALSE(heard(hpf));

    // Joined again by a touch on the dimmed strip: the low-pass, heard,
    // stands alone in both filters' place; the high-pass and both together
    // are hidden until listening to the low-pass ends.
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(InStrip(0, "Pan")));
    Deliver();
    EXPECT_FALSE(Shown(blocker));
    EXPECT_FALSE(Shown(hpf));
    EXPECT_FALSE(Shown(filters));
    EXPECT_TRUE(Shown(lpf));
    EXPECT_EQ(lpf->state(), QStringLiteral("original"));
    EXPECT_TRUE(WaitUntil([&] { return std::abs(lpf->y() - filters->y()) < 0.01; })) << lpf->y();
    EXPECT_NEAR(lpf->height(), filters->height(), 0.01);
    EXPECT_EQ(listen->GetSource(0).mPoint, MONITOR_LPF) << "a touch on the dimmed strip only joins";

    // Nothing heard: both filters offered together again.
    HearNothing();
    EXPECT_TRUE(Shown(filters));
    EXPECT_FALSE(Shown(lpf));

    // Listening ends: nothing is offered, and a touch selects the strip.
    ListenSwitch(false);
    for (const sTouch& touch : touches)
        EXPECT_FALSE(Shown(InStrip(touch.mStrip, touch.mName))) << touch.mStrip << " " << touch.mName;
    EXPECT_FALSE(Shown(filters));
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(InStrip(1, "GateListenHighlight")));
    EXPECT_EQ(mSelected.size(), 1u) << "not listening, a touch selects again";
}

// The place heard takes no touch: a press on it goes through to the strip
// beneath, as over a widget form, and changes nothing while listening; the
// places offered beside it still take theirs.
TEST_P(BankViewQmlBehaviour, TheListenPlaceHeardLetsATouchThroughToTheStripBeneath)
{
    Show(0);
    cUIListenManager* listen = mHolder->GetUIListenManager();
    ASSERT_NE(listen, nullptr);
    ListenSwitch(true);
    QQuickItem* gate = InStrip(1, "GateListenHighlight");
    QQuickItem* trim = InStrip(1, "TrimListenHighlight");
    ASSERT_TRUE(gate && trim);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(gate));
    Deliver();
    ASSERT_EQ(listen->GetSource(0).mPoint, MONITOR_GATE);
    // Who takes a press at a point: the item grabbing the mouse, inside the
    // highlight or not.
    const auto takenBy = [&](QQuickItem* highlight, QQuickItem* at) {
        QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(at));
        QQuickItem* grabber = mWidget->quickWindow()->mouseGrabberItem();
        const bool inside = grabber && (grabber == highlight || highlight->isAncestorOf(grabber));
        QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(at));
        Deliver();
        return inside;
    };
    EXPECT_FALSE(takenBy(gate, gate)) << "the gate heard took the press";
    EXPECT_TRUE(Shown(gate));
    EXPECT_EQ(gate->property("color").value<QColor>().alpha(), 40);
    EXPECT_EQ(listen->GetSource(0).mPoint, MONITOR_GATE);
    EXPECT_TRUE(mTabs.empty()) << "listening, the block beneath changes no tab";
    EXPECT_TRUE(mSelected.empty()) << "listening, the strip beneath is not selected";
    EXPECT_TRUE(takenBy(trim, trim)) << "the trim offered took no press";
    EXPECT_EQ(listen->GetSource(0).mPoint, MONITOR_TRIM);
    // No longer heard, the gate takes its touch again.
    EXPECT_TRUE(takenBy(gate, gate)) << "the gate offered again took no press";
    EXPECT_EQ(listen->GetSource(0).mPoint, MONITOR_GATE);
    // Listening ends, as a user ends it: the unit's listen state is the
    // next view's too.
    HearNothing();
    ListenSwitch(false);
    EXPECT_FALSE(Shown(gate));
}

class BankViewQmlNames : public BankViewQml
{
};
INSTANTIATE_TEST_SUITE_P(Scales, BankViewQmlNames, ::testing::Values(0.66, 0.94, 1.0, 1.5));

// Each strip's source name stands clear of the strip's frame: its letters,
// shrunk or narrowed to fit, keep the 2 pixels two texts keep apart from the
// 1-pixel border on both sides, and none is cut or drawn under the readable
// size ("Tarvex Input 10", the longest, among them).
TEST_P(BankViewQmlNames, TheSourceNamesStandClearOfTheirStripsFrames)
{
    // Inputs 10 to 12 fed too: the longest names.
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    for (int input : {9, 10, 11})
        Channel(eChannelStripInput, input)
            ->SetInputSource(points->GetSendPoint(eAudioSourceDedodUriInput, UWORD(input)), nullptr);
    QCoreApplication::processEvents();
    Show(0);
    const QImage image = mWidget->grabFramebuffer();
    EXPECT_TRUE(
        Gallery::Save(image, QStringLiteral("BankViewGallery"), QStringLiteral("BankViewNames_s%1").arg(Scale)));
    int names = 0;
    for (int i = 0; i < 12; ++i)
    {
        QQuickItem* text = InStrip(i, QStringLiteral("SourceText %1").arg(i + 1).toLatin1().constData());
        if (text == nullptr || !text->isVisible() || text->property("text").toString().isEmpty())
            continue;
        ++names;
        SCOPED_TRACE(text->property("text").toString().toStdString());
        QQuickItem* strip = Find(QStringLiteral("Strip %1").arg(i).toLatin1().constData());
        const QRectF sides = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
        const QRectF rows = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        // The pixels wholly between the border and the gap's end, each side:
        // no letter's, none lighter than the frame's dark ground.
        std::vector<int> columns;
        for (int x = int(std::ceil(sides.left() + 1)); x + 1 <= sides.left() + 3; ++x)
            columns.push_back(x);
        for (int x = int(std::ceil(sides.right() - 3)); x + 1 <= sides.right() - 1; ++x)
            columns.push_back(x);
        EXPECT_GE(columns.size(), 2u);
        int lit = 0;
        for (int y = int(rows.top()); y < int(std::ceil(rows.bottom())) && y < image.height(); ++y)
            for (int x : columns)
                lit += image.pixelColor(x, y).lightness() > 110 ? 1 : 0;
        EXPECT_EQ(lit, 0) << "letters within 2 px of the frame of strip " << i;
        EXPECT_FALSE(text->property("truncated").toBool()) << "cut in strip " << i;
    }
    EXPECT_GE(names, 4);
    // Each name as large as a text must be to read, and whole.
    for (const sTextMisfit& misfit : cTextFitCheck::Check({mWidget}, {}, eTextCheck::FitAndLegibility))
        if (misfit.mWhere.contains(QLatin1String("SourceText")))
            ADD_FAILURE() << misfit.Describe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, BankViewQml, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, BankViewQmlBehaviour, ::testing::Values(1.0));
