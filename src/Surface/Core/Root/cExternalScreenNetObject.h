#pragma once

// "External Screen Settings": which application runs on an external screen
// and at which horizontal offset of the VGA output it is placed, both kept in
// small text files of the data folder (a show restore copies the files and
// then asks for a reload). Beside it the two relays of the surface: the
// screen-state echo, through which touch screens share a screen state, and
// the event-log echo.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cSurface;

class cExternalScreenNetObject : public cNetObject, public iSurfacePart
{
public:
    enum eViewPortOffset : UBYTE
    {
        eNoOffset = 0,
        eOffset1024 = 1,
        eOffset2048 = 2,
    };
    enum eExternalAppType : UBYTE
    {
        eDefaultExternalApp = 0,
        eLastExternalApp = 8,
    };
    enum eMethod : UWORD
    {
        P_VIEWPORT_AND_APP_TYPE = 4096,
    };
    static constexpr UWORD cNumberOfParameters = 1;
    static constexpr UWORD cPixelsPerOffset = 1024;

    // root: asked to start the external screen application (null: nobody).
    explicit cExternalScreenNetObject(const char* name = "External Screen Settings", cSurface* root = nullptr);
    ~cExternalScreenNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Re-reads both files; a change goes to every subscriber.
    void ReloadVGAViewportOffsetAndAppType();
    // The two bytes, length 2.
    void PackMessage(cKVNetMessage& message) const;

    eViewPortOffset GetViewPortOffset() const { return mViewPortOffset; }
    eExternalAppType GetExternalAppType() const { return mExternalAppType; }

    static eViewPortOffset ReadVGAViewportOffsetFromFile();
    static eExternalAppType ReadExternalAppTypeFromFile();
    static bool WriteVGAViewportOffsetToFile(eViewPortOffset offset);
    static bool WriteExternalAppTypeToFile(eExternalAppType type);

private:
    bool SetVGAViewportOffsetAndAppType(const cKVNetMessage& message);
    void StartExternalApp();

    cSurface* mRoot;
    eViewPortOffset mViewPortOffset = eNoOffset;
    eExternalAppType mExternalAppType = eDefaultExternalApp;
};

// "Surface Screen State Echo": passes parameter 4096 on to its other
// subscribers. It keeps nothing, so a new subscriber hears nothing at once.
class cScreenStateEcho : public cNetObject, public iSurfacePart
{
public:
    static constexpr UWORD cScreenStateParameter = 4096;

    explicit cScreenStateEcho(const char* name = "Surface Screen State Echo");
    ~cScreenStateEcho() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
};

// A relay for event-log parameters: 4096..4103 pass on to their subscribers;
// a subscriber to 4097 or 4098 makes it ask the log for its current state on
// 4100.
class cEventLogEcho : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = 11;
    static constexpr UWORD cFirstRelayed = 4096;
    static constexpr UWORD cLastRelayed = 4103;
    static constexpr UWORD cStateRequest = 4100;

    explicit cEventLogEcho(const char* name);
    ~cEventLogEcho() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Sends an empty message to every subscriber of 4100.
    void RequestSync();
};
