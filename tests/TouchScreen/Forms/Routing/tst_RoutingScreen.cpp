// The routing screen on the engine's own mixers: per routing type a change
// made on a row (as QML makes it) reaching the engine parameter and back;
// hiding unlinks and gives None; a mixer change rebuilds and relinks; the
// edge cases of the destination and source rows; the form's options panel;
// pictures with probes at two scales.

#include "TouchScreen/Forms/Routing/cRoutingForm.h"
#include "TouchScreen/Forms/Routing/RoutingForms.h"
#include "TouchScreen/Forms/Routing/cRoutingOptionPopups.h"
#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/BuiltAhead.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/QuickLayout.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"
#include "cRoutingWorldFixture.h"
#include "TestSupport/UIWorldQml.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <memory>
#include <vector>

namespace
{
using eType = cRoutingQuickWidget::eRoutingType;

// The screen's services as far as the direct output's copy/paste/reset
// highlight meets them: one input known to the channel model, every
// permission granted, and a copy/paste/reset manager that keeps the back
// ends it is given.
struct sHighlightServices
{
    explicit sHighlightServices(sChannelStripKey key)
        : mInput(iUIChannel::INPUT_PROCESSING_CHANNEL, key)
    {
        mInput.mFXUnitPEQ = false;
        mInput.mInsertA = false;
        mInput.mInsertB = false;
        mSelection.mSelected = &mInput;
        mSelection.mChannels = {&mInput};
        cUIServices::RegisterMetaTypes();
        mUI.SetChannelSelection(&mSelection);
        mUI.SetUserPermissions(&mPermissions);
        mUI.SetCopyPasteResetManager(&mCopyPaste);
    }

    UIWorld::cStandInChannel mInput;
    UIWorld::cStandInSelection mSelection;
    UIWorld::cStandInPermissions mPermissions;
    UIWorld::cStandInCopyPasteReset mCopyPaste;
    cUIServices mUI;
};

class RoutingScreenTest : public cRoutingWorldFixture
{
protected:
    void SetUp() override
    {
        cRoutingWorldFixture::SetUp();
        // The shared controls, the value formats and the highlights, as the
        // program registers them at its start.
        RegisterKVNetDriversQmlTypes();
        cKVCCFormat::RegisterQmlTypes();
        RegisterHighlightQmlTypes();
        UIWorld::UseQmlEngine();
        mBeforeHolderGoes = [this] {
            {
                cSyscallPollLocker lock;
                mLinks.reset();
            }
            delete mForm;
            delete mWidget;
            Settle();
            // The views' items and loaders given up late (a repeater's, a
            // loader's) go before their engine: else the process's end
            // deletes them, their incubators after the engine.
            UIWorld::LeaveQml();
        };
    }
    void MakeWidget()
    {
        mLinks = std::make_unique<cLinkCommandRecorder>();
        mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, &mWindowLayer.mWindow);
        mWidget->setGeometry(0, 0, At(790), At(600));
        mWidget->show();
        Settle();
        ASSERT_TRUE(BuilderIdle());
    }
    void Show(cChannel* channel)
    {
        Select(channel);
        Settle();
        ASSERT_TRUE(BuilderIdle());
    }
    static cRoutingSendData* RowFor(const RoutingModel* model, const cChannel* channel)
    {
        if (model)
            for (cRoutingSendData* row : model->toList())
                if (row->GetChannel() == channel)
                    return row;
        return nullptr;
    }
    // The switch the screen shows for the row.
    sRowSwitch OnOf(const cRoutingSendData* row) const { return SendOn(mWidget->rootObject(), row); }
    static sRowSwitch PrePostOf(const cRoutingSendData* row) { return RowSwitch(row, true); }
    // The network object of the row's switch driver.
    static std::string LocalName(const sRowSwitch& to)
    {
        const auto* row = qobject_cast<const cRoutingSendData*>(to.mRow);
        if (!row)
            return std::string();
        const cQtSignalSlotSwitchDriver* driver = to.mPrePost ? row->GetPrePostDriver() : row->GetOnDriver();
        return driver->netObjectName().toStdString();
    }
    cRoutingSendData* DestinationRow(const cChannel* channel) const
    {
        for (cRoutingGroup* group : mWidget->GetDestinationGroups()->toList())
            if (cRoutingSendData* row = RowFor(static_cast<RoutingModel*>(group->GetModel()), channel))
                return row;
        return nullptr;
    }
    int DestinationRows() const
    {
        int rows = 0;
        for (cRoutingGroup* group : mWidget->GetDestinationGroups()->toList())
            rows += group->GetModel()->rowCount();
        return rows;
    }
    cChannel* First(eChannelStripType type, int skip = 0) const
    {
        return mHolder->GetChannelManager()->GetChannels(type).value(skip);
    }
    // The row's on switch set here reaches the engine parameter; set there,
    // it comes back.
    void RoundTrip(cRoutingSendData* row, const char* object, UWORD method)
    {
        ASSERT_TRUE(row);
        auto probe = Probe(object, method);
        ASSERT_TRUE(BuilderIdle());
        const bool before = IsOn(OnOf(row));
        SetOn(OnOf(row), !before);
        EXPECT_TRUE(PumpUntil([&] { return probe.Value() == !before; })) << object << " " << method;
        probe.mDriver->setValue(before);
        EXPECT_TRUE(PumpUntil([&] { return IsOn(OnOf(row)) == before; })) << object << " " << method;
    }
    // Every item under root, root first, through the visual tree (loaders
    // and repeaters parent their items visually).
    static QList<QQuickItem*> ItemsUnder(QQuickItem* root)
    {
        QList<QQuickItem*> items;
        QList<QQuickItem*> open{root};
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            if (!item)
                continue;
            items << item;
            open << item->childItems();
        }
        return items;
    }
    QList<QQuickItem*> Items() const { return ItemsUnder(mWidget->rootObject()); }
    static constexpr const char* cViews[] = {"mixView",   "mainView", "matrixView", "inputView",
                                             "groupView", "dcaView",  "monitorView"};
    bool Loaded(const char* view) const
    {
        QQuickItem* loader = Find(view);
        return loader && qvariant_cast<QQuickItem*>(loader->property("item")) != nullptr;
    }
    // The shown screen makes the views of the types it does not show in the
    // background.
    bool EveryViewLoads() const
    {
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            return std::all_of(std::begin(cViews), std::end(cViews), [&](const char* view) { return Loaded(view); });
        });
    }
    // Every item under the page polished and every loader done with its
    // item: the places and sizes read now are those the page ends with.
    testing::AssertionResult LaidOut() const
    {
        QStringList waiting;
        if (WaitUntil([&] {
                waiting = QuickLayout::StillLayingOut(mWidget->rootObject());
                return waiting.isEmpty();
            }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << waiting.size() << " still laying out, the first " << waiting.first().toStdString();
    }
    // No rebuild under way, nothing being made in the background, and what
    // was given up deleted.
    bool Drained(const QQmlIncubationController& incubation) const
    {
        return PumpUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return (!mWidget || !mWidget->IsRebuilding()) && incubation.incubatingObjectCount() == 0;
        });
    }
    // The shown item of that name whose property holds the back end.
    QQuickItem* ShownOn(const char* name, const char* property, const QObject* backend) const
    {
        for (QQuickItem* item : Items())
            if (item->objectName() == QLatin1String(name) && Shown(item) &&
                item->property(property).value<QObject*>() == backend)
                return item;
        return nullptr;
    }
    QQuickItem* Find(const char* name) const
    {
        for (QQuickItem* item : Items())
            if (item->objectName() == QLatin1String(name))
                return item;
        return nullptr;
    }
    static bool Shown(QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible())
                return false;
        return true;
    }
    QImage Picture()
    {
        Settle();
        return mWidget->grabFramebuffer();
    }

    // With no channel the picture above the text is a drawing of an empty
    // strip on the screen's ground: its corners are the ground around it
    // (no square stands out), its lines read on it.
    void ExpectAnEmptyStripPicture(const QImage& picture)
    {
        QQuickItem* image = Find("noChannelImage");
        ASSERT_TRUE(image);
        const QRect place = image->mapRectToScene(image->boundingRect()).toAlignedRect();
        ASSERT_TRUE(picture.rect().contains(place.adjusted(-4, -4, 4, 4)));
        const QColor around = picture.pixelColor(place.topLeft() - QPoint(4, 4));
        EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(place.topLeft() + QPoint(2, 2)), around, 3));
        EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(place.bottomRight() - QPoint(2, 2)), around, 3));
        int lines = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                lines += ColourProbe::Contrast(picture.pixelColor(x, y), around) >= 2.0 ? 1 : 0;
        EXPECT_GT(lines, place.width() * 2);
    }

    // What the screen shows for the routing type named: the one view loaded
    // for it and the widget's models it shows, the selector of its title
    // row, or the no-channel picture and text.
    void ExpectTheTypesView(const std::string& type)
    {
        SCOPED_TRACE(type);
        const struct
        {
            const char* mType;
            const char* mLoader;
            const char* mView;
            const char* mModels[3]; // RoutesIn's inputs, FX returns, groups; DCAs' rows first
            const char* mSelectorText;
        } views[] = {
            {"None", nullptr, nullptr, {}, nullptr},
            {"Input", "inputView", "RoutesOut", {}, "Global Ip Direct Out Source:"},
            {"Group", "groupView", "GroupMembers", {}, nullptr},
            {"Main",
             "mainView",
             "RoutesIn",
             {"routingDataInToMainInputs", "routingDataInToMainFXReturns", "routingDataInToMainGroups"},
             nullptr},
            {"Mix",
             "mixView",
             "RoutesIn",
             {"routingDataInInputs", "routingDataInFXReturns", "routingDataInGroups"},
             "Source:"},
            {"Matrix", "matrixView", "RoutesInToMatrix", {"routingDataIn"}, nullptr},
            {"DCA", "dcaView", "DCAs", {"routingDataForDCA"}, nullptr},
            {"Monitor", "monitorView", "DCAs", {"routingDataForMonitor"}, nullptr},
        };
        const auto* view =
            std::find_if(std::begin(views), std::end(views), [&type](const auto& row) { return type == row.mType; });
        ASSERT_NE(view, std::end(views));
        for (const char* loader : cViews)
        {
            QQuickItem* item = Find(loader);
            ASSERT_TRUE(item) << loader;
            EXPECT_EQ(item->isVisible(), view->mLoader != nullptr && std::string(loader) == view->mLoader) << loader;
        }
        const bool none = view->mLoader == nullptr;
        EXPECT_EQ(Shown(Find("noChannelImage")), none);
        EXPECT_EQ(Shown(Find("noChannelText")), none);
        EXPECT_EQ(Find("noChannelText")->property("text").toString(), QStringLiteral("No Channel Selected"));
        EXPECT_EQ(Shown(Find("titleTab")), !none);
        EXPECT_EQ(Shown(Find("titles")), !none);
        if (none)
            return;
        auto* shown = qvariant_cast<QQuickItem*>(Find(view->mLoader)->property("item"));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(QString::fromLatin1(shown->metaObject()->className()).startsWith(QString(view->mView) + "_QML"))
            << shown->metaObject()->className();
        const auto model = [this](const char* name) { return qvariant_cast<QObject*>(mWidget->property(name)); };
        if (std::string(view->mView) == "RoutesIn")
        {
            const char* properties[] = {"inputModel", "fxReturnModel", "groupModel"};
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_TRUE(model(view->mModels[i])) << view->mModels[i];
                EXPECT_EQ(qvariant_cast<QObject*>(shown->property(properties[i])), model(view->mModels[i]))
                    << properties[i];
            }
        }
        else if (view->mModels[0] != nullptr)
        {
            EXPECT_TRUE(model(view->mModels[0])) << view->mModels[0];
            EXPECT_EQ(qvariant_cast<QObject*>(shown->property("rows")), model(view->mModels[0]));
        }
        if (std::string(view->mView) == "DCAs")
            EXPECT_EQ(shown->property("dcaOrMon").toBool(), type == "Monitor");
        if (type == "Main" || type == "Input")
            EXPECT_EQ(qvariant_cast<QObject*>(shown->property("helpLinkedParent")), mWidget.data());
        QQuickItem* selector = Find("selector");
        ASSERT_TRUE(selector);
        EXPECT_EQ(selector->property("active").toBool(), view->mSelectorText != nullptr);
        if (view->mSelectorText != nullptr)
        {
            const bool labelled = WaitUntil([&] {
                QCoreApplication::processEvents();
                for (QQuickItem* item : Items())
                    if (item->property("text").toString() == QLatin1String(view->mSelectorText) && Shown(item))
                        return true;
                return false;
            });
            EXPECT_TRUE(labelled) << view->mSelectorText;
        }
    }

    // The main mix made 5.1, an input shown with its surround main row.
    void ShowInputOnA51Main()
    {
        mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
        mHolder->NewMixerConfiguration(false);
        ASSERT_TRUE(PumpUntil([&] {
            return !mWidget->IsRebuilding() && DestinationRow(First(eChannelStripMain)) &&
                   DestinationRow(First(eChannelStripMain))->is5P1();
        }));
        Show(Channel(eChannelStripInput, 7));
        Settle();
    }
    // The graphics factory's pictures the items under the root ask for.
    QSet<QString> FactoryLooks() const
    {
        QSet<QString> looks;
        const QString provider = QStringLiteral("image://graphicsfactory/");
        for (QQuickItem* item : Items())
        {
            const QString source = item->property("source").toUrl().toString(QUrl::FullyDecoded);
            if (source.startsWith(provider))
                looks << source.mid(provider.size());
        }
        return looks;
    }

    // The give-back after a short while hidden, for the test's length.
    struct sShortGiveBack
    {
        sShortGiveBack() { cHiddenGiveBack::SetGiveBackDelay(50); }
        ~sShortGiveBack() { cHiddenGiveBack::SetGiveBackDelay(cHiddenGiveBack::cGiveBackDelayMs); }
    };

    // The screen's own view, or the form's (which the form deletes).
    QPointer<cRoutingQuickWidget> mWidget;
    cRoutingForm* mForm = nullptr;
    std::unique_ptr<cLinkCommandRecorder> mLinks;
    // Outlive the widget, which TearDown deletes.
    std::unique_ptr<sHighlightServices> mServices;
};

