/*
 * Turns the lines of a text file into bubbles held in a map by tag, and puts the ones that match
 * the current path on a layer of the layout. SetHelpPath marks the matching bubbles as shown and
 * Show then registers the marked ones, so the path has to be set first. Hide takes them off again
 * and clears the mark, and a running count of shown bubbles decides when the end of help is
 * signalled. In edit mode, settled once in the constructor, signals from the bubbles change the
 * same map, and a save writes it out and rebuilds the bubbles from the new file.
 */
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"

#include <QFile>
#include <QIcon>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace HelpViewerDetail
{
const char* const cSource = "ZEMQtGUIComponents/HelpViewer";
const QLatin1String cHelpFileName("HelpBubbles.txt");
const QLatin1String cVersionFileName("Version.txt");
// The help file has no escape of its own for its field separator: a '|' in a
// text is kept as the HTML character reference, which the text box shows as
// '|'.
const QLatin1String cEscapedBar("&#124;");

// A function-local static is built on first use, so the source can be registered at any point of
// start-up, whatever order other statics are built in.
cHelpViewer::tUSBFolderSource& USBFolderSource()
{
    static cHelpViewer::tUSBFolderSource source;
    return source;
}

// Text ends at the first zero byte, if there is one; whatever follows it on the line is dropped.
QString DecodeUpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

// Adding 0.5 before floor rounds halves upwards for negative numbers too, where a plain cast would
// cut towards zero. At a factor of 1.25 a stored 462 gives 577.5 and so 578.
int ToWindow(int stored, double factor)
{
    return static_cast<int>(std::floor(stored * factor + 0.5));
}

// The inverse of ToWindow: 578 / 1.25 is 462.4, which comes back as 462. With a factor of 1 or
// more a load and save without edits therefore leaves the stored numbers as they were.
int ToStored(int window, double factor)
{
    return static_cast<int>(std::floor(window / factor + 0.5));
}
} // namespace HelpViewerDetail

// A macro rather than a function, so that the line and function in the trace are those of the
// caller.
#define HELP_VIEWER_TRACE(...) DebugErrTrace(HelpViewerDetail::cSource, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

// Has to run before a viewer is constructed: the constructor asks the source once and does not
// look again, so a later change affects only viewers made afterwards.
void cHelpViewer::SetUSBFolderSource(tUSBFolderSource source)
{
    HelpViewerDetail::USBFolderSource() = std::move(source);
}

QString cHelpViewer::HelpFilePath()
{
    return cFileLocations::HelpDirectory() + HelpViewerDetail::cHelpFileName;
}

cHelpViewer::cHelpViewer(cLayeredWidgetLayout* Layout, QWidget* Parent)
    : QWidget(Parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    const tUSBFolderSource& source = HelpViewerDetail::USBFolderSource();
    const QString usbFolder = source ? source() : QString();
    // Without a drive the marker path would be taken relative to the working
    // folder.
    mEditMode = !usbFolder.isEmpty() && QFile::exists(usbFolder + cFileLocations::HelpEnableEditFileUSBPath());
    // The editor needs its bubbles at once; otherwise reading waits for LoadHelpFileOnce. No
    // bubble exists yet and the load touches no layer, so it can come before the layout is stored.
    if (mEditMode)
        LoadHelpFile();

    mLayout = Layout;
    mLayoutGuard = Layout;
    resize(1024, 768);

    // Outside edit mode the three button pointers stay null.
    if (!mEditMode)
        return;
    const double f = cScreenScaling::GetScalingFactor();
    const int side = static_cast<int>(30 * f);
    const int top = static_cast<int>(20 * f);
    const int iconSide = static_cast<int>(std::lround(30 * f));
    auto makeButton = [this, side, top, iconSide](int left, const char* style) {
        auto* button = new QToolButton(this);
        button->setGeometry(left, top, side, side);
        const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(iconSide, iconSide), QLatin1String(style));
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(iconSide, iconSide));
        return button;
    };
    // The buttons stand in a row with gaps of 5 units: at a factor of 1 their left edges are 462,
    // 497 and 532, each button being 30 wide. The sums are scaled before they are cut to whole
    // pixels, so rounding errors do not add up along the row.
    mNewButton = makeButton(static_cast<int>(462 * f), "HELP_EDIT_NEW");
    mSaveButton = makeButton(static_cast<int>(462 * f + 30 * f + 5 * f), "HELP_EDIT_SAVE");
    mReloadButton = makeButton(static_cast<int>(462 * f + 70 * f), "HELP_EDIT_RELOAD");
    EnableEditButtons(false);
    connect(mNewButton, &QToolButton::clicked, this, &cHelpViewer::CreateNewHelpBubble);
    connect(mSaveButton, &QToolButton::clicked, this, &cHelpViewer::SaveToHelpFile);
    connect(mReloadButton, &QToolButton::clicked, this, &cHelpViewer::ReloadHelpFile);
}

