// The I/O screen in its widget on the shared QML engine: loading without a
// QML warning at two scalings, every look the screen asks for known to the
// graphics factory, the pages, the bar, the tab bars and the zoom.
#include "TouchScreen/Forms/IO/cIOForm.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cIOOptionsForm.h"
#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/cQuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/cQuickVirtualSoundCheckMatrix.h"
#include "TouchScreen/Forms/IO/cSocketControllers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "TouchScreen/Forms/IO/cVirtualSoundCheckBackend.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "TestSupport/cProbeObject.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/BuiltAhead.h"
#include "TestSupport/QuickLayout.h"
#include "TestSupport/ColourProbes.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Core/UserFiles/cPreferencesManager.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "TestSupport/UIWorldQml.h"
#include "cIOGridFixture.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/QuickLoaders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEasingCurve>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace IOScreenTest
{
// A preamp's object for the input popup: phantom power (4098) and pad
// (4099) are bytes, phantom off and the pad in, answered at once to a link
// with sync.
class cPreampProbe : public cProbeObject
{
public:
    explicit cPreampProbe(const std::string& name)
        : cProbeObject(name.c_str(), 8)
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod == 4098 || sourceMethod == 4099)
            SendUBYTE(connectionId, handle, destinationMethod, sourceMethod == 4099 ? 1 : 0);
        else
            cProbeObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
};

QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;
double gScale = 1.0;
// The whole screen draws in software, sanitised: a frame may take seconds on
// a loaded machine.
constexpr int cScreenBoundMs = 30000;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        gWarnings.append(message);
    if (gPrevious)
        gPrevious(type, context, message);
}

// The item of that name in root's visual tree (a repeater's items are no
// QObject children); null when there is none.
QQuickItem* InTree(QQuickItem* root, const char* name)
{
    QList<QQuickItem*> open = {root};
    while (!open.isEmpty())
    {
        QQuickItem* item = open.takeFirst();
        if (item->objectName() == QLatin1String(name))
            return item;
        open.append(item->childItems());
    }
    return nullptr;
}

class IOScreen : public cIOGridFixture
{
protected:
    void SetUp() override
    {
        mScale = gScale;
        cIOGridFixture::SetUp();
        RegisterKVNetDriversQmlTypes();
        cQuickPinchZoom::RegisterQmlTypes();
        UIWorld::UseQmlEngine();
        cQMLEngineManager::Instance();
        gWarnings.clear();
        gPrevious = qInstallMessageHandler(&Collect);
    }
    void TearDown() override
    {
        qInstallMessageHandler(gPrevious);
        mWidget.reset();
        mHost.reset();
        {
            cSyscallPollLocker lock;
            mCards.reset();
        }
        UIWorld::LeaveQml();
        cIOGridFixture::TearDown();
    }
    // The screen in its host, shown unless show is false.
    cPatchingMatrixWidget* Build(bool show = true)
    {
        {
            cSyscallPollLocker lock;
            mCards = std::make_unique<cUIOptionCardManager>();
        }
        mHost = std::make_unique<QWidget>();
        mHost->resize(int(1024 * mScale), int(768 * mScale));
        sIOScreenServices services;
        services.mModel = mModel;
        services.mCards = mCards.get();
        mWidget = std::make_unique<cPatchingMatrixWidget>(services, mHost.get());
        if (!show)
            return mWidget.get();
        mHost->show();
        if (!QTest::qWaitForWindowExposed(mHost.get(), cWaitBoundMs))
            ADD_FAILURE() << "the screen was not shown";
        Settle();
        return mWidget.get();
    }
    // Done when no shown Loader still has an item to come: an inactive one
    // (a header's overlay while none shows) or one without a source never
    // gets one, and one that failed never will.
    static bool Pending(const QQuickItem* loader)
    {
        enum
        {
            cNull = 0,
            cError = 3
        };
        if (!loader->isVisible() || !loader->property("active").toBool())
            return false;
        if (qvariant_cast<QObject*>(loader->property("item")) != nullptr)
            return false;
        const int status = loader->property("status").toInt();
        if (status == cError)
            return false;
        const bool hasSource = !loader->property("source").toUrl().isEmpty() ||
                               qvariant_cast<QObject*>(loader->property("sourceComponent")) != nullptr;
        return hasSource || status != cNull;
    }
    // Whether the first page is made, no shown Loader waits for its item
    // and no cell waits its turn.
    bool PagesMade() const
    {
        QQuickItem* root = mWidget->rootObject();
        if (!root || !Page(0))
            return false;
        for (QQuickItem* item : root->findChildren<QQuickItem*>())
            if (item->inherits("QQuickLoader") && Pending(item))
                return false;
        return !cCellQueue::IfMade() || cCellQueue::IfMade()->IsEmpty();
    }
    // A shown picture still being read (the screen's background is read
    // on a thread of its own, and until it comes the window's clear colour
    // shows).
    static bool Loading(const QQuickItem* item)
    {
        enum
        {
            cLoading = 2
        };
        return item->inherits("QQuickImageBase") && item->isVisible() && item->property("status").toInt() == cLoading;
    }
    // The page's loaders and pictures done and its grids' header cells
    // made (they are made between events).
    static bool PageSettled(const cPatchingMatrixWidget* widget)
    {
        QQuickItem* root = widget->rootObject();
        if (!root)
            return false;
        for (QQuickItem* item : root->findChildren<QQuickItem*>())
            if ((item->inherits("QQuickLoader") && Pending(item)) || Loading(item))
                return false;
        return !cCellQueue::IfMade() || cCellQueue::IfMade()->IsEmpty();
    }
    void Settle()
    {
        WaitUntil(
            [this] {
                QCoreApplication::processEvents();
                return PageSettled(mWidget.get());
            },
            cScreenBoundMs);
        NextFrame(mWidget->quickWindow());
    }
    QQuickItem* Find(const char* name) const
    {
        return mWidget->rootObject() ? mWidget->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    QQuickItem* Page(int tab) const
    {
        static const char* loaders[] = {"outputsLoader", "inputsLoader", "tieLinesLoader", "soundCheckLoader"};
        QQuickItem* loader = Find(loaders[tab]);
        return loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
    }
    void ShowTab(int tab)
    {
        Find("mainTabs")->setProperty("currentTabId", tab);
        Settle();
        WaitUntil(
            [this, tab] {
                QCoreApplication::processEvents();
                return Page(tab) != nullptr;
            },
            cScreenBoundMs);
        // Settled: the bars' slide-outs and the page's fades have run.
        NextFrame(mWidget->quickWindow());
        Drawn(Page(tab));
    }
    QImage Grab() { return mWidget->grabFramebuffer(); }
    // Every animation under the object has run, and the screen has drawn a
    // frame since: a picture shows where the motion ends.
    void Drawn(QObject* under)
    {
        EXPECT_TRUE(WaitUntil(
            [under] {
                for (QObject* child : under->findChildren<QObject*>())
                    if (child->inherits("QQuickAbstractAnimation") && child->property("running").toBool())
                        return false;
                return true;
            },
            cScreenBoundMs))
            << "still moving";
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
    }
    // An input popup's preamp controls: the shared controller linked to the
    // socket while they exist, the gain's label from the preamp's word and
    // pad, and phantom power switched only by a touch held for a second.
    // The pad and phantom power are the popup's own bindings to the
    // preamp: its values arrive at once, and what the popup sets is sent.
    void PreampControlsWhileShown(QQuickItem* popup, cSocket* socket, cPreampProbe& preamp)
    {
        cMicPreController* controller = mWidget->MicPreController();
        EXPECT_TRUE(controller->Linked());
        // The controls lie inside the popup's frame.
        QQuickItem* controls = popup->findChild<QQuickItem*>(QStringLiteral("preampControls"));
        QQuickItem* frame = nullptr;
        for (QQuickItem* child : popup->findChildren<QQuickItem*>())
            if (child->property("positiveText").isValid() && child->property("leftArea").isValid())
                frame = child;
        ASSERT_TRUE(controls && frame);
        const QRectF inside = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        const QRectF drawn = controls->mapRectToScene(QRectF(0, 0, controls->width(), controls->height()));
        EXPECT_GT(drawn.height(), 0);
        EXPECT_TRUE(inside.contains(drawn))
            << drawn.top() << " to " << drawn.bottom() << " in " << inside.top() << " to " << inside.bottom();
        EXPECT_EQ(controller->Socket(), socket);
        auto* pad = popup->findChild<cParamBinding*>(QStringLiteral("padBinding"));
        auto* phantom = popup->findChild<cParamBinding*>(QStringLiteral("phantomBinding"));
        ASSERT_TRUE(pad && phantom);
        const auto delivered = [] {
            Pump();
            QCoreApplication::processEvents();
        };
        // The preamp's pad is in: the popup shows it as soon as the link is made.
        EXPECT_TRUE(WaitUntil(
            [&] {
                delivered();
                return pad->value() == 1;
            },
            cScreenBoundMs));
        // The socket's own phantom-power binding links the preamp too.
        EXPECT_EQ(preamp.GetNumberOfInformListItems(4099), 1);
        mPhantomLinksShown = preamp.GetNumberOfInformListItems(4098);
        EXPECT_GE(mPhantomLinksShown, 1);
        controller->Gain()->SetNetworkValue(0x9000);
        QCoreApplication::processEvents();
        QQuickItem* gain = popup->findChild<QQuickItem*>(QStringLiteral("gainRotary"));
        ASSERT_NE(gain, nullptr);
        EXPECT_EQ(gain->property("text").toString(), "-4 dB");
        QQuickItem* padButton = popup->findChild<QQuickItem*>(QStringLiteral("padButton"));
        ASSERT_NE(padButton, nullptr);
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier,
                          padButton->mapToScene(QPointF(padButton->width() / 2, padButton->height() / 2)).toPoint());
        delivered();
        EXPECT_EQ(gain->property("text").toString(), "16 dB");
        ASSERT_FALSE(preamp.ReceivedWith(4099).empty());
        EXPECT_EQ(preamp.ReceivedWith(4099).back().Data()[0], 0);

        QQuickItem* button = popup->findChild<QQuickItem*>(QStringLiteral("phantomButton"));
        ASSERT_NE(button, nullptr);
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        ASSERT_EQ(phantom->value(), 0);
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(phantom->value(), 0);
        QElapsedTimer held;
        held.start();
        QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(WaitUntil([phantom] { return phantom->value() == 1; }, cScreenBoundMs));
        // Qt's coarse timers may fire up to 5 % early.
        EXPECT_GE(held.elapsed(), 950);
        QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        delivered();
        ASSERT_FALSE(preamp.ReceivedWith(4098).empty());
        EXPECT_EQ(preamp.ReceivedWith(4098).back().Data()[0], 1);
    }

