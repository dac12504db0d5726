#pragma once

// One area of the system's links between the program's own objects (bare
// names) and their namesakes on the real Tarvex and surface (host name, "/",
// name). A family composes the link commands and queues them with the system
// builder; which side is the source follows mLocalIsMaster unless the family
// fixes it.

#include "KVNet/Core/KVTypes.h"

#include <initializer_list>
#include <string>

class cSystemBuilder;
struct sParameterLinkingCommand;

class cRemoteParameterLink
{
public:
    cRemoteParameterLink();
    virtual ~cRemoteParameterLink();
    cRemoteParameterLink(const cRemoteParameterLink&) = delete;
    cRemoteParameterLink& operator=(const cRemoteParameterLink&) = delete;

    // Takes the prefixes ("/" as the surface prefix means no surface) and
    // queues the static, then the first configuration-dependent links.
    virtual void CreateAssignments(const std::string& dedodUriPrefix, const std::string& surfacePrefix,
                                   bool localIsMaster);
    virtual void CreateStaticAssignments() = 0;
    virtual void CreateInitialInputAndMixerConfigAssignments() {}
    virtual void CreateMixerConfigurationDependentAssignments() {}
    virtual void RemoveMixerConfigurationDependentAssignments() {}
    virtual void CreateInputConfigurationDependentAssignments() {}
    virtual void RemoveInputConfigurationDependentAssignments() {}

    const std::string& GetDedodUriPrefix() const { return mDedodUriPrefix; }
    const std::string& GetSurfacePrefix() const { return mSurfacePrefix; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

    // The format filled with number index + 1 ("%02d" gives 01 for index 0).
    static std::string NumberedName(const char* format, int index);

protected:
    bool HasSurface() const { return !mSurfacePrefix.empty(); }
    const std::string& Prefix(bool onDedodUri) const { return onDedodUri ? mDedodUriPrefix : mSurfacePrefix; }

    // Both paths of the command for the object: the unit's and the local one,
    // in the direction mLocalIsMaster gives.
    void CreateSourceAndDestForLinkParam(const char* name, sParameterLinkingCommand& command, bool onDedodUri);
    void CreateSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command, UBYTE index,
                                         bool onDedodUri);
    // Exchanges the two when the local side is master, then fills the paths.
    void StringToParamLinkingCommand(std::string& source, std::string& destination, sParameterLinkingCommand& command);
    // The unit's object is the source whatever mLocalIsMaster says: for state
    // only the real hardware knows.
    void MakeSlaveLinkCreateSourceAndDestForLinkParam(const char* name, sParameterLinkingCommand& command,
                                                      bool onDedodUri);
    // Fills the paths as they stand, truncation traced.
    static void FillPaths(const std::string& source, const std::string& destination, sParameterLinkingCommand& command);

    // Queues the command with both parameters set to parameter. A command
    // whose two paths are the same (a surface object asked for without a
    // surface) would link an object to itself and is not queued.
    void Queue(sParameterLinkingCommand& command, UWORD parameter, bool bidirectional = true);
    void QueueRange(sParameterLinkingCommand& command, UWORD first, UWORD last, bool bidirectional = true);
    void QueueList(sParameterLinkingCommand& command, std::initializer_list<UWORD> parameters,
                   bool bidirectional = true);

    // A run of parameters, first to last, with or without the sync flag.
    struct sLinkRun
    {
        UWORD mFirst;
        UWORD mLast;
        bool mSync = true;
    };
    // Queues the runs in order; the sync flag is sync or 0 run by run.
    void QueueRuns(sParameterLinkingCommand& command, std::initializer_list<sLinkRun> runs, UBYTE sync = 1,
                   bool bidirectional = true);
    void LinkRuns(const std::string& name, bool onDedodUri, std::initializer_list<sLinkRun> runs, UBYTE sync = 1);

    // A fresh command (sync set, remove clear) for the object, paths by
    // mLocalIsMaster, then the range or list queued bidirectionally.
    void LinkRange(const char* name, bool onDedodUri, UWORD first, UWORD last, UBYTE sync = 1);
    void LinkList(const char* name, bool onDedodUri, std::initializer_list<UWORD> parameters, UBYTE sync = 1);

    std::string mDedodUriPrefix;
    std::string mSurfacePrefix;
    bool mLocalIsMaster = false;
    cSystemBuilder* mSystemBuilder;
};

// A family that only queues its static links.
#define VANTOR_REMOTE_LINK_FAMILY(name)                                                                                \
    class name : public cRemoteParameterLink                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        void CreateStaticAssignments() override;                                                                       \
    }
