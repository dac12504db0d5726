// Quick setup on the engine's real IP-controller holder: mouse drags of a
// channel onto a strip reaching the controller's manager on the knob
// settings' parameters, a strip dragged onto another swapping the two,
// the layer count and the shown layer both ways with the UI manager,
// receivers following the selected controller, the mix name, frames
// rebuilt on configuration changes, and the options panel.

#include "TouchScreen/Forms/Setup/IPController/cIPCtlrStripAssignForm.h"

#include "../DesignedLayout.h"
#include "cIPCtlrPagesWorld.h"

#include "../StripDragMouse.h"
#include "../StripSourceChecks.h"

#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/cStripSourceFrames.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrQuickSetupOptionsForm.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QGridLayout>
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>

#include <memory>

namespace
{
class IPCtlrStripAssignFormTest : public cIPCtlrPagesWorld
{
protected:
    // The options panel's channel picker needs the project's tables.
    void SetUp() override
    {
        cProjectUIUtility::Init();
        cIPCtlrPagesWorld::SetUp();
    }
    void TearDown() override
    {
        cIPCtlrPagesWorld::TearDown();
        cProjectUIUtility::CleanUp();
    }
    // Built inside the window, as in the program.
    cIPCtlrStripAssignForm* Make(bool tarvex = true)
    {
        mStrips = Host(new cIPCtlrStripAssignForm(mServices, tarvex, &mWindowLayer.mWindow));
        return mStrips;
    }
    cIPCtlrChannelStripDropReceiver* Strip(int layer, int strip) const
    {
        return mStrips->GetReceiver(UBYTE(layer), UBYTE(strip));
    }
    cChannelStripDragSource* Source(int range, int index) const
    {
        return mStrips->GetInputFrames().at(range)->GetStrips().at(index);
    }
    // The knob setting of a strip as the controller's manager holds it.
    sChannelStripKey AtManager(eIPControllerManagerType type, UBYTE slot, int layer, int strip)
    {
        const cIPCtlrLayerData* data = Manager(type, slot).GetLayer(UBYTE(layer));
        const cIPCtlrContinuousControllerSetting* knob =
            data ? data->GetContinuousControllerSetting(UBYTE(strip)) : nullptr;
        return knob ? knob->GetFirstChannel() : sChannelStripKey();
    }
    static QPoint Centre(QWidget* widget) { return StripDragMouse::Centre(widget); }
    static void Mouse(QWidget* target, QEvent::Type type, QPoint global)
    {
        StripDragMouse::Mouse(target, type, global);
    }
    static void Click(QWidget* widget)
    {
        StripDragMouse::Click(widget);
        Settle();
    }
    void Drag(QWidget* source, QWidget* target, bool release = true)
    {
        StripDragMouse::Drag(source, target, At(12), release);
        Settle();
    }
    // Until the pumped reports have reached the form.
    bool Shown(int layer, int strip, sChannelStripKey key)
    {
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            const cIPCtlrChannelStripDropReceiver* receiver = Strip(layer, strip);
            return receiver && receiver->GetKey() == key;
        });
    }
    int VisibleStrips(int layer) const
    {
        int shown = 0;
        for (int strip = 0; strip < 8; ++strip)
            if (Strip(layer, strip) && Strip(layer, strip)->isVisibleTo(mStrips))
                ++shown;
        return shown;
    }

    QPointer<cIPCtlrStripAssignForm> mStrips;
};

const sChannelStripKey cIn1(eChannelStripInput, 0);
const sChannelStripKey cIn2(eChannelStripInput, 1);
} // namespace

