// The rows of the patch grids, their groupings and the rows of each tab;
// the blocks' fades and moves and the zoomable content's size.
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cSubSurface.h"

#include "TestSupport/QmlProperties.h"
#include "TestSupport/WaitUntil.h"
#include "cIOGridFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
// Probe FX units: a name per unit and an announcement on demand.
class cProbeFXUnits : public QObject, public iIOFXUnits
{
    Q_OBJECT
public:
    // Unit 0 alone has an object, the probe itself. The cast is needed because a const method must
    // return a non-const pointer.
    QObject* Unit(int unit) const override { return unit == 0 ? const_cast<cProbeFXUnits*>(this) : nullptr; }
    QString EffectName(int unit) const override { return mNames.value(unit, QStringLiteral("None")); }
    // One signal serves all units and carries the number of the changed one, so the lambda drops
    // announcements for other units. Passing context ties the connection to the receiver's life:
    // once it is destroyed, slot is not called any more.
    QMetaObject::Connection ConnectEffectChanged(int unit, QObject* context, std::function<void()> slot) const override
    {
        return connect(this, &cProbeFXUnits::EffectChanged, context, [unit, slot](int changed) {
            if (changed == unit)
                slot();
        });
    }
    // A unit without an entry here reads as "None".
    QMap<int, QString> mNames;
signals:
    void EffectChanged(int unit);
};

class IORows : public cIOGridFixture
{
};

// Keeps row order and duplicates, so a caller can count how many rows share a grouping.
QList<int> Groupings(const QList<cIORow*>& rows)
{
    QList<int> groupings;
    for (const cIORow* row : rows)
        groupings.append(row->Grouping());
    return groupings;
}
} // namespace

TEST(IORowTables, StripTypesGiveGroupingsAndSources)
{
    struct sCase
    {
        int mStrip;
        int mInput;
        int mOutput;
        int mSource;
    };
    // The columns are strip type, input destination, output source and audio source. Strip 2, for
    // example, must give 1, 4 and 12. The triple 3, 9, 20 recurs for several types and also for
    // -1, so an invalid strip type gets the same answer as those. Types 14 and 15 share the input
    // value 3 but have an output value and sources of their own.
    const sCase cases[] = {
        {0, 3, 9, 20},  {1, 0, 7, 7},   {2, 1, 4, 12},  {3, 1, 4, 13},  {4, 1, 4, 14},  {5, 1, 4, 15},
        {6, 3, 9, 20},  {7, 3, 9, 20},  {8, 1, 4, 16},  {9, 3, 9, 20},  {10, 1, 4, 17}, {11, 1, 4, 18},
        {12, 3, 9, 20}, {13, 3, 9, 20}, {14, 3, 6, 30}, {15, 3, 6, 33}, {16, 3, 9, 20}, {-1, 3, 9, 20},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(cIORow::GetInputPatchDestinationType(c.mStrip), c.mInput) << c.mStrip;
        EXPECT_EQ(cIORow::GetOutputPatchSourceType(c.mStrip), c.mOutput) << c.mStrip;
        EXPECT_EQ(cIORow::TranslateChannelStripTypeToAudioSourceType(c.mStrip), c.mSource) << c.mStrip;
    }
    // Groupings 2 and 6 share one name, while 3, 9 and the out-of-range 200 give an empty string.
    const std::map<int, QString> names = {{0, "Input Channels"}, {1, "Mix Ext In"}, {2, "PAFL"}, {3, ""},
                                          {4, "Mix Out"},        {5, "Rack FX"},    {6, "PAFL"}, {7, "Ip Direct Out"},
                                          {8, "Socket Source"},  {9, ""},           {200, ""}};
    for (const auto& name : names)
        EXPECT_EQ(cIORow::GetChannelTypeName(name.first), name.second) << name.first;
}

