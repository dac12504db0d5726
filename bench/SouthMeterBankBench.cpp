// One tick of levels on the South area's meter bank: 128 input strips, each
// with its compressor and gate (768 meter and switch drivers), every meter
// given a new level through the metering repeater and the bank drawn, beside
// a QML Repeater of 128 rectangles bound to one property changed and drawn,
// in the same run (processor time of the GUI thread, which is also the
// pump). Goal: under a quarter of a 20 ms tick, and within twice the
// rectangles.

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/SouthForms.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterDisplay.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQuickWidget>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace SouthMeterBankBenchDetail
{
constexpr int cStrips = 128;
constexpr int cTicksPerRound = 20;

// The surface's metering repeater: informs its subscribers of a level on
// every meter point the bank takes.
class cRepeater : public cNetObject
{
public:
    cRepeater()
        : cNetObject(MeteringRepeaterProtocol::cName, MeteringRepeaterProtocol::cTouchScreenNumberOfParameters, false,
                     false)
    {
    }
    ~cRepeater() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void Inform(const std::vector<UWORD>& methods, SWORD level)
    {
        cKVNetMessage message(4);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.SetDataBufferUWORD(0, UWORD(level));
        message.SetDataBufferUWORD(2, UWORD(level));
        for (UWORD method : methods)
        {
            message.mMethod = method;
            InformOtherObjects(message);
        }
    }
};

class cLevel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double level READ Level NOTIFY LevelChanged)
public:
    double Level() const { return mLevel; }
    void Set(double level)
    {
        mLevel = level;
        Q_EMIT LevelChanged();
    }
Q_SIGNALS:
    void LevelChanged();

private:
    double mLevel = 0;
};

void Drain()
{
    for (int i = 0; i < 200 && cBuilderIdleWait::SystemBuilderBusy(); ++i)
        DrainBenchTicksAndEvents();
    DrainBenchTicksAndEvents();
}
} // namespace SouthMeterBankBenchDetail

static void BM_SouthMeterBankTick(benchmark::State& state)
{
    using namespace SouthMeterBankBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchUIConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cProjectUIUtility::Init();
        RegisterKVNetDriversQmlTypes();
        RegisterSouthQmlTypes();
        cQMLEngineManager::Instance();
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        DrainBenchTicksAndEvents();
        auto repeater = std::make_unique<cRepeater>();

        QList<cChannel*> inputs;
        std::vector<UWORD> methods;
        for (int n = 0; n < cStrips; ++n)
            if (cChannel* channel = holder->GetChannelManager()->GetChannel(eChannelStripInput, UBYTE(n)))
            {
                inputs.append(channel);
                methods.push_back(cMeteringUtility::GetParamPoint(eMeterInputPostDelay, UBYTE(n)));
                methods.push_back(cMeteringUtility::GetParamPoint(channel->GetCompGRMeterPoint()));
                methods.push_back(cMeteringUtility::GetParamPoint(channel->GetGateGRMeterPoint()));
            }
        const cSouthMeterConfigData config(eSouthMeterBankInputs);
        auto bank = std::make_unique<cSouthMeterDisplay>(services, 1, &config, "");
        bank->resize(1024, 163);
        bank->show();
        bank->CreateChannelList(inputs, eMeterInputPostDelay, eMeterMixPostFader);
        Drain();
        if (!bank->rootObject())
            state.SkipWithError("the meter bank's QML did not load");
        int drivers = 0;
        for (cSouthMeterBackend* strip : bank->Strips()->toList())
            drivers += 2 + (strip->compGRMeterBackend() ? 2 : 0) + (strip->gateGRMeterBackend() ? 2 : 0);

        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/SouthMeterBankBenchXXXXXX.qml"));
        file.open();
        file.write(QStringLiteral("import QtQuick 2.12\nItem { width: 1024; height: 163; Repeater { model: %1; "
                                  "Rectangle { x: index * 8; y: 163 - height; width: 6; height: 150 * _level.level; "
                                  "color: \"#20C020\" } } }")
                       .arg(cStrips)
                       .toUtf8());
        file.close();
        cLevel level;
        QQuickWidget rectangles(cQQuickWidgetWithOwnContext::GetQmlEngine(), nullptr);
        rectangles.rootContext()->setContextProperty(QStringLiteral("_level"), &level);
        rectangles.resize(1024, 163);
        rectangles.setSource(QUrl::fromLocalFile(file.fileName()));
        rectangles.show();
        DrainBenchTicksAndEvents();

        double bankSeconds = 0, rectSeconds = 0, deliverSeconds = 0, eventsSeconds = 0;
        int ticks = 0;
        SWORD value = -2000;
        for (auto _ : state)
        {
            double round = 0;
            for (int i = 0; i < cTicksPerRound; ++i)
            {
                value = SWORD(value == -2000 ? -6000 : -2000);
                const double start = ThreadCpuSeconds();
                {
                    cSyscallPollLocker lock;
                    repeater->Inform(methods, value);
                }
                gRegistryRouter->SyscallPoll();
                const double delivered = ThreadCpuSeconds();
                QCoreApplication::processEvents();
                const double processed = ThreadCpuSeconds();
                bank->grabFramebuffer();
                round += ThreadCpuSeconds() - start;
                deliverSeconds += delivered - start;
                eventsSeconds += processed - delivered;

                const double rectStart = ThreadCpuSeconds();
                level.Set(value == -2000 ? 0.8 : 0.3);
                QCoreApplication::processEvents();
                rectangles.grabFramebuffer();
                rectSeconds += ThreadCpuSeconds() - rectStart;
                ++ticks;
            }
            bankSeconds += round;
            state.SetIterationTime(round / cTicksPerRound);
        }
        const double bankMs = ticks ? bankSeconds / ticks * 1000.0 : 0;
        const double rectMs = ticks ? rectSeconds / ticks * 1000.0 : 0;
        state.counters["bank_tick_ms"] = bankMs;
        state.counters["rectangles_tick_ms"] = rectMs;
        state.counters["strips"] = bank->Strips()->count();
        state.counters["deliver_ms"] = ticks ? deliverSeconds / ticks * 1000.0 : 0;
        state.counters["events_ms"] = ticks ? eventsSeconds / ticks * 1000.0 : 0;
        state.counters["drivers"] = drivers;
        state.counters["tick_%"] = bankMs / 20.0 * 100.0;
        const double ratio = rectMs > 0 ? bankMs / rectMs : 0;
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = bankMs < 5.0 && ratio > 0 && ratio <= 2.0 ? 1 : 0;

        bank.reset();
        DrainBenchTicksAndEvents();
        repeater.reset();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cQMLEngineManager::DeleteInstance();
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SouthMeterBankTick)->UseManualTime()->Iterations(BenchIterations(10))->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}

#include "SouthMeterBankBench.moc"
