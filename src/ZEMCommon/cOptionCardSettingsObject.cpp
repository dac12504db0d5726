#include "ZEMCommon/cOptionCardSettingsObject.h"

#include <cstdio>

std::string cOptionCardSettingsObject::PortObjectName(const char* format, UBYTE portNumber)
{
    // The formats are the card objects' constant name formats.
    char name[80];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(name, sizeof name, format, portNumber + 1);
#pragma GCC diagnostic pop
    return name;
}

bool cOptionCardSettingsObject::HandleStoreMethod(const cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        ApplyStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            ApplyStatus(message);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChanged)
            ReplyFail(message);
        else
            ReplyStatus(message);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!RequirePayload(message, 1, GetName()))
            return true;
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return true;
    default:
        return false;
    }
}