// What the screen does whatever the scale (its links to the engine and
// back, its rebuilds, help tags and bindings): at the design scale only.
// Sizes, places, touches and pictures are checked at each scale by
// RoutingScreenTest's own cases.
class RoutingScreenBehaviour : public RoutingScreenTest
{
};
} // namespace

// Built ahead, the screen is made in parts over later steps; whole, it is
// the screen made at once, widget for widget, item for item and pixel for
// pixel, whether the steps made the rest or the screen's showing asked for
// it.
TEST_P(RoutingScreenTest, BuiltAheadInPartsItIsTheScreenMadeAtOnce)
{
    // Each item under the page, as the visual tree holds them.
    const auto items = [this] {
        std::string tree;
        for (QQuickItem* item : Items())
        {
            const QRectF place(item->mapToScene(QPointF(0, 0)), item->size());
            tree += std::string(item->metaObject()->className()) + " '" + item->objectName().toStdString() + "' " +
                    std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) +
                    "x" + std::to_string(place.height()) + (item->isVisible() ? "" : " hidden") + "\n";
        }
        return tree;
    };
    cChannel* input = Channel(eChannelStripInput, 7);
    const auto showWhole = [&] {
        mWidget->setGeometry(0, 0, At(790), At(600));
        mWidget->show();
        Settle();
        ASSERT_TRUE(BuilderIdle());
        Show(input);
        ASSERT_TRUE(EveryViewLoads());
        Settle();
        ASSERT_TRUE(LaidOut());
    };
    MakeWidget();
    showWhole();
    const std::string widgets = BuiltAhead::Tree(mWidget);
    const std::string tree = items();
    const QImage picture = Picture();
    ASSERT_FALSE(tree.empty());
    for (const bool finishEarly : {false, true})
    {
        SCOPED_TRACE(finishEarly ? "the rest asked for by its showing" : "the rest made by the steps");
        delete mWidget;
        Settle();
        const BuiltAhead::sLeft left = BuiltAhead::MakeInSteps(
            &mWindowLayer.mWindow,
            [this](QWidget* in) { mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, in); },
            finishEarly);
        EXPECT_TRUE(left.mAfterItsStep);
        ASSERT_TRUE(left.mMadeInTime);
        showWhole();
        EXPECT_EQ(BuiltAhead::Tree(mWidget), widgets);
        EXPECT_EQ(items(), tree);
        EXPECT_EQ(Picture(), picture);
    }
}

// A mixer configuration changed while the parts of a screen built ahead
// still wait: once whole, the screen's rows are those of the new
// configuration, the rows its first parts made from the old one made again.
TEST_P(RoutingScreenBehaviour, AMixerChangeWhileThePartsWait_TheWholeScreenFollowsIt)
{
    mLinks = std::make_unique<cLinkCommandRecorder>();
    const BuiltAhead::sLeft left = BuiltAhead::MakeInSteps(&mWindowLayer.mWindow, [this](QWidget* in) {
        mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, in);
        mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
        mHolder->NewMixerConfiguration(false);
    });
    EXPECT_TRUE(left.mAfterItsStep);
    ASSERT_TRUE(left.mMadeInTime);
    mWidget->setGeometry(0, 0, At(790), At(600));
    mWidget->show();
    ASSERT_TRUE(PumpUntil([&] {
        return !mWidget->IsRebuilding() && DestinationRow(First(eChannelStripMain)) &&
               DestinationRow(First(eChannelStripMain))->is5P1();
    }));
    Show(Channel(eChannelStripInput, 7));
    const RoutingModel* sources = mWidget->GetSourceModel(cRoutingQuickWidget::Main, eChannelStripInput);
    ASSERT_GT(sources->count(), 0);
    EXPECT_TRUE(sources->at(0)->is5P1());
}

// For each routing type: the row of another channel on the selected
// channel's screen switched (as its QML does) reaches the engine and back.
TEST_P(RoutingScreenBehaviour, EachRoutingTypeReachesTheEngineAndBack)
{
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 7);
    cChannel* aux = First(eChannelStripMonoAux, 1);
    cChannel* group = First(eChannelStripMonoGroup, 0);
    cChannel* main = First(eChannelStripMain, 0);
    cChannel* dca = Channel(eChannelStripDCA, 1);
    ASSERT_TRUE(input && aux && group && main && dca);
    using ParameterFamily::Method;

    Show(input);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input);
    RoundTrip(DestinationRow(aux), InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 7 + aux->GetBusNumber()));
    RoundTrip(RowFor(mWidget->GetDCAAssignments(), dca), InputMixerProtocol::cName, UWORD(0xDA00 + 32 * 7 + 1));

    Show(group);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Group);
    RoundTrip(
        RowFor(mWidget->GetSourceModel(cRoutingQuickWidget::Group, eChannelStripInput), Channel(eChannelStripInput, 3)),
        InputMixerProtocol::cName, UWORD(0x3A00 + 64 * 3 + group->GetMixOutputNumber()));

    Show(main);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Main);
    RoundTrip(
        RowFor(mWidget->GetSourceModel(cRoutingQuickWidget::Main, eChannelStripInput), Channel(eChannelStripInput, 4)),
        InputMixerProtocol::cName, UWORD(0x3080 + 4));

    Show(aux);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Mix);
    RoundTrip(
        RowFor(mWidget->GetSourceModel(cRoutingQuickWidget::Mix, eChannelStripInput), Channel(eChannelStripInput, 2)),
        InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 2 + aux->GetBusNumber()));
    RoundTrip(RowFor(mWidget->GetSourceModel(cRoutingQuickWidget::Mix, eChannelStripMonoGroup), group),
              MixMixerProtocol::cName, UWORD(0x2280 + 64 * group->GetMixOutputNumber() + aux->GetMixOutputNumber()));

    cChannel* matrix = First(eChannelStripMonoMatrix);
    ASSERT_TRUE(matrix);
    {
        Show(matrix);
        EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Matrix);
        RoundTrip(RowFor(mWidget->GetSourceModel(cRoutingQuickWidget::Matrix, eChannelStripNone), group),
                  MixMixerProtocol::cName,
                  UWORD(0x6280 + 64 * group->GetMixOutputNumber() + matrix->GetMixOutputNumber()));
    }

    Show(dca);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::DCA);
    RoundTrip(RowFor(mWidget->GetDCAData(0), Channel(eChannelStripInput, 6)), InputMixerProtocol::cName,
              UWORD(0xDA00 + 32 * 6 + 1));

    // A mute group takes the DCA type; its rows address assignment slots 24
    // to 31 of the same blocks.
    cChannel* muteGroup = mHolder->GetChannelManager()->GetMuteGroupChannels().value(1);
    ASSERT_TRUE(muteGroup);
    Show(muteGroup);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::DCA);
    RoundTrip(RowFor(mWidget->GetDCAData(0), Channel(eChannelStripInput, 6)), InputMixerProtocol::cName,
              UWORD(0xDA00 + 32 * 6 + muteGroup->GetChannelStripTypeNumber()));
    EXPECT_EQ(muteGroup->GetChannelStripTypeNumber(), 25);

    cChannel* wedge = First(eChannelStripMonoWedge);
    ASSERT_TRUE(wedge);
    {
        Show(wedge);
        EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Monitor);
        RoundTrip(RowFor(mWidget->GetMonitorData(0), Channel(eChannelStripInput, 9)), InputMixerProtocol::cName,
                  UWORD(0xEA80 + 9));
    }
}

// Hiding takes every link down and gives None; showing links the holder's
// channel again. No channel (or a MIDI strip) gives None and "None".
TEST_P(RoutingScreenBehaviour, HidingUnlinksAndShowingRelinks)
{
    MakeWidget();
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::None);
    EXPECT_EQ(mWidget->title(), QStringLiteral("None"));
    EXPECT_TRUE(mWidget->subtitle().isEmpty());
    cChannel* input = Channel(eChannelStripInput, 7);
    cChannel* aux = First(eChannelStripMonoAux, 1);
    Show(input);
    ASSERT_EQ(mWidget->currentChannel(), input);
    EXPECT_FALSE(mWidget->subtitle().isEmpty());
    const UWORD method = UWORD(0x5A00 + 64 * 7 + aux->GetBusNumber());
    auto probe = Probe(InputMixerProtocol::cName, method);
    ASSERT_TRUE(BuilderIdle());

    mWidget->hide();
    Settle();
    ASSERT_TRUE(BuilderIdle());
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::None);
    EXPECT_EQ(mWidget->currentChannel(), nullptr);
    cRoutingSendData* row = DestinationRow(aux);
    const bool engine = probe.Value();
    // What the screen still shows of the row reaches nothing.
    ASSERT_TRUE(row);
    SetOn(OnOf(row), !IsOn(OnOf(row)));
    for (int i = 0; i < 20; ++i)
        Tick();
    EXPECT_EQ(probe.Value(), engine) << "a hidden screen reaches nothing";

    mWidget->show();
    Settle();
    ASSERT_TRUE(BuilderIdle());
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input);
    EXPECT_TRUE(PumpUntil([&] { return IsOn(OnOf(row)) == probe.Value(); })) << "relinked with the engine's value";
}

// Only the selected channel's view is loaded while the screen has not been
// shown; shown, every type's view loads in the background; left past the
// give-back delay, the others go again. A channel of another type selected
// while the screen is hidden loads its view, and the screen shows the
// engine's values in it.
TEST_P(RoutingScreenBehaviour, OnlyTheSelectedViewIsLoadedUnlessTheScreenIsInUse)
{
    sShortGiveBack delay;
    // The views holding items, none more than their loader.
    const auto holding = [&] {
        QStringList names;
        for (const char* view : cViews)
            if (ItemsUnder(Find(view)).size() > 1)
                names << QLatin1String(view);
        return names;
    };
    const auto waitForOnly = [&](const QStringList& wanted) {
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            return holding() == wanted && std::all_of(std::begin(cViews), std::end(cViews), [&](const char* view) {
                       return Loaded(view) == wanted.contains(QLatin1String(view));
                   });
        });
    };
    cChannel* input = Channel(eChannelStripInput, 7);
    cChannel* aux = First(eChannelStripMonoAux, 1);
    ASSERT_TRUE(input && aux);
    Select(input);

    // Built and never shown: the input's view only, made in the background.
    mLinks = std::make_unique<cLinkCommandRecorder>();
    mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, &mWindowLayer.mWindow);
    mWidget->setGeometry(0, 0, At(790), At(600));
    mWidget->hide();
    ASSERT_TRUE(BuilderIdle());
    EXPECT_EQ(mWidget->selectedType(), cRoutingQuickWidget::Input);
    EXPECT_TRUE(waitForOnly({"inputView"})) << holding().join(' ').toStdString();
    EXPECT_FALSE(mWidget->everyViewWanted());
    // Every row holds its level, on, pre/post and pan, each with its network
    // object, and a screen never shown links none of them.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !mWidget->IsRebuilding();
    }));
    ASSERT_TRUE(BuilderIdle());
    const QList<cRoutingSendData*> made = mWidget->findChildren<cRoutingSendData*>();
    ASSERT_FALSE(made.isEmpty());
    std::set<std::string> own;
    for (const cRoutingSendData* row : made)
    {
        for (QObject* backend : {row->sendLevelBackend(), row->panBackend()})
        {
            const auto* control = qobject_cast<cQMLContinuousControllerBackend*>(backend);
            ASSERT_TRUE(control && control->GetDriver());
            own.insert(control->GetDriver()->netObjectName().toStdString());
        }
        for (const sRowSwitch& to : {OnOf(row), PrePostOf(row)})
            own.insert(LocalName(to));
    }
    EXPECT_EQ(own.size(), std::size_t(4 * made.size()));
    EXPECT_EQ(own.count(std::string()), 0u);
    for (const sParameterLinkingCommand& command : mLinks->Commands())
        EXPECT_EQ(own.count(command.mDestinationPath), 0u) << command.mDestinationPath;

    // Shown: the input's view at once, every other in the background.
    mWidget->show();
    EXPECT_TRUE(Loaded("inputView"));
    EXPECT_TRUE(Shown(Find("inputView")));
    EXPECT_TRUE(mWidget->everyViewWanted());
    QStringList every;
    for (const char* view : cViews)
        every << QLatin1String(view);
    EXPECT_TRUE(waitForOnly(every)) << holding().join(' ').toStdString();
    ASSERT_TRUE(BuilderIdle());

    // Left: every view stays for the give-back delay, then the input's only.
    mWidget->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(holding(), every);
    EXPECT_TRUE(waitForOnly({"inputView"})) << holding().join(' ').toStdString();
    EXPECT_FALSE(mWidget->everyViewWanted());

    // An aux selected while hidden: its view, made in the background, for
    // the input's.
    Select(aux);
    EXPECT_EQ(mWidget->selectedType(), cRoutingQuickWidget::Mix);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::None);
    EXPECT_TRUE(waitForOnly({"mixView"})) << holding().join(' ').toStdString();
    ASSERT_TRUE(BuilderIdle());
    cRoutingSendData* row =
        RowFor(mWidget->GetSourceModel(cRoutingQuickWidget::Mix, eChannelStripInput), Channel(eChannelStripInput, 2));
    ASSERT_TRUE(row);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        const QList<QQuickItem*> items = ItemsUnder(Find("mixView"));
        return std::any_of(items.begin(), items.end(), [row](const QQuickItem* item) {
            return item->objectName() == QLatin1String("vRoutingPanel") &&
                   item->property("sendData").value<QObject*>() == row;
        });
    })) << "the hidden view shows the row";
    // The engine's send changed while the screen is hidden shows on it.
    const bool wanted = !IsOn(OnOf(row));
    auto probe = Probe(InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 2 + aux->GetBusNumber()));
    ASSERT_TRUE(BuilderIdle());
    probe.mDriver->setValue(wanted);
    ASSERT_TRUE(PumpUntil([&] { return probe.Value() == wanted; }));
    mWidget->show();
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Mix);
    EXPECT_TRUE(Shown(Find("mixView")));
    EXPECT_TRUE(PumpUntil([&] { return IsOn(OnOf(row)) == wanted; })) << "the engine's value, shown";
    ExpectTheTypesView("Mix");
}

