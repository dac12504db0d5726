// The simulated IP controllers the program puts on its simulator pages: no
// external controller, so a knob or fader dragged with the mouse moves its
// controller's value, as a real unit's would.

#include "ZEMEditor/TouchScreenFormAreas.h"

#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cSimulatorQmlFixture.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSimulatorForm.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace
{
// The first item of that name, in drawing order.
QQuickItem* First(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    // Depth first: an item is tested before its children and the first match ends the search. Null
    // means that no item below the start has the name.
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = First(child, name))
            return found;
    return nullptr;
}

// The position is in the widget's own coordinates. The buttons are those held once the event has
// happened: the left one for a press or a drag, none for a release.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class IPCtlrSimulatorMaker : public cSimulatorQmlFixture
{
protected:
    void TearDown() override
    {
        // The widget goes while the fixture's world still stands; left to the member's destructor,
        // it would outlive the base class's TearDown.
        mSimulator.reset();
        cSimulatorQmlFixture::TearDown();
    }

    std::unique_ptr<QWidget> mSimulator;
};
} // namespace

// Strip 1's main knob on the Lumbra, its fader on the Fennix: dragged up,
// the controller's value rises.
TEST_F(IPCtlrSimulatorMaker, AKnobOrFaderDraggedUpRaisesItsControllersValue)
{
    const struct
    {
        int mModel;
        QSize mDesign;
        const char* mPrefix;
        const char* mControl;
    } cases[] = {
        {cIPCtlrSimulatorForm::cLumbraModel, QSize(510, 410), "SF Sim Lumbra ", "mainKnob"},
        {cIPCtlrSimulatorForm::cFennixModel, QSize(640, 430), "SF Sim Fennix ", "fader"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mControl);
        // Emptied first, because the next line makes the new simulator before it would delete the
        // old one, and the two would exist side by side.
        mSimulator.reset();
        mSimulator.reset(MakeIPCtlrSimulator(c.mModel, c.mDesign, QLatin1String(c.mPrefix), nullptr));
        mSimulator->resize(c.mDesign);
        auto* simulator = qobject_cast<cIPCtlrSimWidget*>(mSimulator.get());
        ASSERT_NE(simulator, nullptr);
        EXPECT_EQ(simulator->GetExternalControllerManager(), nullptr);
        EXPECT_FALSE(simulator->GetPageContext()->contextProperty(QStringLiteral("_tftConnectable")).toBool());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(simulator, cWaitBoundMs));
        QQuickItem* control = nullptr;
        // The scene may not be complete at once, so each poll looks the control up afresh. A width
        // above zero is needed too, as the press point is worked out from the control's size.
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            control = simulator->rootObject() ? First(simulator->rootObject(), QLatin1String(c.mControl)) : nullptr;
            return control && control->width() > 0;
        }));
        QObject* driver = control->property("driver").value<QObject*>();
        ASSERT_NE(driver, nullptr);
        const double before = driver->property("value").toDouble();
        const QPoint centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
        Mouse(simulator, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        // Screen y grows downwards, so subtracting drags up: 5, 10 and so on to 30 pixels above
        // the centre, where the button is then released.
        for (int step = 1; step <= 6; ++step)
            Mouse(simulator, QEvent::MouseMove, centre - QPoint(0, 5 * step), Qt::LeftButton);
        Mouse(simulator, QEvent::MouseButtonRelease, centre - QPoint(0, 30), Qt::NoButton);
        // Any rise over the value read before the press is enough; the amount is left open.
        EXPECT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return driver->property("value").toDouble() > before;
        })) << "value stayed at "
            << before;
    }
}
