// The application hooks' defaults for the UI managers: the program's UI
// manager holder, with the UI utilities and the image caches it drives.

#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "TouchScreen/Forms/Processing/Preamp/cQMLProcessingImageProvider.h"
#include "TouchScreen/Forms/cQMLFXImageProvider.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/iUIManagerParts.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtilityLifeCycle.h"

#include <QMetaObject>

#include <string>

namespace UIManagerPartDefaults
{
// Makes and deletes the image caches for cUIManagerHolder, which gets this object through
// SetUIImageCaches. It keeps no pointer to what it makes: each cache belongs to the caller until
// it is handed to the matching Delete method.
class cProjectUIImageCaches : public iUIImageCaches
{
public:
    static cProjectUIImageCaches& Instance()
    {
        // Made at the first call and kept until the program's static objects are destroyed, so the
        // pointer given to cUIManagerHolder stays valid after a cProgramUIManagerHolder is gone.
        static cProjectUIImageCaches caches;
        return caches;
    }
    // Called for its effect alone, the result is unused.
    void InitImageManager() override { cImageManager::Instance(); }
    cRotaryImages* CreateRotaryImages() override { return new cRotaryImages; }
    // Deleting null does nothing, so a cache that was not made may be passed here; the same holds
    // for the other Delete methods.
    void DeleteRotaryImages(cRotaryImages* images) override { delete images; }
    cCompImages* CreateCompImages() override { return new cCompImages; }
    void DeleteCompImages(cCompImages* images) override { delete images; }
    cPreampModelImages* CreatePreampModelImages() override { return new cPreampModelImages; }
    void DeletePreampModelImages(cPreampModelImages* images) override { delete images; }
    cFXImages* CreateFXImages() override { return new cFXImages; }
    void DeleteFXImages(cFXImages* images) override { delete images; }
    cDynamicsImages* CreateDynamicsImages() override { return new cDynamicsImages; }
    void DeleteDynamicsImages(cDynamicsImages* images) override { delete images; }
};

QQmlImageProviderBase* MakeFXImageProvider()
{
    // The provider gets a function that finds the cache, not the cache itself: each call asks the
    // current holder, so no pointer is kept here that could outlive the holder. Without a holder
    // the answer is null.
    return new cQMLFXImageProvider([]() -> cFXImages* {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        return holder ? holder->GetFXImages() : nullptr;
    });
}

QQmlImageProviderBase* MakeProcessingImageProvider()
{
    return new cQMLProcessingImageProvider([]() -> cPreampModelImages* {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        return holder ? holder->GetPreampModelImages() : nullptr;
    });
}

// The program's holder: created and initialised with this object, deleted
// with it. The image manager it makes sure of outlives it: the program
// deletes that at its very end.
class cProgramUIManagerHolder : public iUIManagerHolder
{
public:
    cProgramUIManagerHolder()
    {
        // The life cycle, image caches, provider makers and models go in through static setters
        // before CreateInstance, so they are in place when the holder is created and initialised.
        cUIManagerHolder::SetUIUtilityLifeCycle(&cProjectUIUtilityLifeCycle::Instance());
        cUIManagerHolder::SetUIImageCaches(&cProjectUIImageCaches::Instance());
        cQMLEngineManager::SetProcessingImageProviderMaker(&MakeProcessingImageProvider);
        cQMLEngineManager::SetFXImageProviderMaker(&MakeFXImageProvider);
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        cUIManagerHolder::SetUIDynamicsModel(&cDynamicsModel::Instance());
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        // This setter needs the instance, so it comes after CreateInstance, but still ahead of
        // Init.
        holder->SetLibraryFormIntermediateMaker([](const std::string& surfacePrefix, QObject* parent) {
            return new cLibraryFormIntermediate(surfacePrefix, parent);
        });
        holder->Init();
    }
    // Ends the holder for all who reach it through cUIManagerHolder::Instance, which is why the
    // methods below ask for the instance at each call and do nothing when it is null.
    ~cProgramUIManagerHolder() override { cUIManagerHolder::DeleteInstance(); }
    // Not copyable: the destructor of a copy would delete the shared holder while the first object
    // still stands for it.
    cProgramUIManagerHolder(const cProgramUIManagerHolder&) = delete;
    cProgramUIManagerHolder& operator=(const cProgramUIManagerHolder&) = delete;

    void InitialEnquiryComplete() override
    {
        // Each unit is addressed by its name prefix and its connection, both read from the
        // discovery at this moment. With no discovery objects, both addresses come out as an empty
        // prefix and connection 0.
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            holder->InitialEnquiryComplete(sUnitAddress{EnginePrefix(), EngineConnection()},
                                           sUnitAddress{SurfacePrefix(), SurfaceConnection()});
    }
    void RecreateImageCaches() override
    {
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            holder->RecreateImageCaches();
    }
    // The discovery reports on the message-pump thread; the holder and the
    // lists it drives live on the GUI thread, so the report is handed there.
    // A report still queued when the holder goes is dropped with it.
    void NewMixerConfiguration(bool flag, bool changed) override
    {
        // Only a report with both values false is dropped. With flag false and changed true the
        // holder is still told, and receives false; changed itself is not passed on.
        if (!flag && !changed)
            return;
        // The holder is the context object, so the call is queued when made from another thread
        // and runs at once when made on the holder's own. flag is captured by value because this
        // method may have returned before the lambda runs.
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            QMetaObject::invokeMethod(holder, [holder, flag]() { holder->NewMixerConfiguration(flag); });
    }
    void NewInputConfiguration() override
    {
        // Unlike the mixer report, this one has no filter: each call is handed on while a holder
        // exists.
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            QMetaObject::invokeMethod(holder, [holder]() { holder->NewInputConfiguration(); });
    }

private:
    // The units' discovery-object name prefixes: empty for the program's own
    // system.
    static std::string EnginePrefix()
    {
        // Either step may give null, no discovery or no engine object in it, and both lead to the
        // empty prefix.
        const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        const cDedodUriDiscoveryObject* object = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        return object ? object->GetHostPrefix() : std::string();
    }
    static std::string SurfacePrefix()
    {
        const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        const cSurfaceDiscoveryObject* object = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        return object ? object->GetHostPrefix() : std::string();
    }
    // The connections the units' messages arrive on: 0 in this process.
    static UWORD ConnectionOf(const cDiscoveryObjectBase* object)
    {
        // A null object is treated like one that has no connection: both give cNoConnection here
        // and 0 below. An object on connection 3 gives 3, so a caller cannot tell from 0 alone
        // whether a unit was found.
        const UWORD connection = object ? object->GetIdentificationConnectionId() : KVNet::cNoConnection;
        return connection == KVNet::cNoConnection ? 0 : connection;
    }
    static UWORD EngineConnection()
    {
        const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        // ConnectionOf takes the common base type, so the engine's and the surface's objects share
        // the same rule for a missing connection.
        return ConnectionOf(discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr);
    }
    static UWORD SurfaceConnection()
    {
        const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        return ConnectionOf(discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr);
    }
};
} // namespace UIManagerPartDefaults

iUIManagerHolder* iUIManagerParts::CreateUIManagerHolder()
{
    // The constructor does all the setup, so the shared holder is created and initialised when
    // this returns. The caller owns the result, and deleting it deletes the shared holder too.
    return new UIManagerPartDefaults::cProgramUIManagerHolder;
}
