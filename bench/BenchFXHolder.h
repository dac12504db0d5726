#pragma once

// The UI manager holder of the FX benchmarks, with the program's FX rack, the
// FX picture catalogue and a benchmark configuration: made, its enquiry
// complete and its first links made, for the life of the object.

#include "BenchFXMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

class cBenchFXHolder
{
public:
    cBenchFXHolder()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
    }
    ~cBenchFXHolder()
    {
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        cUIManagerHolder::SetUIFXModel(nullptr);
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    cBenchFXHolder(const cBenchFXHolder&) = delete;
    cBenchFXHolder& operator=(const cBenchFXHolder&) = delete;

    cUIManagerHolder* Holder() const { return mHolder; }

private:
    cBenchUIConfiguration mConfiguration;
    cBenchFXImageCaches mCaches;
    cUIManagerHolder* mHolder = nullptr;
};