// What a user set in a view outlives it: a view scrolled, on a tab of its
// own, then let go (the screen left past the give-back with a channel of
// another type selected) is made again on the same tab at the same place
// once its type is selected again, hidden, and so shown.
TEST_P(RoutingScreenBehaviour, AViewMadeAgainKeepsItsTabAndItsScroll)
{
    sShortGiveBack delay;
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 7);
    cChannel* aux = First(eChannelStripMonoAux, 1);
    cChannel* main = First(eChannelStripMain, 0);
    cChannel* matrix = First(eChannelStripMonoMatrix);
    cChannel* dca = Channel(eChannelStripDCA, 1);
    cChannel* wedge = First(eChannelStripMonoWedge);
    ASSERT_TRUE(input && aux && main && matrix && dca && wedge);
    // The group's and the tiles' grids hold every channel without a scroll.
    const struct
    {
        const char* mLoader;
        cChannel* mChannel;
        const char* mTabs; // none: the view has no tabs
        int mTab;
        const char* mDetail; // none: nothing to scroll
        const char* mScroll;
    } views[] = {
        {"mixView", aux, "sourceTabs", 2, "detail", "contentX"},
        {"mainView", main, "sourceTabs", 0, "detail", "contentX"},
        {"matrixView", matrix, nullptr, 0, "matrixDetail", "contentX"},
        {"inputView", input, nullptr, 0, "outDetail", "contentY"},
        {"dcaView", dca, "channelTypeTabs", 3, nullptr, nullptr},
        {"monitorView", wedge, "channelTypeTabs", 5, nullptr, nullptr},
    };
    const auto viewOf = [this](const char* loader) {
        QQuickItem* holder = Find(loader);
        return holder ? qvariant_cast<QQuickItem*>(holder->property("item")) : nullptr;
    };
    const auto within = [](QQuickItem* view, const char* name) -> QQuickItem* {
        for (QQuickItem* item : ItemsUnder(view))
            if (item->objectName() == QLatin1String(name))
                return item;
        return nullptr;
    };
    for (const auto& view : views)
    {
        SCOPED_TRACE(view.mLoader);
        Show(view.mChannel);
        QPointer<QQuickItem> made = viewOf(view.mLoader);
        ASSERT_TRUE(made);
        if (view.mTabs)
        {
            QQuickItem* tabs = within(made, view.mTabs);
            ASSERT_TRUE(tabs);
            tabs->setProperty("currentTabId", view.mTab);
            Settle();
        }
        double scrolled = 0;
        if (view.mDetail)
        {
            QQuickItem* detail = within(made, view.mDetail);
            ASSERT_TRUE(detail);
            const bool across = std::string(view.mScroll) == "contentX";
            const auto extent = [&] {
                return across ? detail->property("contentWidth").toDouble() - detail->width()
                              : detail->property("contentHeight").toDouble() - detail->height();
            };
            ASSERT_TRUE(WaitUntil([&] {
                QCoreApplication::processEvents();
                return extent() > 100;
            })) << "content to scroll: "
                << extent();
            scrolled = std::round(extent() / 2);
            detail->setProperty(view.mScroll, scrolled);
            Settle();
        }

        // Another type selected, the screen left past the give-back: the
        // view goes; its type selected again while hidden, it is made anew.
        Show(view.mChannel == input ? aux : input);
        mWidget->hide();
        EXPECT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return !made && !Loaded(view.mLoader);
        })) << "the view let go";
        Select(view.mChannel);
        mWidget->show();
        ASSERT_TRUE(BuilderIdle());
        const auto kept = [&] {
            QQuickItem* again = viewOf(view.mLoader);
            QQuickItem* tabs = again && view.mTabs ? within(again, view.mTabs) : nullptr;
            QQuickItem* shown = again && view.mDetail ? within(again, view.mDetail) : nullptr;
            return again && (!view.mTabs || (tabs && tabs->property("currentTabId").toInt() == view.mTab)) &&
                   (!view.mDetail || (shown && shown->property(view.mScroll).toDouble() == scrolled));
        };
        EXPECT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return kept();
        })) << "the same tab and place";
        // It stays there once drawn.
        Picture();
        EXPECT_TRUE(kept());
        // Another tab chosen in it starts from its beginning again.
        if (view.mTabs && view.mDetail)
        {
            QQuickItem* again = viewOf(view.mLoader);
            within(again, view.mTabs)->setProperty("currentTabId", view.mTab == 0 ? 2 : 0);
            Settle();
            EXPECT_EQ(within(again, view.mDetail)->property(view.mScroll).toDouble(), 0);
        }
    }
}

// A mixer configuration change rebuilds every row and relinks the same
// channel; in LR+M an input has two main rows; in 5.1 the main rows are 5.1.
TEST_P(RoutingScreenBehaviour, AMixerChangeRebuildsAndRelinks_MainRowsByMode)
{
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 7);
    Show(input);
    const auto mainRows = [this] {
        int mains = 0;
        for (cRoutingGroup* group : mWidget->GetDestinationGroups()->toList())
            for (cRoutingSendData* row : static_cast<RoutingModel*>(group->GetModel())->toList())
                mains += row->isMain();
        return mains;
    };
    EXPECT_EQ(mainRows(), 1);
    cRoutingSendData* before = DestinationRow(First(eChannelStripMonoAux, 0));

    for (eMainMixMode mode : {eMainMixLRM, eMainMix51Surround})
    {
        mConfiguration.mMixer.mMainMixMode = mode;
        mHolder->NewMixerConfiguration(false);
        ASSERT_TRUE(PumpUntil([&] {
            return !mWidget->IsRebuilding() && DestinationRow(First(eChannelStripMonoAux, 0)) &&
                   DestinationRow(First(eChannelStripMonoAux, 0)) != before;
        }));
        Settle();
        before = DestinationRow(First(eChannelStripMonoAux, 0));
        // The holder lets the selection go on a mixer change; the surface selects again.
        Show(input);
        EXPECT_EQ(mWidget->currentChannel(), input);
        EXPECT_EQ(mainRows(), mode == eMainMixLRM ? 2 : 1) << int(mode);
        if (mode == eMainMix51Surround)
        {
            EXPECT_TRUE(DestinationRow(First(eChannelStripMain))->is5P1());
            const RoutingModel* sources = mWidget->GetSourceModel(cRoutingQuickWidget::Main, eChannelStripInput);
            ASSERT_GT(sources->count(), 0);
            EXPECT_TRUE(sources->at(0)->is5P1());
        }
        ASSERT_TRUE(BuilderIdle());
        RoundTrip(before, InputMixerProtocol::cName,
                  UWORD(0x5A00 + 64 * 7 + First(eChannelStripMonoAux, 0)->GetBusNumber()));
    }
}

// The second help tag follows the selected channel's kind and the surround
// popup; each change hides the help shown.
// The sources of each routing type are grouped in runs of one strip type:
// the runs cover every source row, the last run of each type too, and the
// matrix's runs, which its view shows, each name their first channel's type.
TEST_P(RoutingScreenBehaviour, TheSourceGroupingsCoverEveryRow_TheLastRunToo)
{
    MakeWidget();
    for (eType type :
         {cRoutingQuickWidget::Group, cRoutingQuickWidget::Main, cRoutingQuickWidget::Mix, cRoutingQuickWidget::Matrix})
    {
        SCOPED_TRACE(int(type));
        std::set<const RoutingModel*> models;
        int rows = 0;
        for (eChannelStripType strip : {eChannelStripInput, eChannelStripFXReturn, eChannelStripMonoGroup})
        {
            const RoutingModel* model = mWidget->GetSourceModel(type, strip);
            if (model && models.insert(model).second)
                rows += model->count();
        }
        int grouped = 0;
        for (const cMixGrouping* grouping : mWidget->GetGroupings(type)->toList())
        {
            EXPECT_GT(grouping->number(), 0);
            grouped += grouping->number();
        }
        EXPECT_GT(rows, 0);
        EXPECT_EQ(grouped, rows);
    }

    const QList<cRoutingSendData*> matrixRows =
        mWidget->GetSourceModel(cRoutingQuickWidget::Matrix, eChannelStripMonoGroup)->toList();
    int first = 0;
    for (const cMixGrouping* grouping : mWidget->GetGroupings(cRoutingQuickWidget::Matrix)->toList())
    {
        ASSERT_LE(first + grouping->number(), matrixRows.size());
        const cChannel* head = matrixRows[first]->GetChannel();
        EXPECT_EQ(grouping->name(), head->GetChannelTypeShortName());
        for (int row = first; row < first + grouping->number(); ++row)
            EXPECT_EQ(matrixRows[row]->GetChannel()->GetChannelStripType(), head->GetChannelStripType()) << row;
        first += grouping->number();
        if (first < matrixRows.size())
            EXPECT_NE(matrixRows[first]->GetChannel()->GetChannelStripType(), head->GetChannelStripType()) << first;
    }
    EXPECT_EQ(first, matrixRows.size());
}

TEST_P(RoutingScreenBehaviour, HelpTagsFollowTheChannelAndTheSurroundPopup)
{
    MakeWidget();
    const std::pair<cChannel*, const char*> cases[] = {
        {Channel(eChannelStripInput, 3), "RoutingInput"},       {First(eChannelStripMonoAux), "RoutingAuxOrFXSend"},
        {First(eChannelStripMonoFXSend), "RoutingAuxOrFXSend"}, {First(eChannelStripMonoMatrix), "RoutingMatrix"},
        {Channel(eChannelStripDCA, 0), "RoutingDCA"},           {First(eChannelStripMonoGroup), ""},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(c.first) << c.second;
        const int hidden = mWindowLayer.mHelpHidden;
        Show(c.first);
        EXPECT_EQ(mWidget->GetSecondHelpTag(), QLatin1String(c.second));
        EXPECT_GT(mWindowLayer.mHelpHidden, hidden) << c.second;
    }
    Show(Channel(eChannelStripInput, 3));
    const int hidden = mWindowLayer.mHelpHidden;
    mWidget->surroundPopupShowing(true);
    EXPECT_EQ(mWidget->GetSecondHelpTag(), QStringLiteral("SurroundControls"));
    EXPECT_GT(mWindowLayer.mHelpHidden, hidden);
    mWidget->surroundPopupShowing(false);
    EXPECT_EQ(mWidget->GetSecondHelpTag(), QStringLiteral("RoutingInput"));
}

// Made whole, the inputs' overview holds a bar for every row of the
// inputs: this world's 128 inputs run 5 and 6 as one stereo row, so 127
// rows, 64 in the first half and 63 in the second.
TEST_P(RoutingScreenBehaviour, TheInputsOverviewHasABarForEveryInputRow)
{
    QQmlIncubationController* incubation = cQMLEngineManager::Instance()->GetEngine()->incubationController();
    ASSERT_NE(incubation, nullptr);
    const auto drained = [&] { return Drained(*incubation); };
    Select(First(eChannelStripMonoAux));
    mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, &mWindowLayer.mWindow);
    ASSERT_TRUE(drained());
    int halves = 0;
    int bars = 0;
    for (QQuickItem* item : Items())
    {
        if (item->objectName() == QLatin1String("inputsRow"))
        {
            ++halves;
            EXPECT_EQ(item->property("model").value<QObject*>()->property("count").toInt(), 127);
            EXPECT_EQ(item->property("shown").toInt(), item->property("first").toInt() == 0 ? 64 : 63);
        }
        bars += item->objectName() == QLatin1String("inputsBar") ? 1 : 0;
    }
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(bars, 127);
    delete mWidget.data();
    ASSERT_TRUE(drained());
}

// The overviews' strips of a view made in the background are made a piece
// at a time with it. Stepped through that making one piece a step, the view
// is taken down (given up, or its rows taken out by a rebuild) when the
// strip is first there, when half its bars are made and when all but the
// last: nothing is abandoned half made, which Qt Quick reports as an object
// or context destroyed during its incubation.
TEST_P(RoutingScreenBehaviour, AViewTakenDownWhileItsOverviewIsMade_AbandonsNothingHalfMade)
{
    // A case this long hears the scene clients seek again the scene managers
    // this world leaves out, every few seconds.
    const cExpectedTraces soughtAgain(UIWorldAbsentServers::Texts());
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlIncubationController* incubation = engine->incubationController();
    ASSERT_NE(incubation, nullptr);
    cQmlWarnings warnings(*engine);
    const struct
    {
        const char* mWhat;
        eChannelStripType mType;
        const char* mView;
        int mTab;
        const char* mStrip;
    } cases[] = {
        {"the inputs' halves", eChannelStripMonoAux, "mixView", 0, "inputsRow"},
        {"the groups' strip", eChannelStripMonoAux, "mixView", 2, "sendLevelRow"},
        {"the matrix's strip", eChannelStripMonoMatrix, "matrixView", 0, "matrixInputsRow"},
    };
    // The strip's bars (or slots) made or being made (the repeater's items
    // beside it in their row), and its rows.
    const auto progress = [this](const char* name) {
        std::pair<int, int> made{-1, 0};
        for (QQuickItem* strip : Items())
        {
            auto* rows = strip->property("model").value<QObject*>();
            if (strip->objectName() != QLatin1String(name) || !rows || strip->childItems().isEmpty())
                continue;
            made.first = int(strip->childItems().first()->childItems().size()) - 1;
            made.second = rows->property("count").toInt();
        }
        return made;
    };
    const auto drained = [&] { return Drained(*incubation); };
    for (const auto& c : cases)
        for (const bool rebuilt : {false, true})
            for (const int stage : {0, 1, 2})
            {
                SCOPED_TRACE(std::string(c.mWhat) + (rebuilt ? ", its rows rebuilt" : ", the view given up") +
                             " at stage " + std::to_string(stage));
                Select(First(c.mType));
                mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, &mWindowLayer.mWindow);
                QQuickItem* view = Find(c.mView);
                ASSERT_TRUE(view);
                ASSERT_EQ(view->property("status").toInt(), 2) << "made in the background";
                view->property("kept").value<QObject*>()->setProperty("tab", c.mTab);
                // One piece a step: an incubation told to stop at once makes
                // the piece it is at and no more.
                std::atomic<bool> goOn{false};
                bool reached = false;
                while (!reached && incubation->incubatingObjectCount() > 0)
                {
                    incubation->incubateWhile(&goOn);
                    const std::pair<int, int> made = progress(c.mStrip);
                    const int wanted = stage == 0 ? 0 : stage == 1 ? made.second / 2 : made.second - 1;
                    reached = made.first >= 0 && made.second > 0 && made.first >= wanted && made.first < made.second;
                }
                ASSERT_TRUE(reached) << "the strip was made whole in one step";
                if (rebuilt)
                    mWidget->MixerConfigurationChanged(false);
                else
                    delete mWidget.data();
                EXPECT_TRUE(drained());
                delete mWidget.data();
                EXPECT_TRUE(drained());
                const QStringList abandoned = warnings.Abandoned();
                EXPECT_TRUE(abandoned.isEmpty())
                    << abandoned.size() << " abandoned: " << abandoned.value(0).toStdString();
                warnings.mWarnings.clear();
                warnings.mNotes.clear();
            }
}

