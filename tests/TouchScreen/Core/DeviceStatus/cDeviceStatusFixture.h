#pragma once

// The world of the device status tests, at a scale: a fresh router, the
// project's pictures and the touch screen's fonts. Messages reach a widget's
// network object through the router as a unit's status object sends them.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

class cDeviceStatusFixture : public cRouterFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        UIWorld::Enter(Scale());
    }
    void TearDown() override
    {
        Settle();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    double Scale() const { return GetParam(); }
    int At(double design) const { return int(design * Scale()); }
    QString Suffix() const { return Scale() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // A message to an object's method, delivered with what follows from it.
    static void Send(const cNetObject& object, unsigned short method, const std::vector<unsigned char>& payload)
    {
        Post(object.GetHandle(), method, payload.empty() ? nullptr : payload.data(), int(payload.size()));
        Pump();
        Settle();
    }
};