// The bubbles must go while the members still exist. Left to the base class, a child bubble would
// be deleted after mHelpBubbles, and its destroyed handler would then walk a dead map. A retired
// bubble that was already deleted elsewhere reads as null here, and deleting null does nothing.
cHelpViewer::~cHelpViewer()
{
    ClearHelpBubbles();
    for (const QPointer<cHelpBubble>& bubble : qAsConst(mRetiredBubbles))
        delete bubble.data();
}

// The button for a new bubble is not affected and stays usable. The null checks cover a viewer
// without edit buttons and the time before the constructor has made them.
void cHelpViewer::EnableEditButtons(bool enabled)
{
    if (mSaveButton != nullptr)
        mSaveButton->setEnabled(enabled);
    if (mReloadButton != nullptr)
        mReloadButton->setEnabled(enabled);
}

// Only the first line counts, without surrounding blanks. A file that cannot be opened gives an
// empty string, as does one whose first line is blank.
QString cHelpViewer::GetHelpVersion()
{
    QFile file(cFileLocations::HelpDirectory() + HelpViewerDetail::cVersionFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        HELP_VIEWER_TRACE("Could not open help version file '%s'", qPrintable(file.fileName()));
        return QString();
    }
    return HelpViewerDetail::DecodeUpToZero(file.readLine().trimmed());
}

void cHelpViewer::ClearHelpBubbles()
{
    const QList<cHelpBubble*> bubbles = mHelpBubbles.values();
    // Emptied before the deletes, because each delete runs the destroyed handler, which searches
    // this map. The loop works on its own copy of the pointers.
    mHelpBubbles.clear();
    for (cHelpBubble* bubble : bubbles)
    {
        // A bubble dismissed by a press is still registered on its layer.
        TakeOffLayer(bubble);
        delete bubble;
    }
}

// Loads first if that has not been tried, so the answer does not depend on an earlier call. An
// empty file counts as read and gives false.
bool cHelpViewer::LacksItsFile()
{
    LoadHelpFileOnce();
    return !mHelpFileRead && mHelpBubbles.isEmpty() && !mEditMode;
}

// The signal follows a successful read only; after a failed one the old bubbles are gone but
// nothing is emitted.
void cHelpViewer::LoadHelpFile()
{
    ReadHelpFile();
    if (mHelpFileRead && !mEditMode)
        emit AllHelpTurnedOff();
}

void cHelpViewer::LoadHelpFileOnce()
{
    // Read as help is turned on: help is not turned off here.
    if (!mHelpFileLoaded)
        ReadHelpFile();
}