// The detail's first panels are made with the view's last pieces: rows the
// detail shows taken out late in a view's background making (a rebuild
// taking them while the view is still being made) leave none of their
// panels half made.
TEST_P(RoutingScreenBehaviour, TheDetailsFirstRowsTakenOutLateInTheViewsMaking_AbandonNoPanel)
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlIncubationController* incubation = engine->incubationController();
    ASSERT_NE(incubation, nullptr);
    cQmlWarnings warnings(*engine);
    std::atomic<bool> goOn{false};
    // The view made in the background, a piece a step, up to `steps` steps:
    // the steps taken.
    const auto makeView = [&](int steps) {
        Select(First(eChannelStripMonoAux));
        mWidget = new cRoutingQuickWidget(cRoutingWorldFixture::mServices, &mWindowLayer.mWindow);
        int taken = 0;
        for (; taken < steps && incubation->incubatingObjectCount() > 0; ++taken)
            incubation->incubateWhile(&goOn);
        return taken;
    };
    const auto drained = [&] { return Drained(*incubation); };
    const int whole = makeView(std::numeric_limits<int>::max());
    delete mWidget.data();
    ASSERT_TRUE(drained());
    ASSERT_GT(whole, 1000);
    for (const int before : {1000, 600, 200})
    {
        SCOPED_TRACE(before);
        makeView(whole - before);
        ASSERT_GT(incubation->incubatingObjectCount(), 0);
        RoutingModel* inputs = mWidget->GetSourceModel(cRoutingQuickWidget::Mix, eChannelStripInput);
        ASSERT_GT(inputs->count(), 8);
        // Taken out as a rebuild takes them: each row's network objects go
        // at once, the row itself on a later turn.
        for (int row = 0; row < 8; ++row)
        {
            cRoutingSendData* taken = inputs->at(0);
            inputs->remove(0);
            cSyscallPollLocker lock;
            taken->DestroyDrivers();
        }
        // The view goes on being made a while in the same turn, before the
        // slots' objects are deleted.
        for (int step = 0; step < 50 && incubation->incubatingObjectCount() > 0; ++step)
            incubation->incubateWhile(&goOn);
        mWidget->MixerConfigurationChanged(false);
        EXPECT_TRUE(drained());
        delete mWidget.data();
        EXPECT_TRUE(drained());
        const QStringList abandoned = warnings.Abandoned();
        EXPECT_TRUE(abandoned.isEmpty()) << abandoned.size() << " abandoned: " << abandoned.value(0).toStdString();
        warnings.mWarnings.clear();
        warnings.mNotes.clear();
    }
}

// A configuration change while the system builder is busy returns at once
// and destroys nothing; the rows are rebuilt once the builder is idle.
TEST_P(RoutingScreenBehaviour, ARebuildWaitsForTheBuilderWithoutBlocking)
{
    MakeWidget();
    Show(Channel(eChannelStripInput, 7));
    cChannel* aux = First(eChannelStripMonoAux, 0);
    cRoutingSendData* before = DestinationRow(aux);
    ASSERT_TRUE(before);
    auto probe = Probe(InputMixerProtocol::cName, PARAMETER_BASE); // a link queued: the builder is busy
    ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    mWidget->MixerConfigurationChanged(false);
    EXPECT_TRUE(mWidget->IsRebuilding()) << "the slot returned while the builder is busy";
    EXPECT_EQ(DestinationRow(aux), before) << "no row destroyed while link commands may name it";
    ASSERT_TRUE(PumpUntil([&] { return !mWidget->IsRebuilding(); }));
    EXPECT_NE(DestinationRow(aux), before);
    EXPECT_EQ(mWidget->currentChannel(), Channel(eChannelStripInput, 7)) << "relinked";
}

// A show recalled keeps the builder busy for seconds with its links, and the
// screen's rebuild waits for it. A channel chosen meanwhile is never shown
// as "No Channel Selected", nor with another channel's rows: the screen's
// title follows it at once and its rows show once they are the channel's.
TEST_P(RoutingScreenBehaviour, AChannelChosenWhileARebuildWaits_IsNotShownAsNoChannel)
{
    MakeWidget();
    QQuickItem* noChannel = mWidget->rootObject()->findChild<QQuickItem*>(QStringLiteral("noChannelText"));
    ASSERT_NE(noChannel, nullptr);
    ASSERT_TRUE(noChannel->isVisible()) << "nothing selected yet";
    cChannel* input = Channel(eChannelStripInput, 0);
    {
        auto probe = Probe(InputMixerProtocol::cName, PARAMETER_BASE); // a link queued: the builder is busy
        ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
        mWidget->MixerConfigurationChanged(false);
        ASSERT_TRUE(mWidget->IsRebuilding());
        Select(input);
        EXPECT_FALSE(noChannel->isVisible()) << "\"No Channel Selected\" while the top bar says Ip 1";
        EXPECT_EQ(mWidget->subtitle().toStdString(), "Ip 1");
        EXPECT_TRUE(mWidget->rebuilding()) << "rows not yet the channel's are not shown";
    }
    ASSERT_TRUE(PumpUntil([&] { return !mWidget->IsRebuilding() && !mWidget->rebuilding(); }));
    EXPECT_EQ(mWidget->currentChannel(), input);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input);
    EXPECT_FALSE(noChannel->isVisible());
    EXPECT_EQ(mWidget->subtitle().toStdString(), "Ip 1");
}

// A rebuild gives the event loop back between its steps (here one step a
// turn): the rows are hidden at once, the old ones leave their models before
// any new one comes, each model is then filled in its order with new rows
// only, and the selected channel is linked once all are made. A configuration change arriving meanwhile makes one rebuild
// more, which shows the configuration standing then.
TEST_P(RoutingScreenBehaviour, ARebuildFillsItsModelsOverTurns_NoOldRowBesideNewOnes_ALateChangeTakenUp)
{
    // A case this long hears the scene clients seek again the scene managers
    // this world leaves out, every few seconds.
    const cExpectedTraces soughtAgain(UIWorldAbsentServers::Texts());
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 7);
    Show(input);
    mWidget->SetRebuildSliceMs(0);
    const auto models = [this] {
        std::set<const RoutingModel*> all;
        for (eType type : {cRoutingQuickWidget::Group, cRoutingQuickWidget::Main, cRoutingQuickWidget::Mix,
                           cRoutingQuickWidget::Matrix})
            for (eChannelStripType strip : {eChannelStripInput, eChannelStripFXReturn, eChannelStripMonoGroup})
                all.insert(mWidget->GetSourceModel(type, strip));
        for (int key = 0; key < 64; ++key)
        {
            all.insert(mWidget->GetDCAData(key));
            all.insert(mWidget->GetMonitorData(key));
        }
        all.insert(mWidget->GetDCAAssignments());
        for (cRoutingGroup* group : mWidget->GetDestinationGroups()->toList())
            all.insert(static_cast<const RoutingModel*>(group->GetModel()));
        all.erase(nullptr);
        return all;
    };
    std::vector<QPointer<cRoutingSendData>> old;
    for (const RoutingModel* model : models())
        for (cRoutingSendData* row : model->toList())
            old.emplace_back(row);
    ASSERT_GT(old.size(), 100U);
    const auto isOld = [&](const cRoutingSendData* row) {
        return std::any_of(old.begin(), old.end(),
                           [row](const QPointer<cRoutingSendData>& kept) { return kept && kept.data() == row; });
    };
    // Whether any model holds an old row, or a new one.
    const auto rowShown = [&](bool oldOnes) {
        for (const RoutingModel* model : models())
            for (cRoutingSendData* row : model->toList())
                if (isOld(row) == oldOnes)
                    return true;
        return false;
    };

    mWidget->MixerConfigurationChanged(false);
    ASSERT_TRUE(mWidget->IsRebuilding()) << "the rebuild ran in one go";
    EXPECT_FALSE(Shown(Find("routingContent"))) << "the old rows stayed on show";
    int turns = 0;
    std::vector<std::map<const RoutingModel*, QList<cRoutingSendData*>>> shown;
    bool oldBesideNew = false;
    bool shownWhileRebuilding = false;
    ASSERT_TRUE(PumpUntil([&] {
        if (!mWidget->IsRebuilding())
            return true;
        ++turns;
        shownWhileRebuilding = shownWhileRebuilding || Shown(Find("routingContent"));
        if (rowShown(true))
        {
            oldBesideNew = oldBesideNew || rowShown(false);
            return false;
        }
        std::map<const RoutingModel*, QList<cRoutingSendData*>> now;
        for (const RoutingModel* model : models())
            now[model] = model->toList();
        shown.push_back(now);
        return false;
    }));
    EXPECT_GT(turns, 2) << "the rebuild did not give the event loop back between its steps";
    EXPECT_FALSE(oldBesideNew) << "a model held old rows beside new ones";
    EXPECT_FALSE(shownWhileRebuilding) << "the rows showed before all were made";
    EXPECT_TRUE(Shown(Find("routingContent")));
    // At every turn each model held the first of its rows, in their order.
    for (std::size_t turn = 0; turn < shown.size(); ++turn)
        for (const auto& entry : shown[turn])
            EXPECT_EQ(entry.second, entry.first->toList().mid(0, entry.second.size()))
                << "turn " << turn << ": a model held rows that are not the first of its " << entry.first->rowCount();
    Show(input);
    EXPECT_EQ(mWidget->currentChannel(), input) << "relinked";
    EXPECT_FALSE(DestinationRow(First(eChannelStripMain))->is5P1());

    // The main mix made 5.1 while the rows are being made.
    mWidget->MixerConfigurationChanged(false);
    ASSERT_TRUE(mWidget->IsRebuilding());
    QCoreApplication::processEvents();
    mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
    mHolder->NewMixerConfiguration(false);
    ASSERT_TRUE(PumpUntil([&] { return !mWidget->IsRebuilding(); }));
    Settle();
    ASSERT_TRUE(PumpUntil([&] { return !mWidget->IsRebuilding(); }));
    ASSERT_TRUE(DestinationRow(First(eChannelStripMain)));
    EXPECT_TRUE(DestinationRow(First(eChannelStripMain))->is5P1());
    const RoutingModel* sources = mWidget->GetSourceModel(cRoutingQuickWidget::Main, eChannelStripInput);
    ASSERT_GT(sources->count(), 0);
    EXPECT_TRUE(sources->at(0)->is5P1());
    Show(input);
    EXPECT_EQ(mWidget->currentChannel(), input);
    ASSERT_TRUE(BuilderIdle());
    cChannel* aux = First(eChannelStripMonoAux, 0);
    RoundTrip(DestinationRow(aux), InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 7 + aux->GetBusNumber()));
}

// A mixer configuration taken up while a rebuild makes its rows renumbers
// the mix channels under the rows still to be made: none of them takes the
// name of a row made before (whose controls would then hear nothing), and
// the rebuild that follows shows the new mixes.
TEST_P(RoutingScreenBehaviour, MixesRenumberedWhileARebuildMakesItsRows_NoRowTakesANameStillHeld)
{
    const cExpectedTraces soughtAgain(UIWorldAbsentServers::Texts());
    MakeWidget();
    Show(Channel(eChannelStripInput, 7));
    mWidget->SetRebuildSliceMs(0);
    const RoutingModel* matrixIn = mWidget->GetSourceModel(cRoutingQuickWidget::Matrix, eChannelStripMonoAux);
    ASSERT_TRUE(matrixIn);
    const auto auxRows = [matrixIn] {
        std::vector<int> numbers;
        for (const cRoutingSendData* row : matrixIn->toList())
            if (row->GetChannel()->GetChannelStripType() == eChannelStripMonoAux)
                numbers.push_back(row->GetChannel()->GetChannelStripTypeNumber());
        return numbers;
    };
    ASSERT_EQ(auxRows().size(), 10U);
    cTraceCapture trace;
    mWidget->MixerConfigurationChanged(false);
    ASSERT_TRUE(mWidget->IsRebuilding());
    // Once the first new auxes' rows are in, the rest to come, two auxes
    // become groups: the mix of the fifth aux is then the third's, and so on.
    std::size_t madeBefore = 0;
    QMetaObject::Connection change;
    change = QObject::connect(matrixIn, &QAbstractItemModel::rowsInserted, mWidget.data(), [&] {
        if (auxRows().empty())
            return;
        QObject::disconnect(change);
        madeBefore = auxRows().size();
        mConfiguration.mMixer.mNumberOfMonoGroups = 12;
        mConfiguration.mMixer.mNumberOfMonoAuxes = 8;
        mHolder->NewMixerConfiguration(false);
    });
    ASSERT_TRUE(PumpUntil([&] { return madeBefore > 0 && !mWidget->IsRebuilding(); }));
    ASSERT_LT(madeBefore, 10U) << "the auxes' rows were made in one step";
    Settle();
    ASSERT_TRUE(PumpUntil([&] { return !mWidget->IsRebuilding(); }));
    EXPECT_FALSE(trace.Contains("not unique")) << trace.Printed();
    EXPECT_EQ(auxRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Shown(Find("routingContent")));
}

