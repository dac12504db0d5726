#pragma once

// The control driver a widget holds, found by the name of its network object.

#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>

// The driver among the descendants of root whose network object has the name;
// null when there is none.
inline const cUserControlDriverWrapper* DriverNamed(const QObject* root, const std::string& name)
{
    for (const cUserControlDriverWrapper* wrapper : root->findChildren<cUserControlDriverWrapper*>())
        if (wrapper->GetAudioObject() != nullptr && wrapper->GetAudioObject()->GetName() == name)
            return wrapper;
    return nullptr;
}

// The driver of that name exists and takes the range, in words.
inline void ExpectDriverRange(const QObject* root, const std::string& name, UWORD lower, UWORD upper)
{
    SCOPED_TRACE(name);
    const cUserControlDriverWrapper* driver = DriverNamed(root, name);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetControllerRangeLower(), lower);
    EXPECT_EQ(driver->GetControllerRangeUpper(), upper);
}
