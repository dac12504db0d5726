#pragma once

// Shared by the widget-driver tests: a router with a system builder, the
// fonts for real widgets, gestures and event settling, the gallery folder,
// and readers of what probes received.

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DriversTest
{
// Lets queued calls and repaints run.
inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A move with the left button held (QTest moves only the cursor).
inline void DragTo(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(widget, &move);
}

using ColourProbe::Describe;

// Pictures for people to look at, beside the test program, written only
// when they show something.
inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("WidgetGallery"), name);
}
} // namespace DriversTest

class DriversFixture : public cRouterFixture
{
protected:
    // The fonts are made before the members of a fixture made from this one,
    // which may draw with them: a case run first, or alone, finds them too.
    DriversFixture() { cFontManager::Init(1.0f); }
    void TearDown() override
    {
        DriversTest::Settle();
        cRouterFixture::TearDown();
    }
    // Ticks until an object at rest would have gone to rest (a link's sync
    // and a change's second read take a tick each) and checks that it did.
    static void ExpectRestsWhenIdle(cNetObject* object, const char* after)
    {
        for (int tick = 0; tick < 4; ++tick)
            Tick();
        EXPECT_FALSE(gRegistryRouter->IsTicked(object)) << "after " << after;
    }

    // Delivers the router's queue (links, posts), then the queued Qt calls.
    static void Deliver()
    {
        Pump();
        DriversTest::Settle();
    }
    static void TickAndSettle()
    {
        Tick();
        DriversTest::Settle();
    }
    // The first words (or bytes, for one-byte payloads) of what a probe received with a method.
    static std::vector<int> Values(const cProbeObject& probe, UWORD method)
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : probe.ReceivedWith(method))
            values.push_back(message.mLength >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        return values;
    }
    static bool NameRegistered(const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; }
};