// What a rebuild does to a turn of the event loop is bounded by rows, not by
// time: at most a few dozen rows are made or deleted a turn, and as few of
// the view's items go; meanwhile the rows are hidden (no old row shown as the
// new screen, no half-built one as finished). The rebuilt screen shows what
// it showed before, row for row.
TEST_P(RoutingScreenBehaviour, ARebuildMakesAndDeletesABoundedNumberOfRowsATurn_AndEndsAsBefore)
{
    // Rows a turn, and items of the view deleted a turn: a row's items are a
    // few dozen, the whole view's some thousands.
    constexpr int cRowsATurn = 32;
    constexpr int cItemsATurn = 1500;
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 7);
    Show(input);
    // Per model (in the screen's order), its rows' channels and surround.
    const auto screen = [this] {
        std::vector<std::vector<std::pair<const cChannel*, bool>>> all;
        const auto add = [&all](const RoutingModel* model) {
            all.emplace_back();
            if (model)
                for (cRoutingSendData* row : model->toList())
                    all.back().emplace_back(row->GetChannel(), row->is5P1());
        };
        for (eType type : {cRoutingQuickWidget::Group, cRoutingQuickWidget::Main, cRoutingQuickWidget::Mix,
                           cRoutingQuickWidget::Matrix})
            for (eChannelStripType strip : {eChannelStripInput, eChannelStripFXReturn, eChannelStripMonoGroup})
                add(mWidget->GetSourceModel(type, strip));
        for (int key = 0; key < 64; ++key)
        {
            add(mWidget->GetDCAData(key));
            add(mWidget->GetMonitorData(key));
        }
        add(mWidget->GetDCAAssignments());
        for (cRoutingGroup* group : mWidget->GetDestinationGroups()->toList())
            add(static_cast<const RoutingModel*>(group->GetModel()));
        return all;
    };
    const auto before = screen();
    const QQuickItem* content = Find("routingContent");
    ASSERT_TRUE(content);
    ASSERT_TRUE(Shown(Find("inputView")));

    std::set<const cRoutingSendData*> known;
    std::vector<QPointer<cRoutingSendData>> rows;
    const auto newRows = [&] {
        int made = 0;
        for (cRoutingSendData* row : mWidget->findChildren<cRoutingSendData*>())
            if (known.insert(row).second)
            {
                rows.emplace_back(row);
                ++made;
            }
        return made;
    };
    newRows();
    const std::vector<QPointer<cRoutingSendData>> oldRows = rows;
    ASSERT_GT(oldRows.size(), 200U);
    ASSERT_TRUE(EveryViewLoads());
    ASSERT_TRUE(BuilderIdle());
    std::vector<QPointer<QQuickItem>> items;
    for (QQuickItem* item : Items())
        items.emplace_back(item);
    ASSERT_GT(items.size(), 1000U);
    const auto gone = [](const auto& pointers) {
        std::size_t count = 0;
        for (auto& pointer : pointers)
            count += pointer.isNull();
        return count;
    };

    int maxMade = 0;
    std::size_t maxRowsGone = 0;
    std::size_t maxItemsGone = 0;
    std::size_t rowsGone = 0;
    std::size_t itemsGone = 0;
    bool shownWhileRebuilding = false;
    // Whether the turn made or deleted anything.
    const auto turnEnded = [&] {
        const int made = newRows();
        const std::size_t rowsNow = gone(rows);
        const std::size_t itemsNow = gone(items);
        const bool changed = made > 0 || rowsNow != rowsGone || itemsNow != itemsGone;
        maxMade = std::max(maxMade, made);
        maxRowsGone = std::max(maxRowsGone, rowsNow - rowsGone);
        maxItemsGone = std::max(maxItemsGone, itemsNow - itemsGone);
        rowsGone = rowsNow;
        itemsGone = itemsNow;
        if (mWidget->IsRebuilding())
            shownWhileRebuilding = shownWhileRebuilding || Shown(Find("routingContent"));
        return changed;
    };
    mWidget->MixerConfigurationChanged(false);
    ASSERT_TRUE(mWidget->IsRebuilding());
    EXPECT_FALSE(Shown(Find("routingContent"))) << "the rows stayed on show as the rebuild began";
    turnEnded();
    // A turn: one pass of the event loop.
    const cTimeBound bound(cWaitBoundMs);
    do
    {
        ASSERT_FALSE(bound.Passed()) << "the rebuild did not end";
        Tick();
        QCoreApplication::processEvents();
    } while (turnEnded() || mWidget->IsRebuilding());
    // The old rows and their items are all gone by the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    turnEnded();
    EXPECT_FALSE(shownWhileRebuilding) << "a half-built screen was shown";
    EXPECT_LE(maxMade, cRowsATurn) << "rows made in one turn";
    EXPECT_LE(maxRowsGone, std::size_t(cRowsATurn)) << "rows deleted in one turn";
    EXPECT_LE(maxItemsGone, std::size_t(cItemsATurn)) << "view items deleted in one turn, of " << items.size();
    EXPECT_TRUE(std::all_of(oldRows.begin(), oldRows.end(), [](const auto& row) { return row.isNull(); }))
        << "an old row was left";
    Settle();
    EXPECT_TRUE(Shown(Find("routingContent")));
    EXPECT_TRUE(Shown(Find("inputView")));
    EXPECT_EQ(screen(), before) << "the rebuilt screen differs from the one before";
    Show(input);
    EXPECT_EQ(mWidget->currentChannel(), input) << "relinked";
    ASSERT_TRUE(BuilderIdle());
    cChannel* aux = First(eChannelStripMonoAux, 0);
    RoundTrip(DestinationRow(aux), InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 7 + aux->GetBusNumber()));
}

// A rebuild leaves nothing of the old destination groups behind: their
// models and filters go with them.
TEST_P(RoutingScreenBehaviour, RebuildsLeaveNoModelOfTheOldGroupsBehind)
{
    MakeWidget();
    Show(Channel(eChannelStripInput, 7));
    const auto models = [this] { return mWidget->findChildren<QAbstractItemModel*>().size(); };
    const int before = models();
    for (int rebuild = 0; rebuild < 3; ++rebuild)
    {
        mWidget->MixerConfigurationChanged(false);
        ASSERT_TRUE(PumpUntil([&] { return !mWidget->IsRebuilding(); }));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(models(), before);
    EXPECT_FALSE(mWidget->GetDestinationGroups()->toList().isEmpty());
}

// An FX return gives Input with the destination rows but no direct-output
// links; an input links its direct output; a stereo aux's source list goes
// to "Left" and drives "Right"; outCount leaves hidden rows out.
TEST_P(RoutingScreenBehaviour, DirectOutputsSendSourcesAndHiddenRows)
{
    MakeWidget();
    const auto linksTo = [this](const char* text) {
        int found = 0;
        for (const sParameterLinkingCommand& command : mLinks->Commands())
            found +=
                QByteArray(command.mSourcePath).contains(text) || QByteArray(command.mDestinationPath).contains(text);
        return found;
    };
    cChannel* fxReturn = mHolder->GetChannelManager()->GetAllFXReturnChannels().value(0);
    ASSERT_TRUE(fxReturn);
    mLinks->Clear();
    Show(fxReturn);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input);
    EXPECT_GT(DestinationRows(), 0);
    EXPECT_EQ(linksTo("Direct Output"), 0);

    mLinks->Clear();
    Show(Channel(eChannelStripInput, 2));
    EXPECT_GT(linksTo("Direct Output, Input Channel 03"), 0);
    EXPECT_GT(linksTo("Global Direct Outputs"), 0);

    cChannel* aux = First(eChannelStripMonoAux, 0);
    mLinks->Clear();
    Show(aux);
    const QByteArray mono = QByteArray("Send Source Select, ") + aux->GetChannelTypeName().toLatin1() + " 01 ";
    bool monoFound = false;
    for (const sParameterLinkingCommand& command : mLinks->Commands())
        monoFound = monoFound || QByteArray(command.mSourcePath) == mono;
    EXPECT_TRUE(monoFound) << "the mono name ends in a blank";
    cChannel* stereoAux = First(eChannelStripStereoAux, 0);
    ASSERT_TRUE(stereoAux);
    {
        mLinks->Clear();
        Show(stereoAux);
        EXPECT_GT(linksTo(" Left"), 0);
        EXPECT_GT(linksTo(" Right"), 0);
    }

    Show(Channel(eChannelStripInput, 0));
    const int visible = mWidget->outCount();
    cChannel* fxSend = First(eChannelStripMonoFXSend, 0);
    ASSERT_TRUE(fxSend && DestinationRow(fxSend));
    {
        fxSend->IsShortFXSendChangedSlot(!fxSend->IsShortFXSend());
        Settle();
        EXPECT_NE(mWidget->outCount(), visible);
        EXPECT_EQ(mWidget->outCount(), visible + (fxSend->isHiddenFX() ? -1 : 1));
    }
}

// A destination row kept from an input to an FX return moves its switches
// to the FX return's mixer: each of the row's switch drivers is unlinked,
// then linked once, on the FX return's sends to the aux (on 0x2280 + 64 k +
// b, pre/post 0x2A80 + 64 k + b for the aux's bus b, one k for both), never
// on a mix of the old address and the new.
TEST_P(RoutingScreenBehaviour, ASendsSwitchesMoveToTheNewMixerInOneLinkEach)
{
    MakeWidget();
    cChannel* aux = First(eChannelStripMonoAux, 1);
    cChannel* fxReturn = mHolder->GetChannelManager()->GetAllFXReturnChannels().value(3);
    ASSERT_TRUE(aux && fxReturn);
    Show(Channel(eChannelStripInput, 7));
    cRoutingSendData* row = DestinationRow(aux);
    ASSERT_TRUE(row);
    std::map<std::string, std::string> switches; // local object -> which switch
    for (const sRowSwitch& to : {OnOf(row), PrePostOf(row)})
    {
        const auto made = std::find_if(
            mLinks->Commands().rbegin(), mLinks->Commands().rend(),
            [&](const sParameterLinkingCommand& command) { return LocalName(to) == command.mDestinationPath; });
        if (made != mLinks->Commands().rend() && !made->mRemove)
            switches[LocalName(to)] = to.mPrePost ? "prePost" : "sendOn";
    }
    ASSERT_EQ(switches.size(), 2u) << "the row's on and pre/post switches, linked";

    cTraceCapture trace;
    mLinks->Clear();
    Show(fxReturn);
    ASSERT_EQ(DestinationRow(aux), row);
    const int b = aux->GetBusNumber();
    const std::map<std::string, int> bases = {{"sendOn", 0x2280 + b}, {"prePost", 0x2A80 + b}};
    std::set<int> sources;
    for (const auto& binding : switches)
    {
        SCOPED_TRACE(binding.second);
        std::vector<const sParameterLinkingCommand*> commands;
        for (const sParameterLinkingCommand& command : mLinks->Commands())
            if (binding.first == command.mDestinationPath)
                commands.push_back(&command);
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_TRUE(commands[0]->mRemove);
        EXPECT_FALSE(commands[1]->mRemove);
        EXPECT_STREQ(commands[1]->mSourcePath, FXReturnMixerProtocol::cName);
        const int offset = int(commands[1]->mSourceMethod) - bases.at(binding.second);
        EXPECT_TRUE(offset >= 0 && offset % 64 == 0) << commands[1]->mSourceMethod;
        sources.insert(offset / 64);
    }
    EXPECT_EQ(sources.size(), 1u) << "both switches on the same FX return's sends";
    EXPECT_FALSE(trace.Contains("Param binding")) << "no address of a parameter the mixer lacks";
}