    // An AES input pair's popup: the bypass bound to the socket's digital
    // input object at its pair's parameter, shown as the object says
    // ("Out" and "SRC Bypassed" while bypassed), and a touch sends the
    // other value.
    void BypassControlsWhileShown(QQuickItem* popup, cSocket* socket, cProbeObject& input, UWORD method)
    {
        auto* bypass = popup->findChild<cParamBinding*>(QStringLiteral("bypassBinding"));
        ASSERT_NE(bypass, nullptr);
        EXPECT_EQ(bypass->object().toStdString(), socket->GetDigitalInputName());
        EXPECT_TRUE(bypass->IsLinked());
        Pump();
        EXPECT_EQ(input.GetNumberOfInformListItems(method), 1);
        cKVNetMessage message(1);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = input.GetHandle();
        message.mMethod = method;
        message.SetDataBufferUBYTE(0, 1);
        {
            cSyscallPollLocker lock;
            input.InformOtherObjects(message);
        }
        EXPECT_TRUE(WaitUntil(
            [bypass] {
                Pump();
                QCoreApplication::processEvents();
                return bypass->value() == 1;
            },
            cScreenBoundMs));
        QQuickItem* button = popup->findChild<QQuickItem*>(QStringLiteral("bypassButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->property("on").toBool());
        EXPECT_EQ(button->property("text").toString(), "Out");
        input.ClearReceived();
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier,
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        Pump();
        QCoreApplication::processEvents();
        EXPECT_EQ(bypass->value(), 0);
        ASSERT_FALSE(input.ReceivedWith(method).empty());
        EXPECT_EQ(input.ReceivedWith(method).back().Data()[0], 0);
    }

    // Links to the preamp's phantom power while the popup showed.
    int mPhantomLinksShown = 0;
    std::unique_ptr<cUIOptionCardManager> mCards;
    std::unique_ptr<QWidget> mHost;
    std::unique_ptr<cPatchingMatrixWidget> mWidget;
};
} // namespace IOScreenTest

namespace IOScreenTest
{
// What the page of a main tab is built as: its matrix type, the width of
// its row-header strip in cells, its socket-location bar (none on the
// soundcheck page) and its row bar, its zoom buttons and zooms, and the
// texts its reassignment popup asks with.
struct sPageDesign
{
    int mType;
    int mRowHeaderCells;
    bool mSocketBar;
    bool mInputs;
    int mTabCount1, mTabCount2;
    double mSocketBarLeftMargin;
    const char* mRowBar;     // "multi", "vsub" or null
    const char* mSingleText; // null: the page asks in its own way
};

void ExpectPageAsDesigned(QQuickItem* page, const sPageDesign& design, double s)
{
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->property("patchMatrixType").toInt(), design.mType);
    auto* matrix = page->findChild<cQuickMatrix*>(QStringLiteral("matrix"));
    ASSERT_NE(matrix, nullptr);
    QQuickItem* zoomArea = page->findChild<QQuickItem*>(QStringLiteral("zoomArea"));
    ASSERT_NE(zoomArea, nullptr);
    auto* content = qvariant_cast<QObject*>(zoomArea->property("contentObject"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(qvariant_cast<QObject*>(content->property("contentMatrix")), matrix);
    EXPECT_EQ(content->property("columnHeaderHeight").toInt(), 2);
    EXPECT_EQ(content->property("rowHeaderWidth").toInt(), design.mRowHeaderCells);

    // At the middle zoom the header strips are drawn at half their cells.
    QMetaObject::invokeMethod(page, "zoomMid");
    EXPECT_TRUE(WaitUntil(
        [page] {
            QCoreApplication::processEvents();
            return qAbs(page->property("zoomFactor").toDouble() - 0.5) < 1e-9;
        },
        cScreenBoundMs));
    const double cell = cIOScreenCellSize::mIOScreenCellSize;
    QQuickItem* rowHeaders = page->findChild<QQuickItem*>(QStringLiteral("rowHeaderClip"));
    QQuickItem* columnHeaders = page->findChild<QQuickItem*>(QStringLiteral("columnHeaderClip"));
    ASSERT_TRUE(rowHeaders && columnHeaders);
    EXPECT_DOUBLE_EQ(rowHeaders->width(), design.mRowHeaderCells * cell * 0.5);
    EXPECT_DOUBLE_EQ(columnHeaders->height(), 2 * cell * 0.5);

    QQuickItem* socketBar = page->findChild<QQuickItem*>(QStringLiteral("socketLocationTabs"));
    EXPECT_EQ(socketBar != nullptr, design.mSocketBar);
    if (socketBar != nullptr)
    {
        EXPECT_EQ(socketBar->property("inputs").toBool(), design.mInputs);
        EXPECT_EQ(socketBar->property("tabCount1").toInt(), design.mTabCount1);
        EXPECT_EQ(socketBar->property("tabCount2").toInt(), design.mTabCount2);
        EXPECT_EQ(socketBar->property("tabStyle").toString(), QStringLiteral("FREE"));
        EXPECT_DOUBLE_EQ(socketBar->property("scaleFactor").toDouble(), s);
        EXPECT_DOUBLE_EQ(socketBar->x() - zoomArea->x(), design.mSocketBarLeftMargin * s);
        EXPECT_DOUBLE_EQ(socketBar->y(), 4 * s);
    }
    // Both two-group bars: the groups "Tarvex" and "Surface", subtitled by
    // the sockets they list, over slide-outs of the I/O style.
    for (QQuickItem* bar : {socketBar, page->findChild<QQuickItem*>(QStringLiteral("channelLocationTabs"))})
    {
        if (bar == nullptr || !bar->property("tabCount1").isValid())
            continue;
        SCOPED_TRACE(bar->objectName().toStdString());
        const QString subtitle =
            bar->property("inputs").toBool() ? QStringLiteral("Input Sockets") : QStringLiteral("Output Sockets");
        const struct
        {
            const char* mTab;
            const char* mName;
            const char* mSlideOut;
        } groups[] = {{"tarvexGroupTab", "Tarvex", "tarvexSlideOut"},
                      {"surfaceGroupTab", "Surface", "surfaceSlideOut"}};
        for (const auto& group : groups)
        {
            QQuickItem* tab = bar->findChild<QQuickItem*>(QLatin1String(group.mTab));
            QQuickItem* slide = bar->findChild<QQuickItem*>(QLatin1String(group.mSlideOut));
            ASSERT_TRUE(tab && slide) << group.mTab;
            EXPECT_EQ(tab->property("tabName").toString().toStdString(), group.mName);
            EXPECT_EQ(tab->property("subtitle").toString().toStdString(), subtitle.toStdString());
            EXPECT_EQ(slide->property("style").toString(), QStringLiteral("IO_SLIDEOUT"));
        }
    }
    QQuickItem* rowBar = page->findChild<QQuickItem*>(QStringLiteral("channelLocationTabs"));
    EXPECT_EQ(rowBar != nullptr, design.mRowBar != nullptr);
    if (rowBar != nullptr && std::string(design.mRowBar) == "multi")
    {
        EXPECT_TRUE(rowBar->property("vertical").toBool());
        EXPECT_TRUE(rowBar->property("reverseOrder").toBool());
        EXPECT_DOUBLE_EQ(rowBar->x(), 4 * s);
        // Every row tab's name, bold as when its tab is on, whole and clear
        // of the tab's edges ("Input Channels" is the widest).
        std::function<void(QQuickItem*)> expectRoom = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems())
            {
                expectRoom(child);
                if (!child->property("tabName").isValid() || !child->property("tabId").isValid())
                    continue;
                auto* name = qvariant_cast<QQuickItem*>(child->property("textObject"));
                ASSERT_NE(name, nullptr);
                QFont on = qvariant_cast<QFont>(name->property("font"));
                on.setBold(true);
                const QString text = child->property("tabName").toString();
                const double room = (child->width() - QFontMetricsF(on).horizontalAdvance(text)) / 2;
                EXPECT_GE(room, 6 * s) << text.toStdString() << " in a tab " << child->width() << " wide";
                EXPECT_FALSE(name->property("truncated").toBool()) << text.toStdString();
            }
        };
        expectRoom(rowBar);
    }
    if (rowBar != nullptr && std::string(design.mRowBar) == "vsub")
    {
        EXPECT_TRUE(rowBar->property("inputs").toBool());
        EXPECT_EQ(rowBar->property("tabCount1").toInt(), 6);
        EXPECT_EQ(rowBar->property("tabCount2").toInt(), 5);
        EXPECT_DOUBLE_EQ(rowBar->property("tabWidth").toDouble(), 100 * s);
        EXPECT_FALSE(rowBar->property("reverseOrder").isValid()) << "not a multi-tab bar";
    }

    const struct
    {
        const char* mName;
        const char* mStyle;
    } buttons[] = {{"zoomInButton", "ROUND_ICON_DEFAULT_PLUS"}, {"zoomOutButton", "ROUND_ICON_DEFAULT_MINUS"}};
    for (const auto& button : buttons)
    {
        QQuickItem* item = page->findChild<QQuickItem*>(QLatin1String(button.mName));
        ASSERT_NE(item, nullptr) << button.mName;
        EXPECT_EQ(item->property("style").toString(), QLatin1String(button.mStyle));
        EXPECT_EQ(item->property("text").toString(), QString());
        EXPECT_DOUBLE_EQ(item->width(), 40 * s) << button.mName;
        EXPECT_DOUBLE_EQ(item->height(), 40 * s) << button.mName;
    }

    // The reassignment popup, asked through the functions the matrix calls.
    QQuickItem* confirm = page->findChild<QQuickItem*>(QStringLiteral("confirmPopup"));
    ASSERT_NE(confirm, nullptr);
    auto* frame = qvariant_cast<QObject*>(confirm->property("popup"));
    ASSERT_NE(frame, nullptr);
    const auto expectAsked = [&](const QString& message) {
        EXPECT_TRUE(confirm->property("shown").toBool());
        EXPECT_TRUE(confirm->property("blocking").toBool());
        EXPECT_EQ(frame->property("title").toString(), QStringLiteral("Reassignment"));
        EXPECT_EQ(frame->property("message").toString(), message);
        EXPECT_EQ(frame->property("icon").toString(), QStringLiteral("QUESTION"));
        EXPECT_EQ(frame->property("positiveText").toString(), QStringLiteral("Reassign"));
        EXPECT_EQ(frame->property("negativeText").toString(), QStringLiteral("Cancel"));
        EXPECT_EQ(frame->property("closeText").toString(), QString());
        QMetaObject::invokeMethod(confirm, "hideMessage");
    };
    if (design.mSingleText != nullptr)
    {
        const QVariantMap channel{{"ShortName", "Ip 3"}, {"name", "Vox"}, {"AssignmentString", "Local 1"}};
        const QVariantMap socket{{"Name", "Local 7"}, {"AssignmentsDescription", "Main L"}};
        QMetaObject::invokeMethod(confirm, "showConfirmationMessage", Q_ARG(QVariant, channel),
                                  Q_ARG(QVariant, socket));
        expectAsked(QString::fromUtf8(design.mSingleText));
    }
    QMetaObject::invokeMethod(confirm, "showMultipleConfirmationMessage",
                              Q_ARG(QVariant, QStringLiteral("Ip 3 is assigned to Local 1")));
    expectAsked(QStringLiteral("Ip 3 is assigned to Local 1"));
}
} // namespace IOScreenTest

using namespace IOScreenTest;
using namespace ColourProbe;

