#pragma once

// The touch screen's FX rack: the 16 units, "FX Unit 01" to "FX Unit 16",
// on the patching model. Built, linked and deleted on the GUI thread by the
// UI manager holder (through the program's FX model), before the channels
// and deleted before the patching model.

#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"

#include <memory>

class cAudioSendReceivePointManager;
class cFXRackListenView;
class cFXUnit;

class cFXRack : public iUIFXRack
{
public:
    static constexpr UBYTE cNumberOfUnits = 16;

    explicit cFXRack(cAudioSendReceivePointManager* manager);
    ~cFXRack() override;
    cFXRack(const cFXRack&) = delete;
    cFXRack& operator=(const cFXRack&) = delete;

    void CreateAssignments(const char* hostPrefix);
    void ReCheckIfDualMonoInsert() override;
    // Null (traced) for an index of 16 or more.
    cFXUnit* GetFXUnit(UBYTE index) const;
    cFXUnit* FXUnitOf(const cAudioReceivePointParent* owner) const override;
    cFXUnit* FXUnitOf(const cAudioSendPointParent* owner) const override;
    iListenFXRack* ListenView() override;

    // The channels' view of the units' flags.
    bool IsSendShort(UBYTE unit) const override;
    bool IsReturnShort(UBYTE unit) const override;
    QMetaObject::Connection ConnectSendShort(UBYTE unit, QObject* context,
                                             std::function<void(bool)> slot) const override;
    QMetaObject::Connection ConnectReturnShort(UBYTE unit, QObject* context,
                                               std::function<void(bool)> slot) const override;

private:
    std::unique_ptr<cFXUnit> mFXUnits[cNumberOfUnits];
    // Made with the rack, on its units; goes before them.
    std::unique_ptr<cFXRackListenView> mListenView;
};

// The program's FX model for the holder: the identity's lists and the rack.
class cFXModel final : public iUIFXModel
{
public:
    static cFXModel& Instance();
    void Init() override;
    void CleanUp() override;
    std::unique_ptr<iUIFXRack> CreateRack(cAudioSendReceivePointManager* points,
                                          const std::string& enginePrefix) override;
};