// Touches on the QML controls reach the engine: a DCA tile of an input and
// the On button of its aux send's panel. The overview bars take the pre and
// post colours of their sends.
TEST_P(RoutingScreenTest, TouchesOnTheScreenReachTheEngine_PreAndPostBars)
{
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 7);
    Show(input);
    const auto click = [this](QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, centre);
    };

    cRoutingSendData* dcaRow = mWidget->GetDCAAssignments()->at(1);
    auto dcaProbe = Probe(InputMixerProtocol::cName, UWORD(0xDA00 + 32 * 7 + 1));
    ASSERT_TRUE(BuilderIdle());
    const bool dcaBefore = dcaProbe.Value();
    QQuickItem* tile = nullptr;
    for (QQuickItem* item : Items())
        if (item->objectName() == QStringLiteral("routingSwitch") && Shown(item) &&
            item->property("backend").value<QObject*>() == dcaRow)
            tile = item;
    const bool tileBefore = dcaRow->sendOn();
    QSignalSpy tileTold(dcaRow, &cRoutingSendData::sendOnChanged);
    click(tile);
    ASSERT_EQ(tileTold.size(), 1) << "the tile's touch calls the row's setSendOn";
    EXPECT_EQ(tileTold.at(0).at(0).toBool(), !tileBefore);
    EXPECT_TRUE(PumpUntil([&] { return dcaProbe.Value() == !dcaBefore; })) << "the tile's touch";

    cChannel* aux = First(eChannelStripMonoAux, 0);
    cRoutingSendData* auxRow = DestinationRow(aux);
    auto onProbe = Probe(InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 7 + aux->GetBusNumber()));
    ASSERT_TRUE(BuilderIdle());
    const bool onBefore = onProbe.Value();
    QQuickItem* panel = ShownOn("routingPanel", "sendData", auxRow);
    ASSERT_TRUE(panel);
    QQuickItem* onButton = nullptr;
    for (QQuickItem* item : panel->childItems())
        if (item->objectName() == QStringLiteral("onButton"))
            onButton = item;
    const bool buttonBefore = auxRow->sendOn();
    QSignalSpy buttonTold(auxRow, &cRoutingSendData::sendOnChanged);
    click(onButton);
    ASSERT_EQ(buttonTold.size(), 1) << "the On button calls the row's setSendOn";
    EXPECT_EQ(buttonTold.at(0).at(0).toBool(), !buttonBefore);
    EXPECT_TRUE(PumpUntil([&] { return onProbe.Value() == !onBefore; })) << "the panel's On button";

    // The overview's frame marks what the detail shows; a press below it
    // scrolls the detail there, a press at the top back to the start.
    QQuickItem* frame = Find("outFrame");
    QQuickItem* overviewTouch = Find("outOverviewTouch");
    auto* detail = Find("outDetail");
    ASSERT_TRUE(frame && overviewTouch && detail);
    EXPECT_GT(frame->height(), 0);
    EXPECT_DOUBLE_EQ(detail->property("contentY").toDouble(), 0);
    const QPointF low = overviewTouch->mapToScene(QPointF(overviewTouch->width() / 2, overviewTouch->height() - 4));
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, low.toPoint());
    Settle();
    const double scrolled = detail->property("contentY").toDouble();
    EXPECT_GT(scrolled, 0);
    EXPECT_LE(scrolled, detail->property("contentHeight").toDouble() - detail->height()) << "clamped at the end";
    EXPECT_GT(frame->y(), 0);
    const QPointF high = overviewTouch->mapToScene(QPointF(overviewTouch->width() / 2, 2));
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, high.toPoint());
    Settle();
    EXPECT_DOUBLE_EQ(detail->property("contentY").toDouble(), 0) << "clamped at the start";

    // One aux send pre, the next post, both on at the same level.
    cRoutingSendData* preRow = auxRow;
    cRoutingSendData* postRow = DestinationRow(First(eChannelStripMonoAux, 1));
    ASSERT_TRUE(postRow);
    for (cRoutingSendData* row : {preRow, postRow})
    {
        SetOn(OnOf(row), true);
        row->GetLevelBackend()->SetValue(0.8);
    }
    SetOn(PrePostOf(preRow), true);
    SetOn(PrePostOf(postRow), false);
    ASSERT_TRUE(PumpUntil([&] {
        return IsOn(OnOf(preRow)) && IsOn(OnOf(postRow)) && IsOn(PrePostOf(preRow)) && !IsOn(PrePostOf(postRow));
    }));
    const QImage picture = Picture();
    for (cRoutingSendData* row : {preRow, postRow})
    {
        QQuickItem* bar = ShownOn("outBar", "sendLevel", row->sendLevelBackend());
        ASSERT_TRUE(bar);
        const QPointF inside = bar->mapToScene(QPointF(2 * Scale(), bar->height() / 2));
        const QColor seen = picture.pixelColor(inside.toPoint());
        const QColor expected = row == preRow ? QColor(30, 240, 30) : QColor(180, 17, 204);
        EXPECT_TRUE(ColourProbe::Near(seen, expected, 4))
            << ColourProbe::Describe(seen) << " " << ColourProbe::Describe(expected);
    }
}

// A view holds a panel for every row, shown or not: a panel makes its pan
// only while its send has one (a main's sends have one, a mono mix's none),
// its pre/post key only while its send has pre/post (a mix's sends have it,
// a main's not). An inputs half makes a bar for its own rows only, a bar its
// number only where it shows it.
TEST_P(RoutingScreenTest, PanelsMakeAPanAndAPrePostKeyOnlyForASendWithThem_HalvesABarOnlyForTheirRows)
{
    MakeWidget();
    const auto under = [](QQuickItem* root, const char* name) {
        QList<QQuickItem*> found;
        for (QQuickItem* item : ItemsUnder(root))
            if (item != root && item->objectName() == QLatin1String(name))
                found << item;
        return found;
    };
    const auto shownPanels = [&] {
        QList<QQuickItem*> panels;
        for (QQuickItem* item : Items())
            if (item->objectName() == QStringLiteral("vRoutingPanel") && Shown(item) && item->width() > 0)
                panels << item;
        return panels;
    };
    const auto sendOf = [](QQuickItem* panel) {
        return qobject_cast<cRoutingSendData*>(panel->property("sendData").value<QObject*>());
    };
    struct sCase
    {
        eChannelStripType mType;
        bool mPan;
        bool mPrePost;
    };
    for (const sCase& c : {sCase{eChannelStripMonoAux, false, true}, sCase{eChannelStripMain, true, false}})
    {
        SCOPED_TRACE(c.mPan ? "main" : "mono aux");
        Show(First(c.mType));
        // Panels out of view load in the background: wait for each one's pan
        // and key, made whole.
        const auto pansRight = [&] {
            QCoreApplication::processEvents();
            const QList<QQuickItem*> panels = shownPanels();
            for (QQuickItem* panel : panels)
            {
                cRoutingSendData* send = sendOf(panel);
                const QList<QQuickItem*> pans = under(panel, "panControl");
                if (!send || pans.size() != (c.mPan ? 1 : 0))
                    return false;
                if (c.mPan && pans[0]->property("driver").value<QObject*>() != send->panBackend())
                    return false;
                const QList<QQuickItem*> keys = under(panel, "prePostButton");
                if (keys.size() != (c.mPrePost ? 1 : 0))
                    return false;
                // A key still being made in the background has no text yet.
                if (c.mPrePost && keys[0]->property("text").toString().isEmpty())
                    return false;
            }
            return !panels.isEmpty();
        };
        ASSERT_TRUE(WaitUntil(pansRight));
        // The one item of that name in the panel, shown where it belongs (units).
        const auto shownAt = [&](QQuickItem* panel, const char* name, QRectF units) -> QQuickItem* {
            QQuickItem* item = under(panel, name).value(0);
            EXPECT_TRUE(item) << name;
            if (!item)
                return nullptr;
            EXPECT_TRUE(Shown(item)) << name;
            const QRectF at(item->mapToItem(panel, QPointF()), item->size());
            EXPECT_EQ(at, QRectF(units.topLeft() * Scale(), units.size() * Scale()))
                << name << " at " << at.x() << ", " << at.y() << ", " << at.width() << " x " << at.height();
            return item;
        };
        for (QQuickItem* panel : shownPanels())
        {
            ASSERT_TRUE(sendOf(panel));
            EXPECT_EQ(sendOf(panel)->hasPan(), c.mPan);
            EXPECT_EQ(sendOf(panel)->hasPrePost(), c.mPrePost);
            if (c.mPrePost)
                if (QQuickItem* key = shownAt(panel, "prePostButton", QRectF(25, 138, 60, 30)))
                {
                    const bool pre = IsOn(PrePostOf(sendOf(panel)));
                    EXPECT_EQ(key->property("on").toBool(), pre);
                    EXPECT_EQ(key->property("text").toString(), pre ? QStringLiteral("Pre") : QStringLiteral("Post"));
                }
            if (c.mPan)
                shownAt(panel, "panControl", QRectF(31, 50, 48, 24));
        }
        if (!c.mPrePost)
            continue;
        // A touch on the first panel's key turns its send over.
        QQuickItem* first = shownPanels().value(0);
        ASSERT_TRUE(first);
        QQuickItem* key = under(first, "prePostButton").value(0);
        ASSERT_TRUE(key);
        const bool pre = IsOn(PrePostOf(sendOf(first)));
        QSignalSpy keyTold(sendOf(first), &cRoutingSendData::prePostChanged);
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier,
                          key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint());
        ASSERT_EQ(keyTold.size(), 1) << "the key calls the row's setPrePost";
        EXPECT_EQ(keyTold.at(0).at(0).toBool(), !pre);
        EXPECT_TRUE(PumpUntil([&] { return IsOn(PrePostOf(sendOf(first))) != pre; }));
        EXPECT_EQ(key->property("text").toString(), pre ? QStringLiteral("Post") : QStringLiteral("Pre"));
    }

    // Each half makes a bar for its own rows only, numbers where it shows them.
    Show(First(eChannelStripMonoAux));
    const auto halves = [&] {
        QList<QQuickItem*> found;
        for (QQuickItem* item : Items())
            if (item->objectName() == QStringLiteral("inputsRow"))
                found << item;
        return found;
    };
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        for (QQuickItem* half : halves())
            if (under(half, "inputsBar").size() != half->property("shown").toInt())
                return false;
        return !halves().isEmpty();
    }));
    for (QQuickItem* half : halves())
        for (QQuickItem* bar : under(half, "inputsBar"))
            EXPECT_EQ(Shown(bar), Shown(half));
    int numbers = 0;
    for (QQuickItem* item : Items())
        if (item->objectName() == QStringLiteral("inputsBar"))
        {
            const bool shows = item->property("showNumber").toBool();
            const QList<QQuickItem*> texts = under(item, "barNumber");
            ASSERT_EQ(texts.size(), shows ? 1 : 0) << item->property("number").toInt();
            if (!shows)
                continue;
            ++numbers;
            const QString number = item->property("numberText").toString();
            EXPECT_EQ(texts[0]->property("text").toString(),
                      number.isEmpty() ? QString::number(item->property("number").toInt()) : number);
        }
    EXPECT_GT(numbers, 0);
}

// Every view's assignment tile is itself its "#464646" base under its fill,
// and its LED key makes no text: the tile's only texts are the row's names.
// The group, DCA and monitor views hold a tile for every row, shown or not.
TEST_P(RoutingScreenTest, ATileDrawsItsOwnBaseAndItsKeyNoText)
{
    MakeWidget();
    Show(First(eChannelStripMonoAux));
    // The DCA and monitor views choose the rows they show once made.
    ASSERT_TRUE(EveryViewLoads());
    const auto rows = [this](const char* model) {
        auto* rows = qvariant_cast<QAbstractItemModel*>(mWidget->property(model));
        return rows ? rows->rowCount() : 0;
    };
    const struct
    {
        const char* mView;
        int mTiles;
    } views[] = {
        {"groupView", rows("routingDataInToGroupInputs") + rows("routingDataInToGroupFXReturns")},
        {"dcaView", rows("routingDataForDCA")},
        {"monitorView", rows("routingDataForMonitor")},
        {"inputView", rows("dcas")},
    };
    const auto tilesOf = [this](const char* view) {
        QList<QQuickItem*> tiles;
        for (QQuickItem* item : ItemsUnder(Find(view)))
            if (item->objectName() == QStringLiteral("routingSwitch"))
                tiles << item;
        return tiles;
    };
    for (const auto& view : views)
    {
        SCOPED_TRACE(view.mView);
        ASSERT_GT(view.mTiles, 0);
        // Views out of sight load in the background.
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return tilesOf(view.mView).size() == view.mTiles;
        }));
        for (QQuickItem* tile : tilesOf(view.mView))
        {
            auto* row = qobject_cast<cRoutingSendData*>(tile->property("backend").value<QObject*>());
            ASSERT_TRUE(row);
            EXPECT_TRUE(tile->inherits("QQuickRectangle"));
            EXPECT_EQ(tile->property("color").value<QColor>(), QColor("#464646"));
            EXPECT_DOUBLE_EQ(tile->property("radius").toReal(), 3 * Scale());
            QStringList texts;
            for (QQuickItem* item : ItemsUnder(tile))
            {
                if (item == tile)
                    continue;
                if (item->inherits("QQuickText"))
                    texts << item->property("text").toString();
                if (item->inherits("QQuickRectangle"))
                    EXPECT_NE(item->property("color").value<QColor>(), QColor("#464646")) << "a base under the tile";
            }
            EXPECT_EQ(texts, (QStringList{row->reallyShortName(), row->name()}));
        }
    }
}

// The mix and main views' detail holds an input's panel right in the loader
// that keeps its place in the row, 110 wide and 210 high, in the inputs'
// order: no further item for each input.
TEST_P(RoutingScreenTest, AnInputsPanelLoadsRightInItsPlaceInTheDetail)
{
    MakeWidget();
    Show(First(eChannelStripMonoAux));
    for (const char* view : {"mixView", "mainView"})
    {
        SCOPED_TRACE(view);
        const QString model = QLatin1String(view) == QLatin1String("mixView")
                                  ? QStringLiteral("routingDataInInputs")
                                  : QStringLiteral("routingDataInToMainInputs");
        auto* inputs = dynamic_cast<RoutingModel*>(qvariant_cast<QObject*>(mWidget->property(model.toLatin1())));
        ASSERT_TRUE(inputs);
        ASSERT_GT(inputs->rowCount(), 0);
        QQuickItem* row = nullptr;
        const auto panels = [&] {
            QList<QQuickItem*> found;
            row = nullptr;
            for (QQuickItem* item : ItemsUnder(Find(view)))
                if (item->objectName() == QStringLiteral("inputPanels"))
                    row = item;
            for (QQuickItem* item : ItemsUnder(row))
                if (item->objectName() == QStringLiteral("vRoutingPanel"))
                    found << item;
            return found;
        };
        // Panels out of view load in the background.
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return panels().size() == inputs->rowCount();
        }));
        // Placed as a frame lays them out.
        Picture();
        const QList<cRoutingSendData*> rows = inputs->toList();
        for (QQuickItem* panel : panels())
        {
            QQuickItem* slot = panel->parentItem();
            ASSERT_TRUE(slot->inherits("QQuickLoader"));
            EXPECT_EQ(slot->parentItem(), row);
            const int at = rows.indexOf(qobject_cast<cRoutingSendData*>(panel->property("sendData").value<QObject*>()));
            ASSERT_GE(at, 0);
            EXPECT_EQ(QRectF(panel->mapToItem(row, QPointF()), panel->size()),
                      QRectF(at * 110 * Scale(), 0, 110 * Scale(), 210 * Scale()));
        }
    }
}

