#pragma once

// The metering forms' world: the engine's own objects (its "Global Metering
// Sources" among them) with the UI manager holder on top, at a scale, and
// one form shown in a holder inside the window.

#include "TouchScreen/Forms/Routing/cRoutingWorldFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class cMeteringWorldFixture : public cRoutingWorldFixture
{
protected:
    void SetUp() override
    {
        // The program's FX rack, whose units the FX strips follow.
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        cRoutingWorldFixture::SetUp();
        mBeforeHolderGoes = [this] {
            delete mShownForm.data();
            delete mFormHolder.data();
            mProbe.reset();
        };
    }
    void TearDown() override
    {
        cRoutingWorldFixture::TearDown();
        cUIManagerHolder::SetUIFXModel(nullptr);
    }
    // Shows the form in a holder of the given design size.
    template<typename tForm>
    tForm* Show(tForm* form, QSize design = QSize(790, 600))
    {
        mShownForm = form;
        mFormHolder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(At(design.width()), At(design.height())));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder);
        mFormHolder->AboutToShowForm();
        mFormHolder->show();
        EXPECT_TRUE(BuilderIdle());
        Settle();
        return form;
    }
    // A probe hearing what an object informs on the given parameters.
    cProbeObject& Listen(const char* object, std::vector<UWORD> methods)
    {
        mProbe = std::make_unique<cProbeObject>("Metering World Probe", 8);
        {
            cSyscallPollLocker lock;
            for (UWORD method : methods)
                CreateAssignmentsUtility(object, method, mProbe->GetName(), method, false, 0, 0);
        }
        EXPECT_TRUE(BuilderIdle());
        return *mProbe;
    }
    // The bytes a probe heard on a method, in order.
    static std::vector<int> Heard(const cProbeObject& probe, UWORD method)
    {
        std::vector<int> bytes;
        for (const cKVNetMessage& message : probe.ReceivedWith(method))
            bytes.push_back(message.GetDataBufferUBYTE(0));
        return bytes;
    }
    // Design units at the screen's scale, rounded, as the forms size their areas.
    static int Rounded(int design) { return cZEMScreenScaling::ScaleRounded(design); }
    static void PostByte(const char* object, UWORD method, UBYTE value)
    {
        Post(gRegistryRouter->LookupHandle(object), method, &value, 1);
    }

    QPointer<cFormBase> mShownForm;
    QPointer<cFormHolder> mFormHolder;
    std::unique_ptr<cProbeObject> mProbe;
};