void cHelpViewer::ReadHelpFile()
{
    // Set before the outcome is known, so a missing file counts as tried and LoadHelpFileOnce does
    // not go back to the disk for it.
    mHelpFileLoaded = true;
    ClearHelpBubbles();
    mUnreadLines.clear();
    mHelpFileRead = false;
    const QString fileName = HelpFilePath();
    QFile file(fileName);
    if (!file.exists())
    {
        // A build without help: no bubbles, nothing wrong.
        DebugTrace(HelpViewerDetail::cSource, __LINE__, __PRETTY_FUNCTION__, "Could not open help file '%s'",
                   qPrintable(fileName));
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        HELP_VIEWER_TRACE("Could not open help file '%s'", qPrintable(fileName));
        return;
    }
    mHelpFileRead = true;
    for (int lineNumber = 0; !file.atEnd(); ++lineNumber)
    {
        const QByteArray bytes = file.readLine().trimmed();
        if (bytes.isEmpty())
            continue;
        const QString line = HelpViewerDetail::DecodeUpToZero(bytes);
        cHelpBubble* bubble = CreateHelpBubbleFromFileLine(line);
        if (bubble == nullptr)
        {
            HELP_VIEWER_TRACE("Unable to parse line %d of help file '%s'", lineNumber, qPrintable(fileName));
            // Kept as they are, so that a save does not lose them.
            mUnreadLines.append(QString::fromUtf8(bytes));
            // Reading stops at the first bad line: the later ones make no bubbles, even where they
            // are well formed. Blank lines among them are dropped.
            while (!file.atEnd())
            {
                const QByteArray rest = file.readLine().trimmed();
                if (!rest.isEmpty())
                    mUnreadLines.append(QString::fromUtf8(rest));
            }
            break;
        }
        // A multimap, so several bubbles with one tag stand side by side instead of replacing each
        // other.
        mHelpBubbles.insert(bubble->mTag, bubble);
    }
    mHelpBubblesShownCount = 0;
}

// A line holds tag, bubble x and y, target x and y, and text. At a factor of 1.25 the line
// A|100|40|200|80|Hi gives a bubble at 125, 50 with its target at 250, 100. The caller puts the
// result into the map; a null result means the line was refused.
cHelpBubble* cHelpViewer::CreateHelpBubbleFromFileLine(QString Line)
{
    // Empty parts are kept, so a line with an empty text still has its six fields.
    const QStringList fields = Line.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (fields.size() != 6)
    {
        HELP_VIEWER_TRACE("Wrong number of fields in line '%s'", qPrintable(Line));
        return nullptr;
    }
    const double f = cScreenScaling::GetScalingFactor();
    int values[4];
    // A field that is not a number becomes 0 and does not make the line fail.
    for (int i = 0; i < 4; ++i)
        values[i] = HelpViewerDetail::ToWindow(fields.at(i + 1).toInt(), f);
    QString text = fields.at(5);
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    // A screen's bubbles share its tag: they hold one copy of it between
    // them.
    QString tag = fields.at(0);
    const auto known = mHelpBubbles.constFind(tag);
    if (known != mHelpBubbles.constEnd())
        tag = known.key();
    auto* bubble =
        new cHelpBubble(std::move(tag), values[0], values[1], values[2], values[3], std::move(text), mEditMode, this);
    ConnectHelpBubbleSignals(bubble);
    return bubble;
}

// The reverse of CreateHelpBubbleFromFileLine, with the line end included. An empty result means
// the bubble has no valid line, and SaveToHelpFile leaves it out.
QString cHelpViewer::CreateFileLineFromHelpBubble(cHelpBubble* Bubble)
{
    if (Bubble->mTag.contains(QLatin1Char('|')))
    {
        HELP_VIEWER_TRACE("Help tag '%s' contains '|': not written", qPrintable(Bubble->mTag));
        return QString();
    }
    const double f = cScreenScaling::GetScalingFactor();
    QString text = Bubble->mText;
    // Done before the fields are joined: a bare '|' in the text would give the line a seventh
    // field, and the next load would refuse it. Line breaks are replaced for a like reason, as one
    // bubble must stay on one line.
    text.replace(QLatin1Char('|'), HelpViewerDetail::cEscapedBar);
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QStringList fields = {Bubble->mTag,
                                QString::number(HelpViewerDetail::ToStored(Bubble->mBubbleX, f)),
                                QString::number(HelpViewerDetail::ToStored(Bubble->mBubbleY, f)),
                                QString::number(HelpViewerDetail::ToStored(Bubble->mTargetX, f)),
                                QString::number(HelpViewerDetail::ToStored(Bubble->mTargetY, f)),
                                text};
    return fields.join(QLatin1Char('|')) + QLatin1Char('\n');
}

