// The widgets made by the thousand pass their own requests on through one
// link each: a request reaches its slot once, and the display's show or hide
// and the list's choice from the network wait for the events to be handled.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Each widget with Qt's count of the receivers of a signal in reach.
template<typename tWidget>
class cCounted : public tWidget
{
public:
    cCounted()
        : tWidget(nullptr)
    {
    }
    int Receivers(const char* signal) const { return QObject::receivers(signal); }
};

class cPlainControl : public cUserControl
{
public:
    cPlainControl()
        : cUserControl(nullptr)
    {
    }
    void SetCurrentPos(float position) override { SetCurrentPosAndSignal(position); }
    void UpdateToPos(float position) override { mCurrentPos = position; }
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    int Receivers(const char* signal) const { return QObject::receivers(signal); }
};

class OwnSignalLinks : public WidgetTest::cStandInGraphicsTest
{
};

struct sOwnLinks
{
    const char* mWidget;
    std::function<int(const char*)> mReceivers;
    std::vector<const char*> mSignals;
};
} // namespace

TEST_F(OwnSignalLinks, EachRequestOfAWidgetReachesItsSlotOnce)
{
    cCounted<cTextDisplay> display;
    cPlainControl control;
    cCounted<cSwitchWidget> button;
    cCounted<cMeterWidget> meter;
    cCounted<cBasicMeterWidget> basicMeter;
    cCounted<cListboxWidget> list;
    const sOwnLinks widgets[] = {
        {"text display",
         [&](const char* s) { return display.Receivers(s); },
         {SIGNAL(UpdateVisuals()), SIGNAL(CallSetVisible(bool))}},
        {"user control",
         [&](const char* s) { return control.Receivers(s); },
         {SIGNAL(RequestShow()), SIGNAL(RequestHide())}},
        {"switch", [&](const char* s) { return button.Receivers(s); }, {SIGNAL(StateChangedSignal(UBYTE))}},
        {"meter", [&](const char* s) { return meter.Receivers(s); }, {SIGNAL(RequestPixmapUpdate())}},
        {"basic meter", [&](const char* s) { return basicMeter.Receivers(s); }, {SIGNAL(UpdateThisRect(QRect))}},
        {"list box", [&](const char* s) { return list.Receivers(s); }, {SIGNAL(NetworkItemChanged(bool))}},
    };
    for (const sOwnLinks& widget : widgets)
        for (const char* signal : widget.mSignals)
            EXPECT_EQ(widget.mReceivers(signal), 1) << widget.mWidget << " " << signal;
}

TEST_F(OwnSignalLinks, ADisplaysShowAndHideAndAListsNetworkChoiceWaitForTheEvents_AControlsActAtOnce)
{
    cTextDisplay display(nullptr);
    ASSERT_FALSE(display.isVisible());
    emit display.CallSetVisible(true);
    EXPECT_FALSE(display.isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(display.isVisible());
    emit display.CallSetVisible(false);
    EXPECT_TRUE(display.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(display.isVisible());

    // A list's choice from the network is told as its own once the events are
    // handled, with what it says.
    cListboxWidget list(nullptr);
    QSignalSpy selected(&list, &cListboxWidget::SelectedItemChanged);
    emit list.NetworkItemChanged(true);
    EXPECT_EQ(selected.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_TRUE(selected[0][0].toBool());

    cPlainControl control;
    emit control.RequestShow();
    EXPECT_TRUE(control.isVisible());
    emit control.RequestHide();
    EXPECT_FALSE(control.isVisible());
}