// Every kind of row, as the grids and their QML see it.
TEST_F(IORows, EveryKindOfRowReadsItsObject)
{
    // Pair 1 covers inputs 2 and 3, which is why Input(2) reads as a stereo left half below while
    // Input(0) stays mono. The pair is set before the rows are made.
    SetStereoPair(1, true);
    cProbeFXUnits units;
    units.mNames.insert(0, QStringLiteral("Reverb"));
    cChannelIORow mono(Input(0), ePatchingMatrixInputs);
    cChannelIORow left(Input(2), ePatchingMatrixInputs);
    cChannelIORow onOutputs(Input(0), ePatchingMatrixOutputs);
    // Unit and output are passed counting from 0 but shown counting from 1: unit 0, output 1 reads
    // "1:2" and "Unit1 OP2".
    cFXUnitIORow fx(&units, 0, 1);
    cPAFLIORow busOnInputs(mPAFL->GetPAFLObject(1), ePatchingMatrixInputs);
    cPAFLIORow busOnTies(mPAFL->GetPAFLObject(0), ePatchingMatrixTieLines);
    cSocketIORow socket(Local(0));

    struct sRow
    {
        cIORow* mRow;
        QString mShortName;
        bool mStereo;
        bool mLeft;
        int mGrouping;
        int mSourceType;
        int mSourceNumber;
        bool mAssigned;
    };
    // The grouping depends on the grid as well as the object: Input(0) gives 0 on the input grid
    // and 7 on the output grid, and a listen bus gives 2 on inputs and 9 on tie lines. Bus 1 is
    // the single right half here, so its left flag alone is false.
    const sRow rows[] = {
        {&mono, Input(0)->ShortName(), false, true, 0, 7, 0, false},
        {&left, Input(2)->ShortName(), true, true, 0, 7, 2, false},
        {&onOutputs, Input(0)->ShortName(), false, true, 7, 7, 0, false},
        {&fx, "1:2", false, true, 5, 28, 1, false},
        {&busOnInputs, mPAFL->GetPAFLObject(1)->GetShortName(), true, false, 2, 19, 1, false},
        {&busOnTies, mPAFL->GetPAFLObject(0)->GetShortName(), true, true, 9, 19, 0, false},
        {&socket, "1", false, true, 8, 0, 0, false},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mRow->metaObject()->className());
        EXPECT_EQ(row.mRow->ShortName(), row.mShortName);
        EXPECT_EQ(row.mRow->Stereo(), row.mStereo);
        EXPECT_EQ(row.mRow->LeftHandSide(), row.mLeft);
        EXPECT_EQ(row.mRow->Grouping(), row.mGrouping);
        EXPECT_EQ(row.mRow->SourceType(), row.mSourceType);
        EXPECT_EQ(row.mRow->SourceNumber(), row.mSourceNumber);
        EXPECT_EQ(row.mRow->Assigned(), row.mAssigned);
        // Nothing has been patched yet, so a row of any kind must answer null here.
        EXPECT_EQ(row.mRow->lookupAssignment(), nullptr);
    }
    EXPECT_EQ(fx.name(), "Unit1 OP2");
    EXPECT_EQ(fx.OutputName(), "OP2");
    EXPECT_EQ(fx.UnitName(), "1: Reverb");
    EXPECT_EQ(socket.Colour(), QColor(255, 0, 0));
    EXPECT_EQ(busOnInputs.part(), "R");
    EXPECT_EQ(busOnTies.part(), "L");
    EXPECT_TRUE(busOnTies.AssignmentString().isEmpty());

    // The hue of units 0..3.
    const int hues[] = {0, 111, 223, 79};
    // Consecutive units lie at least 111 degrees of hue apart, from 0 to 111, 223 and then 79.
    for (int unit = 0; unit < 4; ++unit)
        EXPECT_EQ(cFXUnitIORow::UnitColour(unit).hue(), hues[unit]) << unit;

    // The effect's change reaches QML as a new unit name.
    QSignalSpy names(&fx, &cFXUnitIORow::UnitNameChanged);
    // The name is changed before the announcement because the new text is fetched when the row is
    // told. Announcing unit 1 first shows that a row of unit 0 ignores other units.
    units.mNames.insert(0, QStringLiteral("Delay"));
    emit units.EffectChanged(1);
    EXPECT_EQ(names.count(), 0);
    emit units.EffectChanged(0);
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names[0][0].toString(), "1: Delay");

    // A patch reaches the row: assigned, its socket and its text; on the
    // output grid nothing is ever assigned.
    QSignalSpy assigned(&mono, &cIORow::AssignedChanged);
    // The patch goes through the channel, not the row, so the row has to learn of it from the
    // channel's signals. The check below asks for at least one signal, since one patch may be
    // announced more than once.
    Input(0)->SetInputSource(Local(5)->GetSendPoint(), mPoints->GetMutedSourcePoint());
    EXPECT_GE(assigned.count(), 1);
    EXPECT_TRUE(mono.Assigned());
    EXPECT_EQ(mono.lookupAssignment(), Local(5));
    EXPECT_EQ(mono.AssignmentString(), Local(5)->GetSendPoint()->GetDescription());
    // This row stands for the same, now patched, Input(0), yet the output grid must still report
    // it as unassigned.
    EXPECT_FALSE(onOutputs.Assigned());
    EXPECT_EQ(onOutputs.lookupAssignment(), nullptr);
}

