#pragma once

// Makes a setting of the right kind from a function number, a message or a
// battery-backed slot. The base factory knows the kinds every owner of soft
// keys holds; the surface factory adds select, mix, the PAFL combinations,
// scene go, scene control and DCA spill. Every setting returned is new and
// owned by the caller.

#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <memory>
#include <vector>

class cKVNetMessage;

class cSoftSettingFactoryBase
{
public:
    virtual ~cSoftSettingFactoryBase() = default;

    // The kind that serves the function, with its default values. A function
    // this factory does not know is traced ("Unknown Softkey function") and
    // gives an unused setting, colour 0.
    virtual cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) const;

    // The whole payload from position 0 holds one setting. A function this
    // factory does not know gives an unused setting (function 0, colour 0);
    // a setting whose bytes do not read whole gives null (traced), and the
    // caller drops the message.
    cSoftSetting* FromKVNetMessage(const cKVNetMessage& message) const;
    // One setting at the running position, which is left right after it.
    // Null (traced, position unmoved) when it does not read whole or its
    // function is unknown here: its length is then unknown, so nothing after
    // it can be read either.
    cSoftSetting* FromKVNetMessage(const cKVNetMessage& message, UWORD& position) const;
    // count settings in a row from the running position, all or nothing: on
    // any fault settings is left empty, the position unmoved, and false.
    bool FromKVNetMessage(const cKVNetMessage& message, UWORD& position, int count,
                          std::vector<std::unique_ptr<cSoftSetting>>& settings) const;

    // The setting stored in a slot of cSoftSetting::cBBSRAMSlotSize bytes.
    // Never null: a slot that does not read whole (traced) gives an unused
    // setting, colour 0, as an all-zero slot does.
    cSoftSetting* FromBBSRAM(const UBYTE* slot) const;

private:
    // The blank setting of the function at position when it is known here,
    // else null (the unknown function traced).
    cSoftSetting* CreateKnownSoftSetting(const cKVNetMessage& message, UWORD position) const;
};

class cSurfaceSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) const override;
};