// At s = 1 and 1.5: no QML warning on loading and on showing every page;
// the title and its text's size, the bar, the four pages as pictures.
TEST_F(IOScreen, LoadsWithoutWarningsAndShowsItsPages)
{
    for (const double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        if (scale != mScale)
        {
            TearDown();
            gScale = scale;
            SetUp();
        }
        cPatchingMatrixWidget* widget = Build();
        ASSERT_NE(widget->rootObject(), nullptr);
        QQuickItem* title = Find("title");
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(title->width(), 115 * scale);
        EXPECT_DOUBLE_EQ(title->height(), 36 * scale);
        // "I/O" at 20 points of the font factor: 20 pixels at scale 1, as
        // the program draws it on a desktop of any resolution.
        const QList<QQuickItem*> titleTexts = title->childItems();
        ASSERT_EQ(titleTexts.size(), 1);
        EXPECT_EQ(titleTexts.first()->property("text").toString(), QStringLiteral("I/O"));
        const QFont titleFont = qvariant_cast<QFont>(titleTexts.first()->property("font"));
        EXPECT_NEAR(titleFont.pointSizeF() * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72, 20 * scale,
                    0.01);
        const char* names[] = {"Outputs", "Inputs", "TieLines", "VirtualSoundcheck"};
        for (int tab = 0; tab < 4; ++tab)
        {
            ShowTab(tab);
            QQuickItem* page = Page(tab);
            ASSERT_NE(page, nullptr) << tab;
            const QImage picture = Grab();
            EXPECT_TRUE(Gallery::HasContent(picture));
            EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IOGallery"),
                                      QStringLiteral("IOScreen_%1_s%2").arg(names[tab]).arg(scale)));
            // Each page as its table gives it (at one scale: the table does not depend on it).
            const sPageDesign designs[] = {
                {1, 5, true, false, 7, 5, 0, "multi",
                 "Local 7 is already assigned to Main L!\nDo you want to reassign it to Ip 3 (\"Vox\")?"},
                {0, 5, true, true, 6, 5, 0, "multi",
                 "Ip 3 is already assigned to Local 1!\nDo you want to reassign it to Local 7?"},
                {2, 2, true, false, 7, 5, -63, "vsub",
                 "Local 7 is already assigned to Main L!\nDo you want to reassign it to Vox?"},
                {3, 5, false, false, 0, 0, 0, nullptr, nullptr},
            };
            if (scale == 1.0)
            {
                SCOPED_TRACE(names[tab]);
                ExpectPageAsDesigned(page, designs[tab], scale);
            }
        }
        EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join(QLatin1Char('\n')).toStdString();
        gWarnings.clear();
        mWidget.reset();
        mHost.reset();
    }
    gScale = 1.0;
}

// On the Outputs and the Inputs page every row tab is there to touch, and a
// touch on a closed one opens its rows (Mix Ext In, Ip Direct Out, Rack FX,
// PAFL among them); a second touch closes them again.
TEST_F(IOScreen, EveryRowTabOpensItsRows)
{
    Build();
    for (int tab : {0, 1})
    {
        SCOPED_TRACE(tab == 0 ? "Outputs" : "Inputs");
        ShowTab(tab);
        QQuickItem* page = Page(tab);
        ASSERT_NE(page, nullptr);
        auto* matrix = page->findChild<cQuickMatrix*>(QStringLiteral("matrix"));
        QQuickItem* bar = page->findChild<QQuickItem*>(QStringLiteral("channelLocationTabs"));
        ASSERT_TRUE(matrix && bar);
        // The bar's tabs, made by its repeater: items of the bar, not its children.
        QList<QQuickItem*> tabs;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems())
            {
                if (child->property("tabName").isValid() && child->property("tabId").isValid())
                    tabs.append(child);
                collect(child);
            }
        };
        collect(bar);
        ASSERT_EQ(tabs.size(), matrix->channelTypesData().size());
        const auto touch = [this](QQuickItem* item) {
            const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
            Settle();
        };
        for (QQuickItem* rowTab : tabs)
        {
            const QString name = rowTab->property("tabName").toString();
            SCOPED_TRACE(name.toStdString());
            EXPECT_GT(rowTab->width(), 0.0);
            EXPECT_GT(rowTab->height(), 0.0);
            const int id = rowTab->property("tabId").toInt();
            cPatchingMatrixRowHeaderRegion* header = matrix->RowTabHeader(id);
            ASSERT_NE(header, nullptr);
            // The tab is lit while its rows show.
            EXPECT_EQ(rowTab->property("active").toBool(), header->Active());
            if (header->Active())
                touch(rowTab);
            ASSERT_FALSE(header->Active());
            touch(rowTab);
            EXPECT_TRUE(header->Active());
            EXPECT_FALSE(header->Rows().isEmpty());
            EXPECT_TRUE(header->isVisible());
        }
    }
}

// The bar: closed while the page may be edited and the assign mode is off;
// "#A0000000" at the Patch button's height + 8 s with the assign mode on.
TEST_F(IOScreen, ThePatchBarFollowsTheAssignModeAndThePermission)
{
    cPatchingMatrixWidget* widget = Build();
    QQuickItem* bar = Find("patchBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->height(), 0);
    // Where the bar will lie, before it opens: the page behind it.
    const QPoint probe = bar->mapToScene(QPointF(bar->width() / 2 - 300, -20)).toPoint();
    const QColor behind = Grab().pixelColor(probe);
    widget->setAssignMode(true);
    ASSERT_TRUE(WaitUntil(
        [bar] {
            QCoreApplication::processEvents();
            return bar->height() == 48;
        },
        cScreenBoundMs));
    Drawn(bar);
    EXPECT_EQ(Find("modeText")->property("text").toString(), "Navigate mode: Hold Shift for Patch Mode");
    // A "Patch" key at each end of the bar.
    for (const char* name : {"leftPatchButton", "rightPatchButton"})
    {
        QQuickItem* key = Find(name);
        ASSERT_NE(key, nullptr) << name;
        EXPECT_TRUE(key->isVisible()) << name;
    }
    const QImage picture = Grab();
    EXPECT_TRUE(Near(picture.pixelColor(probe), Over(QColor(0, 0, 0, 0xA0), behind), 6))
        << Describe(picture.pixelColor(probe)) << " over " << Describe(behind);
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IOGallery"), QStringLiteral("IOScreen_PatchBar")));
    // Without the page's permission: the view-only text, no Patch buttons.
    widget->setAssignMode(false);
    qobject_cast<cQuickMatrix*>(Page(0)->findChild<QQuickItem*>(QStringLiteral("matrix")))->setHavePermission(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find("permissionText")->isVisible());
    EXPECT_FALSE(Find("leftPatchButton")->isVisible());
}

// The screen state requests switch the main tab; options set to their
// value emit nothing; an unknown main tab is refused.
TEST_F(IOScreen, StateRequestsSwitchTabsAndOptionsChangeOnce)
{
    cPatchingMatrixWidget* widget = Build();
    QList<int> tabs;
    QObject listening;
    QObject::connect(widget, &cPatchingMatrixWidget::InputOutputTabChanged, &listening,
                     [&tabs](cPatchingMatrixWidget::eTabType tab) { tabs.append(int(tab)); });
    widget->RequestUSBInputState();
    Settle();
    EXPECT_EQ(Find("mainTabs")->property("currentTabId").toInt(), 1);
    ASSERT_GE(tabs.count(), 1);
    EXPECT_EQ(tabs.last(), int(cPatchingMatrixWidget::eInputs));
    widget->RequestVirtualSoundCheckState();
    Settle();
    EXPECT_EQ(Find("mainTabs")->property("currentTabId").toInt(), 3);
    const int before = tabs.count();
    widget->Config()->inputOutputTabChanged(7);
    EXPECT_EQ(tabs.count(), before);

    QSignalSpy warn(widget->Config(), &cIOPatchingConfig::WarnReassignChanged);
    widget->setWarnReassign(false);
    EXPECT_EQ(warn.count(), 0);
    widget->setWarnReassign(true);
    EXPECT_EQ(warn.count(), 1);
    QSignalSpy audio(widget->Config(), &cIOPatchingConfig::haveAudioPermissionChanged);
    widget->PermissionChanged(false, eUserPermissions(5));
    EXPECT_EQ(audio.count(), 0);
    widget->PermissionChanged(false, eUserPermissionAudioSettings);
    EXPECT_EQ(audio.count(), 1);
}

// The zoom buttons, a header touched below 0.4 zooming to 0.8, the socket
// bar's switchToTab(10) on the inputs page and the radio-mode restore.
// The screen is built with its form long before it shows. Hidden, its
// grids have their tabs, headers and rows but not one cell: no header cell,
// no crosspoint cell, no block background. Shown, the Inputs grid has a
// header cell for every socket and row in view, each showing its own socket
// or row, and none on a closed tab; scrolled down its rows, the rows then in
// view have theirs, and the first rows' cells, far out of view, are pooled.
TEST_F(IOScreen, AHiddenScreenMakesNoCells_ShownTheCellsInViewShowTheirSocketsAndRows)
{
    Build(false);
    ASSERT_TRUE(WaitUntil(
        [this] {
            QCoreApplication::processEvents();
            return PagesMade();
        },
        cScreenBoundMs));
    QCoreApplication::processEvents();
    int grids = 0;
    for (int tab = 0; tab < 4; ++tab)
    {
        QQuickItem* page = Page(tab);
        auto* matrix = page ? page->findChild<cQuickMatrix*>(QStringLiteral("matrix")) : nullptr;
        if (!matrix)
            continue;
        SCOPED_TRACE(tab);
        ++grids;
        EXPECT_FALSE(matrix->CellsMade());
        EXPECT_TRUE(matrix->findChildren<cIOCell*>().isEmpty());
        const QList<cPatchingMatrixHeaderRegion*> headers = matrix->findChildren<cPatchingMatrixHeaderRegion*>();
        EXPECT_FALSE(headers.isEmpty());
        int places = 0;
        for (const cPatchingMatrixHeaderRegion* header : headers)
        {
            EXPECT_TRUE(header->MadeCells().isEmpty());
            EXPECT_EQ(header->QueuedCells(), 0);
            places += header->PlaceCount();
        }
        EXPECT_GT(places, 0);
        for (const cPatchingMatrixRegion* block : matrix->findChildren<cPatchingMatrixRegion*>())
            EXPECT_FALSE(block->HasBackground());
    }
    EXPECT_GE(grids, 1);

    mHost->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mHost.get(), cWaitBoundMs));
    Settle();
    ShowTab(1);
    QQuickItem* page = Page(1);
    ASSERT_NE(page, nullptr);
    auto* matrix = page->findChild<cQuickMatrix*>(QStringLiteral("matrix"));
    ASSERT_NE(matrix, nullptr);
    EXPECT_TRUE(matrix->CellsMade());
    if (QQuickItem* soundCheck = Page(3))
        EXPECT_FALSE(soundCheck->findChild<cQuickMatrix*>(QStringLiteral("matrix"))->CellsMade());
    const double cell = matrix->cellSize();

    cPatchingMatrixColumnHeaderRegion* local = matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL);
    cPatchingMatrixColumnHeaderRegion* closed = matrix->ColumnHeader(cSocket::LOC_SURFACE_LOCAL);
    ASSERT_TRUE(local && closed);
    ASSERT_TRUE(local->Active());
    ASSERT_FALSE(closed->Active());
    EXPECT_TRUE(closed->MadeCells().isEmpty());
    const QRectF columns = local->View();
    ASSERT_FALSE(columns.isEmpty());
    int inView = 0;
    for (int column = 0; column < local->SocketCount(); ++column)
    {
        if (!QRectF(column * cell, cell, cell, cell).intersects(columns))
            continue;
        ++inView;
        cSocket* socket = local->Sockets().value(column);
        QQuickItem* item = local->headerItem(socket);
        ASSERT_NE(item, nullptr) << "column " << column;
        EXPECT_EQ(item->parentItem(), local);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(qvariant_cast<QObject*>(item->property("backend")), socket);
        EXPECT_EQ(item->property("column").toInt(), column);
        EXPECT_DOUBLE_EQ(item->x(), column * cell);
    }
    EXPECT_GT(inView, 0);

    // Every row in view has its cell, with its own row, at its place.
    cPatchingMatrixRowHeaderRegion* inputs = matrix->RowHeader(ePatchGroupingInputChannels);
    ASSERT_NE(inputs, nullptr);
    const auto rowsInViewShown = [inputs, cell]() {
        const QRectF view = inputs->View();
        if (view.isEmpty())
            return -1;
        const QList<QQuickItem*> cells = inputs->Cells();
        int shown = 0;
        int checked = 0;
        for (cIORow* row : inputs->Rows())
        {
            if (!row->LeftHandSide())
                continue;
            const bool visible = QRectF(cell, shown * cell, 4 * cell, cell).intersects(view);
            ++shown;
            if (!visible)
                continue;
            const auto found = std::find_if(cells.begin(), cells.end(), [row](QQuickItem* item) {
                return qvariant_cast<QObject*>(item->property("backend")) == row;
            });
            if (found == cells.end() || !(*found)->isVisible() || (*found)->y() != (shown - 1) * cell)
                return -1;
            ++checked;
        }
        return checked;
    };
    EXPECT_GT(rowsInViewShown(), 0);
    ASSERT_GT(inputs->PlaceCount(), inputs->Cells().size()) << "the test needs rows out of view";
    cIORow* first = inputs->Rows().value(0);
    QQuickItem* firstCell = inputs->Cells().value(0);
    ASSERT_TRUE(first && firstCell);
    ASSERT_EQ(qvariant_cast<QObject*>(firstCell->property("backend")), first);

    // Scrolled to the last rows.
    QQuickItem* zoomArea = page->findChild<QQuickItem*>(QStringLiteral("zoomArea"));
    ASSERT_NE(zoomArea, nullptr);
    const QRectF before = inputs->View();
    const double scroll = inputs->height() - before.bottom();
    ASSERT_GT(scroll, 2 * before.height()) << "the test needs rows far out of view";
    const double zoom = page->property("zoomFactor").toDouble();
    const QPointF offset = zoomArea->property("offset").toPointF();
    zoomArea->setProperty("offset", QPointF(offset.x(), offset.y() - scroll * zoom));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return inputs->View().top() > before.bottom() + before.height();
        },
        cScreenBoundMs))
        << "the rows did not scroll";
    ASSERT_TRUE(NextFrame(mWidget->quickWindow()));
    EXPECT_GT(rowsInViewShown(), 0);
    const QList<QQuickItem*> cells = inputs->Cells();
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [first](QQuickItem* item) {
        return qvariant_cast<QObject*>(item->property("backend")) == first;
    }));
    // Its cell was pooled: waiting, or showing a row now in view.
    EXPECT_TRUE(!firstCell->parentItem() || qvariant_cast<QObject*>(firstCell->property("backend")) != first);
}