// A channel row passes each change of its channel on once, with its value;
// the assignment it passes is the one its grid shows: the input's on the
// input grid, the virtual input's on the virtual sound-check grid, none on
// the output grid.
TEST_F(IORows, EachChangeOfTheChannelReachesItsRowOnce_TheAssignmentAsItsGridShows)
{
    cChannel* channel = Input(0);
    cChannelIORow inputs(channel, ePatchingMatrixInputs);
    cChannelIORow virtualInputs(channel, ePatchingMatrixVirtualSoundCheck);
    cChannelIORow outputs(channel, ePatchingMatrixOutputs);
    // All three rows listen to the same channel at once, but the spies watch just the row of the
    // current pass, so what the other two send does not disturb the counts.
    for (cChannelIORow* row : {&inputs, &virtualInputs, &outputs})
    {
        SCOPED_TRACE(row == &inputs ? "inputs" : row == &outputs ? "outputs" : "virtual inputs");
        QSignalSpy name(row, &cIORow::NameChanged);
        QSignalSpy shortName(row, &cIORow::ShortNameChanged);
        QSignalSpy stereo(row, &cIORow::StereoChanged);
        QSignalSpy left(row, &cIORow::LeftHandSideChanged);
        QSignalSpy colour(row, &cIORow::ColourChanged);
        QSignalSpy visible(row, &cIORow::VisibleChanged);
        QSignalSpy part(row, &cIORow::partChanged);
        QSignalSpy active(row, &cIORow::virtualInputActiveChanged);
        QSignalSpy assigned(row, &cIORow::AssignedChanged);
        // The signals are emitted directly, without changing the channel's state. A row that read
        // the value back from the channel instead of passing the argument on would fail, for
        // example, on "Kick".
        emit channel->NameChanged(QStringLiteral("Kick"));
        emit channel->ShortNameChanged(QStringLiteral("Kk"));
        emit channel->StereoChanged(true);
        emit channel->LeftHandSideChanged(false);
        emit channel->ColourChanged(QColor(1, 2, 3));
        // The channel's validity reaches the row under another name, as VisibleChanged.
        emit channel->IsValidChanged(false);
        emit channel->partChanged(QStringLiteral("R"));
        emit channel->virtualInputActiveChanged();
        ASSERT_EQ(name.count(), 1);
        EXPECT_EQ(name[0][0].toString(), "Kick");
        ASSERT_EQ(shortName.count(), 1);
        EXPECT_EQ(shortName[0][0].toString(), "Kk");
        ASSERT_EQ(stereo.count(), 1);
        EXPECT_TRUE(stereo[0][0].toBool());
        ASSERT_EQ(left.count(), 1);
        EXPECT_FALSE(left[0][0].toBool());
        ASSERT_EQ(colour.count(), 1);
        EXPECT_EQ(colour[0][0].value<QColor>(), QColor(1, 2, 3));
        ASSERT_EQ(visible.count(), 1);
        EXPECT_FALSE(visible[0][0].toBool());
        ASSERT_EQ(part.count(), 1);
        EXPECT_EQ(part[0][0].toString(), "R");
        EXPECT_EQ(active.count(), 1);

        emit channel->HasInputAssignedChanged(true);
        // The first signal concerns the real input, so the input row alone counts 1 at this point.
        EXPECT_EQ(assigned.count(), row == &inputs ? 1 : 0);
        emit channel->HasVirtualInputAssignedChanged(true);
        // The count is cumulative: the input row keeps its 1 from the signal before and must not
        // add another, the virtual row now gets its first, and the output row stays at 0.
        EXPECT_EQ(assigned.count(), row == &outputs ? 0 : 1);
        for (const QList<QVariant>& told : assigned)
            EXPECT_TRUE(told[0].toBool());
    }
}

