#pragma once

// The sockets as the user interface holds them: the socket manager, the
// services it hands every socket (the point manager, the units' name
// prefixes, the current user's permissions, the channel model's view), and
// the I/O ports' sizes from the option-card manager. Those arrive on the
// message-pump thread; the sockets take them on the GUI thread, in order.
//
// Threads: built, used and deleted on the GUI thread (deleted with the
// option-card manager still there); SetIOPortSizeAndAES from any thread.

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelSocketView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"

#include <QObject>

#include <memory>
#include <string>

class cUIUserProfileManager;

class cSocketModel : public QObject, public iIOPortSizeListener
{
    Q_OBJECT
public:
    // profiles, cards and range may be null (every permission; ports never
    // sized; no virtual input active) and outlive the model.
    cSocketModel(cAudioSendReceivePointManager* points, const std::string& dedodUriPrefix,
                 const std::string& surfacePrefix, cUIUserProfileManager* profiles, cUIOptionCardManager* cards,
                 const sSocketCounts& counts = sSocketCounts(), cVirtualSoundCheckRange* range = nullptr);
    ~cSocketModel() override;
    cSocketModel(const cSocketModel&) = delete;
    cSocketModel& operator=(const cSocketModel&) = delete;

    cSocketManager* GetSocketManager() const { return mSockets.get(); }
    // The option-card manager whose port sizes the sockets follow from now
    // on (null: none); the sizes it has already arrive at once.
    void SetOptionCardManager(cUIOptionCardManager* cards);
    // The FX rack whose units own FX points (null: none); borrowed.
    void SetFXRack(const iUIFXRack* rack) { mChannels.SetFXRack(rack); }
    // The assignment texts follow the mixer configuration.
    void NewMixerConfiguration() { mSockets->NewMixerConfiguration(); }

    void SetIOPortSizeAndAES(UBYTE slot, int inputs, int outputs, int offset, bool aes) override;

private:
    cChannelSocketView mChannels;
    sSocketServices mServices;
    cUIOptionCardManager* mCards;
    std::unique_ptr<cSocketManager> mSockets;
};