// Laid out ahead while hidden (as the screens built ahead are), the screen
// has the header cells in view made before its first frame, and once shown
// it shows the cells, at the places, that a screen not laid out ahead shows.
TEST_F(IOScreen, LaidOutAheadTheHeaderCellsInViewAreMade_AndShowAsWithout)
{
    const auto headerCellsMade = [this] {
        int made = 0;
        for (const cPatchingMatrixHeaderRegion* header : mWidget->findChildren<cPatchingMatrixHeaderRegion*>())
            made += header->MadeCells().size();
        return made;
    };
    const auto settled = [this] {
        return WaitUntil(
            [this] {
                QCoreApplication::processEvents();
                return PagesMade();
            },
            cScreenBoundMs);
    };
    // A screen built hidden, laid out ahead or not, then shown: each header
    // strip's shown cells, by where they stand and what they show.
    const auto shownCells = [&](bool ahead) {
        mWidget.reset();
        mHost.reset();
        {
            cSyscallPollLocker lock;
            mCards.reset();
        }
        Build(false);
        EXPECT_TRUE(settled());
        EXPECT_EQ(headerCellsMade(), 0);
        if (ahead)
        {
            mWidget->PolishAhead();
            EXPECT_GT(headerCellsMade(), 0);
            EXPECT_FALSE(mWidget->isVisible());
        }
        mHost->show();
        if (!QTest::qWaitForWindowExposed(mHost.get(), cWaitBoundMs))
            ADD_FAILURE() << "the screen was not shown";
        Settle();
        EXPECT_TRUE(settled());
        EXPECT_TRUE(NextFrame(mWidget->quickWindow()));
        std::vector<std::string> cells;
        for (const cPatchingMatrixHeaderRegion* header : mWidget->findChildren<cPatchingMatrixHeaderRegion*>())
            for (const QQuickItem* cell : header->MadeCells())
                if (cell->isVisible())
                    cells.push_back(QStringLiteral("%1 %2,%3 %4x%5 %6")
                                        .arg(header->objectName())
                                        .arg(cell->x())
                                        .arg(cell->y())
                                        .arg(cell->width())
                                        .arg(cell->height())
                                        .arg(cell->property("text").toString())
                                        .toStdString());
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    const std::vector<std::string> plain = shownCells(false);
    const std::vector<std::string> ahead = shownCells(true);
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(ahead, plain);
}

TEST_F(IOScreen, ZoomAndTheSocketBarsGroups)
{
    cPatchingMatrixWidget* widget = Build();
    ShowTab(1);
    QQuickItem* page = Page(1);
    ASSERT_NE(page, nullptr);
    const auto zoomReaches = [page](double zoom) {
        return WaitUntil(
            [page, zoom] {
                QCoreApplication::processEvents();
                return qAbs(page->property("zoomFactor").toDouble() - zoom) < 0.01;
            },
            cScreenBoundMs);
    };
    const auto click = [this](QQuickItem* item, QPointF at) {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
    };
    QQuickItem* zoomOut = page->findChild<QQuickItem*>(QStringLiteral("zoomOutButton"));
    QQuickItem* zoomIn = page->findChild<QQuickItem*>(QStringLiteral("zoomInButton"));
    ASSERT_TRUE(zoomOut && zoomIn);
    click(zoomOut, QPointF(zoomOut->width() / 2, zoomOut->height() / 2));
    ASSERT_TRUE(zoomReaches(0.2));
    // The first socket's header, small below 0.4: a touch zooms to 0.8.
    const double cell = cIOScreenCellSize::mIOScreenCellSize * 0.2;
    click(page->findChild<QQuickItem*>(QStringLiteral("columnHeaderClip")), QPointF(cell / 2, 1.5 * cell));
    EXPECT_TRUE(zoomReaches(0.8));
    click(zoomOut, QPointF(zoomOut->width() / 2, zoomOut->height() / 2));
    ASSERT_TRUE(zoomReaches(0.2));
    click(zoomIn, QPointF(zoomIn->width() / 2, zoomIn->height() / 2));
    ASSERT_TRUE(zoomReaches(0.8));

    QQuickItem* bar = page->findChild<QQuickItem*>(QStringLiteral("socketLocationTabs"));
    ASSERT_NE(bar, nullptr);
    auto* matrix = page->findChild<cQuickMatrix*>(QStringLiteral("matrix"));
    ASSERT_NE(matrix, nullptr);
    QMetaObject::invokeMethod(bar, "switchToTab", Q_ARG(QVariant, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->property("tarvexOpen").toBool());
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_SURFACE_USB)->Active());
    EXPECT_FALSE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    // Without radio mode, reopening the Tarvex group brings its tabs back.
    QMetaObject::invokeMethod(bar, "openGroup", Q_ARG(QVariant, true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    EXPECT_FALSE(matrix->ColumnHeader(cSocket::LOC_SURFACE_USB)->Active());
    // Radio mode: the Tarvex tab last active comes back.
    widget->setRadioMode(true);
    matrix->socketLocationTabActivated(2, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_TARVEX_DRAVEX_34)->Active());
    QMetaObject::invokeMethod(bar, "openGroup", Q_ARG(QVariant, false));
    QMetaObject::invokeMethod(bar, "openGroup", Q_ARG(QVariant, true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_TARVEX_DRAVEX_34)->Active());
    EXPECT_FALSE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    // The slide-outs move over 400 ms, easing out.
    QQuickItem* slide = bar->findChild<QQuickItem*>(QStringLiteral("tarvexSlideOut"));
    ASSERT_NE(slide, nullptr);
    QList<QObject*> animations;
    for (QObject* child : slide->findChildren<QObject*>())
        if (child->inherits("QQuickNumberAnimation"))
            animations.append(child);
    ASSERT_EQ(animations.size(), 2);
    for (QObject* animation : animations)
    {
        EXPECT_EQ(animation->property("duration").toInt(), 400);
        EXPECT_EQ(animation->property("easing").value<QEasingCurve>().type(), QEasingCurve::OutQuad);
    }
    const double start = slide->x();
    QMetaObject::invokeMethod(bar, "openGroup", Q_ARG(QVariant, false));
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            for (QObject* animation : animations)
                if (animation->property("running").toBool())
                    return false;
            return slide->x() != start;
        },
        cScreenBoundMs));
    EXPECT_DOUBLE_EQ(bar->findChild<QQuickItem*>(QStringLiteral("tarvexGroupTab"))->width(), 80);
    EXPECT_DOUBLE_EQ(bar->findChild<QQuickItem*>(QStringLiteral("tarvexGroupTab"))->height(), 40);
}

namespace IOScreenTest
{
// The window as the form sees it, recording.
class cRecordingWindow : public iIOFormWindow
{
public:
    void HideHelp() override { ++mHides; }
    void PushOverrideHelpTag(const QString& tag) override { mTags.append(tag); }
    void PopOverrideHelpTag() override
    {
        if (!mTags.isEmpty())
            mTags.removeLast();
        ++mPops;
    }
    void ShowFullscreen(bool on) override
    {
        mShown.append(on);
        if (mMoveForm)
            mMoveForm();
    }
    void SetFullscreen(bool on) override { mRecorded.append(on); }
    QStringList mTags;
    int mPops = 0;
    int mHides = 0;
    QList<bool> mShown;
    QList<bool> mRecorded;
    // What the window does to move the shown form to or from the whole
    // screen, when set.
    std::function<void()> mMoveForm;
};

// The window's layer as the options panel finds it through the form's
// services: it lays the panel out, and the panel's help tags go to the same
// stack as the form's.
class cRecordingLayer : public iFormGlobalLayer, public iOverrideHelpTags
{
public:
    explicit cRecordingLayer(cRecordingWindow& window)
        : mRecorder(window)
    {
        mWindow.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mWindow);
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    void PushOverrideHelpTag(const QString& tag) override { mRecorder.PushOverrideHelpTag(tag); }
    void PopOverrideHelpTag() override { mRecorder.PopOverrideHelpTag(); }

private:
    cRecordingWindow& mRecorder;
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout;
};

class IOForm : public IOScreen
{
protected:
    void SetUp() override
    {
        IOScreen::SetUp();
        {
            cSyscallPollLocker lock;
            mManager = std::make_unique<cPreferencesManager>();
            mPreferences = std::make_unique<cPreferencesManagerClient>("", nullptr);
            mCards = std::make_unique<cUIOptionCardManager>();
        }
        Pump();
    }
    void TearDown() override
    {
        mForm.reset();
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mPreferences.reset();
            mManager.reset();
        }
        IOScreen::TearDown();
    }
    // ui: the services attached to the form, whose window its options
    // panel finds; none by default.
    sIOFormServices FormServices(cUIServices* ui = nullptr)
    {
        sIOFormServices services;
        services.mUI = ui;
        services.mScreen.mModel = mModel;
        services.mScreen.mCards = mCards.get();
        services.mPreferences = mPreferences.get();
        services.mWindow = &mWindow;
        return services;
    }
    cIOForm* MakeForm(cUIServices* ui = nullptr)
    {
        const sIOFormServices services = FormServices(ui);
        mHolder = std::make_unique<QWidget>();
        mHolder->resize(1024, 768);
        mForm = std::make_unique<cIOForm>(services, mHolder.get());
        mHolder->show();
        if (!QTest::qWaitForWindowExposed(mHolder.get(), cWaitBoundMs))
            ADD_FAILURE() << "the form was not shown";
        QCoreApplication::processEvents();
        return mForm.get();
    }
    void ManagerSets(PreferencesManagerProtocol::ePreference preference, UBYTE value)
    {
        Post(mManager->GetHandle(), PreferencesManagerProtocol::Method(preference), &value, 1);
        Pump();
        QCoreApplication::processEvents();
    }