// The rows of each tab by grid type: stereo pairs give their left half on
// the input grids; FX units and listen buses only on the output grid.
TEST_F(IORows, TabsGiveTheirRowsPerGridType)
{
    // With inputs 0 and 1 paired, the input grid shows one row for both while the output grid
    // still lists each half, so the two expected counts below differ.
    SetStereoPair(0, true);
    // GetChannelsForTab hands its rows over to the caller, so the size is taken first and the rows
    // are deleted here. The default location is the enum's end value, for tabs that do not depend
    // on a socket location.
    const auto count = [this](ePatchScreenGroupings grouping, ePatchingMatrixType type,
                              cSocket::eSocketLocation location = cSocket::NUMBER_OF_SOCKET_LOCATIONS) {
        const QList<cIORow*> rows = cPatchingMatrixRegion::GetChannelsForTab(mModel, grouping, type, location);
        const int size = rows.size();
        qDeleteAll(rows);
        return size;
    };
    const int visibleInputs = mChannels->GetVisibleInputChannels().size();
    EXPECT_EQ(count(ePatchGroupingInputChannels, ePatchingMatrixInputs), visibleInputs);
    EXPECT_EQ(count(ePatchGroupingInputChannels, ePatchingMatrixOutputs), cChannelManager::cNumberOfInputs);
    EXPECT_EQ(count(ePatchGroupingRackFX, ePatchingMatrixInputs), 0);
    EXPECT_EQ(count(ePatchGroupingPAFLOut, ePatchingMatrixInputs), 0);
    EXPECT_EQ(count(ePatchGroupingInputChannels, ePatchingMatrixTieLines), 0);
    // A list size cannot be -1, so a missing first local socket fails the check instead of passing
    // with 0 on both sides.
    EXPECT_EQ(count(ePatchGroupingSocketSource, ePatchingMatrixTieLines, cSocket::LOC_TARVEX_LOCAL),
              Local(0) ? mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL).size() : -1);
    // Listen buses: only the valid ones.
    int validBuses = 0;
    for (int i = 0; i < cPAFLObject::cNumberOfObjects; ++i)
        validBuses += mPAFL->GetPAFLObject(UBYTE(i))->IsValid() ? 1 : 0;
    const QList<cIORow*> pafl = cPatchingMatrixRegion::GetChannelsForTab(
        mModel, ePatchGroupingPAFLOut, ePatchingMatrixOutputs, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    // The tab may hold more rows than there are valid buses, but the buses must come first, which
    // the loop checks by their source type 19.
    EXPECT_GE(pafl.size(), validBuses);
    for (int i = 0; i < validBuses; ++i)
        EXPECT_EQ(pafl[i]->SourceType(), 19);
    qDeleteAll(pafl);
    // Mix external inputs leave out the FX sends.
    const QList<cIORow*> mixes = cPatchingMatrixRegion::GetChannelsForTab(
        mModel, ePatchGroupingMixExtIn, ePatchingMatrixInputs, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    for (const cIORow* row : mixes)
        EXPECT_FALSE(row->Channel()->IsFXSend());
    // Every row must have grouping 1. An empty list would also satisfy this.
    EXPECT_TRUE(Groupings(mixes).count(1) == mixes.size());
    qDeleteAll(mixes);
    // FX units: two rows each, with probe units.
    cProbeFXUnits units;
    // The probe goes into a copy, so the fixture's own model never points at an object local to
    // this test.
    sIOPatchModel withFX = mModel;
    withFX.mFXUnits = &units;
    const QList<cIORow*> fx = cPatchingMatrixRegion::GetChannelsForTab(
        withFX, ePatchGroupingRackFX, ePatchingMatrixOutputs, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    // 32 rows are 16 units with two outputs each, ordered by unit. Row 3 is 1 * 2 + 1, the second
    // output of unit index 1, hence "Unit2 OP2".
    ASSERT_EQ(fx.size(), 32);
    EXPECT_EQ(fx[3]->name(), "Unit2 OP2");
    qDeleteAll(fx);
}

// Fades and moves: a fade-out ends hidden unless a fade-in follows; moves
// are at once while hidden, animated while shown, lost while fading out.
TEST_F(IORows, BlocksFadeAndMove)
{
    cSubSurface block(50, ePatchingMatrixInputs);
    EXPECT_FALSE(block.isVisible());
    // The block has not been shown yet, so the position changes within the call and can be checked
    // without waiting.
    block.MoveToX(100);
    EXPECT_EQ(block.x(), 100);
    block.FadeIn();
    EXPECT_TRUE(block.isVisible());
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return block.opacity() == 1.0;
    }));
    // Now that the block is shown, the call merely starts an animation: x is still 100 right
    // afterwards and reaches 200 once events have been processed.
    block.MoveToX(200);
    EXPECT_EQ(block.x(), 100);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return block.x() == 200;
    }));

    // Out, then in again at once: it stays.
    block.FadeOut();
    // This move falls into the fade-out and is dropped, not postponed, so the fade-in that follows
    // does not bring it back.
    block.MoveToX(0);
    block.FadeIn();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return block.opacity() == 1.0;
    }));
    EXPECT_TRUE(block.isVisible());

    // Out: hidden at its old place, the move during the fade lost.
    block.FadeOut();
    block.MoveToX(0);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !block.isVisible();
    }));
    // Had either of the two moves to 0 been kept, the block would have left 200.
    EXPECT_EQ(block.x(), 200);
}