// Strips and layers of each kind: a Lumbra's 6 and a Fennix's 8 a layer, six
// layers chained, named by their place; the source tabs and their ranges.
TEST_P(IPCtlrStripAssignFormTest, TheFormShowsTheSelectedKindsStripsBelowTheSourceTabs)
{
    Select(eIPControllerLumbra, 1);
    Make();
    EXPECT_EQ(mStrips->objectName(), QStringLiteral("IPCtlrStripAssignForm"));
    EXPECT_EQ(mStrips->GetNumberOfStrips(), 6);
    EXPECT_EQ(ShownTabLabels(mStrips->GetSourceTabWidget()), (QStringList{"Ip", "FX", "Mix", "Mon", "DCA"}));
    // Inputs 5 and 6 are a pair: the first range ends one further on.
    const QStringList inputs = ShownTabLabels(mStrips->GetInputsTabWidget());
    ASSERT_FALSE(inputs.isEmpty());
    EXPECT_EQ(inputs.first(), QStringLiteral("1-33"));
    EXPECT_EQ(inputs.size(), mStrips->GetInputFrames().size());
    cChannelManager* channels = mHolder->GetChannelManager();
    EXPECT_EQ(mStrips->GetFxFrame()->GetStrips().size(),
              channels->GetVisibleFXSendChannels().size() + channels->GetVisibleFXReturnChannels().size());
    EXPECT_EQ(mStrips->GetDCAFrame()->GetStrips().size(), channels->GetDCAChannels().size());
    for (cStripDragSourcesFrame* frame : mStrips->GetMixFrames())
        for (cChannelStripDragSource* source : frame->GetStrips())
            EXPECT_TRUE(source->GetKey().mType != eChannelStripMonoFXSend &&
                        source->GetKey().mType != eChannelStripStereoFXSend);

    for (int layer = 0; layer < 6; ++layer)
    {
        cLayerWidget* row = mStrips->GetReceiverWidget()->GetLayerWidget(UBYTE(layer));
        ASSERT_TRUE(row) << layer;
        EXPECT_EQ(row->objectName(), QStringLiteral("Layer%1").arg(layer + 1));
        EXPECT_EQ(row->GetStripCount(), 6);
        EXPECT_EQ(row->GetNextLayer(), mStrips->GetReceiverWidget()->GetLayerWidget(UBYTE(layer + 1)));
        EXPECT_EQ(row->isVisibleTo(mStrips), layer == 0);
    }
    EXPECT_EQ(Strip(2, 3)->objectName(), QStringLiteral("DropReceiver16"));
    EXPECT_FALSE(Strip(0, 6)) << "a Lumbra's shift knobs have no strip";
    mStrips->StripSettingChangedSlot(0, 7);
    EXPECT_FALSE(Strip(0, 7));
    EXPECT_EQ(mStrips->findChild<cPermissionBlockingWidget*>()->GetPermission(), eUserPermissionIPControllerSetup);

    // Another controller: every strip goes at once and comes back as its
    // setting is reported.
    Select(eIPControllerFennix, 0);
    EXPECT_EQ(mStrips->GetNumberOfStrips(), 8);
    for (int strip = 0; strip < 8; ++strip)
        mStrips->StripSettingChangedSlot(4, UWORD(strip));
    EXPECT_EQ(mStrips->GetReceiverWidget()->GetLayerWidget(4)->GetStripCount(), 8);
    EXPECT_EQ(Strip(4, 7)->objectName(), QStringLiteral("DropReceiver40"));
}

// A channel dragged onto a strip is stored by the UI manager and sent to
// the controller's manager on 4626 + 12 x layer + strip (Lumbra) or 4698 +
// 8 x layer + strip (Fennix); the strip then shows it.
TEST_P(IPCtlrStripAssignFormTest, ADraggedChannelReachesTheControllersManagerOnItsKnobParameter)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        UBYTE mSlot;
        int mLayer;
        int mStrip;
        UWORD mParameter;
    };
    const sCase cases[] = {{eIPControllerLumbra, 1, 0, 2, 4628},
                           {eIPControllerLumbra, 1, 3, 5, 4626 + 36 + 5},
                           {eIPControllerFennix, 0, 0, 7, 4705},
                           {eIPControllerFennix, 0, 2, 1, 4698 + 16 + 1}};
    Make();
    cProbeObject probe("Quick Setup Knob Probe", 1);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        Select(c.mType, c.mSlot);
        mStrips->GetNumberOfLayersSelect()->SetCurrentIndex(5);
        for (int strip = 0; strip < mStrips->GetNumberOfStrips(); ++strip)
            mStrips->StripSettingChangedSlot(UBYTE(c.mLayer), UWORD(strip));
        Click(mStrips->GetLayerButton(c.mLayer));
        ASSERT_TRUE(Strip(c.mLayer, c.mStrip));
        Subscribe(*UIManager(), probe, PARAMETER_BASE, c.mParameter);
        probe.ClearReceived();
        const sChannelStripKey channel = Source(0, c.mStrip)->GetKey();
        Drag(Source(0, c.mStrip), Strip(c.mLayer, c.mStrip));
        EXPECT_TRUE(Shown(c.mLayer, c.mStrip, channel));
        EXPECT_EQ(AtManager(c.mType, c.mSlot, c.mLayer, c.mStrip), channel);
        EXPECT_EQ(probe.ReceivedWith(PARAMETER_BASE).size(), 1u);
    }
}

