#pragma once

// The audio monitoring forms' world: the engine's own objects with the UI
// manager holder and its patching model on top (the metering forms' world),
// a form shown in a holder of the window, and helpers to read an engine
// parameter back and to post one as another client would.

#include "TouchScreen/Forms/Metering/cMeteringWorldFixture.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/GalleryImages.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <string>

class cAudioMonitoringWorld : public cMeteringWorldFixture
{
protected:
    // A word parameter of an engine object read back through a driver linked to it.
    struct sWordProbe
    {
        std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mDriver;
        int Value() const { return mDriver->GetNetworkValue(); }
    };
    sWordProbe WordProbe(const char* object, UWORD method)
    {
        static int count = 0;
        const std::string name = "Audio Monitoring Word Probe " + std::to_string(++count);
        sWordProbe probe{std::make_unique<cQtSignalSlotContinuousControllerDriver>(name.c_str())};
        cSyscallPollLocker lock;
        probe.mDriver->Link(ParameterLink::AtMethod(object, method), 0, 1);
        return probe;
    }
    static void PostWord(const char* object, UWORD method, UWORD value)
    {
        cKVNetMessage message(2);
        message.SetDataBufferUWORD(0, value);
        Post(gRegistryRouter->LookupHandle(object), method, message.Data(), 2);
    }
    static void Click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        Settle();
    }
    bool SaveToGallery(QWidget* widget, const QString& name)
    {
        return Gallery::Save(widget->grab().toImage(), QStringLiteral("AudioMonitoringGallery"), name + Suffix());
    }
};
