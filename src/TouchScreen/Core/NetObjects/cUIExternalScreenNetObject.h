#pragma once

// The external display's settings as the external screen form edits them,
// kept in step with the surface's "External Screen Settings": which touch
// screen the display mirrors, or which application it shows instead. The
// synchronised link gives the surface's current values at once.
//
// Threads: values arrive on the message pump and are stored under the
// object's mutex, which the form's reads on the GUI thread also take; the
// setter runs on the GUI thread and takes the dispatch lock.

#include "KVNet/Core/cNetObject.h"

#include <QMutex>
#include <QObject>

#include <string>

class cUIExternalScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // 0 and 1 mirror the left and right touch screens, 2 shows an application.
    enum eViewPortOffset : UBYTE
    {
        VIEWPORT_OFFSET_LEFT = 0,
        VIEWPORT_OFFSET_RIGHT = 1,
        VIEWPORT_OFFSET_APPLICATION = 2,
    };
    // 0 Metering, 1 FX, 2 I/O, 3 Scenes, 4 Ganging, 5 Tarvex, 6 Surface,
    // 7 Utility, 8 Routing.
    enum eExternalAppType : UBYTE
    {
        EXTERNAL_APP_METERING = 0,
        EXTERNAL_APP_ROUTING = 8,
    };
    static constexpr char cDefaultObjectName[] = "TouchScreen Screen Settings";
    static constexpr UWORD cNumberOfParameters = 1;
    // Both ways with the surface, with sync: offset byte, application byte.
    static constexpr UWORD P_SETTINGS = PARAMETER_BASE;

    // The prefix is the surface's object-name prefix ("" for this program's
    // own surface). Queues the link.
    cUIExternalScreenNetObject(const char* name, const std::string& surfacePrefix, QObject* parent = nullptr);
    ~cUIExternalScreenNetObject() override;

    // Queues the link again.
    void CreateStaticAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;

    eViewPortOffset GetViewportOffset() const;
    eExternalAppType GetExternalAppType() const;
    // Sends both when either differs from what is stored.
    void SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType appType);

signals:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();

private:
    mutable QMutex mMutex;
    eViewPortOffset mViewportOffset = VIEWPORT_OFFSET_LEFT;
    eExternalAppType mExternalAppType = EXTERNAL_APP_METERING;
    std::string mSurfacePrefix;
};