void cHelpViewer::ConnectHelpBubbleSignals(cHelpBubble* Bubble)
{
    connect(Bubble, &cHelpBubble::ShownChanged, this, &cHelpViewer::HelpBubbleShownChanged);
    // The layered layout may hand a bubble to the dialog, which can delete it
    // before the viewer when the shell closes.
    connect(Bubble, &QObject::destroyed, this, [this, Bubble] {
        // Searched by value, and the pointer is only compared: when destroyed is emitted the
        // bubble part of the object is already gone, so its tag can no longer be read.
        for (auto it = mHelpBubbles.begin(); it != mHelpBubbles.end();)
            it = it.value() == Bubble ? mHelpBubbles.erase(it) : it + 1;
    });
    if (!mEditMode)
        return;
    connect(Bubble, &cHelpBubble::DeletePressed, this, &cHelpViewer::HelpBubbleDeleted);
    connect(Bubble, &cHelpBubble::TagChanged, this, &cHelpViewer::HelpBubbleTagChanged);
    connect(Bubble, &cHelpBubble::DirtyChanged, this, &cHelpViewer::HelpBubbleDirty);
}

// An override replaces the whole path by the tag pushed last. Bubbles are only marked here; they
// reach the layer through Show.
void cHelpViewer::SetHelpPath(QStringList HelpPath)
{
    LoadHelpFileOnce();
    mHelpPath.clear();
    if (mOverrideHelpTags.isEmpty())
    {
        for (const QString& tag : qAsConst(HelpPath))
            if (!tag.isEmpty())
                mHelpPath.append(tag);
    }
    else
        mHelpPath.append(mOverrideHelpTags.last());

    const QList<cHelpBubble*> bubbles = mHelpBubbles.values();
    for (cHelpBubble* bubble : bubbles)
    {
        const int matches = mHelpPath.count(bubble->mTag);
        if (matches == 0)
        {
            bubble->setVisible(false);
            bubble->SetShown(false);
            continue;
        }
        bubble->setVisible(true);
        bubble->SetShown(true);
        if (mEditMode)
            for (int i = 0; i < matches; ++i)
                bubble->SetHelpTags(mHelpPath);
    }
    // HelpBubbleShownChanged signals only when the count falls to zero. If nothing was shown
    // before and the new path matches nothing, there is no fall, so the end of help is reported
    // here.
    if (mHelpBubblesShownCount == 0 && !mEditMode)
        emit AllHelpTurnedOff();
}

void cHelpViewer::PlaceOnLayer(QWidget* widget)
{
    if (mLayoutGuard == nullptr)
        return;
    // A bubble dismissed by a press is still registered; it must not be
    // registered twice.
    mLayoutGuard->RemoveFromLayer(widget);
    mLayoutGuard->AddToLayer({widget, widget->geometry(), UI_LAYER_15, false});
}

// The body, the bubble and the edit widgets are separate entries on the layer, so each has to be
// removed by itself.
void cHelpViewer::TakeOffLayer(cHelpBubble* Bubble)
{
    if (mLayoutGuard == nullptr)
        return;
    mLayoutGuard->RemoveFromLayer(Bubble->mBodyWidget);
    mLayoutGuard->RemoveFromLayer(Bubble);
    for (QWidget* widget : qAsConst(Bubble->mEditWidgets))
        mLayoutGuard->RemoveFromLayer(widget);
}

