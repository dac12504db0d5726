#pragma once

// The gain-reduction history of every compressor and gate of the engine, kept
// for the whole run, so that a histogram shown for a channel has its past at
// once: one histogram driver per input compressor, input gate and mix
// compressor, fed from the program's "Metering Repeater" and from the
// processor's enable switch. The compressor and gate forms move their
// histogram widget from one channel's history to another's through it.
//
// A new input (mixer) configuration builds the input (mix) drivers afresh:
// their histories start empty, and every widget attached to one of the old
// drivers is moved to the new driver of the same history, so that none stays
// on a driver that has gone.
//
// Threads: the manager's thread (the GUI thread). The configuration calls may
// come from another thread: they emit signals that rebuild on the manager's.

#include "KVNet/Core/KVTypes.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <string>
#include <vector>

class cChannel;
class cHistogramDriverQObject;
class cHistogramWidget;

class cHistogramManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int cInputs = 128;
    static constexpr int cMixes = 64;
    static constexpr UWORD cHistoryLength = 500;

    // enginePrefix: the engine's name prefix (empty in this process).
    explicit cHistogramManager(std::string enginePrefix = std::string(), QObject* parent = nullptr);
    ~cHistogramManager() override;
    cHistogramManager(const cHistogramManager&) = delete;
    cHistogramManager& operator=(const cHistogramManager&) = delete;

    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRecall);

    // Links mix number mix's histogram to its meter and enable switch; the
    // enable switch's object name, empty for a mix number outside 0..63.
    std::string LinkMixOutputHistogram(UBYTE mix);

    // Moves widget from oldChannel's history to newChannel's (either may be
    // null; a channel without such a history leaves that side alone).
    void ConnectCompWidget(cHistogramWidget* widget, cChannel* oldChannel, cChannel* newChannel);
    void ConnectGateWidget(cHistogramWidget* widget, cChannel* oldChannel, cChannel* newChannel);

    // Null for a number outside the kind.
    cHistogramDriverQObject* GetInputCompressorHistogram(int input) const;
    cHistogramDriverQObject* GetInputGateHistogram(int input) const;
    cHistogramDriverQObject* GetMixCompressorHistogram(int mix) const;

signals:
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

public slots:
    void CreateInputHistograms();
    void CreateMixOutputHistograms();

private:
    enum eKind
    {
        eInputCompressor,
        eInputGate,
        eMixCompressor,
    };
    // A widget shown on a history: moved when its driver is built afresh.
    struct sAttached
    {
        QPointer<cHistogramWidget> mWidget;
        eKind mKind;
        int mNumber;
    };

    cHistogramDriverQObject* Driver(eKind kind, int number) const;
    // The compressor history of a channel: input compressors for inputs,
    // mix compressors for mix channels with a compressor; none otherwise.
    cHistogramDriverQObject* CompHistory(const cChannel* channel, int& number, eKind& kind) const;
    void Attach(cHistogramWidget* widget, eKind kind, int number);
    void Detach(cHistogramWidget* widget, eKind kind, int number);
    // Attaches every widget of the kinds again, to the drivers there now.
    void Reattach(eKind first, eKind last);

    std::string mEnginePrefix;
    std::array<cHistogramDriverQObject*, cInputs> mInputCompressors{};
    std::array<cHistogramDriverQObject*, cInputs> mInputGates{};
    std::array<cHistogramDriverQObject*, cMixes> mMixCompressors{};
    std::vector<sAttached> mAttached;
};
