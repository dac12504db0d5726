#pragma once

// A router and a QML engine of the test's own for the simulated IP
// controllers: the drivers' QML types, the project's images and the factory
// image provider; every QML warning the engine gives fails the test.

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/iQmlEngineSource.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QLatin1Char>
#include <QQmlEngine>

#include <memory>

#include <gtest/gtest.h>

class cSimulatorQmlFixture : public cRouterFixture
{
protected:
    class cTestEngineSource : public iQmlEngineSource
    {
    public:
        QQmlEngine* GetEngine() const override { return mEngine.get(); }
        void ReloadScreenScaling() override {}
        std::unique_ptr<QQmlEngine> mEngine;
    };

    void SetUp() override
    {
        cRouterFixture::SetUp();
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        UIWorld::InstallGraphics();
        mSource.mEngine = std::make_unique<QQmlEngine>();
        mSource.mEngine->setOutputWarningsToStandardError(false);
        mSource.mEngine->addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId),
                                          new cQMLFactoryImageProvider);
        mWarnings = std::make_unique<cQmlWarnings>(*mSource.mEngine);
        cQQuickWidgetWithOwnContext::SetQmlEngineSource(&mSource);
    }
    // The test's simulators must be gone first.
    void TearDown() override
    {
        cQQuickWidgetWithOwnContext::SetQmlEngineSource(nullptr);
        mSource.mEngine.reset();
        EXPECT_TRUE(mWarnings->mWarnings.isEmpty()) << mWarnings->mWarnings.join(QLatin1Char('\n')).toStdString();
        mWarnings.reset();
        UIWorld::UninstallGraphics();
        cRouterFixture::TearDown();
    }

    cTestEngineSource mSource;
    std::unique_ptr<cQmlWarnings> mWarnings;
};
