// The listen buses in the patching model: 64 objects named by their bus,
// the first four owning an external input, validity from the mixer
// configuration, and reports of patches to their outputs and inputs.

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"

#include "../Sockets/SocketsFixture.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Builds the bus manager on the patching model's send and receive points, with a configuration of
// two buses, so that the tests can patch points and watch what the bus objects report.
class PAFLObjects : public tPatchModelFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        // The base goes first because the manager is constructed from mPoints.
        tPatchModelFixture<cRouterFixture>::SetUp();
        // Two buses of two sides each make indexes 0 to 3 valid.
        mMixer.mNumberOfPAFLs = 2;
        mPAFL = std::make_unique<cPAFLManager>(mPoints.get(), mMixer);
    }
    void TearDown() override
    {
        // The manager was given a plain pointer to the points, so it is destroyed before the base
        // tears down.
        mPAFL.reset();
        tPatchModelFixture<cRouterFixture>::TearDown();
    }

    // Kept as a member so that a test can change the bus count and hand the same configuration to
    // the manager again.
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    std::unique_ptr<cPAFLManager> mPAFL;
};
} // namespace

TEST_F(PAFLObjects, SixtyFourBusSidesNamedByBus_TheFirstFourOwningAnExternalInput)
{
    ASSERT_EQ(mPAFL->GetNumberOfPAFLObjects(), 64);
    // Indexes run from 0 to 63; one past the end answers null.
    EXPECT_EQ(mPAFL->GetPAFLObject(64), nullptr);

    // Two indexes share a bus and the bus number shown counts from one: 5 / 2 = 2, shown as 3. The
    // odd index is the right-hand side, and 4 is the left of the same bus.
    cPAFLObject* five = mPAFL->GetPAFLObject(5);
    EXPECT_EQ(five->GetName(), "PAFL 3");
    EXPECT_EQ(five->GetShortName(), "3");
    EXPECT_FALSE(five->IsLeftHandSide());
    EXPECT_TRUE(five->IsStereo());
    EXPECT_TRUE(mPAFL->GetPAFLObject(4)->IsLeftHandSide());
    EXPECT_EQ(five->GetColour(), cProjectUIUtility::GetQColour(1));
    // As a QObject child of the manager, the object is deleted with it.
    EXPECT_EQ(five->parent(), mPAFL.get());

    for (int i = 0; i < 64; ++i)
    {
        cPAFLObject* object = mPAFL->GetPAFLObject(UBYTE(i));
        EXPECT_EQ(object->GetIndex(), i);
        // A bus object is both a send point parent and a receive point parent, so the cast picks
        // the base that the point's parent is compared with.
        EXPECT_EQ(mPoints->GetSendPoint(eAudioSourcePAFLOutput, UWORD(i))->GetParent(),
                  static_cast<cAudioSendPointParent*>(object))
            << i;
        EXPECT_EQ(object->cAudioReceivePointParent::GetReceivePoints().size(), i < 4 ? 1 : 0) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mPoints->GetReceivePoint(eAudioTargetPAFLExternalInput, UWORD(i))->GetParent(),
                  static_cast<cAudioReceivePointParent*>(mPAFL->GetPAFLObject(UBYTE(i))));
    // These inputs exist as receive points, but no bus object has claimed them.
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(mPoints->GetReceivePoint(eAudioTargetPAFLExternalInput, UWORD(i))->GetParent(), nullptr) << i;
}

TEST_F(PAFLObjects, ValidBelowTwiceTheBusCount_EveryObjectReportsANewConfiguration)
{
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(mPAFL->GetPAFLObject(UBYTE(i))->IsValid(), i < 4) << i;

    std::vector<int> reports;
    // Declared after the vector, so it is destroyed first and its connections end before the
    // vector that the lambdas write to.
    QObject listening;
    for (int i = 0; i < 64; ++i)
        QObject::connect(mPAFL->GetPAFLObject(UBYTE(i)), &cPAFLObject::IsValidChanged, &listening,
                         [&reports, i](bool) { reports.push_back(i); });
    mPAFL->NewMixerConfiguration(mMixer); // unchanged: reported all the same
    mMixer.mNumberOfPAFLs = 10;
    mPAFL->NewMixerConfiguration(mMixer);
    // Two configurations times 64 objects. The second round fills entries 64 to 127, and its ends
    // show that it starts at object 0 and finishes at 63.
    ASSERT_EQ(reports.size(), 128u);
    EXPECT_EQ(reports[64], 0);
    EXPECT_EQ(reports[127], 63);
    // Ten buses give twenty sides, so 19 is the last valid index.
    EXPECT_TRUE(mPAFL->GetPAFLObject(19)->IsValid());
    EXPECT_FALSE(mPAFL->GetPAFLObject(20)->IsValid());
}