    cTemporaryDataRoot mDataRoot;
    cRecordingWindow mWindow;
    std::unique_ptr<cPreferencesManager> mManager;
    std::unique_ptr<cPreferencesManagerClient> mPreferences;
    std::unique_ptr<QWidget> mHolder;
    std::unique_ptr<cIOForm> mForm;
};
} // namespace IOScreenTest

// The options: four 40 x 28 switches in a 400 x 350 panel; a touch writes
// the preference to the real "Preferences Manager" (0x1010 to 0x1013) and a
// change of the preference there moves the switch and the screen; the last
// switch reads "On" while several tabs may be open.
TEST_F(IOForm, OptionsAreThePreferences)
{
    namespace PMP = PreferencesManagerProtocol;
    cIOForm* form = MakeForm();
    cIOOptionsForm* options = form->Options();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->size(), QSize(400, 350));
    const char* labels[] = {"Confirm when reassigning", "Only patch when the \"Patch\" button is pressed",
                            "Use full screen for Input/Output patching", "Allow multiple tabs"};
    // Named mWarnReassigningLabel ...; the widgets drop the leading "m".
    const char* names[] = {"WarnReassigning", "AssignModeButton", "FullScreen", "RadioMode"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(options->Switch(i)->size(), QSize(40, 28)) << i;
        EXPECT_EQ(options->Label(i)->GetText(), labels[i]);
        EXPECT_EQ(options->Label(i)->objectName(), QString(names[i]) + "Label");
        EXPECT_EQ(options->Switch(i)->objectName(), QString(names[i]) + "Switch");
    }
    EXPECT_EQ(PMP::Method(PMP::ePreference::IOConfirmReassign), 0x1010);
    EXPECT_EQ(PMP::Method(PMP::ePreference::IOAssignMode), 0x1011);
    EXPECT_EQ(PMP::Method(PMP::ePreference::IOFullscreen), 0x1012);
    EXPECT_EQ(PMP::Method(PMP::ePreference::IORadioMode), 0x1013);
    const PMP::ePreference preferences[] = {PMP::ePreference::IOConfirmReassign, PMP::ePreference::IOAssignMode,
                                            PMP::ePreference::IOFullscreen, PMP::ePreference::IORadioMode};
    // The switch writes the preference to the manager.
    for (int i : {0, 1, 2, 3})
    {
        const bool before = mManager->GetPreference(preferences[i]);
        options->Switch(i)->SetState(before ? 0 : 1);
        emit options->Switch(i)->StateChangedSignal(before ? 0 : 1);
        Tick();
        Pump();
        QCoreApplication::processEvents();
        EXPECT_EQ(mManager->GetPreference(preferences[i]), !before) << i;
    }
    // A change made at the manager moves the screen.
    ManagerSets(PMP::ePreference::IOConfirmReassign, 1);
    EXPECT_TRUE(form->Widget()->WarnReassign());
    ManagerSets(PMP::ePreference::IOConfirmReassign, 0);
    EXPECT_FALSE(form->Widget()->WarnReassign());
    ManagerSets(PMP::ePreference::IORadioMode, 0);
    EXPECT_FALSE(form->Widget()->RadioMode());
    EXPECT_EQ(options->Switch(3)->GetLabelText(), "On");
    ManagerSets(PMP::ePreference::IORadioMode, 1);
    EXPECT_TRUE(form->Widget()->RadioMode());
    EXPECT_EQ(options->Switch(3)->GetLabelText(), "Off");
    ManagerSets(PMP::ePreference::IOFullscreen, 1);
    EXPECT_TRUE(form->IsFullScreen());
    EXPECT_EQ(form->size(), QSize(1024, 768));
    ManagerSets(PMP::ePreference::IOFullscreen, 0);
    EXPECT_EQ(form->size(), QSize(790, 600));

    // On black: the options draw no ground of their own (the screen shows beneath).
    QPixmap picture(options->size());
    picture.fill(Qt::black);
    options->render(&picture);
    EXPECT_TRUE(Gallery::HasContent(picture.toImage()));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IOGallery"), QStringLiteral("IOOptions_s1")));
}

// Full screen: sizes, the window told or only recorded, the help tags
// pushed only while shown and popped only when pushed; the setup rectangle.
// Built ahead, the form is made in parts over later steps, its shown tab's
// grid in the background and its strips' cells laid out ahead in parts,
// while the other tabs' grids wait until it has shown; whole and shown, it
// is the form made at once, widget for widget, item for item and pixel for
// pixel, whether the steps made the rest or the screen's showing asked for
// it.
TEST_F(IOForm, BuiltAheadInPartsItIsTheFormMadeAtOnce)
{
    // The form shown, its pages made and still, a frame drawn: its widgets,
    // the page's items and its picture.
    const auto shownWhole = [this] {
        mHolder->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mHolder.get(), cWaitBoundMs));
        cPatchingMatrixWidget* widget = mForm->Widget();
        EXPECT_TRUE(WaitUntil(
            [widget] {
                QCoreApplication::processEvents();
                if (!PageSettled(widget))
                    return false;
                // Every tab's grid made, those not shown too.
                for (const char* name : {"outputsLoader", "inputsLoader", "tieLinesLoader", "soundCheckLoader"})
                {
                    const QQuickItem* loader = widget->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
                    if (!loader || !qvariant_cast<QQuickItem*>(loader->property("item")))
                        return false;
                }
                // The bars' slide-outs and the pages' fades have run.
                for (QObject* child : widget->rootObject()->findChildren<QObject*>())
                    if (child->inherits("QQuickAbstractAnimation") && child->property("running").toBool())
                        return false;
                // Every item laid out: the places read below are the last
                // layout's, not one a frame left half done.
                return QuickLayout::StillLayingOut(widget->rootObject()).isEmpty();
            },
            cScreenBoundMs))
            << QuickLayout::StillLayingOut(widget->rootObject()).join(QLatin1String(", ")).toStdString();
        std::string items;
        std::vector<QQuickItem*> open{widget->rootObject()};
        while (!open.empty())
        {
            QQuickItem* item = open.back();
            open.pop_back();
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            items += std::string(item->metaObject()->className()) + " '" + item->objectName().toStdString() + "' " +
                     std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) +
                     "x" + std::to_string(place.height()) + (item->isVisible() ? "" : " hidden") + "\n";
            const QList<QQuickItem*> children = item->childItems();
            open.insert(open.end(), children.rbegin(), children.rend());
        }
        return std::make_tuple(BuiltAhead::Tree(mForm.get()), items, widget->grabFramebuffer());
    };
    MakeForm();
    const auto atOnce = shownWhole();
    ASSERT_FALSE(std::get<1>(atOnce).empty());
    for (const bool finishEarly : {false, true})
    {
        SCOPED_TRACE(finishEarly ? "the rest asked for by its showing" : "the rest made by the steps");
        mForm.reset();
        mHolder = std::make_unique<QWidget>();
        mHolder->resize(1024, 768);
        const sIOFormServices services = FormServices();
        const BuiltAhead::sLeft made = BuiltAhead::MakeInSteps(
            mHolder.get(), [&](QWidget* in) { mForm = std::make_unique<cIOForm>(services, in); }, finishEarly);
        EXPECT_TRUE(made.mAfterItsStep);
        ASSERT_TRUE(made.mMadeInTime);
        // Whole, the shown tab's grid is there, made in the background or,
        // were it still being made, at once.
        QQuickItem* root = mForm->Widget()->rootObject();
        QQuickItem* outputs = root ? root->findChild<QQuickItem*>(QStringLiteral("outputsLoader")) : nullptr;
        ASSERT_TRUE(outputs);
        EXPECT_NE(qvariant_cast<QQuickItem*>(outputs->property("item")), nullptr);
        // Its grid made by a step, the tabs not shown make theirs only once
        // the screen shows: hidden, it holds none of them. Made at once for
        // a showing, it makes them as a screen made cold does.
        EXPECT_EQ(mForm->Widget()->AreOtherTabsWanted(), finishEarly);
        if (!finishEarly)
            for (const char* name : {"inputsLoader", "tieLinesLoader", "soundCheckLoader"})
            {
                const QQuickItem* loader = root->findChild<QQuickItem*>(QLatin1String(name));
                ASSERT_TRUE(loader) << name;
                EXPECT_EQ(qvariant_cast<QQuickItem*>(loader->property("item")), nullptr) << name;
            }
        const BuiltAhead::sLeft laidOut = BuiltAhead::MakeInSteps(
            mHolder.get(), [this](QWidget*) { mForm->Widget()->PolishAhead(); }, finishEarly);
        EXPECT_TRUE(laidOut.mAfterItsStep);
        ASSERT_TRUE(laidOut.mMadeInTime);
        const auto inParts = shownWhole();
        EXPECT_EQ(std::get<0>(inParts), std::get<0>(atOnce));
        EXPECT_EQ(std::get<1>(inParts), std::get<1>(atOnce));
        EXPECT_EQ(std::get<2>(inParts), std::get<2>(atOnce));
    }
}