// A strip dragged onto another swaps the two, at the manager and on show.
TEST_P(IPCtlrStripAssignFormTest, AStripDraggedOntoAnotherSwapsThem)
{
    Select(eIPControllerFennix, 0);
    Make();
    UIManager()->ChannelStripAssigned(0, 1, cIn1, {});
    UIManager()->ChannelStripAssigned(0, 4, cIn2, {});
    ASSERT_TRUE(Shown(0, 1, cIn1));
    ASSERT_TRUE(Shown(0, 4, cIn2));
    Drag(Strip(0, 1), Strip(0, 4));
    EXPECT_TRUE(Shown(0, 1, cIn2));
    EXPECT_TRUE(Shown(0, 4, cIn1));
    EXPECT_EQ(AtManager(eIPControllerFennix, 0, 0, 4), cIn1);
    EXPECT_EQ(AtManager(eIPControllerFennix, 0, 0, 1), cIn2);
}

// The layer count and the shown layer follow the UI manager both ways;
// lowering the count below the shown layer shows layer 1; a count above
// six is traced and changes nothing.
TEST_P(IPCtlrStripAssignFormTest, LayerCountAndShownLayerFollowTheUIManager)
{
    Select(eIPControllerLumbra, 1);
    Make();
    cListSelectionWidget* count = mStrips->GetNumberOfLayersSelect();
    count->SetCurrentIndex(4);
    Settle();
    EXPECT_EQ(UIManager()->GetNumberOfLayers(), 5);
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(mStrips->GetLayerButton(layer)->isEnabled(), layer < 5) << layer;

    Click(mStrips->GetLayerButton(3));
    EXPECT_EQ(UIManager()->GetUILayer(), 3);
    EXPECT_TRUE(mStrips->GetReceiverWidget()->GetLayerWidget(3)->isVisibleTo(mStrips));
    EXPECT_EQ(VisibleStrips(0), 0);
    UIManager()->UILayerChange(2);
    Settle();
    EXPECT_EQ(mStrips->GetLayerButtons()->GetSelectedIndex(), 2);
    EXPECT_EQ(mStrips->GetReceiverWidget()->GetCurrentLayer(), 2);

    UIManager()->SetNumberOfLayers(2);
    Settle();
    EXPECT_EQ(count->CurrentIndex(), 1);
    EXPECT_EQ(UIManager()->GetUILayer(), 0);
    EXPECT_EQ(mStrips->GetLayerButtons()->GetSelectedIndex(), 0);
    EXPECT_EQ(VisibleStrips(0), 6);
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(mStrips->GetLayerButton(layer)->isEnabled(), layer < 2) << layer;

    cTraceCapture trace;
    mStrips->NumberOfLayersUpdatedSlot(7);
    EXPECT_TRUE(trace.Contains("NumLayers 7 out of range"));
    Q_EMIT count->CurrentIndexChanged(6);
    EXPECT_TRUE(trace.Contains("Selected Number of Layers 7 is out of range"));
    EXPECT_EQ(UIManager()->GetNumberOfLayers(), 2);
    EXPECT_EQ(count->CurrentIndex(), 1);
    EXPECT_FALSE(mStrips->GetLayerButton(2)->isEnabled());
}

// "Mix:  " and the mix channel's name, or its type and number when the name
// is a plain number; the empty key is the main mix; a key of no channel
// shows nothing.
TEST_P(IPCtlrStripAssignFormTest, TheMixNameFollowsTheControllersMixChannel)
{
    Make();
    cChannel* main = Channel(eChannelStripMain, 0);
    ASSERT_TRUE(main);
    mStrips->MixChannelChangedSlot({});
    EXPECT_EQ(mStrips->GetMixNameDisplay()->GetText(), QStringLiteral("Mix:  ") + main->GetName());

    UIManager()->SetMixChannelKey(sChannelStripKey(eChannelStripMonoAux, 2));
    Settle();
    cChannel* aux = Channel(eChannelStripMonoAux, 2);
    ASSERT_TRUE(aux);
    Q_EMIT aux->ChannelNameChanged(QStringLiteral("Wedges"), aux);
    EXPECT_EQ(mStrips->GetMixNameDisplay()->GetText(), QStringLiteral("Mix:  Wedges"));
    Q_EMIT aux->ChannelNameChanged(QStringLiteral("12"), aux);
    EXPECT_EQ(mStrips->GetMixNameDisplay()->GetText(),
              QStringLiteral("Mix:  ") + cProjectUIUtility::GetChannelTypeFullName(eChannelStripMonoAux, true) +
                  QStringLiteral(" 3"));
    // The old mix no longer speaks.
    mStrips->MixChannelChangedSlot(sChannelStripKey(eChannelStripNone, 3));
    EXPECT_EQ(mStrips->GetMixNameDisplay()->GetText(), QString());
    Q_EMIT aux->ChannelNameChanged(QStringLiteral("Wedges"), aux);
    EXPECT_EQ(mStrips->GetMixNameDisplay()->GetText(), QString());
}

