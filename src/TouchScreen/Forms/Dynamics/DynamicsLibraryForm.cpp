/*
 * Keeps the library popup aimed at one dynamics unit of the engine. SetDynamicsUnit is the entry
 * point: it stores the index, has TargetName build the network name, and turns the library switch
 * on or off to match. GetLibraryObjectTargetNames later hands that stored name out when a library
 * object is recalled or stored.
 */
#include "TouchScreen/Forms/Dynamics/DynamicsLibraryForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QCoreApplication>

cDynamicsLibraryForm::cDynamicsLibraryForm(cFormBase* owner, const cTouchScreenServices& services, const char* name)
    : cLibraryPopupBase(
          owner, services, eLibraryTypeSkarn, QCoreApplication::translate("cUICommonTr", "Skarn Libraries"),
          QStringLiteral("%1 Library List Box %2")
              .arg(sLibraryKey::GetTypeAlias(eLibraryTypeSkarn, false), QString::fromLatin1(name ? name : ""))
              .toLocal8Bit())
    , mStyles(services.GetStyles())
{
    mHelpKey = QStringLiteral("DynamnicsLibrary");
    setObjectName(QStringLiteral("DynamicsLibraryForm - ") + QString::fromLatin1(name ? name : ""));
    RefreshLibraryLists();
}

cDynamicsLibraryForm::~cDynamicsLibraryForm() = default;

QString cDynamicsLibraryForm::TargetName(int unit) const
{
    // The lock covers only the walk through the discovery objects; the prefix is copied out and
    // the name joined after it is released. Without an engine the prefix stays empty. Unit names
    // count from 1, so index 0 asks for unit 1.
    std::string prefix;
    {
        cSyscallPollLocker lock;
        const cDiscovery* discovery = mStyles.EngineDiscoveryIfMade();
        const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        if (engine)
            prefix = engine->GetHostPrefix();
    }
    return QString::fromStdString(UnitObjectName::Join(prefix, DynamicsUnitProtocol::UnitName(unit + 1).c_str()));
}

void cDynamicsLibraryForm::SetDynamicsUnit(int unit)
{
    // Any negative number becomes −1, so that two different ones do not count as a change.
    if (unit < 0)
        unit = -1;
    if (unit == mDynamicsUnit)
        return;
    mDynamicsUnit = unit;
    // A question open now was asked about the unit before.
    CloseQuestions();
    if (unit < 0)
    {
        mTargetObjectName.clear();
        if (!IsClosed())
            ForceClose();
        // The signal goes out only while the owner is shown, and only if the flag really changes.
        if (IsOwnerShown() && !IsLibrarySwitchDisabled())
        {
            SetLibrarySwitchDisabledFlag(true);
            emit LibrarySwitchDisabled(true, IsShowing());
        }
    }
    else
    {
        mTargetObjectName = TargetName(unit);
        if (IsOwnerShown() && IsLibrarySwitchDisabled())
        {
            SetLibrarySwitchDisabledFlag(false);
            emit LibrarySwitchDisabled(false, IsShowing());
        }
    }
    // Comes after the index is set, because MayAct answers from it.
    ResetEnabledStatus();
}

void cDynamicsLibraryForm::DisableLibrarySwitchAction(bool disable)
{
    SetLibrarySwitchDisabledFlag(disable);
    emit LibrarySwitchDisabled(disable, IsShowing());
}

void cDynamicsLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // The switch is ignored while the owner sits in no form holder.
    if (!GetOwner() || !GetOwner()->GetFormHolder())
        return;
    cLibraryPopupBase::LibrarySwitchStatusChanged(LibrarySwitchPressed);
}

QList<QString> cDynamicsLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    QList<QString> names;
    // Another kind of object is traced and gets an empty list, so nothing is addressed.
    if (object != eLibraryObjectSkarn)
    {
        KV_ERR("Unhandeled eLibraryObject");
        return names;
    }
    names.append(mTargetObjectName);
    if (store && names.size() > 1)
        KV_ERR("Multiple net object names for library object");
    return names;
}