TEST_F(IORows, ContentSizeIsTheGridPlusTheHeaderBands)
{
    cQuickInputMatrix matrix;
    matrix.setImplicitWidth(1050);
    matrix.setImplicitHeight(300);
    cIOPatchingContentObject content;
    QSignalSpy widths(&content, &cZoomedContentObject::contentWidthChanged);
    // The content refers to the matrix from here on and follows its implicit size. The matrix is
    // declared first, so it is destroyed after the content.
    content.setContentMatrix(&matrix);
    content.setRowHeaderWidth(5);
    content.setColumnHeaderHeight(2);
    // The header bands are given in cells of 50 and scale with the zoom like the grid: (1050 + 5 *
    // 50) * 0.5 = 650. The height at full zoom is 300 + 2 * 50 = 400.
    EXPECT_DOUBLE_EQ(content.contentWidth(0.5), 650);
    EXPECT_DOUBLE_EQ(content.contentHeight(1.0), 400);
    // The setters above may already have signalled, so the spy is emptied to count just the
    // matrix's own change of width.
    widths.clear();
    matrix.setImplicitWidth(1100);
    EXPECT_EQ(widths.count(), 1);
}

// The blocks' and the zoomable content's QML properties, and the animation
// every move and fade runs: 300 ms, linear, owned by the item it moves.
TEST_F(IORows, BlockAndContentPropertiesAndTheAnimationAsTheirTablesGive)
{
    ExpectQmlProperties(cSubSurface::staticMetaObject, {{"cellSize", "double", false, nullptr, true}});
    ExpectQmlProperties(cIOPatchingContentObject::staticMetaObject,
                        {{"contentMatrix", "cQuickMatrix*", true, "contentMatrixChanged(cQuickMatrix*)"},
                         {"columnHeaderHeight", "int", true, "columnHeaderHeightChanged(int)"},
                         {"rowHeaderWidth", "int", true, "rowHeaderWidthChanged(int)"}});
    cSubSurface block(50, ePatchingMatrixOutputs);
    EXPECT_DOUBLE_EQ(block.property("cellSize").toDouble(), 50);
    EXPECT_EQ(block.MatrixType(), ePatchingMatrixOutputs);
    // The animation comes back already running, so its state is checked without a call to start
    // it. The block as parent means that destroying the block also destroys a running animation.
    QPropertyAnimation* move = cSubSurface::AnimatePropertyTo(&block, "y", 120.0);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->duration(), 300);
    EXPECT_EQ(move->easingCurve().type(), QEasingCurve::Linear);
    EXPECT_EQ(move->parent(), &block);
    EXPECT_EQ(move->propertyName(), QByteArray("y"));
    EXPECT_EQ(move->endValue().toDouble(), 120.0);
    EXPECT_EQ(move->state(), QAbstractAnimation::Running);
    // QPointer turns null when its object is destroyed, which makes it usable after the second
    // call, where the plain pointer move may dangle.
    QPointer<QPropertyAnimation> replaced(move);
    cSubSurface::AnimatePropertyTo(&block, "y", 60.0);
    // An object released with deleteLater goes away when its DeferredDelete event is delivered. No
    // event loop runs here, so that delivery is forced before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull()) << "a new animation of the property ends the running one";
}

