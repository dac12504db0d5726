#pragma once

// The surface's own audio router: every output socket of the surface (local
// and headphone outputs, the channels sent to the rack over the GVOQ link,
// I/O module, USB record and expander outputs) fed from one source through a
// gain coefficient. The routing is fixed at construction (the rack does all
// patching); later only input gains, output polarities and expander card
// changes alter it. Each table entry carries a dirty mark that the board
// driver consumes at its poll.
//
// Threads: gains and polarities are set on the message pump; the bus thread
// consumes the dirty marks (ConsumeDirty). Both take mLock, so a change made
// during a poll is either consumed by it or left marked for the next.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Hardware/cSurfaceOutputPolarity.h"

#include <functional>
#include <memory>
#include <mutex>

class cDravexStatusManager;
class cNonVolatileStorageManager;

// The output port groups, in sequence order.
enum eChannelMapperPorts : UBYTE
{
    eChannelMapperLocalOutputs = 0,
    eChannelMapperFurtherLocalOutputs = 1,
    eChannelMapperHeadphoneOutputs = 2,
    eChannelMapperGVOQOutputs = 3,
    eChannelMapperIOModuleAOutputs = 4,
    eChannelMapperIOModuleBOutputs = 5,
    eChannelMapperUSBRecordOutputs = 6,
    eChannelMapperDravexOutputs = 7,
};

class cSurfaceChannelMapper : public iSurfaceOutputPolarityMap
{
public:
    static constexpr int cMapSize = 1000;
    static constexpr int cNumberOfCoefficients = 1024;
    static constexpr int cNumberOfPorts = 8;
    static constexpr SLONG cUnity = 0x08000000;
    static constexpr UBYTE cNumberOfSurfaceInputs = 8;
    static constexpr UBYTE cNumberOfDravexInputs = 32;
    static constexpr UBYTE cNumberOfLocalOutputs = 14;
    static constexpr UBYTE cNumberOfDravexOutputs = 32;

    // Source ports.
    static constexpr UBYTE cSourceDigitalInputs = 0;
    static constexpr UBYTE cSourceAnalogueInputs = 1;
    static constexpr UBYTE cSourceGVOQ = 3;
    static constexpr UBYTE cSourceIOModuleA = 4;
    static constexpr UBYTE cSourceIOModuleB = 5;
    static constexpr UBYTE cSourceUSBPlayback = 6;
    static constexpr UBYTE cSourceDravex = 7;

    struct sPort
    {
        eChannelMapperPorts mPort;
        UWORD mCount;
    };
    struct sMapEntry
    {
        UWORD mCoefficientIndex = 0;
        UBYTE mMute = 1;
        UBYTE mPolarity = 0;
        UBYTE mSourcePort = 0;
        UBYTE mSpare = 0;
        UWORD mSourceElement = 0;
        UBYTE mDirty = 0;
    };
    struct sCoefficient
    {
        SLONG mValue = cUnity;
        bool mDirty = true;
    };
    // What one poll took over: whether each table had changes.
    struct sConsumed
    {
        bool mMap = false;
        bool mCoefficients = false;
    };

    // expanderStatus may be null (no expander cards then).
    cSurfaceChannelMapper(cNonVolatileStorageManager& storage, cDravexStatusManager* expanderStatus);
    ~cSurfaceChannelMapper() override;
    cSurfaceChannelMapper(const cSurfaceChannelMapper&) = delete;
    cSurfaceChannelMapper& operator=(const cSurfaceChannelMapper&) = delete;

    void ConfigureFixedRouting();
    // The first map index of a port group; the total output count (with a
    // trace) for a port not in the table.
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;

    // From the output polarity object: local output 0..13, expander output 0..31.
    void NewSurfaceOutputPolarity(UBYTE output) override;
    void NewSurfaceDravexPolarity(UBYTE output) override;
    // Gains in 1/256 dB; dropped while previewing a scene.
    void SetSurfaceInputGain(UBYTE input, SWORD gain);
    void SetDravexInputGain(UBYTE input, SWORD gain);
    void DravexDeviceStatusChanged();
    void SetPreview(bool preview);

    // Clears every dirty mark, reporting which tables had changes; writer,
    // when given, is handed each changed coefficient first.
    sConsumed ConsumeDirty(const std::function<void(int index, SLONG value)>& writer = {});

    // Copies, for the driver and tests.
    sMapEntry GetEntry(int index) const;
    sCoefficient GetCoefficient(int index) const;
    UWORD GetSequenceWord(int index) const;
    bool IsMapDirty() const;
    bool IsCoefficientBlockDirty() const;
    cSurfaceOutputPolarity& GetOutputPolarity() { return *mPolarity; }

private:
    void ConfigureLocalOutputs();
    void ConfigureHeadphoneOutputs();
    void ConfigureDravexOutputs();
    void ConfigureIOModuleOutputs();
    void ConfigureUSBRecordOutputs();
    void ConfigureGVOQOutputs();
    // Routes count outputs from firstIndex to consecutive source elements;
    // false (traced) when an index passes the map.
    bool Route(int firstIndex, int count, UBYTE sourcePort, UWORD firstElement, UWORD coefficient, UBYTE polarity,
               UWORD coefficientStep);
    void SetPolarity(int index, bool inverted);
    void SetGainPair(int index, SWORD gain);
    void SetCoefficient(int index, SLONG value);

    mutable std::mutex mLock;
    sPort mPorts[cNumberOfPorts];
    UBYTE mNumberOfPorts = cNumberOfPorts;
    UWORD mSequence[cMapSize] = {};
    sMapEntry mMap[cMapSize];
    sCoefficient mCoefficients[cNumberOfCoefficients];
    bool mMapDirty = true;
    bool mCoefficientsDirty = true;
    bool mPreview = false;
    cDravexStatusManager* mExpanderStatus;
    std::unique_ptr<cSurfaceOutputPolarity> mPolarity;
};