// A configuration change switches Block Select off, builds its frames anew
// and shows every strip as stored again.
TEST_P(IPCtlrStripAssignFormTest, AConfigurationChangeRebuildsTheFramesAndRefreshesTheStrips)
{
    Select(eIPControllerLumbra, 1);
    Make();
    UIManager()->ChannelStripAssigned(5, 0, cIn1, {});
    ASSERT_TRUE(Shown(5, 0, cIn1));
    QPointer<cTabWidget> oldInputs = mStrips->GetInputsTabWidget();
    QPointer<cTabWidget> oldMixes = mStrips->GetMixesTabWidget();

    // A pair now runs at 33/34: the ranges read anew.
    mConfiguration.mInput.mPairIsStereo[16] = 1;
    Strip(5, 0)->UpdateChannelKeys(cIn2, {});
    mStrips->GetBlockSelectSwitch()->SetState(1);
    mHolder->NewInputConfiguration();
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    EXPECT_EQ(Strip(5, 0)->GetKey(), cIn1);
    EXPECT_NE(mStrips->GetInputsTabWidget(), oldInputs.data());
    EXPECT_EQ(ShownTabLabels(mStrips->GetInputsTabWidget()).value(1), QStringLiteral("35-66"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldInputs.isNull());

    Strip(5, 0)->UpdateChannelKeys(cIn2, {});
    mStrips->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT mHolder->MixerConfigurationChanged(false);
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    EXPECT_EQ(Strip(5, 0)->GetKey(), cIn1);
    EXPECT_NE(mStrips->GetMixesTabWidget(), oldMixes.data());
    // The new sources drag as before.
    Click(mStrips->GetLayerButton(0));
    Drag(Source(1, 0), Strip(0, 0));
    EXPECT_TRUE(Shown(0, 0, Source(1, 0)->GetKey()));
}

// Another controller chosen in the middle of a drag ends it: the strips it
// hovered go, and its release delivers nothing (run under ASan).
TEST_P(IPCtlrStripAssignFormTest, AControllerChangeInTheMiddleOfADragCancelsIt)
{
    Select(eIPControllerLumbra, 1);
    Make();
    cChannelStripDragSource* source = Source(0, 3);
    Drag(source, Strip(0, 1), false);
    ASSERT_TRUE(mStrips->GetDragAndDropFramework()->Draggable());
    Select(eIPControllerFennix, 0);
    EXPECT_EQ(mStrips->GetDragAndDropFramework()->Draggable(), nullptr);
    Mouse(source, QEvent::MouseButtonRelease, Centre(source));
    Settle();
    EXPECT_EQ(AtManager(eIPControllerLumbra, 1, 0, 1), sChannelStripKey());
}

// Settings reported out of strip order make one strip each, in place.
TEST_P(IPCtlrStripAssignFormTest, StripsReportedOutOfOrderAreMadeOnceInPlace)
{
    Select(eIPControllerLumbra, 1);
    Make();
    Select(eIPControllerFennix, 0);
    // The selection as it lands, before any strip is reported.
    mStrips->SelectionChangedSlot();
    ASSERT_EQ(mStrips->GetReceiverWidget()->GetLayerWidget(0)->GetStripCount(), 0);
    mStrips->StripSettingChangedSlot(0, 3);
    QPointer<cIPCtlrChannelStripDropReceiver> third = Strip(0, 3);
    ASSERT_TRUE(third);
    mStrips->StripSettingChangedSlot(0, 3);
    mStrips->StripSettingChangedSlot(0, 0);
    EXPECT_EQ(Strip(0, 3), third.data()) << "updated, not made again";
    QLayout* row = mStrips->GetReceiverWidget()->GetLayerWidget(0)->layout();
    EXPECT_LT(row->indexOf(Strip(0, 0)), row->indexOf(third)) << "in strip order in the row";
    UIManager()->ChannelStripAssigned(0, 3, cIn2, {});
    EXPECT_TRUE(Shown(0, 3, cIn2));
}

// The options panel: its content form, its size, and a close asked by the
// form or a touch outside reaching the form.
TEST_P(IPCtlrStripAssignFormTest, TheOptionsPanelHoldsTheQuickSetupOptions)
{
    Make(false);
    cFormContextMenu* menu = mStrips->GetSetupMenu();
    ASSERT_TRUE(menu);
    cIPCtlrQuickSetupOptionsForm* options = mStrips->GetOptionsForm();
    EXPECT_EQ(menu->mCloseInterface, options);
    EXPECT_EQ(options->parentWidget(), menu->GetMenuPanel());
    EXPECT_EQ(options->size(), QSize(At(563), At(474)));
    EXPECT_EQ(menu->GetSetupColouredWidget()->GetColour(), QColor(0, 0, 255, 190).darker(200));
    menu->Open();
    Settle();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_TRUE(options->isVisible());
    Q_EMIT options->RequestClose();
    Settle();
    EXPECT_FALSE(menu->IsOpen());
}

// The form's own words, names and places: the Block Select and layer keys,
// the layer count's list, the source tabs' place and
// the names of the source tab widgets and frames.
TEST_P(IPCtlrStripAssignFormTest, TheFormsTextsNamesAndPlaces_AreTheirTables)
{
    Select(eIPControllerLumbra, 1);
    Make();
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->GetLabelText(), QStringLiteral("Block Select"));
    const char* const numbers[] = {"1", "2", "3", "4", "5", "6"};
    cListboxWidget* layers = mStrips->GetNumberOfLayersSelect()->GetUserControl();
    ASSERT_EQ(layers->GetNumberOfItems(), 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(mStrips->GetLayerButton(i)->GetLabelText(), QLatin1String(numbers[i])) << i;
        EXPECT_EQ(layers->GetItemDescriptionAtIndex(i), QLatin1String(numbers[i])) << i;
    }
    EXPECT_EQ(mStrips->GetNumberOfLayersSelect()->minimumSize(), QSize(At(130), At(35)));
    EXPECT_EQ(mStrips->GetNumberOfLayersSelect()->maximumSize(), QSize(At(130), At(35)));
    EXPECT_EQ(mStrips->GetSourceTabWidget()->geometry(), cZEMScreenScaling::GetScaledGeometry(7, 37, 744, 316));
    // Named "Input" and "Mixes": a tab widget adds "TabWidget" to its name.
    EXPECT_EQ(mStrips->GetInputsTabWidget()->objectName(), QStringLiteral("InputTabWidget"));
    EXPECT_EQ(mStrips->GetMixesTabWidget()->objectName(), QStringLiteral("MixesTabWidget"));
    ASSERT_FALSE(mStrips->GetMixFrames().isEmpty());
    EXPECT_EQ(mStrips->GetMixFrames()[0]->objectName(), QStringLiteral("Mixes Frame: 0"));
    EXPECT_EQ(mStrips->GetFxFrame()->objectName(), QStringLiteral("FX Frame"));
    EXPECT_EQ(mStrips->GetMonitorFrame()->objectName(), QStringLiteral("Monitor Frame"));
    EXPECT_EQ(mStrips->GetDCAFrame()->objectName(), QStringLiteral("DCA Frame"));
}