// A row's switches are the row's own drivers, whatever shows them: the mix
// view's overview bar and detail panel of an input read the row, no view
// binds a switch of its own, and each row's two drivers are linked while
// the screen shows it.
TEST_P(RoutingScreenBehaviour, ARowsSwitchesAreItsOwnDriversForEveryViewThatShowsThem)
{
    MakeWidget();
    Show(First(eChannelStripMonoAux));
    auto* inputs = dynamic_cast<RoutingModel*>(qvariant_cast<QObject*>(mWidget->property("routingDataInInputs")));
    ASSERT_TRUE(inputs);
    ASSERT_GT(inputs->rowCount(), 0);
    const auto count = [this](const char* name) {
        int found = 0;
        for (QQuickItem* item : ItemsUnder(Find("mixView")))
            found += item->objectName() == QLatin1String(name);
        return found;
    };
    // Panels and bars out of view load in the background.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return count("vRoutingPanel") >= inputs->rowCount() && count("inputsBar") == inputs->rowCount();
    }));
    int inViews = 0;
    for (QQuickItem* item : Items())
        inViews += item->findChildren<cParamBinding*>(QString(), Qt::FindDirectChildrenOnly).size() +
                   item->findChildren<cQtSignalSlotSwitchDriver*>(QString(), Qt::FindDirectChildrenOnly).size();
    EXPECT_EQ(inViews, 0);
    for (cRoutingSendData* row : inputs->toList())
    {
        SCOPED_TRACE(row->name().toStdString());
        EXPECT_TRUE(row->findChildren<cParamBinding*>().isEmpty());
        for (const sRowSwitch& to : {OnOf(row), PrePostOf(row)})
        {
            const std::vector<sParameterLinkingCommand> links = [&] {
                std::vector<sParameterLinkingCommand> found;
                for (const sParameterLinkingCommand& command : mLinks->Commands())
                    if (LocalName(to) == command.mDestinationPath)
                        found.push_back(command);
                return found;
            }();
            ASSERT_FALSE(links.empty()) << LocalName(to);
            EXPECT_FALSE(links.back().mRemove) << LocalName(to);
        }
    }
}

// A mix's inputs overview is two strips of 64 rows each; a press on the
// second brings its rows into the detail, a press at the start goes back.
TEST_P(RoutingScreenTest, TheInputsOverviewInTwoHalves)
{
    MakeWidget();
    Show(First(eChannelStripMonoAux));
    const auto shown = [this](const char* name) {
        QList<QQuickItem*> found;
        for (QQuickItem* item : Items())
            if (item->objectName() == QLatin1String(name) && Shown(item))
                found << item;
        return found;
    };
    const QList<QQuickItem*> halves = shown("inputsRow");
    ASSERT_EQ(halves.size(), 2);
    const int rows = mWidget->GetSourceModel(cRoutingQuickWidget::Mix, eChannelStripInput)->count();
    int first = 0;
    int second = 0;
    for (QQuickItem* bar : shown("inputsBar"))
        ++(halves[0]->isAncestorOf(bar) ? first : second);
    EXPECT_EQ(first, std::min(rows, 64));
    EXPECT_EQ(second, std::max(0, rows - 64));
    ASSERT_GT(second, 0);
    const QList<QQuickItem*> details = shown("detail");
    ASSERT_EQ(details.size(), 1);
    QQuickItem* detail = details[0];
    const auto press = [this](QQuickItem* item, qreal x) {
        const QPoint at = item->mapToScene(QPointF(x, item->height() / 2)).toPoint();
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    };
    press(halves[1], 2);
    EXPECT_GT(detail->property("contentX").toDouble(), 60 * 110 * Scale()) << "row 64 brought into view";
    press(halves[0], 1);
    EXPECT_DOUBLE_EQ(detail->property("contentX").toDouble(), 0);

    // A press inside the frame keeps where it grabbed it: nothing moves;
    // dragging by two bar slots moves the detail by two panels.
    QQuickItem* frame = Find("inputsFrame");
    ASSERT_TRUE(frame);
    const QPoint grab = frame->mapToScene(QPointF(frame->width() * 0.75, frame->height() / 2)).toPoint();
    QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, grab);
    Settle();
    EXPECT_DOUBLE_EQ(detail->property("contentX").toDouble(), 0) << "not centred on the press";
    const double slot = halves[0]->width() / 64;
    const QPoint dropped = grab + QPoint(int(std::lround(2 * slot)), 0);
    for (const QPoint& at : {grab + QPoint(int(std::lround(slot)), 0), dropped})
    {
        // A move with the button held, which QTest's move does not say.
        QMouseEvent move(QEvent::MouseMove, at, mWidget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mWidget, &move);
        Settle();
    }
    QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, dropped);
    Settle();
    EXPECT_NEAR(detail->property("contentX").toDouble(), 2 * 110 * Scale(), 110 * Scale() / slot);
}

// A name that cannot be made (an engine prefix that is not a host name and
// slash) is traced and never linked.
TEST_P(RoutingScreenBehaviour, ADirectOutputNameThatCannotBeMadeIsNotLinked)
{
    mLinks = std::make_unique<cLinkCommandRecorder>();
    cTraceCapture trace;
    mWidget =
        new cRoutingQuickWidget(cRoutingWorldFixture::mServices, &mWindowLayer.mWindow, "a-host-name-far-too-long/");
    mWidget->setGeometry(0, 0, At(790), At(600));
    mWidget->show();
    Settle();
    ASSERT_TRUE(BuilderIdle());
    mLinks->Clear();
    Show(Channel(eChannelStripInput, 2));
    EXPECT_TRUE(trace.Contains("Unit name prefix refused"));
    for (const sParameterLinkingCommand& command : mLinks->Commands())
    {
        EXPECT_FALSE(QByteArray(command.mSourcePath).contains("Direct Output")) << command.mSourcePath;
        EXPECT_FALSE(QByteArray(command.mSourcePath).contains("far-too-long")) << command.mSourcePath;
    }
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input) << "the rows still link to the engine of this process";
    // Taken down, the screen refuses the prefix again: every error line it
    // gives is that refusal.
    delete mWidget.data();
    Settle();
    EXPECT_EQ(trace.CountPrinted("ERROR"), trace.CountPrinted("Unit name prefix refused")) << trace.Printed();
}

// The form's options panel: the direct-output form for an input, the DCA
// form for a DCA, its tab hidden for another channel; 270 x 180 each.
TEST_P(RoutingScreenTest, TheOptionsPanelFollowsTheChannel)
{
    mForm = new cRoutingForm(cRoutingWorldFixture::mServices);
    mForm->setParent(&mWindowLayer.mWindow);
    mForm->show();
    Settle();
    EXPECT_EQ(mForm->objectName(), QStringLiteral("RoutingForm"));
    EXPECT_EQ(mForm->size(), QSize(qRound(790 * Scale()), qRound(600 * Scale())));
    EXPECT_EQ(mForm->GetDirectOutMenu()->size(), QSize(At(270), At(180)));
    EXPECT_EQ(mForm->GetDCAMenu()->size(), QSize(At(270), At(180)));
    Select(Channel(eChannelStripInput, 1));
    EXPECT_FALSE(mForm->GetDirectOutMenu()->isHidden());
    EXPECT_TRUE(mForm->GetDCAMenu()->isHidden());
    Select(Channel(eChannelStripDCA, 0));
    EXPECT_TRUE(mForm->GetDirectOutMenu()->isHidden());
    EXPECT_FALSE(mForm->GetDCAMenu()->isHidden());
    Select(First(eChannelStripMonoGroup));
    EXPECT_FALSE(mForm->GetOptionsMenu()->IsOpen());
    EXPECT_EQ(mForm->GetContextMenuSetupGeometry(),
              QRect(0, int(40 * Scale()), int(790 * Scale()), int(600 * Scale())));
    // Both panels are shown and hidden with the screen.
    mForm->AboutToShowForm();
    EXPECT_TRUE(mForm->GetDirectOutMenu()->IsFormShown());
    EXPECT_TRUE(mForm->GetDCAMenu()->IsFormShown());
    mForm->AboutToHideForm();
    EXPECT_FALSE(mForm->GetDirectOutMenu()->IsFormShown());
    EXPECT_FALSE(mForm->GetDCAMenu()->IsFormShown());
}

// The options tab covers the screen, so it is there only while the surface's
// setup switch is on: with the switch off a touch on an aux send's "On"
// reaches the send and the panel stays shut.
TEST_P(RoutingScreenTest, TheOptionsTabFollowsTheSetupSwitchAndLeavesTheSendsFree)
{
    // Made by the program's own maker, with the window's services.
    cTouchScreenForms forms(cRoutingWorldFixture::mServices);
    RegisterRoutingForms(forms);
    mForm =
        qobject_cast<cRoutingForm*>(forms.Make(QString::fromLatin1(ShellForms::cRoutingForm), &mWindowLayer.mWindow));
    ASSERT_TRUE(mForm);
    mForm->show();
    cChannel* input = Channel(eChannelStripInput, 7);
    Select(input);
    Settle();
    cColouredWidget* tab = mForm->GetOptionsMenu()->GetSetupColouredWidget();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->isVisible()) << "setup switch off";

    mWidget = mForm->GetQuickWidget();
    ASSERT_TRUE(BuilderIdle());
    cChannel* aux = First(eChannelStripMonoAux, 0);
    QQuickItem* onButton = nullptr;
    for (QQuickItem* item : Items())
        if (item->objectName() == QStringLiteral("routingPanel") && Shown(item) &&
            item->property("sendData").value<QObject*>() == DestinationRow(aux))
            for (QQuickItem* child : item->childItems())
                if (child->objectName() == QStringLiteral("onButton"))
                    onButton = child;
    ASSERT_TRUE(onButton);
    auto onProbe = Probe(InputMixerProtocol::cName, UWORD(0x5A00 + 64 * 7 + aux->GetBusNumber()));
    ASSERT_TRUE(BuilderIdle());
    const bool onBefore = onProbe.Value();
    const QPoint centre = mForm->GetQuickWidget()->mapTo(
        mForm, onButton->mapToScene(QPointF(onButton->width() / 2, onButton->height() / 2)).toPoint());
    QWidget* hit = mForm->childAt(centre);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit, tab);
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(mForm, centre));
    EXPECT_TRUE(PumpUntil([&] { return onProbe.Value() == !onBefore; })) << "the send's On button";
    EXPECT_FALSE(mForm->GetOptionsMenu()->IsOpen());

    cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
    setup->SwitchState(true);
    Settle();
    EXPECT_TRUE(tab->isVisible()) << "setup switch on";
    Select(Channel(eChannelStripDCA, 0));
    Select(input);
    EXPECT_TRUE(tab->isVisible()) << "a channel chosen while the switch is on";
    setup->SwitchState(false);
    Settle();
    EXPECT_FALSE(tab->isVisible()) << "setup switch off again";
    Select(Channel(eChannelStripDCA, 0));
    EXPECT_FALSE(tab->isVisible()) << "a channel chosen while the switch is off";
}

// Pictures of every routing type and of the 5.1 popup, with probes: the
// tiles, the panels and the surround square by size, the pre and post
// colours of the overview bars, a tile's fill while on.
TEST_P(RoutingScreenTest, PicturesOfEveryRoutingType)
{
    MakeWidget();
    ASSERT_TRUE(mWidget->rootObject()) << "the screen's QML loads";
    const QString folder = QStringLiteral("RoutingGallery");
    struct sShot
    {
        const char* mName;
        cChannel* mChannel;
    };
    const sShot shots[] = {
        {"None", nullptr},
        {"Input", Channel(eChannelStripInput, 7)},
        {"Group", First(eChannelStripMonoGroup)},
        {"Main", First(eChannelStripMain)},
        {"Mix", First(eChannelStripMonoAux)},
        {"Matrix", First(eChannelStripMonoMatrix)},
        {"DCA", Channel(eChannelStripDCA, 0)},
        {"Monitor", First(eChannelStripMonoWedge)},
    };
    for (const sShot& shot : shots)
    {
        if (std::string(shot.mName) != "None" && !shot.mChannel)
            continue;
        Show(shot.mChannel);
        const QImage picture = Picture();
        EXPECT_TRUE(Gallery::Save(picture, folder, QStringLiteral("Routing%1%2").arg(shot.mName, Suffix())))
            << shot.mName;
        ExpectTheTypesView(shot.mName);
        if (shot.mChannel == nullptr)
            ExpectAnEmptyStripPicture(picture);
    }

    // An input: its DCA tiles, its panels and its overview bars.
    cChannel* input = Channel(eChannelStripInput, 7);
    Show(input);
    cRoutingSendData* dcaRow = mWidget->GetDCAAssignments()->at(0);
    ASSERT_TRUE(dcaRow);
    SetOn(OnOf(dcaRow), true);
    ASSERT_TRUE(PumpUntil([&] { return IsOn(OnOf(dcaRow)); }));
    cRoutingSendData* auxRow = DestinationRow(First(eChannelStripMonoAux, 0));
    SetOn(OnOf(auxRow), true);
    auxRow->GetLevelBackend()->SetValue(0.8);
    ASSERT_TRUE(PumpUntil([&] { return IsOn(OnOf(auxRow)); }));
    Settle();
    QList<QQuickItem*> tiles;
    QList<QQuickItem*> panels;
    QList<QQuickItem*> bars;
    for (QQuickItem* item : Items())
    {
        if (!Shown(item))
            continue;
        if (item->objectName() == QStringLiteral("routingSwitch"))
            tiles << item;
        if (item->objectName() == QStringLiteral("routingPanel"))
            panels << item;
        if (item->objectName() == QStringLiteral("levelBar") && item->width() > 4)
            bars << item;
    }
    ASSERT_FALSE(tiles.isEmpty());
    ASSERT_FALSE(panels.isEmpty());
    // The input's DCA tiles are 54 x 52.
    EXPECT_DOUBLE_EQ(tiles[0]->width(), 54 * Scale());
    EXPECT_DOUBLE_EQ(tiles[0]->height(), 52 * Scale());
    EXPECT_DOUBLE_EQ(panels[0]->width(), 230 * Scale());
    EXPECT_DOUBLE_EQ(panels[0]->height(), 100 * Scale());
    const QImage picture = Picture();
    EXPECT_TRUE(Gallery::Save(picture, folder, QStringLiteral("RoutingInputSends%1").arg(Suffix())));
    // A tile's corner beside its LED: "#464646" under the row colour at 0.4.
    const QPointF corner = tiles[0]->mapToScene(QPointF(6 * Scale(), tiles[0]->height() - 4 * Scale()));
    const QColor expected = ColourProbe::Over(
        QColor(dcaRow->colour().red(), dcaRow->colour().green(), dcaRow->colour().blue(), 102), QColor("#464646"));
    const QColor seen = picture.pixelColor(corner.toPoint());
    EXPECT_TRUE(ColourProbe::Near(seen, expected, 6))
        << ColourProbe::Describe(seen) << " " << ColourProbe::Describe(expected);
    if (!bars.isEmpty())
    {
        const QPointF inside = bars[0]->mapToScene(QPointF(2, bars[0]->height() / 2));
        const QColor bar = picture.pixelColor(inside.toPoint());
        const QColor pre(30, 240, 30);
        const QColor post(180, 17, 204);
        EXPECT_TRUE(ColourProbe::Near(bar, IsOn(PrePostOf(auxRow)) ? pre : post, 4)) << ColourProbe::Describe(bar);
    }

    // A DCA's tiles keep their own 46 x 46.
    Show(Channel(eChannelStripDCA, 0));
    Settle();
    QQuickItem* dcaTile = nullptr;
    for (QQuickItem* item : Items())
        if (item->objectName() == QStringLiteral("routingSwitch") && Shown(item))
            dcaTile = item;
    ASSERT_TRUE(dcaTile);
    EXPECT_DOUBLE_EQ(dcaTile->width(), 46 * Scale());
    EXPECT_DOUBLE_EQ(dcaTile->height(), 46 * Scale());

    // A mix: its vertical panels.
    Show(First(eChannelStripMonoAux));
    Settle();
    // Panels out of view load in the background: wait for the shown one's size.
    QQuickItem* vertical = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        vertical = nullptr;
        for (QQuickItem* item : Items())
            if (item->objectName() == QStringLiteral("vRoutingPanel") && Shown(item))
                vertical = item;
        return vertical && vertical->width() > 0;
    }));
    EXPECT_DOUBLE_EQ(vertical->width(), 110 * Scale());
    EXPECT_DOUBLE_EQ(vertical->height(), 210 * Scale());

    // 5.1: the main's small control and its popup.
    ShowInputOnA51Main();
    QQuickItem* square = nullptr;
    for (QQuickItem* item : Items())
        if (item->objectName() == QStringLiteral("surroundSquare") && Shown(item))
            square = item;
    ASSERT_TRUE(square);
    EXPECT_DOUBLE_EQ(square->width(), 68 * Scale());
    EXPECT_DOUBLE_EQ(square->height(), 68 * Scale());
    QQuickItem* small = square->parentItem();
    QMetaObject::invokeMethod(small, "openPopup");
    Settle();
    QQuickItem* popup = Find("surroundPopup");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());

    EXPECT_TRUE(Gallery::Save(Picture(), folder, QStringLiteral("RoutingSurroundPopup%1").arg(Suffix())));
}

