#pragma once

// The South area's world at a scale: the forms' world with the holder's
// parts, a stand-in selector lite that answers the EQ's values, a stand-in
// metering repeater, the surface's own two view-list managers on a
// temporary data root, and South forms in holders at the South slot of the
// window.

#include "../Processing/cProcessingPageFixture.h"
#include "TestSupport/UIWorldQml.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"

#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "Surface/Core/ShowManagement/cSouthConfigManager.h"
#include "TouchScreen/Forms/South/SouthForms.h"
#include "TouchScreen/Forms/South/cSouthForm.h"
#include "TouchScreen/Forms/South/cSouthSetupFormHolder.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QDir>
#include <QStackedWidget>

#include <memory>
#include <vector>

namespace SouthTest
{
class cSouthWorld : public ProcessingPageTest::cProcessingPageFixture
{
protected:
    void SetUp() override
    {
        cProcessingPageFixture::SetUp();
        // The shared controls, formats and highlights, as the program registers them.
        RegisterKVNetDriversQmlTypes();
        cKVCCFormat::RegisterQmlTypes();
        RegisterHighlightQmlTypes();
        RegisterSouthQmlTypes();
        // The value lists the width drivers show.
        cProjectUIUtility::Init();
        UIWorld::UseQmlEngine();
        QDir().mkpath(cFileLocations::SouthConfigDirectory());
        using namespace ChannelSelectorProtocol;
        mLite = std::make_unique<ProcessingPageTest::cSelectorLite>(
            std::set<UWORD>{P_BAND1_TYPE, P_BAND4_TYPE, P_PEQ_IN, UWORD(P_BAND1_Q + 4), UWORD(P_BAND4_Q + 4)});
        mRepeater = std::make_unique<ProcessingPageTest::cSelectorLite>(
            MeteringRepeaterProtocol::cName, MeteringRepeaterProtocol::cTouchScreenNumberOfParameters,
            std::set<UWORD>{});
        mProcessingManager = std::make_unique<cSouthConfigManager>(cSouthConfigManager::cProcessingObjectName,
                                                                   cSouthConfigManager::eSouthProcessingScreen);
        mSettingsManager = std::make_unique<cSouthConfigManager>(cSouthConfigManager::cSettingsObjectName,
                                                                 cSouthConfigManager::eSouthSettingsScreen);
        Settle();
    }
    void TearDown() override
    {
        // The forms before their holders: a form leaving closes its setup
        // window through its holder.
        for (QPointer<cSouthForm>& form : mSouthForms)
            delete form.data();
        mSouthForms.clear();
        mSouthHolders.clear();
        Settle();
        // Items given up late go before their engine.
        UIWorld::LeaveQml();
        mProcessingManager.reset();
        mSettingsManager.reset();
        mRepeater.reset();
        mLite.reset();
        cProjectUIUtility::CleanUp();
        cProcessingPageFixture::TearDown();
    }
    QSize FormDesignSize() const override { return QSize(1024, 605); }

    // A South form of the window type in its holder at (0, 605), its list
    // received and its views built.
    cSouthForm* MakeSouthForm(eTouchScreenType type)
    {
        auto* form = new cSouthForm(mServices, type, nullptr);
        cUIServices::Attach(form, &mServices);
        mSouthHolders.push_back(std::make_unique<cFormHolder>(type, form, QSize(At(1024), At(163))));
        cFormHolder* holder = mSouthHolders.back().get();
        holder->setParent(&mWindowLayer.mWindow);
        holder->move(0, At(605));
        holder->show();
        mSouthForms.push_back(form);
        EXPECT_TRUE(WaitUntil([&] {
            Settle();
            return !form->IsApplyPending() &&
                   form->GetSetupHolder()->GetViewConfigList().size() == form->GetViewStack()->count() &&
                   form->GetViewStack()->count() > 0;
        }));
        return form;
    }
    static void SelectChannel(cChannel* channel)
    {
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel);
        Settle();
    }
    QImage Grab(QWidget* widget) const
    {
        Settle();
        return widget->grab().toImage();
    }

    std::unique_ptr<ProcessingPageTest::cSelectorLite> mLite;
    std::unique_ptr<ProcessingPageTest::cSelectorLite> mRepeater;
    std::unique_ptr<cSouthConfigManager> mProcessingManager;
    std::unique_ptr<cSouthConfigManager> mSettingsManager;
    std::vector<std::unique_ptr<cFormHolder>> mSouthHolders;
    std::vector<QPointer<cSouthForm>> mSouthForms;
};
}