void cHelpViewer::Show()
{
    LoadHelpFileOnce();
    if (mEditMode)
        for (QWidget* button : {mNewButton, mSaveButton, mReloadButton})
            PlaceOnLayer(button);
    const QList<cHelpBubble*> bubbles = mHelpBubbles.values();
    for (cHelpBubble* bubble : bubbles)
        ShowHelpBubble(bubble);
}

// Bubbles lose their shown mark here, so a later Show brings back only the buttons until
// SetHelpPath has marked bubbles again.
void cHelpViewer::Hide()
{
    if (mEditMode && mLayoutGuard != nullptr)
        for (QWidget* button : {mNewButton, mSaveButton, mReloadButton})
            mLayoutGuard->RemoveFromLayer(button);
    const QList<cHelpBubble*> bubbles = mHelpBubbles.values();
    for (cHelpBubble* bubble : bubbles)
        HideHelpBubble(bubble);
}

void cHelpViewer::ShowHelpBubble(cHelpBubble* Bubble)
{
    if (!Bubble->mShown)
        return;
    PlaceOnLayer(Bubble->mBodyWidget);
    PlaceOnLayer(Bubble);
    if (mEditMode)
        for (QWidget* widget : qAsConst(Bubble->mEditWidgets))
            PlaceOnLayer(widget);
    // A widget shown asks for its repaint through a posted event. A frame
    // the window draws before that event is handled (one asked for at once,
    // as a press or a Qt Quick view's new frame asks) would show of the
    // bubble only what lies where that frame repaints: the rest would stay
    // under the views until the next frame. Marked now, the bubble is whole
    // in the first frame that shows it.
    Bubble->mBodyWidget->update();
    Bubble->update();
}

void cHelpViewer::HideHelpBubble(cHelpBubble* Bubble)
{
    if (!Bubble->mShown)
        return;
    // Off the layer before the mark is cleared: clearing it for the last bubble can emit
    // AllHelpTurnedOff, and listeners should then find the layer empty of bubbles.
    TakeOffLayer(Bubble);
    Bubble->SetShown(false);
}

// Pushing or popping a tag changes nothing on screen; it takes effect at the next SetHelpPath.
void cHelpViewer::PushOverrideHelpTag(const QString& Tag)
{
    mOverrideHelpTags.append(Tag);
}

void cHelpViewer::PopOverrideHelpTag()
{
    if (!mOverrideHelpTags.isEmpty())
        mOverrideHelpTags.removeLast();
}

void cHelpViewer::HelpBubbleShownChanged(bool Shown)
{
    // Relies on one signal for each real change. With two bubbles shown, hiding the first leaves 1
    // and is silent, hiding the second leaves 0 and reports the end of help.
    mHelpBubblesShownCount += Shown ? 1 : -1;
    if (!Shown && mHelpBubblesShownCount == 0 && !mEditMode)
        emit AllHelpTurnedOff();
}

void cHelpViewer::SetHelpBubblesShownCount(int Count)
{
    mHelpBubblesShownCount = Count;
    if (Count == 0 && !mEditMode)
        emit AllHelpTurnedOff();
}

void cHelpViewer::SaveToHelpFile()
{
    const QString fileName = HelpFilePath();
    QStringList lines;
    const QList<cHelpBubble*> bubbles = mHelpBubbles.values();
    for (cHelpBubble* bubble : bubbles)
    {
        const QString line = CreateFileLineFromHelpBubble(bubble);
        if (!line.isEmpty())
            lines.append(line);
    }
    // Sorted as text, so the same bubbles give the same file whatever order they were added in.
    // Numbers compare by character: 100 comes before 20.
    lines.sort(Qt::CaseSensitive);
    // Added after the sort to keep their own order, and last because a load stops at the first
    // line it cannot read: any bubble written below them would be lost to it.
    for (const QString& unread : qAsConst(mUnreadLines))
        lines.append(unread + QLatin1Char('\n'));
    // Written beside the old file and renamed over it once whole, so a failed
    // save (a full disk, a read-only folder) leaves the old file as it was.
    if (!StoredFileNames::SaveWhole(fileName, lines.join(QString()).toUtf8()))
    {
        HELP_VIEWER_TRACE("Could not write help file '%s'", qPrintable(fileName));
        // The bubbles are not reloaded, so the edits stay in memory and can be saved again.
        return;
    }
    ReloadHelpFile();
    EnableEditButtons(false);
}