TEST_F(IOForm, FullScreenAndHelpTags)
{
    cIOForm* form = MakeForm();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetContextMenuSetupGeometry(), QRect(QPoint(0, 40), QPoint(789, 639)));
    form->ShowFullScreen(true);
    EXPECT_EQ(form->GetContextMenuSetupGeometry(), QRect(QPoint(0, 40), QPoint(1023, 767)));
    EXPECT_EQ(form->size(), QSize(1024, 768));
    EXPECT_EQ(mHolder->size(), QSize(1024, 768));
    EXPECT_TRUE(form->Widget()->fullScreen());
    ASSERT_FALSE(mWindow.mRecorded.isEmpty());
    EXPECT_TRUE(mWindow.mRecorded.last());
    EXPECT_TRUE(mWindow.mTags.isEmpty());
    const int recorded = mWindow.mRecorded.size();
    form->ShowFullScreen(true);
    EXPECT_EQ(mWindow.mRecorded.size(), recorded);
    // Hidden: a tab change moves the tab tag only.
    form->UpdateHelpForTab(cPatchingMatrixWidget::eInputs);
    EXPECT_EQ(form->TabHelpTag(), "IO-Inputs");
    EXPECT_EQ(mWindow.mPops, 0);
    // Another form's tag stays when this form never pushed one.
    mWindow.mTags.append("Other");
    form->AboutToShowForm();
    EXPECT_EQ(mWindow.mTags, QStringList({"Other", "IO-Inputs-FullScreen"}));
    form->UpdateHelpForTab(cPatchingMatrixWidget::eTieLines);
    EXPECT_EQ(mWindow.mTags, QStringList({"Other", "IO-TieLines-FullScreen"}));
    // Shown twice without a hide: one tag, and one hide takes only it away.
    form->AboutToShowForm();
    EXPECT_EQ(mWindow.mTags, QStringList({"Other", "IO-TieLines-FullScreen"}));
    form->AboutToHideForm();
    EXPECT_EQ(mWindow.mTags, QStringList({"Other"}));
    form->AboutToHideForm();
    EXPECT_EQ(mWindow.mTags, QStringList({"Other"}));
    form->AboutToShowForm();
    EXPECT_TRUE(NextFrame(form->Widget()->quickWindow()));
    EXPECT_TRUE(gWarnings.filter(QStringLiteral("Background")).isEmpty()) << gWarnings.join('\n').toStdString();
    const QImage full = form->Widget()->grabFramebuffer();
    EXPECT_TRUE(Gallery::HasContent(full));
    EXPECT_TRUE(Gallery::Save(full, QStringLiteral("IOGallery"), QStringLiteral("IOScreen_FullScreen_s1")));
    form->ShowFullScreen(false);
    EXPECT_EQ(mWindow.mTags, QStringList({"Other"}));
    ASSERT_FALSE(mWindow.mShown.isEmpty());
    EXPECT_FALSE(mWindow.mShown.last());
    form->AboutToHideForm();
    EXPECT_EQ(mWindow.mTags, QStringList({"Other"}));
    // Hidden after it was shown: full screen on only records the state.
    const int shownCalls = mWindow.mShown.size();
    form->ShowFullScreen(true);
    EXPECT_EQ(mWindow.mTags, QStringList({"Other"}));
    EXPECT_EQ(mWindow.mShown.size(), shownCalls);
    ASSERT_FALSE(mWindow.mRecorded.isEmpty());
    EXPECT_TRUE(mWindow.mRecorded.last());
    form->ShowFullScreen(false);
    // Screen states.
    form->SetScreenState(eScreenState(15));
    form->SetScreenState(eScreenState(3));
}

// Each tab's help tag, the first and the last tab too, and a return to the
// first after another; shown in full screen, the last tab's tag with its
// suffix is the one pushed.
TEST_F(IOForm, EveryTabHasItsHelpTag_TheFirstAndTheLastToo)
{
    cIOForm* form = MakeForm();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->TabHelpTag(), "IO-Outputs");
    const std::pair<cPatchingMatrixWidget::eTabType, const char*> tabs[] = {
        {cPatchingMatrixWidget::eInputs, "IO-Inputs"},
        {cPatchingMatrixWidget::eTieLines, "IO-TieLines"},
        {cPatchingMatrixWidget::eVirtualSoundCheck, "IO-VirtualSoundcheck"},
        {cPatchingMatrixWidget::eOutputs, "IO-Outputs"},
    };
    for (const auto& tab : tabs)
    {
        form->UpdateHelpForTab(tab.first);
        EXPECT_EQ(form->TabHelpTag(), tab.second) << int(tab.first);
    }
    form->UpdateHelpForTab(cPatchingMatrixWidget::eVirtualSoundCheck);
    form->ShowFullScreen(true);
    form->AboutToShowForm();
    EXPECT_EQ(mWindow.mTags, QStringList({"IO-VirtualSoundcheck-FullScreen"}));
    form->AboutToHideForm();
}

// Full screen turned on and off from inside the open options panel, by
// its switch, the window moving the form as it does: the panel's tag (named
// for the patch as it is now) stays the help shown while it is open, and
// once it closes the patch's own tag is the one left.
TEST_F(IOForm, FullScreenTurnedFromTheOpenOptions_ThePanelsHelpStaysOnTop_TheScreensIsLeftAtClose)
{
    cRecordingLayer layer(mWindow);
    cUIServices ui;
    ui.SetGlobalLayer(&layer);
    cIOForm* form = MakeForm(&ui);
    form->AboutToShowForm();
    // As the touch screen's window moves it: hidden from one slot, shown in
    // the other.
    mWindow.mMoveForm = [form] {
        form->AboutToHideForm();
        form->AboutToShowForm();
    };
    cFormContextMenu* menu = form->ContextMenu();
    ASSERT_NE(menu, nullptr);
    const auto Tags = [this]() { return mWindow.mTags.join(QLatin1Char(',')).toStdString(); };
    const auto pressFullScreen = [&](bool on) {
        cSwitchWidget* full = form->Options()->Switch(2);
        full->SetState(on ? 1 : 0);
        emit full->StateChangedSignal(on ? 1 : 0);
        ASSERT_TRUE(WaitUntil([&]() {
            Tick();
            Pump();
            QCoreApplication::processEvents();
            return form->IsFullScreen() == on;
        }));
    };
    menu->Open();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(Tags(), "IOPatchOptions");
    pressFullScreen(true);
    EXPECT_EQ(Tags(), "IO-Outputs-FullScreen,IOPatchOptions-FullScreen");
    // A tab changed meanwhile renames the screen's tag under the panel's.
    form->UpdateHelpForTab(cPatchingMatrixWidget::eInputs);
    EXPECT_EQ(Tags(), "IO-Inputs-FullScreen,IOPatchOptions-FullScreen");
    menu->ForceClose();
    EXPECT_EQ(Tags(), "IO-Inputs-FullScreen");

    menu->Open();
    EXPECT_EQ(Tags(), "IO-Inputs-FullScreen,IOPatchOptions-FullScreen");
    pressFullScreen(false);
    EXPECT_EQ(Tags(), "IOPatchOptions");
    menu->ForceClose();
    EXPECT_EQ(Tags(), "");
    mWindow.mMoveForm = nullptr;
    form->AboutToHideForm();
}

// The name-and-colour permission of each kind of channel; a mute group has
// none (traced with its type's name, no popup).
TEST_F(IOForm, NameAndColourPermissionsByChannelKind)
{
    struct sCase
    {
        eChannelStripType mType;
        int mNumber;
        int mPermission;
    };
    const sCase cases[] = {
        {eChannelStripInput, 0, 9}, {eChannelStripMonoGroup, 0, 16},  {eChannelStripMonoAux, 0, 16},
        {eChannelStripMain, 0, 16}, {eChannelStripMonoFXSend, 0, 25}, {eChannelStripFXReturn, 0, 25},
        {eChannelStripDCA, 0, 23},  {eChannelStripMonoWedge, 0, 0},   {eChannelStripMIDI, 0, 37},
    };
    // One FX send among the mixes.
    mConfiguration.mMixer.mNumberOfMonoFXSends = 1;
    mChannels->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    for (const sCase& c : cases)
    {
        cChannel* channel = mChannels->GetChannel(c.mType, UBYTE(c.mNumber));
        if (!channel)
        {
            ADD_FAILURE() << "no channel of strip type " << int(c.mType);
            continue;
        }
        EXPECT_EQ(int(cIOForm::NameAndColourPermissionForChannel(channel)), c.mPermission) << int(c.mType);
    }
    EXPECT_EQ(int(cIOForm::NameAndColourPermissionForChannel(nullptr)), 44);
    const QList<cChannel*> muteGroups = mChannels->GetMuteGroupChannels();
    ASSERT_FALSE(muteGroups.isEmpty());
    cIOForm* form = MakeForm();
    cTraceCapture traces;
    EXPECT_EQ(int(cIOForm::NameAndColourPermissionForChannel(muteGroups[0])), 44);
    EXPECT_TRUE(traces.Contains("No name and colour permission for this channel type (" +
                                muteGroups[0]->GetChannelTypeName().toStdString() + ")"))
        << traces.Printed();
    cNameAndColourPopup* popup = form->NameAndColourPopup();
    ASSERT_NE(popup, nullptr);
    form->showNameAndColourPopup(muteGroups[0]);
    EXPECT_FALSE(popup->IsDisplayed());

    // The right half of a stereo pair opens its left half; withdrawing
    // another permission leaves it open, withdrawing its own closes it.
    SetStereoPair(0, true);
    form->showNameAndColourPopup(Input(1));
    EXPECT_TRUE(popup->IsDisplayed());
    EXPECT_EQ(popup->GetChannel(), Input(0));
    form->UserPermissionChanged(false, eUserPermissionMixNameAndColour);
    EXPECT_TRUE(popup->IsDisplayed());
    form->UserPermissionChanged(false, eUserPermissionInputNameAndColour);
    EXPECT_FALSE(popup->IsDisplayed());

    // Hiding the screen closes an open popup.
    form->AboutToShowForm();
    form->showNameAndColourPopup(Input(0));
    ASSERT_TRUE(popup->IsDisplayed());
    form->AboutToHideForm();
    EXPECT_FALSE(popup->IsDisplayed());
}

// Every look the screen asks the graphics factory for is a known one: no
// "unhandled" or "unimplemented" trace, a picture with content.
TEST_F(IOScreen, EveryLookTheScreenUsesIsKnown)
{
    cQMLFactoryImageProvider provider;
    const QStringList looks = {
        "TAB_TITLE",
        "PANEL_TRANSPARENT",
        "PANEL_IO_SLIDEOUT",
        "TAB_ACTIVE_FREE",
        "TAB_INACTIVE_FREE",
        "TAB_ACTIVE_TOP_EDGE",
        "TAB_INACTIVE_TOP_EDGE",
        "TAB_ACTIVE_LEFT_EDGE",
        "TAB_INACTIVE_LEFT_EDGE",
        "ICON_CROSS",
        "ICON_WHITE_LOCK",
        "ICON_TICK",
        // The message popups' frame and icons, the port list.
        "PANEL_DEFAULT",
        "ICON_QUESTION",
        "ICON_INFORMATION",
        "LIST_SELECTION",
        "LIST_SELECTION_HANDLE",
    };
    QStringList buttons = {"ROUND_ICON_DEFAULT_PLUS",
                           "ROUND_ICON_DEFAULT_MINUS",
                           "MOMENTARY_DEFAULT",
                           "LATCHING_GREY_GREEN",
                           "LATCHING_GREY_VS_RECORD_SEND",
                           "LATCHING_GREY_VIRTUAL_SOUND_CHECK",
                           "LATCHING_GREY_RED_PILL",
                           "LATCHING_GREY_GREEN_PILL",
                           "LATCHING_GREY_YELLOW_PILL",
                           "MOMENTARY_GREEN",
                           "MOMENTARY_RED"};
    QStringList ids = looks;
    for (const QString& button : buttons)
        ids << QStringLiteral("BUTTON_%1 *ON*").arg(button) << QStringLiteral("BUTTON_%1 *OFF*").arg(button);
    for (const QString& id : ids)
    {
        cTraceCapture traces;
        QSize size;
        const QPixmap picture = provider.requestPixmap(id, &size, QSize(80, 40));
        EXPECT_FALSE(traces.Contains("Unhandled") || traces.Contains("Unimplemented")) << id.toStdString() << "\n"
                                                                                       << traces.Printed();
        // The transparent panel is meant to draw nothing.
        if (id != QLatin1String("PANEL_TRANSPARENT"))
            EXPECT_TRUE(Gallery::HasContent(picture.toImage())) << id.toStdString();
        else
            EXPECT_FALSE(picture.isNull());
    }
}

