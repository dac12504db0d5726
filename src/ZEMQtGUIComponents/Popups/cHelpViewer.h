#pragma once

// The on-screen help: owns every help bubble, reads them from the help file,
// shows those whose tag is on the current help path and hides them again.
// With the marker file on the USB drive at start it is also the help editor:
// bubbles can be added, moved, retagged, re-worded, deleted and saved.

#include <QList>
#include <QMultiMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

QT_BEGIN_NAMESPACE
class QToolButton;
QT_END_NAMESPACE
class cHelpBubble;
class cLayeredWidgetLayout;

class cHelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The folder of the USB drive the hot-plug watcher holds, ending with the
    // separator, or empty. The application registers it at start; without
    // one there is no drive and so no help editor.
    using tUSBFolderSource = std::function<QString()>;
    static void SetUSBFolderSource(tUSBFolderSource source);

    cHelpViewer(cLayeredWidgetLayout* Layout, QWidget* Parent);
    ~cHelpViewer() override;

    void SetHelpPath(QStringList HelpPath);
    void Show();
    void Hide();
    void ShowHelpBubble(cHelpBubble* Bubble);
    void HideHelpBubble(cHelpBubble* Bubble);
    void PushOverrideHelpTag(const QString& Tag);
    void PopOverrideHelpTag();
    static QString GetHelpVersion();

    // Reads the help file anew, its bubbles made again (help turned off).
    void LoadHelpFile();
    // Reads the help file unless it was read already. A viewer reads it
    // when its help is first asked for (at once with the help editor): most
    // sessions never press Help, and a help file's hundreds of bubbles are
    // widgets held for as long as the window stays.
    void LoadHelpFileOnce();
    void ClearHelpBubbles();
    cHelpBubble* CreateHelpBubbleFromFileLine(QString Line);
    QString CreateFileLineFromHelpBubble(cHelpBubble* Bubble);
    void ConnectHelpBubbleSignals(cHelpBubble* Bubble);
    void SetHelpBubblesShownCount(int Count);

    static QString HelpFilePath();
    // True when the help file could not be read at the last load and so
    // there is no bubble to show (outside the editor, which makes them).
    bool LacksItsFile();

    QMultiMap<QString, cHelpBubble*> mHelpBubbles;
    int mHelpBubblesShownCount = 0;
    cLayeredWidgetLayout* mLayout = nullptr;
    QToolButton* mNewButton = nullptr;
    QToolButton* mSaveButton = nullptr;
    QToolButton* mReloadButton = nullptr;
    QStringList mHelpPath;
    QStringList mOverrideHelpTags;
    bool mEditMode = false;
    // The lines from the first one that could not be read to the end of the
    // file, as read: a save writes them back after the bubbles.
    QStringList mUnreadLines;
    bool mHelpFileRead = false;
    // Whether the file was read (or tried) since the viewer was made.
    bool mHelpFileLoaded = false;

signals:
    void AllHelpTurnedOff();

private slots:
    void HelpBubbleShownChanged(bool Shown);
    void HelpBubbleDeleted();
    void HelpBubbleTagChanged();
    void CreateNewHelpBubble();
    void SaveToHelpFile();
    void ReloadHelpFile();
    void HelpBubbleDirty();

private:
    // The bubbles of the help file, those made before gone.
    void ReadHelpFile();
    // Registers the widget on the help layer once, in its current geometry.
    void PlaceOnLayer(QWidget* widget);
    void TakeOffLayer(cHelpBubble* Bubble);
    void EnableEditButtons(bool enabled);

    // The layout may go before the viewer when the shell closes.
    QPointer<cLayeredWidgetLayout> mLayoutGuard;
    // Bubbles deleted in the editor: off screen and out of the file, freed
    // with the viewer.
    QList<QPointer<cHelpBubble>> mRetiredBubbles;
};
