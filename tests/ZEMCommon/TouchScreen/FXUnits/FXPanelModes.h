#pragma once

// The modes of the FX panels that show other controls by their switches:
// each panel's program and the CC words that put it in each mode, and the
// words sent as the unit would send them, to every control on the CC.

#include "FXControlUnitTestSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <QString>

#include <utility>
#include <vector>

namespace FXPanelModes
{
// A mode: the CC words that put the panel in it.
struct sMode
{
    const char* mName;
    std::vector<std::pair<UWORD, UWORD>> mWords;
};
struct sPanel
{
    int mProgram;
    const char* mName;
    std::vector<sMode> mModes;
};
const UWORD cOn = 0x8010;
const std::vector<sPanel> cPanels = {
    {34,
     "BucketBrigade",
     {{"Ms", {}},
      {"MsLinked", {{4, cOn}}},
      {"MsLocked", {{16, cOn}}},
      {"BPMNotes", {{13, cOn}, {17, cOn}}},
      {"BPMFractionsLinked", {{13, cOn}, {4, cOn}}}}},
    {35,
     "StereoBeatDelay",
     {{"Ms", {}},
      {"MsLocked", {{10, cOn}}},
      {"BPMNotes", {{13, cOn}, {14, cOn}}},
      {"BPMFractionsLinked", {{13, cOn}, {9, cOn}}}}},
    {10, "TwoTapDelay", {{"Unlinked", {}}, {"Linked", {{6, cOn}}}}},
    {20, "StereoDelay", {{"Unlinked", {}}, {"Linked", {{6, cOn}}}}},
    {4, "PlateReverb", {{"Plain", {}}}},
    {7, "Flanger", {{"Auto", {}}, {"Manual", {{0, 0x8040}}}}},
    {8, "Chorus", {{"Plain", {}}}},
    {9, "Doubler", {{"Plain", {}}}},
    {12, "Symphonic", {{"Plain", {}}}},
    {16, "Phaser", {{"Plain", {}}}},
    {14, "GatedVerb", {{"Short", {{2, 0x8640}, {3, 0x8320}, {4, 0x8C80}}}, {"Max", {{2, 0x9F40}}}}},
    {26, "PitchDoubler", {{"Shaded", {}}, {"ModulationOn", {{10, cOn}, {11, cOn}}}}},
    {25, "VocalShifter", {{"Unlinked", {}}, {"Linked", {{7, cOn}}}}},
    {31, "Transient", {{"Unlinked", {}}, {"LinkedIn", {{12, cOn}, {5, cOn}}}}},
    {21, "DeEsser", {{"Unlinked", {}}, {"Linked", {{6, cOn}}}}},
    {39, "Dimension", {{"Off", {}}, {"E", {{0, 0x8050}}}}},
    {27, "RotarySpeaker", {{"OneMicrophone", {}}, {"ThreeMicrophones", {{7, 0x8030}}}}},
    {13, "SubHarmonic", {{"Plain", {}}}},
    {28, "DynamicEQ4", {{"Plain", {}}}},
    {29, "MultiBandFour", {{"Plain", {}}}},
    {30, "MultiBandThree", {{"Plain", {}}}},
    {38, "TapeDelay", {{"Plain", {}}}},
    // The effects without a panel of their own, on the generic panel.
    {6, "GenericTwoTapDelay", {{"Plain", {}}}},
    {11, "GenericTremolo", {{"Plain", {}}}},
    {15, "GenericGatedResonator", {{"Plain", {}}}},
    {17, "GenericSpeakerMatrix", {{"Plain", {}}}},
    {32, "GenericOverdrive", {{"Plain", {}}}},
    {19, "SDRAMTest", {{"Plain", {}}}},
    {22, "SDRAMTestV2", {{"Plain", {}}}},
    {23, "SDRAMTestV3", {{"Plain", {}}}},
    {24, "SDRAMTestV4", {{"Plain", {}}}},
};

// As the unit would send it: to every control's object on the CC (the BPM
// displays, number 50, take the CC 0 time in their own format).
inline void Send(cFXControlUnitBase* panel, int unit, UWORD cc, UWORD word)
{
    const QString name =
        QString::fromLatin1(panel->GetControlUnitName()) + QStringLiteral(" %1 ParamControl").arg(unit + 1);
    cSyscallPollLocker lock;
    for (cUserControlDriverWrapper* wrapper : panel->findChildren<cUserControlDriverWrapper*>())
    {
        const QString net = FXControlUnitTest::NetName(wrapper);
        if (!net.startsWith(name))
            continue;
        // The number's digits, before " Linked" or "Graph".
        QString number = net.mid(name.size() + 1);
        int digits = 0;
        while (digits < number.size() && number.at(digits).isDigit())
            ++digits;
        bool ok = false;
        const int n = number.left(digits).toInt(&ok);
        // cc + 1, with the linked (+48) and fraction (+96, +144) rows.
        if (ok && (n - 1) % 48 == cc && n != 50)
            wrapper->PostContinuousControllerValue(word);
    }
}
} // namespace FXPanelModes
