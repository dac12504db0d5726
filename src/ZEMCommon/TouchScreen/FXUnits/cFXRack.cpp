/*
 * Owns the units and a listen view on them, and answers by index or by audio point owner.
 * Construction only creates the objects; CreateAssignments links them in a second step, and
 * cFXModel::CreateRack does both under one lock. The flag queries and the Connect methods pass
 * through to the unit's own flags and signals.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRackListenView.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <cstdio>

cFXRack::cFXRack(cAudioSendReceivePointManager* manager)
{
    for (UBYTE i = 0; i < cNumberOfUnits; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, cFXUnit::cNamePattern, int(i) + 1);
        mFXUnits[i] = std::make_unique<cFXUnit>(i, name, manager);
    }
    // Comes after the loop because the view connects to every unit in its constructor.
    mListenView = std::make_unique<cFXRackListenView>(*this);
}

cFXRack::~cFXRack()
{
    // The view holds a reference to this rack, so it goes while the units still exist; the units
    // then go from index 0 upwards.
    mListenView.reset();
    for (std::unique_ptr<cFXUnit>& unit : mFXUnits)
        unit.reset();
}

iListenFXRack* cFXRack::ListenView()
{
    return mListenView.get();
}

void cFXRack::CreateAssignments(const char* hostPrefix)
{
    for (std::unique_ptr<cFXUnit>& unit : mFXUnits)
        unit->CreateAssignments(hostPrefix);
}

void cFXRack::ReCheckIfDualMonoInsert()
{
    for (std::unique_ptr<cFXUnit>& unit : mFXUnits)
        unit->ReCheckIfDualMonoInsert();
}

cFXUnit* cFXRack::GetFXUnit(UBYTE index) const
{
    if (index >= cNumberOfUnits)
    {
        KV_ERR("FX unit %d is not in the rack", int(index));
        return nullptr;
    }
    return mFXUnits[index].get();
}

cFXUnit* cFXRack::FXUnitOf(const cAudioReceivePointParent* owner) const
{
    // A unit has several base classes, whose parts may lie at different addresses. The cast turns
    // the unit's pointer into that of the matching base before comparing. An owner that is no unit
    // of this rack, or null, finds nothing.
    for (const std::unique_ptr<cFXUnit>& unit : mFXUnits)
        if (static_cast<const cAudioReceivePointParent*>(unit.get()) == owner)
            return unit.get();
    return nullptr;
}

cFXUnit* cFXRack::FXUnitOf(const cAudioSendPointParent* owner) const
{
    for (const std::unique_ptr<cFXUnit>& unit : mFXUnits)
        if (static_cast<const cAudioSendPointParent*>(unit.get()) == owner)
            return unit.get();
    return nullptr;
}

bool cFXRack::IsSendShort(UBYTE unit) const
{
    // Reads the array directly instead of calling GetFXUnit, so an index outside the rack is
    // simply false and leaves no error trace.
    const cFXUnit* fx = unit < cNumberOfUnits ? mFXUnits[unit].get() : nullptr;
    return fx && fx->IsFXSendShort();
}

bool cFXRack::IsReturnShort(UBYTE unit) const
{
    const cFXUnit* fx = unit < cNumberOfUnits ? mFXUnits[unit].get() : nullptr;
    return fx && fx->IsFXReturnShort();
}

QMetaObject::Connection cFXRack::ConnectSendShort(UBYTE unit, QObject* context, std::function<void(bool)> slot) const
{
    cFXUnit* fx = GetFXUnit(unit);
    // The slot is bound to the context, so the connection ends when the context or the unit is
    // destroyed. An index outside the rack returns an empty connection, which tests as false.
    return fx ? QObject::connect(fx, &cFXUnit::FXSendIsShort, context, std::move(slot)) : QMetaObject::Connection();
}

QMetaObject::Connection cFXRack::ConnectReturnShort(UBYTE unit, QObject* context, std::function<void(bool)> slot) const
{
    cFXUnit* fx = GetFXUnit(unit);
    return fx ? QObject::connect(fx, &cFXUnit::FXReturnIsShort, context, std::move(slot)) : QMetaObject::Connection();
}

cFXModel& cFXModel::Instance()
{
    // Created on the first call; the language makes this initialisation happen once even when
    // threads race for it.
    static cFXModel model;
    return model;
}

void cFXModel::Init()
{
    cFXGUIIdentity::Init();
}

void cFXModel::CleanUp()
{
    cFXGUIIdentity::CleanUp();
}

std::unique_ptr<iUIFXRack> cFXModel::CreateRack(cAudioSendReceivePointManager* points, const std::string& enginePrefix)
{
    // The units are network objects and queue links: under the dispatch lock.
    cSyscallPollLocker dispatch;
    auto rack = std::make_unique<cFXRack>(points);
    rack->CreateAssignments(enginePrefix.c_str());
    return rack;
}