// A receiver given a channel shows that channel's strip alone from the
// moment it is given, not the empty place's "Spacer" over or under it while
// the old strip waits to be deleted.
TEST_P(IPCtlrStripAssignFormTest, AnAssignedReceiverShowsItsChannelAlone_NotTheSpacerItReplaced)
{
    Select(eIPControllerFennix, 0);
    Make();
    const auto shownStrips = [this](int strip) {
        std::vector<sChannelStripKey> keys;
        for (cChannelStripWidget* widget : Strip(0, strip)->findChildren<cChannelStripWidget*>())
            if (widget->isVisibleTo(Strip(0, strip)))
                keys.push_back(widget->GetShownKey());
        return keys;
    };
    ASSERT_EQ(shownStrips(0), std::vector<sChannelStripKey>{sChannelStripKey()}) << "an empty place at first";
    UIManager()->ChannelStripAssigned(0, 0, cIn1, {});
    ASSERT_TRUE(Shown(0, 0, cIn1));
    EXPECT_EQ(shownStrips(0), std::vector<sChannelStripKey>{cIn1});
    // Dragged off, the place is empty again, with one "Spacer".
    Strip(0, 0)->DropEvent(nullptr);
    EXPECT_EQ(shownStrips(0), std::vector<sChannelStripKey>{sChannelStripKey()});
}