// Pictures: the sound-check page in its three modes, and the input, output
// and missing-socket popups (a missing input explains itself; an output
// shows its controls instead of a warning).
TEST_F(IOScreen, SoundCheckModesAndSocketPopups)
{
    cPatchingMatrixWidget* widget = Build();
    ShowTab(3);
    for (int mode = 0; mode < 3; ++mode)
    {
        widget->SoundCheckBackend()->modeDriver()->SetValue(mode);
        Drawn(Page(3));
        const QImage picture = Grab();
        EXPECT_TRUE(Gallery::HasContent(picture));
        EXPECT_TRUE(
            Gallery::Save(picture, QStringLiteral("IOGallery"), QStringLiteral("IOScreen_SoundCheckMode%1").arg(mode)));
    }
    widget->SoundCheckBackend()->modeDriver()->SetValue(0);
    QQuickItem* root = widget->rootObject();
    QQmlContext* context = qmlContext(Page(3));
    ASSERT_NE(context, nullptr);
    cSocket* input = mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL).value(0);
    cSocket* missing = mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_IO_PORT_A).value(0);
    // An AES card's input of the second port, pair 2 (4097 + 2).
    cSocket* aes = mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_IO_PORT_B).value(5);
    ASSERT_TRUE(input && missing && aes);
    ASSERT_FALSE(missing->Exists());
    const cSocket::eSocketType aesType = aes->GetSocketType();
    const bool aesExists = aes->Exists();
    aes->SetSocketType(cSocket::SOCKET_AES);
    aes->setExists(true);
    ASSERT_TRUE(aes->HasSRCBypass());
    std::unique_ptr<cPreampProbe> preamp;
    std::unique_ptr<cProbeObject> aesInput;
    {
        cSyscallPollLocker lock;
        preamp = std::make_unique<cPreampProbe>(input->GetPreampName());
        aesInput = std::make_unique<cProbeObject>(aes->GetDigitalInputName().c_str(), 4);
    }
    struct sPopup
    {
        const char* mUrl;
        cSocket* mSocket;
        const char* mName;
    };
    const sPopup popups[] = {{"qrc:/IO/InputSocketInfoPopup.qml", input, "InputPopup"},
                             {"qrc:/IO/InputSocketInfoPopup.qml", missing, "MissingSocketPopup"},
                             {"qrc:/IO/InputSocketInfoPopup.qml", aes, "AESInputPopup"}};
    for (const sPopup& popup : popups)
    {
        QQmlComponent component(widget->engine(), QUrl(QLatin1String(popup.mUrl)));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        QVariantMap properties;
        if (popup.mSocket)
            properties.insert(QStringLiteral("socket"), QVariant::fromValue<QObject*>(popup.mSocket));
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties, context));
        ASSERT_NE(item, nullptr) << popup.mName;
        item->setParentItem(root);
        QMetaObject::invokeMethod(item, "showMessage", Q_ARG(QVariant, QStringLiteral("Socket Information")),
                                  Q_ARG(QVariant, QStringLiteral("Assignments:\nNone")),
                                  Q_ARG(QVariant, QStringLiteral("INFORMATION")), Q_ARG(QVariant, false),
                                  Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QString()),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, true));
        Drawn(item);
        if (popup.mSocket == input)
            PreampControlsWhileShown(item, input, *preamp);
        if (popup.mSocket == aes)
            BypassControlsWhileShown(item, aes, *aesInput, 4099);
        if (popup.mSocket == missing)
        {
            QQuickItem* warning = item->findChild<QQuickItem*>(QStringLiteral("missingWarning"));
            ASSERT_NE(warning, nullptr);
            EXPECT_TRUE(warning->property("active").toBool());
        }
        const QImage picture = Grab();
        EXPECT_TRUE(Gallery::HasContent(picture));
        EXPECT_TRUE(
            Gallery::Save(picture, QStringLiteral("IOGallery"), QStringLiteral("IOScreen_%1").arg(popup.mName)));
        delete item;
        QCoreApplication::processEvents();
    }
    // The preamp popup linked the shared controller and its own bindings
    // while it was shown, and let go with it.
    EXPECT_FALSE(widget->MicPreController()->Linked());
    Pump();
    EXPECT_EQ(preamp->GetNumberOfInformListItems(4099), 0);
    EXPECT_EQ(preamp->GetNumberOfInformListItems(4098), mPhantomLinksShown - 1);
    // The AES popup's binding went with it.
    EXPECT_EQ(aesInput->GetNumberOfInformListItems(4099), 0);
    aes->SetSocketType(aesType);
    aes->setExists(aesExists);
    {
        cSyscallPollLocker lock;
        preamp.reset();
        aesInput.reset();
    }

    // An output socket's popup, opened by its header on the Outputs page:
    // its controls in place of the warnings, a Close key and no OK.
    ShowTab(0);
    QMetaObject::invokeMethod(Page(0), "zoomIn");
    ASSERT_TRUE(WaitUntil(
        [this] {
            QCoreApplication::processEvents();
            return qAbs(Page(0)->property("zoomFactor").toDouble() - 0.8) < 0.01;
        },
        cScreenBoundMs));
    // A socket header in view.
    QQuickItem* clip = Page(0)->findChild<QQuickItem*>(QStringLiteral("columnHeaderClip"));
    ASSERT_NE(clip, nullptr);
    const QRectF view = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
    QQuickItem* header = nullptr;
    QList<QQuickItem*> open = {clip};
    while (!open.isEmpty() && !header)
    {
        QQuickItem* item = open.takeFirst();
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("ColumnHeaderCell")) &&
            item->isVisible() && qvariant_cast<QObject*>(item->property("backend")) &&
            view.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))))
            header = item;
        open.append(item->childItems());
    }
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint());
    QQuickItem* shown = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            shown = qvariant_cast<QQuickItem*>(header->property("popup"));
            return shown && shown->isVisible();
        },
        cScreenBoundMs));
    Drawn(shown);
    QQuickItem* close = InTree(shown, "closeButton");
    QQuickItem* ok = InTree(shown, "positiveButton");
    ASSERT_TRUE(close && ok);
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(ok->isVisible());
    // No warnings in an output popup; its controls centred inside the frame.
    QQuickItem* warnings = InTree(shown, "socketWarnings");
    QQuickItem* controls = InTree(shown, "outputControls");
    QQuickItem* frame = qvariant_cast<QQuickItem*>(shown->property("popup"));
    ASSERT_TRUE(warnings && controls && frame);
    EXPECT_FALSE(warnings->isVisible());
    const QRectF inside = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRectF drawn = controls->mapRectToScene(QRectF(0, 0, controls->width(), controls->height()));
    EXPECT_GT(drawn.width(), 0);
    EXPECT_TRUE(inside.contains(drawn));
    EXPECT_NEAR(drawn.center().x(), inside.center().x(), 1);
    // The header and the popup bind the socket's own switches, by the
    // parameters the socket names.
    auto* socket = qobject_cast<cSocket*>(qvariant_cast<QObject*>(header->property("backend")));
    ASSERT_NE(socket, nullptr);
    auto* headerPolarity = header->findChild<cParamBinding*>(QStringLiteral("polarityBinding"));
    auto* headerLink = header->findChild<cParamBinding*>(QStringLiteral("qoStereoLinkBinding"));
    ASSERT_TRUE(headerPolarity && headerLink);
    EXPECT_EQ(headerPolarity->object(), socket->PolarityName());
    EXPECT_EQ(headerPolarity->family(), socket->PolarityFamily());
    EXPECT_EQ(headerPolarity->bus(), socket->PolarityBus());
    EXPECT_EQ(headerLink->object(), socket->QOStereoLinkName());
    if (socket->HasPolarity())
    {
        auto* popupPolarity = shown->findChild<cParamBinding*>(QStringLiteral("polarityBinding"));
        ASSERT_NE(popupPolarity, nullptr);
        EXPECT_TRUE(popupPolarity->IsLinked());
        EXPECT_EQ(popupPolarity->object(), socket->PolarityName());
        EXPECT_EQ(popupPolarity->bus(), socket->PolarityBus());
    }
    const QImage picture = Grab();
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IOGallery"), QStringLiteral("IOScreen_OutputPopup")));
    QMetaObject::invokeMethod(shown, "hideMessage");
    EXPECT_TRUE(WaitUntil(
        [header] {
            QCoreApplication::processEvents();
            return qvariant_cast<QObject*>(header->property("popup")) == nullptr;
        },
        cScreenBoundMs));
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join(QLatin1Char('\n')).toStdString();
}

// A socket's popup says why a socket is missing, by what the socket reports,
// in the order its table gives; a socket in use for record sends says so.
TEST_F(IOScreen, AMissingSocketsPopupSaysWhy)
{
    cPatchingMatrixWidget* widget = Build(false);
    ASSERT_NE(widget->rootObject(), nullptr);
    QQmlContext* context = qmlContext(widget->rootObject());
    ASSERT_NE(context, nullptr);
    QQmlComponent component(widget->engine(), QUrl(QStringLiteral("qrc:/IO/SocketInfoPopup.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const auto first = [this](bool input, std::function<bool(const cSocket*)> which) -> cSocket* {
        for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location)
        {
            const auto location_ = cSocket::eSocketLocation(location);
            for (cSocket* socket :
                 input ? mModel.mSockets->GetInputSockets(location_) : mModel.mSockets->GetOutputSockets(location_))
                if (which(socket))
                    return socket;
        }
        return nullptr;
    };
    const auto at = [](cSocket::eSocketLocation location) {
        return [location](const cSocket* socket) { return socket->GetLocation() == location; };
    };
    const QString because = QStringLiteral(" socket is not available because ");
    struct sCase
    {
        const char* mWhat;
        cSocket* mSocket;
        bool mOtherTypeFitted;
        int mSlotType;
        bool mOutOfRange;
        const char* mReason;
    };
    const sCase cases[] = {
        {"an input card", first(true, at(cSocket::LOC_TARVEX_DRAVEX_12)), true, 0, false,
         "an input card is fitted instead."},
        {"an output card", first(true, at(cSocket::LOC_TARVEX_DRAVEX_34)), true, 1, false,
         "an output card is fitted instead."},
        {"an eight-output device", first(true, at(cSocket::LOC_SURFACE_DRAVEX)), true, 2, false,
         "the device only has eight outputs."},
        {"an empty slot", first(true, at(cSocket::LOC_TARVEX_DRAVEX_12)), true, 3, false, "there is no card fitted."},
        {"an I/O port without a card", first(true, at(cSocket::LOC_TARVEX_IO_PORT_A)), false, 0, false,
         "there is no card fitted in the I/O Port."},
        {"an I/O port card too small", first(true, at(cSocket::LOC_SURFACE_IO_PORT_B)), false, 0, true,
         "the card fitted in the I/O Port does not support this many channels."},
        {"the Tarvex's own", first(true, [](const cSocket* s) { return s->IsTarvexLocalSocket(); }), false, 0, false,
         "the Tarvex does not support this many channels."},
        {"the surface's analogue", first(true, [](const cSocket* s) { return s->IsSurfaceLocalAnalogueSocket(); }),
         false, 0, false, "the Surface does not support this many analogue channels."},
        {"the surface's digital", first(true, [](const cSocket* s) { return s->IsSurfaceLocalDigitalSocket(); }), false,
         0, false, "the Surface does not support this many digital channels."},
        {"any other", first(true, at(cSocket::LOC_SURFACE_USB)), false, 0, false, "the device is not connected."},
        {"an output of the Tarvex", first(false, [](const cSocket* s) { return s->IsTarvexLocalSocket(); }), false, 0,
         false, "the Tarvex does not support this many channels."},
    };
    const auto popupFor = [&](cSocket* socket) {
        QVariantMap properties{{QStringLiteral("backend"), QVariant::fromValue<QObject*>(socket)}};
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties, context));
        if (item != nullptr)
            item->setParentItem(widget->rootObject());
        return std::unique_ptr<QQuickItem>(item);
    };
    const auto warning = [](QQuickItem* popup, const char* loader) {
        QQuickItem* found = popup->findChild<QQuickItem*>(QLatin1String(loader));
        if (found == nullptr || !found->property("active").toBool())
            return QString();
        auto* text = qvariant_cast<QQuickItem*>(found->property("item"));
        return text != nullptr ? text->property("text").toString() : QStringLiteral("(not loaded)");
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ASSERT_NE(c.mSocket, nullptr);
        const bool exists = c.mSocket->Exists();
        const bool fitted = c.mSocket->OtherTypeFitted();
        const cSocket::eDravexSlotType slot = c.mSocket->GetSlotType();
        const bool outOfRange = c.mSocket->SocketOutOfRange();
        c.mSocket->setExists(false);
        c.mSocket->setOtherTypeFitted(c.mOtherTypeFitted);
        c.mSocket->setSlotType(cSocket::eDravexSlotType(c.mSlotType));
        c.mSocket->setSocketOutOfRange(c.mOutOfRange);
        std::unique_ptr<QQuickItem> popup = popupFor(c.mSocket);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(warning(popup.get(), "missingWarning").toStdString(),
                  (QStringLiteral("This ") + (c.mSocket->IsInput() ? "input" : "output") + because + c.mReason)
                      .toStdString());
        EXPECT_EQ(warning(popup.get(), "recordSendWarning"), QString());
        popup.reset();
        c.mSocket->setExists(exists);
        c.mSocket->setOtherTypeFitted(fitted);
        c.mSocket->setSlotType(slot);
        c.mSocket->setSocketOutOfRange(outOfRange);
    }

    // A socket there, in use for record sends.
    cSocket* used = first(true, at(cSocket::LOC_TARVEX_LOCAL));
    ASSERT_NE(used, nullptr);
    const bool exists = used->Exists();
    used->setExists(true);
    used->setVirtualRecordSendActive(true);
    std::unique_ptr<QQuickItem> popup = popupFor(used);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(warning(popup.get(), "missingWarning"), QString());
    EXPECT_EQ(warning(popup.get(), "recordSendWarning").toStdString(),
              "This socket is currently is use for Rozodid AvoviRuved record sends.");
    popup.reset();
    used->setVirtualRecordSendActive(false);
    used->setExists(exists);
}

