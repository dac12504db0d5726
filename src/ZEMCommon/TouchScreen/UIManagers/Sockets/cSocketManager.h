#pragma once

// Every socket of the system, whatever hardware is there: the model always
// holds the largest system, and a socket the connected units, option cards
// or expanders do not provide is marked as not existing. Lists the sockets
// by location and I/O port, applies the card in each I/O port (size and AES)
// and the virtual sound check's record sends, and builds the list-picker sets
// with which screens choose an input socket of one location.
//
// Threads: GUI thread only.

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QList>
#include <QString>

#include <vector>

class cDedodUriDiscoveryObjectBase;
class cSurfaceDiscoveryObjectBase;
class iUIStyles;

// How many of the local sockets the connected units have.
struct sSocketCounts
{
    int mSurfaceAnalogueInputs = 8;
    int mSurfaceDigitalInputs = 4;
    int mSurfaceAnalogueOutputs = 8;
    int mSurfaceDigitalOutputs = 6;
    int mTarvexInputs = 64;
    int mTarvexOutputs = 32;

    // The counts the units' discovery objects give for their models; a unit
    // without one (null) keeps the largest model's.
    static sSocketCounts Of(const cDedodUriDiscoveryObjectBase* tarvex, const cSurfaceDiscoveryObjectBase* surface);
    // The counts of the current discovery objects of the styles given. Takes
    // the dispatch lock: the objects change on the message pump.
    static sSocketCounts OfCurrentUnits(const iUIStyles& styles);
};

class cSocketManager
{
public:
    static constexpr int cNumberOfInputSockets = 942;
    static constexpr int cNumberOfOutputSockets = 824;

    // services outlives the manager; its point manager exists already.
    cSocketManager(const sSocketServices* services, const sSocketCounts& counts);
    virtual ~cSocketManager();
    cSocketManager(const cSocketManager&) = delete;
    cSocketManager& operator=(const cSocketManager&) = delete;

    const QList<cSocket*>& GetAllSockets() const { return mAllSockets; }
    QList<cSocket*> GetInputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket*> GetOutputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket*> GetIOPortInputSockets(unsigned char port) const;
    QList<cSocket*> GetIOPortOutputSockets(unsigned char port) const;

    void SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes);
    void SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE last, bool active);
    // The assignment texts again (their words follow the mixer configuration).
    void NewMixerConfiguration();

    // One entry, "Invalid", whatever stereo says; the same record for every
    // manager, never replaced.
    static const sRepresentedData* GetDefaultRepresentedData(bool stereo);
    const sRepresentedData* GetTarvexInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetSurfaceInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetSurfaceDravexInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetTarvexDravex12InputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetTarvexDravex34InputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetTarvexIOPortAInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetTarvexIOPortBInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetTarvexIOPortCInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData* GetSurfaceUSBInputSocketsRepresentedData(bool stereo) const;
    // The set of a location's input sockets; the default set for a location without a set.
    const sRepresentedData* GetInputSocketsRepresentedData(cSocket::eSocketLocation location, bool stereo) const;

private:
    // One list-picker set: its values, its texts and the record over them.
    struct sPickerSet
    {
        std::vector<UWORD> mValues;
        std::vector<QString> mTexts;
        sRepresentedData mData;
    };
    struct sPickerBlock
    {
        cSocket::eSocketLocation mLocation;
        sPickerSet mMono;
        sPickerSet mStereo;
    };

    template<typename tPointType>
    void Create(cSocket::eSocketLocation location, int count, tPointType type, int firstPoint, int firstIndex,
                cSocket::eSocketType socketType, int existing = -1);
    void BuildPickerSets();
    static void Fill(sPickerSet& set);
    // The input and output lists of a location; null for one it has none of.
    QList<cSocket*>* InputList(cSocket::eSocketLocation location);
    QList<cSocket*>* OutputList(cSocket::eSocketLocation location);
    const QList<cSocket*>* InputList(cSocket::eSocketLocation location) const;
    const QList<cSocket*>* OutputList(cSocket::eSocketLocation location) const;
    static void SizePort(const QList<cSocket*>* sockets, int count, int first, bool aes);

    const sSocketServices* mServices;
    QList<cSocket*> mAllSockets;
    QList<cSocket*> mInputs[cSocket::NUMBER_OF_SOCKET_LOCATIONS];
    QList<cSocket*> mOutputs[cSocket::NUMBER_OF_SOCKET_LOCATIONS];
    std::vector<sPickerBlock> mPickers;
};