// Every view loads without a QML warning, the 5.1 popup too, and every
// look the views ask the graphics factory for is a known one: no
// "Unhandled" or "Unimplemented" trace, a picture with content.
TEST_P(RoutingScreenTest, EveryViewLoadsWithoutAWarningInLooksTheFactoryKnows)
{
    QSet<QString> looks;
    {
        cQmlWarnings warnings(*cQMLEngineManager::Instance()->GetEngine());
        MakeWidget();
        ASSERT_TRUE(mWidget->rootObject());
        for (cChannel* channel : {Channel(eChannelStripInput, 7), First(eChannelStripMonoGroup),
                                  First(eChannelStripMain), First(eChannelStripMonoAux), First(eChannelStripMonoMatrix),
                                  Channel(eChannelStripDCA, 0), First(eChannelStripMonoWedge)})
        {
            ASSERT_TRUE(channel);
            Show(channel);
            Settle();
            looks += FactoryLooks();
        }
        // The mix's other tabs.
        Show(First(eChannelStripMonoAux));
        QQuickItem* tabs = Find("sourceTabs");
        ASSERT_TRUE(tabs);
        for (int tab : {1, 2})
        {
            tabs->setProperty("currentTabId", tab);
            Settle();
            looks += FactoryLooks();
        }
        ShowInputOnA51Main();
        QQuickItem* small = Find("surroundSmall");
        ASSERT_TRUE(small);
        QMetaObject::invokeMethod(small, "openPopup");
        Settle();
        looks += FactoryLooks();
        EXPECT_TRUE(warnings.mWarnings.isEmpty()) << warnings.mWarnings.join(QLatin1Char('\n')).toStdString();
    }
    for (const char* wanted :
         {"PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER", "PANEL_TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER",
          "PANEL_TAB_PANE_TRANSPARENT_BLUE_BORDER", "TAB_ACTIVE_TOP_EDGE", "TAB_INACTIVE_TOP_EDGE",
          "BUTTON_LATCHING_PRE_POST *OFF*", "BUTTON_LATCHING_GREY_GREEN *OFF*", "BUTTON_LATCHING_ASSIGN_LED *OFF*",
          "LIST_SELECTION", "TAB_TITLE"})
        EXPECT_TRUE(looks.contains(QString::fromLatin1(wanted))) << wanted;
    // A key seen in one state is drawn in the other too.
    for (const QString& look : QSet<QString>(looks))
        if (look.startsWith(QLatin1String("BUTTON_")))
            looks << QString(look).replace(QLatin1String(" *OFF*"), QLatin1String(" *ON*"))
                  << QString(look).replace(QLatin1String(" *ON*"), QLatin1String(" *OFF*"));
    cQMLFactoryImageProvider provider;
    for (const QString& look : looks)
    {
        cTraceCapture traces;
        QSize size;
        const QPixmap picture = provider.requestPixmap(look, &size, QSize(80, 40));
        EXPECT_FALSE(traces.Contains("Unhandled") || traces.Contains("Unimplemented")) << look.toStdString() << "\n"
                                                                                       << traces.Printed();
        EXPECT_TRUE(Gallery::HasContent(picture.toImage())) << look.toStdString();
    }
}

// The direct output's copy/paste/reset highlight: only where the screen's
// services know the channel (the touch screen's own know the holder's
// channels), for that channel; shown when the direct output is the target
// copied and not for another target.
TEST_P(RoutingScreenTest, TheDirectOutputHighlightFollowsTheServicesChannel)
{
    MakeWidget();
    Show(Channel(eChannelStripInput, 7));
    {
        QQuickItem* own = Find("directOutHighlight");
        ASSERT_TRUE(own) << "the touch screen's services know the holder's channels";
        auto* ownBackEnd = qvariant_cast<cTargetHighlightBackEnd*>(own->property("backEnd"));
        ASSERT_TRUE(ownBackEnd && ownBackEnd->GetChannel());
        EXPECT_TRUE(ownBackEnd->GetChannel()->GetStripKey() == Channel(eChannelStripInput, 7)->GetChannelStripKey());
    }

    mServices = std::make_unique<sHighlightServices>(Channel(eChannelStripInput, 7)->GetChannelStripKey());
    cUIServices::Attach(&mWindowLayer.mWindow, &mServices->mUI);
    Show(Channel(eChannelStripInput, 3));
    EXPECT_FALSE(Find("directOutHighlight")) << "a channel the services do not know";
    Show(Channel(eChannelStripInput, 7));
    QQuickItem* highlight = Find("directOutHighlight");
    ASSERT_TRUE(highlight);
    auto* backEnd = qvariant_cast<cTargetHighlightBackEnd*>(highlight->property("backEnd"));
    ASSERT_TRUE(backEnd);
    EXPECT_EQ(backEnd->GetChannel(), &mServices->mInput);
    EXPECT_EQ(backEnd->GetTarget(), cTargetHighlightBackEnd::INPUT_DIRECT_OUT_TARGET);
    ASSERT_EQ(mServices->mCopyPaste.mBackEnds.size(), 1u) << "connected to the copy/paste/reset manager once";
    QQuickItem* panel = Find("directOutPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(highlight->mapToScene(QPointF(0, 0)), panel->mapToScene(QPointF(0, 0)));
    EXPECT_DOUBLE_EQ(highlight->width(), panel->width());

    backEnd->SetVisibleIfMatchingTarget(GATE_TARGET);
    Settle();
    EXPECT_FALSE(highlight->isVisible());
    backEnd->SetVisibleIfMatchingTarget(INPUT_DIRECT_OUT_TARGET);
    Settle();
    EXPECT_TRUE(highlight->isVisible());
    cUIServices::Attach(&mWindowLayer.mWindow, nullptr);
    Show(nullptr);
    EXPECT_FALSE(Find("directOutHighlight"));
}

// The direct output's level reads as the engine's gain offset in dB with
// one decimal place: 0x8000 is 0 dB, a step of 256 one dB.
TEST_P(RoutingScreenBehaviour, TheDirectOutputLevelReadsInDecibels)
{
    MakeWidget();
    Show(Channel(eChannelStripInput, 7));
    auto* level = qobject_cast<cQMLContinuousControllerBackend*>(mWidget->ipDirectOutBackend());
    ASSERT_TRUE(level);
    QQuickItem* text = Find("directOutLevelText");
    ASSERT_TRUE(text);
    const struct
    {
        int mNetwork;
        const char* mText;
    } cases[] = {{0x8000, "0.0 dB"}, {0x8000 - 6 * 256 - 128, "-6.5 dB"}, {0x8000 + 10 * 256, "10.0 dB"}};
    for (const auto& expected : cases)
    {
        level->SetNetworkValue(expected.mNetwork);
        const QString wanted = QString::fromLatin1(expected.mText);
        EXPECT_TRUE(PumpUntil([&] { return text->property("text").toString() == wanted; }))
            << expected.mNetwork << " shows " << text->property("text").toString().toStdString();
    }
}

// On a laptop's screen the touch screen is drawn at two thirds of its
// design: every text of an input's and an aux's routing (the channel's
// name and type under the title, the sends' levels, the surround mode)
// still stands at least 8 pixels high.
class RoutingScreenOnALaptop : public RoutingScreenTest
{
};

TEST_P(RoutingScreenOnALaptop, EveryTextOfAChannelsRoutingIsDrawnLargeEnoughToRead)
{
    MakeWidget();
    for (cChannel* channel : {Channel(eChannelStripInput, 0), First(eChannelStripMonoAux)})
    {
        ASSERT_TRUE(channel);
        SCOPED_TRACE(channel->GetName().toStdString());
        Show(channel);
        ASSERT_FALSE(mWidget->subtitle().isEmpty());
        mWidget->grabFramebuffer();
        Settle();
        QStringList small;
        for (const sTextMisfit& misfit : cTextFitCheck::Check({mWidget}, {}, eTextCheck::FitAndLegibility))
            if (misfit.mFault == eTextFault::Size)
                small << misfit.Describe();
        EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
    }
}

// A send's level knob and its pan turn by the distance dragged, not by where
// the finger is: 270 pixels of drag right or up cover the whole travel, an
// eighth as much with Control held, at every scale the screen is drawn at
// (a small screen's knob is smaller, its travel per pixel the same).
class RoutingSendKnobs : public RoutingScreenTest
{
};

TEST_P(RoutingSendKnobs, ALevelAndAPanTurnByTheDistanceDragged_TheSameAtEveryScale)
{
    MakeWidget();
    Show(Channel(eChannelStripInput, 7));
    // The input's send to the main has both a level and a pan.
    cRoutingSendData* row = DestinationRow(First(eChannelStripMain));
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->hasLevel() && row->hasPan());
    struct sControl
    {
        const char* mName;
        cQMLContinuousControllerBackend* mBackend;
        // Half a step of the control's range: the value a position lands on.
        double mStep;
    };
    const sControl controls[] = {
        {"levelKnob", qobject_cast<cQMLContinuousControllerBackend*>(row->sendLevelBackend()), 0.5 / (0x8A00 - 0x5800)},
        {"panControl", qobject_cast<cQMLContinuousControllerBackend*>(row->panBackend()), 0.5 / 74}};
    const struct
    {
        const char* mWhat;
        int mRight;
        int mDown;
        Qt::KeyboardModifiers mModifiers;
        double mChange;
    } drags[] = {{"27 px right", 27, 0, Qt::NoModifier, 0.1},
                 {"27 px up", 0, -27, Qt::NoModifier, 0.1},
                 {"27 px right and down", 27, 27, Qt::NoModifier, 0.0},
                 {"54 px left", -54, 0, Qt::NoModifier, -0.2},
                 {"27 px right, Control", 27, 0, Qt::ControlModifier, 0.0125},
                 {"270 px right", 270, 0, Qt::NoModifier, 0.5}};
    for (const sControl& control : controls)
    {
        SCOPED_TRACE(control.mName);
        ASSERT_TRUE(control.mBackend);
        QQuickItem* item = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (item = ShownOn(control.mName, "driver", control.mBackend)) != nullptr; }));
        for (const auto& drag : drags)
        {
            SCOPED_TRACE(drag.mWhat);
            control.mBackend->SetValue(0.5);
            ASSERT_TRUE(PumpUntil([&] { return std::abs(control.mBackend->Value() - 0.5) <= control.mStep; }));
            const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            const QPoint to = from + QPoint(drag.mRight, drag.mDown);
            QTest::mousePress(mWidget, Qt::LeftButton, drag.mModifiers, from);
            // A move with the button held, which QTest's move does not say.
            QMouseEvent move(QEvent::MouseMove, to, mWidget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             drag.mModifiers);
            QCoreApplication::sendEvent(mWidget, &move);
            QTest::mouseRelease(mWidget, Qt::LeftButton, drag.mModifiers, to);
            // The engine's echo of an earlier value may still be on its way.
            const double wanted = 0.5 + drag.mChange;
            EXPECT_TRUE(PumpUntil([&] { return std::abs(control.mBackend->Value() - wanted) <= control.mStep; }))
                << control.mBackend->Value() << ", wanted " << wanted;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutingScreenTest, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(LaptopScale, RoutingScreenOnALaptop, ::testing::Values(0.66));
INSTANTIATE_TEST_SUITE_P(DesignScale, RoutingScreenBehaviour, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(DesignAndLaptopScales, RoutingSendKnobs, ::testing::Values(1.0, 0.66));