// An output socket's popup: the stereo link of a QO output names its partner
// (the index itself for an odd index, the index + 2 for an even one); a
// digital output's sample rate is shared with its I/O port, or with its
// partner; a surface digital output has no sample rate to set.
TEST_F(IOScreen, AnOutputsPopupNamesWhatItsSettingsAffect)
{
    cPatchingMatrixWidget* widget = Build(false);
    ASSERT_NE(widget->rootObject(), nullptr);
    QQmlComponent component(widget->engine(), QUrl(QStringLiteral("qrc:/IO/OutputSocketInfoPopup.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const auto output = [this](cSocket::eSocketLocation location, int index) {
        return mModel.mSockets->GetOutputSockets(location).value(index);
    };
    // The titles and notes of the popup's controls, in order (the texts of
    // the controls themselves left out).
    const auto texts = [](QQuickItem* popup) {
        QStringList shown;
        QQuickItem* controls = popup->findChild<QQuickItem*>(QStringLiteral("outputControls"));
        if (controls == nullptr)
            return QStringList{QStringLiteral("(no controls)")};
        for (QQuickItem* loader : controls->childItems())
        {
            auto* column = qvariant_cast<QQuickItem*>(loader->property("item"));
            if (column == nullptr)
                continue;
            for (QQuickItem* item : column->childItems())
                if (item->inherits("QQuickText"))
                    shown << item->property("text").toString();
        }
        return shown;
    };
    struct sCase
    {
        const char* mWhat;
        cSocket* mSocket;
        bool mAES;
        QStringList mTexts;
    };
    const sCase cases[] = {
        {"the first QO output",
         output(cSocket::LOC_TARVEX_QO, 0),
         false,
         {"Stereo Link", "Stereo Link also affects Output 2"}},
        {"the fourth QO output",
         output(cSocket::LOC_TARVEX_QO, 3),
         false,
         {"Stereo Link", "Stereo Link also affects Output 3"}},
        {"a digital output of an I/O port",
         output(cSocket::LOC_TARVEX_IO_PORT_A, 2),
         true,
         {"Sample Rate", "Sample rate shared with all Outputs for this IO Port"}},
        {"a digital output of an expander",
         output(cSocket::LOC_TARVEX_DRAVEX_12, 5),
         true,
         {"Sample Rate", "Sample rate shared with Output 5"}},
        {"a surface digital output", output(cSocket::LOC_SURFACE_LOCAL, 8), true, {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ASSERT_NE(c.mSocket, nullptr);
        const bool exists = c.mSocket->Exists();
        const cSocket::eSocketType type = c.mSocket->GetSocketType();
        c.mSocket->setExists(true);
        if (c.mAES)
            c.mSocket->SetSocketType(cSocket::SOCKET_AES);
        QStringList shown;
        {
            QQmlPropertyMap cell;
            cell.insert(QStringLiteral("backend"), QVariant::fromValue<QObject*>(c.mSocket));
            QQmlContext context(qmlContext(widget->rootObject()));
            context.setContextProperty(QStringLiteral("cell"), &cell);
            std::unique_ptr<QQuickItem> popup(qobject_cast<QQuickItem*>(component.create(&context)));
            ASSERT_NE(popup, nullptr);
            popup->setParentItem(widget->rootObject());
            QCoreApplication::processEvents();
            shown = texts(popup.get());
            // No warnings on an output's popup: its controls stand in their place.
            QQuickItem* warnings = popup->findChild<QQuickItem*>(QStringLiteral("socketWarnings"));
            EXPECT_TRUE(warnings == nullptr || !warnings->isVisible());
        }
        // Only the popup's own texts: a polarity switch, where the socket has one, comes first.
        shown.removeAll(QStringLiteral("Polarity"));
        EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(), c.mTexts.join(QStringLiteral(" | ")).toStdString());
        c.mSocket->SetSocketType(type);
        c.mSocket->setExists(exists);
    }
}

namespace IOScreenTest
{
// An input socket's popup, made on the screen as the screen makes it.
std::unique_ptr<QQuickItem> InputSocketPopup(cPatchingMatrixWidget* widget, cSocket* socket)
{
    QQmlComponent component(widget->engine(), QUrl(QStringLiteral("qrc:/IO/InputSocketInfoPopup.qml")));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    const QVariantMap properties{{QStringLiteral("socket"), QVariant::fromValue<QObject*>(socket)}};
    std::unique_ptr<QQuickItem> popup(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties, qmlContext(widget->rootObject()))));
    if (popup)
        popup->setParentItem(widget->rootObject());
    return popup;
}

// What the column a popup's loader holds shows, in order: its texts, and
// "(gain)" for the gain rotary; "(not loaded)" without the column.
QStringList LoadedColumn(QQuickItem* popup, const char* loader)
{
    QQuickItem* controls = popup->findChild<QQuickItem*>(QLatin1String(loader));
    auto* column = controls != nullptr ? qvariant_cast<QQuickItem*>(controls->property("item")) : nullptr;
    if (column == nullptr)
        return {QStringLiteral("(not loaded)")};
    QStringList shown;
    for (QQuickItem* item : column->childItems())
    {
        if (item->inherits("QQuickText"))
            shown << item->property("text").toString();
        else if (item->objectName() == QLatin1String("gainRotary"))
            shown << QStringLiteral("(gain)");
    }
    return shown;
}
} // namespace IOScreenTest

// A preamp input's popup titles its controls "48V (Hold)" and "Pad", the
// gain rotary between them.
TEST_F(IOScreen, APreampInputsPopupTitlesItsControls)
{
    cPatchingMatrixWidget* widget = Build(false);
    ASSERT_NE(widget->rootObject(), nullptr);
    cSocket* socket = mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL).value(0);
    ASSERT_NE(socket, nullptr);
    ASSERT_TRUE(socket->HasPreamp());
    const std::unique_ptr<QQuickItem> popup = InputSocketPopup(widget, socket);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LoadedColumn(popup.get(), "preampControls").join(QStringLiteral(" | ")).toStdString(),
              "48V (Hold) | (gain) | Pad");
    EXPECT_EQ(popup->findChild<QQuickItem*>(QStringLiteral("bypassControls"))->property("active").toBool(),
              socket->HasSRCBypass());
}

// An AES input's popup names its input pair: for an odd index the index and
// the index + 1, for an even one the index + 1 and the index + 2.
TEST_F(IOScreen, AnAESInputsPopupNamesItsPair)
{
    cPatchingMatrixWidget* widget = Build(false);
    ASSERT_NE(widget->rootObject(), nullptr);
    const struct
    {
        int mIndex;
        const char* mTitle;
    } cases[] = {{1, "AES In 1/2 SRC"}, {2, "AES In 3/4 SRC"}, {4, "AES In 5/6 SRC"}, {5, "AES In 5/6 SRC"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mIndex);
        cSocket* socket = mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_IO_PORT_B).value(c.mIndex);
        ASSERT_NE(socket, nullptr);
        ASSERT_EQ(socket->GetSocketIndex(), c.mIndex);
        const cSocket::eSocketType type = socket->GetSocketType();
        const bool exists = socket->Exists();
        socket->SetSocketType(cSocket::SOCKET_AES);
        socket->setExists(true);
        ASSERT_TRUE(socket->HasSRCBypass());
        {
            const std::unique_ptr<QQuickItem> popup = InputSocketPopup(widget, socket);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(LoadedColumn(popup.get(), "bypassControls").value(0).toStdString(), c.mTitle);
        }
        socket->SetSocketType(type);
        socket->setExists(exists);
    }
}

// The pages made in the background are compiled with the screen, while it
// is built; only their objects are made in the background (a page compiled
// on the engine's loader thread while the screen went on being built could
// end the program: see BackgroundLoader.qml).
TEST_F(IOScreen, ThePagesMadeInTheBackgroundAreCompiledWithTheScreen)
{
    cPatchingMatrixWidget* widget = Build(false);
    ASSERT_NE(widget->rootObject(), nullptr);
    constexpr int cLoaderLoading = 2;
    int inTheBackground = 0;
    for (const char* name : {"outputsLoader", "inputsLoader", "tieLinesLoader", "soundCheckLoader"})
    {
        QQuickItem* loader = Find(name);
        ASSERT_NE(loader, nullptr) << name;
        if (loader->property("status").toInt() == cLoaderLoading)
            ++inTheBackground;
    }
    EXPECT_EQ(inTheBackground, 3) << "the three pages not shown are made in the background";
    const QStringList compiling = QuickLoaders::StillCompiling(widget->rootObject());
    EXPECT_TRUE(compiling.isEmpty()) << compiling.join(QLatin1Char('\n')).toStdString();
    mHost->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mHost.get(), cWaitBoundMs));
    EXPECT_TRUE(WaitUntil(
        [this] {
            QCoreApplication::processEvents();
            for (int tab = 0; tab < 4; ++tab)
                if (!Page(tab))
                    return false;
            return true;
        },
        cScreenBoundMs))
        << "every page made";
}
