#pragma once

// A fresh router for tests of the UI manager holder, with sandboxed settings
// and a temporary data folder; the holder goes at the end of every test.

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <gtest/gtest.h>

class cUIManagerHolderFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        cRouterFixture::TearDown();
    }

    // The IP-controller managers write their default-function files.
    cTemporaryDataRoot mRoot;
};
