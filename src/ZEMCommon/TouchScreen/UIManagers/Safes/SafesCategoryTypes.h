#pragma once

// The column and row header types of the scene-safes categories. A cell is
// found by its category's two types and the offsets within them; the values
// are those of the category models and of the filter map, so they never
// change.

namespace SafesTypes
{
enum class eInputSafeColumnType : unsigned char
{
    LeftPreamp = 0,
    RightPreamp = 1,
    Trim = 2,
    StereoImage = 3,
    PreampModel = 4,
    Filters = 5,
    Insert = 6,
    PEQ = 7,
    Gate = 8,
    Compressor = 9,
    Level = 10,
    Mute = 11,
    Pan = 12,
    MonoGroup = 13,
    StereoGroup = 14,
    MonoAuxOn = 15,
    MonoAuxSend = 16,
    StereoAuxOn = 17,
    StereoAuxSend = 18,
    StereoAuxPan = 19,
    MonoFXOn = 20,
    MonoFXSend = 21,
    StereoFXOn = 22,
    StereoFXSend = 23,
    StereoFXPan = 24,
    MainOn = 25,
    IEMWedge = 26,
    DCA = 27,
    MuteGroup = 28,
    Delay = 29,
    DirectOut = 30,
    NameColour = 31
};
// Input channel n is row type n / 12 (GetInputRowGrouping), offset n.
enum class eInputSafeRowType : unsigned char
{
    FirstBlock = 0,
    LastBlock = 10
};

enum class eMixSafeColumnType : unsigned char
{
    LeftPreamp = 0,
    RightPreamp = 1,
    ExternalInputTrim = 2,
    Insert = 3,
    PEQ = 4,
    Compressor = 5,
    GEQ = 6,
    Level = 7,
    Mute = 8,
    Pan = 9,
    InputOn = 10,
    InputSend = 11,
    InputPan = 12,
    FXReturnOn = 13,
    FXReturnSend = 14,
    FXReturnPan = 15,
    GroupOn = 16,
    GroupSend = 17,
    GroupPan = 18,
    StereoGroupOn = 19,
    StereoGroupSend = 20,
    StereoGroupPan = 21,
    MonoAuxOn = 22,
    MonoAuxSend = 23,
    MonoAuxPan = 24,
    StereoAuxOn = 25,
    StereoAuxSend = 26,
    StereoAuxPan = 27,
    MonoFXOn = 28,
    MonoFXSend = 29,
    StereoFXOn = 30,
    StereoFXSend = 31,
    StereoFXPan = 32,
    MonoMatrixOn = 33,
    MonoMatrixSend = 34,
    StereoMatrixOn = 35,
    StereoMatrixSend = 36,
    StereoMatrixPan = 37,
    MainOn = 38,
    IEMWedge = 39,
    DCA = 40,
    MuteGroup = 41,
    Delay = 42,
    NameColour = 43,
    SourcePoint = 44
};
enum class eMixSafeRowType : unsigned char
{
    MonoGroup = 1,
    StereoGroup = 2,
    MonoAux = 3,
    StereoAux = 4,
    MonoMatrix = 5,
    StereoMatrix = 6,
    Main = 7,
    NoRow = 8
};

enum class eFXUnitSafeColumnType : unsigned char
{
    Unit = 0,
    FXPEQ = 1
};
enum class eFXUnitSafeRowType : unsigned char
{
    Units = 0
};

enum class eFXSendSafeColumnType : unsigned char
{
    Level = 0,
    Mute = 1,
    InputOn = 2,
    InputSend = 3,
    InputPan = 4,
    FXReturnOn = 5,
    FXReturnSend = 6,
    FXReturnPan = 7,
    GroupOn = 8,
    GroupSend = 9,
    GroupPan = 10,
    StereoGroupOn = 11,
    StereoGroupSend = 12,
    StereoGroupPan = 13,
    IEMWedge = 14,
    DCA = 15,
    MuteGroup = 16,
    NameColour = 17,
    SourcePoint = 18
};
enum class eFXSendSafeRowType : unsigned char
{
    Mono = 1,
    Stereo = 2
};

enum class eFXReturnSafeColumnType : unsigned char
{
    Level = 0,
    Mute = 1,
    Pan = 2,
    MonoGroup = 3,
    StereoGroup = 4,
    MonoAuxOn = 5,
    MonoAuxSend = 6,
    MonoAuxPan = 7,
    StereoAuxOn = 8,
    StereoAuxSend = 9,
    StereoAuxPan = 10,
    MonoFXOn = 11,
    MonoFXSend = 12,
    MonoFXPan = 13,
    StereoFXOn = 14,
    StereoFXSend = 15,
    StereoFXPan = 16,
    MainOn = 17,
    IEMWedge = 18,
    DCA = 19,
    MuteGroup = 20,
    NameColour = 21
};
enum class eFXReturnSafeRowType : unsigned char
{
    Returns = 0
};

// The members of a DCA or a mute group, then (DCA) its own settings.
enum class eDCASafeColumnType : unsigned char
{
    Input = 0,
    FXReturn = 1,
    Group = 2,
    StereoGroup = 3,
    Aux = 4,
    StereoAux = 5,
    FXSend = 6,
    StereoFXSend = 7,
    Main = 8,
    Matrix = 9,
    StereoMatrix = 10,
    Level = 11,
    Mute = 12,
    NameColour = 13
};
enum class eDCASafeRowType : unsigned char
{
    DCAs = 0
};
enum class eMuteGroupSafeColumnType : unsigned char
{
    Input = 0,
    FXReturn = 1,
    Group = 2,
    StereoGroup = 3,
    Aux = 4,
    StereoAux = 5,
    FXSend = 6,
    StereoFXSend = 7,
    Main = 8,
    Matrix = 9,
    StereoMatrix = 10,
    Mute = 11
};
enum class eMuteGroupSafeRowType : unsigned char
{
    MuteGroups = 0
};

enum class eSoftKeySafeColumnType : unsigned char
{
    Key = 0
};
enum class eSoftKeySafeRowType : unsigned char
{
    Keys = 0
};

enum class eMIDISafeColumnType : unsigned char
{
    Strip = 0,
    NameColour = 1
};
enum class eMIDISafeRowType : unsigned char
{
    Strips = 0
};

enum class eIPControllerSafeColumnType : unsigned char
{
    EngineLumbra = 0,
    EngineFennix = 1,
    SurfaceLumbra = 2,
    SurfaceFennix = 3
};
enum class eIPControllerSafeRowType : unsigned char
{
    Controllers = 0
};

enum class eDynamicsSafeColumnType : unsigned char
{
    Unit = 0
};
enum class eDynamicsSafeRowType : unsigned char
{
    Units = 0
};

enum class eSocketSafeColumnType : unsigned char
{
    Preamp = 0
};
// Slots behind an expander port hold eight sockets each.
enum class eSocketSafeRowType : unsigned char
{
    EngineLocal = 0,
    SurfaceLocal = 1,
    EngineExpander12First = 2,
    EngineExpander34First = 6,
    SurfaceExpanderFirst = 10,
    SurfaceExpanderLast = 13,
    NoRow = 14
};

enum class eOtherSafeColumnType : unsigned char
{
    Safe = 0
};
enum class eOtherSafeRowType : unsigned char
{
    InputPatchbay = 0,
    InsertPatchbay = 1,
    OutputPatchbay = 2,
    VirtualSoundcheck = 3,
    EngineIOPort1 = 4,
    EngineIOPort2 = 5,
    EngineIOPort3 = 6,
    SurfaceIOPort4 = 7,
    SurfaceIOPort5 = 8,
    StripAssignLeft = 9,
    StripAssignMiddle = 10,
    StripAssignRight = 11,
    SurfaceIllumination = 12,
    EngineOutputPolarity = 13,
    SurfaceOutputPolarity = 14,
    TalkbackHPF = 15,
    Ganging = 16,
    QOStereo = 17,
    GlobalDirectOutputSource = 18,
    FXGlobalTapTempo = 19,
    EngineExpanderSampleRate = 20,
    SurfaceExpanderSampleRate = 21,
    SoftRotaryLeft = 26,
    SoftRotaryRight = 27
};
} // namespace SafesTypes