TEST_F(PAFLObjects, PatchesOfTheBusAndItsInputAreReportedWithTheirCurrentState)
{
    cPAFLObject* first = mPAFL->GetPAFLObject(0);
    std::vector<bool> assigned;
    std::vector<cPAFLObject*> updated;
    QObject listening;
    QObject::connect(first, &cPAFLObject::IsAssignedToOutputChanged, &listening,
                     [&](bool value) { assigned.push_back(value); });
    // The signal name is overloaded, so the version that carries the object has to be picked
    // explicitly.
    QObject::connect(first, qOverload<cPAFLObject*>(&cPAFLObject::SendPointUpdated), &listening,
                     [&](cPAFLObject* object) { updated.push_back(object); });
    EXPECT_FALSE(first->IsAssignedToOutput());
    // An unpatched bus side answers with one entry, the invalid target, and not with an empty
    // list.
    ASSERT_EQ(first->GetOutputReceivePoints().size(), 1);
    EXPECT_EQ(first->GetOutputReceivePoints().first(), mPoints->GetInvalidTargetPoint());

    // The target comes first and then the source: output 0 now takes bus side 0. This one patch
    // must give one update and one report of true.
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetGVOQOutput, 0, eAudioSourcePAFLOutput, 0);
    EXPECT_TRUE(first->IsAssignedToOutput());
    EXPECT_EQ(updated, std::vector<cPAFLObject*>{first});
    EXPECT_EQ(assigned, std::vector<bool>{true});

    // The patch is undone from the output's end, and the bus side still has to hear of it.
    mPoints->PerformTaskUnassignReceivePoint(eAudioTargetGVOQOutput, 0);
    EXPECT_FALSE(first->IsAssignedToOutput());
    EXPECT_EQ(assigned, (std::vector<bool>{true, false}));

    // Index 2 is among the four that own an external input, and it owns the input of the same
    // index.
    cPAFLObject* two = mPAFL->GetPAFLObject(2);
    std::vector<bool> input;
    QObject::connect(two, &cPAFLObject::HasExtInputAssignedChanged, &listening,
                     [&](bool value) { input.push_back(value); });
    EXPECT_FALSE(two->HasExtInputAssigned());
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetPAFLExternalInput, 2, eAudioSourceDedodUriInput, 5);
    EXPECT_TRUE(two->HasExtInputAssigned());
    EXPECT_EQ(two->GetExtInputSendPoint(), mPoints->GetSendPoint(eAudioSourceDedodUriInput, 5));
    EXPECT_EQ(input, std::vector<bool>{true});

    // An external input without an owner reports to nobody; a bus side
    // without an input answers with the muted source, traced.
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetPAFLExternalInput, 7, eAudioSourceDedodUriInput, 6);
    // The capture is in place before the calls whose trace is checked below.
    cTraceCapture trace;
    EXPECT_FALSE(mPAFL->GetPAFLObject(5)->HasExtInputAssigned());
    EXPECT_EQ(mPAFL->GetPAFLObject(5)->GetExtInputSendPoint(), mPoints->GetMutedSourcePoint());
    EXPECT_TRUE(trace.Contains("no input source found"));
}

// The properties the screens read, by name, each with its notify signal.
TEST_F(PAFLObjects, PropertiesReadByTheScreens)
{
    // With two buses configured, index 5 is not valid and owns no external input, and nothing is
    // patched, so all three changeable properties start out false.
    cPAFLObject* five = mPAFL->GetPAFLObject(5);
    struct sProperty
    {
        const char* mName;
        // A QVariant lets one table hold strings, flags and a colour, and compares directly with
        // what the property read returns.
        QVariant mValue;
        const char* mNotify; // null: constant
    };
    const sProperty properties[] = {
        {"Name", QStringLiteral("PAFL 3"), nullptr},
        {"ShortName", QStringLiteral("3"), nullptr},
        {"Stereo", true, nullptr},
        {"LeftHandSide", false, nullptr},
        {"Colour", cProjectUIUtility::GetQColour(1), nullptr},
        {"IsValid", false, "IsValidChanged"},
        {"HasExtInputAssigned", false, "HasExtInputAssignedChanged"},
        {"IsAssignedToOutput", false, "IsAssignedToOutputChanged"},
    };
    const QMetaObject* meta = five->metaObject();
    for (const sProperty& p : properties)
    {
        const int index = meta->indexOfProperty(p.mName);
        // An unknown name gives -1, so the test stops here before that index is used to fetch a
        // property.
        ASSERT_GE(index, 0) << p.mName;
        const QMetaProperty property = meta->property(index);
        EXPECT_FALSE(property.isWritable()) << p.mName;
        EXPECT_EQ(property.read(five), p.mValue) << p.mName;
        // Wrapping both names in QByteArray compares their text, where two plain char pointers
        // would be compared by address.
        if (p.mNotify)
            EXPECT_EQ(QByteArray(property.notifySignal().name()), QByteArray(p.mNotify)) << p.mName;
        else
            EXPECT_TRUE(property.isConstant()) << p.mName;
    }
}