// Drops unsaved edits. The order matters: the old bubbles leave the layer before they are deleted,
// and the new ones need their marks from SetHelpPath before Show can place them.
void cHelpViewer::ReloadHelpFile()
{
    Hide();
    LoadHelpFile();
    SetHelpPath(QStringList(mHelpPath));
    Show();
    // Showing an editable bubble loads its text into the text box, which
    // counts as a change: the rebuilt bubbles start clean, so that the next
    // real change enables Save again.
    for (cHelpBubble* bubble : qAsConst(mHelpBubbles))
        bubble->SetDirty(false);
    // Comes last because HelpBubbleDirty enables the buttons on any DirtyChanged, even one that
    // reports a bubble turned clean by the loop above.
    EnableEditButtons(false);
}

void cHelpViewer::HelpBubbleDirty()
{
    EnableEditButtons(true);
}

// The new bubble belongs to the last tag of the path; without a path there is no tag to give it.
// At a factor of 1 it appears at 462, 70, below the buttons, which end at 50.
void cHelpViewer::CreateNewHelpBubble()
{
    if (mHelpPath.isEmpty())
        return;
    const QString tag = mHelpPath.last();
    if (tag.contains(QLatin1Char('|')))
    {
        HELP_VIEWER_TRACE("Help tag '%s' contains '|': no bubble made", qPrintable(tag));
        return;
    }
    const double f = cScreenScaling::GetScalingFactor();
    auto* bubble = new cHelpBubble(tag, static_cast<int>(462 * f), static_cast<int>(70 * f), static_cast<int>(562 * f),
                                   static_cast<int>(90 * f), QStringLiteral("Enter text"), true, this);
    // Connected before SetDirty, so that the new bubble's own change enables Save.
    ConnectHelpBubbleSignals(bubble);
    mHelpBubbles.insert(tag, bubble);
    bubble->setVisible(true);
    bubble->SetShown(true);
    bubble->SetHelpTags(mHelpPath);
    bubble->SetDirty(true);
    ShowHelpBubble(bubble);
}

void cHelpViewer::HelpBubbleDeleted()
{
    auto* bubble = qobject_cast<cHelpBubble*>(sender());
    if (bubble == nullptr)
        return;
    bubble->SetDirty(true);
    HideHelpBubble(bubble);
    // Finds the entry by tag and pointer together, leaving other bubbles of that tag alone. This
    // needs the map key to equal mTag, which HelpBubbleTagChanged maintains.
    mHelpBubbles.remove(bubble->mTag, bubble);
    // Not deleted here, since the bubble is the sender and its signal is still being delivered.
    mRetiredBubbles.append(bubble);
}

void cHelpViewer::HelpBubbleTagChanged()
{
    auto* bubble = qobject_cast<cHelpBubble*>(sender());
    if (bubble == nullptr)
        return;
    // The bubble already carries its new tag, so the old key is unknown and the entry is looked up
    // by pointer. The loop ends right after the erase, which invalidates the iterator.
    for (auto it = mHelpBubbles.begin(); it != mHelpBubbles.end(); ++it)
    {
        if (it.value() == bubble)
        {
            mHelpBubbles.erase(it);
            break;
        }
    }
    mHelpBubbles.insert(bubble->mTag, bubble);
}
