#pragma once

// Tap points and source selectors of the FPGA audio processors and mixer.

// Pick-off points of an input channel.
enum eInputChannelSourcePoint : int
{
    eInputSourcePostPreamp = 0,
    eInputSourcePostLPF = 1,
    eInputSourcePostGate = 2,
    eInputSourcePostInsertAReturn = 3,
    eInputSourcePostPEQ = 4,
    eInputSourcePostComp = 5,
    eInputSourcePostInsertBReturn = 6,
    eInputSourcePostDelay = 7,
};

// Pick-off points of a mix channel.
enum eMixChannelSourcePoint : int
{
    eMixSourcePoint0 = 0,
    eMixSourcePoint1 = 1,
    eMixSourcePoint2 = 2,
    eMixSourcePoint3 = 3,
    eMixSourcePoint4 = 4,
    eMixSourcePoint5 = 5,
};

// Which of an input channel's four mix-send taps feeds a send (input processor constants 31-34).
enum eInputMixSendSourceIndex : int
{
    eInputMixSendPostPreamp = 0,
    eInputMixSendPostInsertAReturn = 1,
    eInputMixSendPostPEQ = 2,
    eInputMixSendPostDelay = 3,
};

// Which of a mix channel's four mix-send taps feeds a bus-to-bus send (mix processor constants 19-22).
enum eMixMixSendSourceIndex : int
{
    eMixMixSendTap0 = 0,
    eMixMixSendTap1 = 1,
    eMixMixSendTap2 = 2,
    eMixMixSendTap3 = 3,
};

// Which processor feeds an FPGA mixer listen path; 3 is the FX listen.
enum eListenSourceType : int
{
    eListenSourceInputProc = 0,
    eListenSourceMixProc = 1,
    eListenSourceDynProc = 2,
    eListenSourceFX = 3,
};