#include "tst_IORows.moc"

// The QML names the I/O screen registers, each creatable or refused with
// its reason.
TEST(IOQmlTypes, EachNameIsRegisteredAsItsTableSays)
{
    // The names must be registered before the engine below compiles a document that imports them.
    RegisterIOQmlTypes();
    const struct
    {
        const char* mModule;
        const char* mName;
        const char* mRefusal; // null: creatable
    } types[] = {
        {"DURizad", "DigitalOutputSRCListBoxBackend", nullptr},
        {"DURizad", "InputMatrix", nullptr},
        {"DURizad", "OutputMatrix", nullptr},
        {"DURizad", "TieLineMatrix", nullptr},
        {"DURizad", "VirtualSoundCheckMatrix", nullptr},
        {"DURizad", "MicPreController", "cPatchingMatrixWidget owns this object"},
        {"DURizad", "VirtualSoundCheckBackend", "cPatchingMatrixWidget owns this object"},
        {"DURizad", "RoutingMatrix", "Only the derived classes may be instantiated"},
        {"KVDrivers", "Channel", "cChannel should be created by the backend only"},
        {"KVDrivers", "Socket", "cSocket should be created by the backend only"},
    };
    QQmlEngine engine;
    for (const auto& type : types)
    {
        SCOPED_TRACE(type.mName);
        QQmlComponent component(&engine);
        // The small document has to name the type in an object declaration, because a refusal is
        // reported when such a declaration is compiled, not at the import. For InputMatrix it
        // imports DURizad 1.0 and declares made as InputMatrix {}.
        component.setData(QStringLiteral("import QtQuick 2.12\nimport %1 1.0\nItem { property var made: %2 {} }")
                              .arg(QLatin1String(type.mModule), QLatin1String(type.mName))
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/IOTest/Types.qml")));
        // A creatable type must leave the component ready. For the others the error text must
        // contain the registered reason, so a misspelt or unregistered name, which gives a
        // different error, does not pass as a refusal.
        if (type.mRefusal == nullptr)
            EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        else
            EXPECT_TRUE(component.errorString().contains(QLatin1String(type.mRefusal)))
                << component.errorString().toStdString();
    }
}