class IPCtlrStripAssignFormPictures : public IPCtlrStripAssignFormTest
{
};

TEST_P(IPCtlrStripAssignFormPictures, TheFormPaintsWhereTheDesignPutsIt)
{
    Select(eIPControllerFennix, 0);
    Make();
    UIManager()->ChannelStripAssigned(0, 0, cIn1, {});
    ASSERT_TRUE(Shown(0, 0, cIn1));
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->geometry(), QRect(At(624), At(59), At(100), At(30)));
    EXPECT_EQ(mStrips->GetMixNameDisplay()->geometry(), QRect(At(65), At(326), At(200), At(20)));
    cStyledPanel* receivers = mStrips->GetReceiverPanel();
    EXPECT_EQ(receivers->geometry(), cZEMScreenScaling::GetScaledGeometry(7, 358, 744, 125));
    EXPECT_EQ(receivers->parentWidget()->geometry(), cZEMScreenScaling::GetScaledGeometry(7, 7, 758, 488));
    // Lowered into the panel by 12.
    EXPECT_EQ(mStrips->GetReceiverWidget()->geometry(),
              QRect(receivers->pos() + QPoint(0, At(12)), QSize(At(400), At(120))));
    const QRect panel(receivers->mapTo(mStrips, QPoint()), receivers->size());
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_GE(mStrips->GetLayerButton(layer)->width(), At(60)) << layer;

    const QImage picture = mStrips->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrSetup"), QStringLiteral("QuickSetup") + Suffix()));
    // The receiver panel's body between the layer count and the layer keys,
    // as the panel alone paints it there.
    cStyledPanel alone(nullptr);
    alone.SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    alone.resize(panel.size());
    const QPoint gap(At(570), At(100));
    const QColor expected = alone.grab().toImage().pixelColor(gap);
    const QColor body = picture.pixelColor(panel.topLeft() + gap);
    EXPECT_TRUE(ColourProbe::Near(body, expected)) << ColourProbe::Describe(body) << ColourProbe::Describe(expected);
    EXPECT_FALSE(ColourProbe::Near(expected, QColor(0, 0, 0, 0)));
    // The strip paints its channel.
    const QRect strip(Strip(0, 0)->mapTo(mStrips, QPoint()), Strip(0, 0)->size());
    QSet<QRgb> colours;
    for (int y = strip.top(); y <= strip.bottom(); y += 2)
        for (int x = strip.left(); x <= strip.right(); x += 2)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3);

    // Made at the screen scale, the sources are not scaled again with the
    // form: a full row shows inside the source tabs, laid out as a rebuild
    // lays it out.
    cStripDragSourcesFrame* inputs = mStrips->GetInputFrames()[0];
    EXPECT_EQ(Source(0, 0)->width(), cStripSourceFrames::StripWidth() + qRound(8 * Scale()));
    EXPECT_EQ(mStrips->GetFxFrame()->GetGrid()->contentsMargins().top(), At(15));
    EXPECT_TRUE(StripSourceChecks::FirstRowPaintsWhole(picture, mStrips, inputs, mStrips->GetSourceTabWidget(),
                                                       cStripSourceFrames::cColumns));
    // The range tabs are scaled once, the same at a rebuild.
    auto layout = [this] {
        return StripSourceChecks::Places(mStrips->GetInputFrames()[0]) + "tabs " +
               StripSourceChecks::Place(mStrips->GetInputsTabWidget()->GetTabBar()->geometry());
    };
    EXPECT_EQ(mStrips->GetInputsTabWidget()->GetTabBar()->height(), At(40));
    const std::string built = layout();
    mHolder->NewInputConfiguration();
    Settle();
    EXPECT_EQ(layout(), built);
}

// The behaviour at one scale; the pictures and geometry at both.
INSTANTIATE_TEST_SUITE_P(Scale1, IPCtlrStripAssignFormTest, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrStripAssignFormPictures, ::testing::Values(1.0, 1.5));
