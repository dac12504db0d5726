#pragma once

// Writes the touch screen's help file from the bubble table: run in the
// program itself with "--write-help-bubbles FOLDER", it waits for the touch
// screen, opens each screen of the table in turn, finds every row's control
// by its object name, lays its bubble out beside the control in design units
// (pixels at scaling factor 1) and writes "HelpBubbles.txt" and "Version.txt"
// into FOLDER, then ends the program: with 0 when every row found its
// control under its tag and, on every screen, panel and page looked at,
// each bubble shown there points at a control of its name, clears the
// others shown with it and, at the scale written and at each measured,
// lies on no text or control there that it does not speak for (but on the
// views named crowded, where that is traced) and, box or tip, on no tab's
// name, its own bar's neither; else 1. GUI thread only.

#include <QObject>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QWidget;
class cIPCtlrUIManager;
class cMixerConfigForm;
struct sMixerConfigurationSettings;
class cUIManagerHolder;
class cUserInterfaceDialog;
enum eIPControllerManagerType : int;
namespace HelpBubbleTable
{
struct sRow;
}

class cHelpBubbleWriter : public QObject
{
    Q_OBJECT
public:
    static constexpr char cOption[] = "--write-help-bubbles";
    // Written beside the help file: each bubble's box and control, for the
    // checks of the bubbles on screen (not part of the installed help).
    static constexpr char cPlacesFile[] = "HelpBubblePlaces.txt";
    // The folder the option names, or empty when the program was not asked.
    static QString RequestedFolder(const QStringList& arguments);
    // The bubbles are laid out where the forms lie at the scale these name
    // ("--help-bubbles-scale 1.01"), not at the one the screen the writer
    // runs on gives; 0 when none is named.
    static constexpr char cScaleOption[] = "--help-bubbles-scale";
    static double RequestedScale(const QStringList& arguments);
    // A run that only finds the controls, at its scale, and writes where they
    // lie on each view into this file in FOLDER, then ends: with 0 when every
    // row found its control.
    static constexpr char cMeasureOption[] = "--help-bubbles-measure-only";
    static constexpr char cControlsFile[] = "HelpBubbleControls.txt";
    // Such a file of another scale's run ("--help-bubbles-measured FILE", as
    // many as there are): each tip points where its control lies at that
    // scale too, and where it does not, the writing fails. The file is read
    // once every view is looked at: a run measuring beside this one may
    // still be writing it, and it is waited for.
    static constexpr char cMeasuredOption[] = "--help-bubbles-measured";

    explicit cHelpBubbleWriter(const QString& folder, QObject* parent = nullptr);

    // Where a bubble lies for its control: beside it, its tip pointing at
    // the control's middle or, for a control that shows its own label,
    // stopping just inside its edge nearest the box, short of the label; or
    // on the control itself, over the part of it nearest its top (a block's
    // caption, a tab bar's tabs), its tip pointing at the control's middle
    // from a short way off.
    enum class ePlace
    {
        Beside,
        BesideTipAtEdge,
        OnControl
    };
    // The box of a bubble of the given size for a control, in design units:
    // the nearest to the control's middle inside the screen, clear of the
    // control and of the places given (and, where there is room, with its
    // outline, box and tip, clear of the boxes given and the box clear of
    // the outlines given, which the placement tells); below the control
    // when there is no room. On the control, the nearest to the middle of
    // its top edge that lies inside it. Of those places, one whose tip
    // crosses the fewest of the controls to avoid given (the placement
    // tells how many). Its tip ends inside the part of the control given
    // (where it lies at every scale), the nearest it can to where it would
    // end in the control. It keeps off the texts the control draws (its
    // value, its legend, a tab's name), box and tip: the tip stops at the
    // control's edge, or where it draws none; on the control, the box lies
    // where it draws none, or beside it when there is no such room. Of the
    // places whose tips cross as few controls, one whose tip keeps off the
    // words given too, where one lies not far beyond the nearest (or at any
    // reach, when asked).
    struct sPlacement
    {
        QRect mBox;
        bool mTipsClear;
        QPoint mTarget;
        int mTipCrossings = 0;
    };
    static sPlacement PlaceBox(const QRect& control, QSize box, const std::vector<QRect>& placed,
                               const std::vector<QRect>& boxes, const std::vector<QPainterPath>& outlines,
                               ePlace place = ePlace::Beside, const std::vector<QRect>& tipsAvoid = {},
                               const QRect& pointInto = QRect(), const std::vector<QRect>& ownTexts = {},
                               const std::vector<QRect>& tipsOffWords = {}, bool wordsAtAnyReach = false);

    // Where the bubble of an area shown below every screen lies, by the
    // area alone: as PlaceBox would, but in the band across its middle, off
    // the headings its views show along its top and the strips' names
    // along its foot, which a user reads on every view of it.
    static sPlacement PlaceAreaBubble(const QRect& area, QSize box, ePlace place = ePlace::Beside,
                                      const QRect& pointInto = QRect(), const std::vector<QRect>& ownTexts = {});

    // Where a bubble's box lies on what it does not speak for: the controls
    // given (another's, one kept clear) its tip does not point at, and the
    // texts given that lie in none of the controls it points at or of its
    // own (its name's places, as many as there are). Of a control that
    // fills much of the screen only the middle counts.
    struct sCovered
    {
        QRect mPlace;
        bool mText;
        // A text of its own control (a tip or box where no place kept off
        // them): traced and counted.
        bool mOwn = false;
        // Crossed by its tip alone, its box off it: traced and counted.
        bool mTip = false;
        // A tab's name, which a user reads to find a page: box or tip on it
        // is a fault.
        bool mTabName = false;
    };
    // The texts of its own control (its value, its legend, a tab's name)
    // that a bubble's box or tip lies on.
    static std::vector<QRect> OnOwnTexts(const QRect& box, QPoint target, const std::vector<QRect>& ownTexts);
    // The tabs' names given that a bubble's box or tip lies on.
    static std::vector<sCovered> OnTabNames(const QRect& box, QPoint target, const std::vector<QRect>& names);
    static std::vector<sCovered> CoveredPlaces(const QRect& box, QPoint target, const std::vector<QRect>& own,
                                               const std::vector<QRect>& controls, const std::vector<QRect>& texts);
    // How the check of the layout takes a place a bubble shown on the view
    // lies on: a fault, box or tip; but a text of its own control, and on
    // the views whose tips may cross others a place its tip alone crosses,
    // each traced and counted.
    enum class eCoveredIs
    {
        Fault,
        OwnText,
        TracedTip
    };
    static eCoveredIs Judged(int view, const sCovered& place);

    // What a bubble lies on, at every scale of the views that show it:
    // others' places under its box, those its tip alone crosses, and its
    // own control's texts (under its box or its tip).
    struct sLiesOn
    {
        std::size_t mBox = 0;
        std::size_t mTip = 0;
        std::size_t mOwn = 0;
        sLiesOn& operator+=(const sLiesOn& more)
        {
            mBox += more.mBox;
            mTip += more.mTip;
            mOwn += more.mOwn;
            return *this;
        }
    };
    // True for bubbles moved to keep their tips off the words that lie
    // better than where they were: their tips across fewer places, their
    // boxes on no more; a tip on its own control's text weighs half a place
    // crossed, as where the bubble is first placed.
    static bool LiesBetter(const sLiesOn& moved, const sLiesOn& was);
    // The same places that a bubble's tip, from its box to its target,
    // crosses where its box does not lie on them.
    static std::vector<sCovered> TipCoveredPlaces(const QRect& box, QPoint target, const std::vector<QRect>& own,
                                                  const std::vector<QRect>& controls, const std::vector<QRect>& texts);

    // Of the controls of other bubbles given, those that lie in none of a
    // bubble's own that fills much of the screen: an area's bubble speaks
    // for the controls the area holds, as it does for its texts (but not
    // for those kept clear, which every bubble keeps off).
    static std::vector<QRect> OutsideOwnAreas(const std::vector<QRect>& own, const std::vector<QRect>& controls);

    // Whether the window has work of its own still to come that may change
    // what it shows: a shown Qt Quick view, image or component still
    // loading, an animation of its widgets or shown items running to an
    // end, a timer of one of its objects due to fire once within the
    // bound of a screen's rest. The screens are looked at once it has none.
    static bool WorkToCome(QWidget* window);

    // Whether every IP-controller page of the manager's side in the window
    // shows the kind and slot as selected: taken over by the manager and
    // named in the title over the page.
    static bool SelectionShown(QWidget* window, const cIPCtlrUIManager* manager, eIPControllerManagerType type,
                               unsigned short slot);

    // Where the shown controls of that object name lie in the window, in
    // design units: the form's widgets, then the items of its Qt Quick
    // views, each as drawn (a scaled or turned item where it shows).
    static std::vector<QRect> ControlPlaces(QWidget* window, QWidget* form, const char* name);

    // Where the form's shown effect panels have their titles and their
    // controls' labels painted into their pictures, in design units: the
    // texts a bubble keeps off as it keeps off a caption (a title on the
    // faces the table names).
    static std::vector<QRect> FaceTextPlaces(QWidget* window, QWidget* form);
    // Of those, the labels that name the controls lying at the places
    // given (each painted beside a control whose middle lies in one): a
    // bubble of such a control speaks for them, as for its own legend.
    static std::vector<QRect> FaceLabelsNaming(QWidget* window, QWidget* form, const std::vector<QRect>& controls);
    // The shown captions of the form's effect panels beside the controls at
    // the places given (within a gap of one) whose words are the name a
    // bubble's text gives them before its colon: it speaks for them as for
    // their own legend.
    static std::vector<QRect> CaptionsNaming(QWidget* window, QWidget* form, const std::vector<QRect>& controls,
                                             const QString& bubbleText);

    // Where the form's shown effect panels draw their graphs (a curve, an
    // envelope), in design units: what a user reads there as a text. The
    // boxes keep off them where there is room, and may together lie on no
    // more of one than the share below.
    static std::vector<QRect> FaceGraphPlaces(QWidget* window, QWidget* form);
    static constexpr double cMostOfAGraph = 0.5;
    // The share of the graph's area that the boxes lie on, a part two of
    // them lie on counted once.
    static double ShareCovered(const QRect& graph, const std::vector<QRect>& boxes);
    // Whether bubbles lying on that share of a graph of the view is a fault
    // (on the views whose tips may cross others, it is traced for now).
    static bool HidesTheGraph(int view, double share);

    // Where the form's shown tabs draw their names, in design units: along
    // a bar's tabs, up the side of a stacked list's, in its widgets and in
    // its Qt Quick views. No bubble lies on one, box or tip.
    static std::vector<QRect> TabNamePlaces(QWidget* window, QWidget* form);
    // Where the form's shown captions put their words, in design units: a
    // caption that paints no box only where its letters lie, one that does
    // all over. The texts a tip keeps off.
    static std::vector<QRect> CaptionWordPlaces(QWidget* window, QWidget* form);

    // Where the form's shown Qt Quick views draw their texts, in design
    // units: each text's words as far as its view and the clipping items
    // above it show them, a turned text's as turned.
    static std::vector<QRect> QtQuickTextPlaces(QWidget* window, QWidget* form);

    // Where the shown tall lists of that object name in the form read, in
    // design units: each one's selected row and the rows either side of it,
    // its first two rows while none is selected. What a bubble keeps off
    // on a view that lets bubbles lie on a tall list's other rows.
    static std::vector<QRect> TallListsRead(QWidget* window, QWidget* form, const char* name);

private slots:
    void Step();

private:
    cUserInterfaceDialog* Dialog() const;
    // The program's holder, from the services the touch screen was given;
    // null before they exist.
    cUIManagerHolder* Holder() const;
    QStringList CurrentHelpPath(cUserInterfaceDialog* dialog) const;
    // True once every row of the current screen is looked at or the screen
    // has had its time.
    bool WriteScreenRows(cUserInterfaceDialog* dialog, bool lastChance);
    struct sView;
    // Lays out the bubbles of a view looked at, once every view has been,
    // in the order they were looked at.
    void LayOutView(const sView& view);
    // True for a row's bubble that shows on another view too, one with rows
    // of its own (not one that shares another's tags).
    bool ShownElsewhere(const HelpBubbleTable::sRow* row) const;
    // True for the other view given, one with rows of its own, when it
    // shows the row's bubble too.
    static bool ShowsItToo(const HelpBubbleTable::sRow* row, const sView& other);
    // True for a view that shows another's forms under the same tags.
    static bool SharesForms(int view);
    // What a bubble laid out on another view is checked against on this
    // one: the view's controls but its own and those it keeps clear, and
    // apart its captions and the headings of the areas beside it; and apart, when asked for, the controls its own
    // lies in (else among the controls).
    void CollectObstacles(const sView& view, const HelpBubbleTable::sRow* row, std::vector<QRect>& controls,
                          std::vector<QRect>& captions, std::vector<QRect>* holders = nullptr) const;
    // True once the touch screen has nothing of its own still to come (no
    // view, image or component loading, no animation running to an end, no
    // timer of its objects due to fire once) and every shown widget and
    // item lies where it lay at the last look, made since the last step was
    // taken and as settled (or once the screen has had its time).
    bool AtRest(cUserInterfaceDialog* dialog, qint64 now);
    // Brings the current view into the state its rows are found in, a step
    // each time it is called once the last has settled: true once it is
    // there, or when it cannot be (the missing rows then tell).
    bool PrepareView(cUserInterfaceDialog* dialog, int view, qint64 now);
    bool ShowSouthMeters(cUserInterfaceDialog* dialog, qint64 now);
    bool PatchTalkbackSocket(cUserInterfaceDialog* dialog);
    bool SelectIPController(cUserInterfaceDialog* dialog, eIPControllerManagerType kind);
    // The FX rack's first unit with the factory preset of that name recalled:
    // true once the face of the tag shows. The back panel or the library
    // opened, and closed again.
    bool RecallFXPreset(cUserInterfaceDialog* dialog, const char* preset, const char* tag);
    bool OpenFXPanel(cUserInterfaceDialog* dialog, int view);
    void CloseFXPanel(cUserInterfaceDialog* dialog, int view);
    // The shown network or user profile page (for the permissions too) laid
    // out as connected, or as the connection gives again; false when there
    // is none.
    bool LightSetup(cUserInterfaceDialog* dialog, bool lit);
    bool ShowConnectedLayout(cUserInterfaceDialog* dialog, int view, bool connected);
    // The permissions opened over the user profile page laid out as
    // connected: true once they are shown. And closed again.
    bool OpenPermissions(cUserInterfaceDialog* dialog, int view, qint64 now);
    void ClosePermissions(cUserInterfaceDialog* dialog);
    // The selected scene's recall filter opened, as its key opens it: true
    // once it shows.
    bool OpenRecallFilter(cUserInterfaceDialog* dialog);
    // The shown Ins A page's insert patched to a dynamics unit as a user
    // patches it: true once the unit's face shows there. Its library opened
    // over the face as the surface's library key opens it: true once it
    // shows.
    bool PatchDynamicsInsert(cUserInterfaceDialog* dialog);
    bool OpenDynamicsLibrary(cUserInterfaceDialog* dialog);
    // The shown dynamics face on that page of its view keys: true once it
    // is there.
    bool ShowDynamicsPage(cUserInterfaceDialog* dialog, int page);
    // The shown Ins A page's insert patched to the rack's effect as a user
    // patches it: true once its face shows there.
    bool PatchFXInsert(cUserInterfaceDialog* dialog);
    // The send chosen as that source (the return following it), then
    // Apply, once: false until the unit's face shows. And the insert
    // unassigned again, as a confirmed Unassign does.
    bool PatchInsert(cUserInterfaceDialog* dialog, int source);
    void UnpatchInsert(cUserInterfaceDialog* dialog);
    // The first soft key's function chosen as Mute, as a touch on the
    // function list chooses it: true once the page shows it; and the
    // function shown before chosen again.
    bool ChooseSoftkeyMute(cUserInterfaceDialog* dialog);
    void RestoreSoftkeyFunction(cUserInterfaceDialog* dialog);
    // The selected scene's embedded recalls, and the update's scope chosen
    // by hand, opened as their keys open them: true once they show.
    bool OpenEmbeddedRecall(cUserInterfaceDialog* dialog);
    bool OpenManualScope(cUserInterfaceDialog* dialog);
    // That mains layout applied on the mixer configuration page as a user
    // applies it: true once the rack unit has it and no apply runs (at
    // once when it has it already).
    bool ApplyMainsLayout(cUserInterfaceDialog* dialog, int mode);
    // A mixer configuration applied the same way, what the rack unit has
    // told once it has it: chosen on the form as a user chooses it, then
    // applied (what names it for the trace).
    bool ApplyMixerConfiguration(cUserInterfaceDialog* dialog, const QString& what,
                                 const std::function<bool(const sMixerConfigurationSettings&)>& has,
                                 const std::function<void(cMixerConfigForm&)>& choose);
    // The FX rack's first unit fed by the first FX send, as a user feeds
    // it: a mixer configuration with FX sends applied, then, where that
    // leaves it unfed, that send chosen on the unit's back panel and
    // applied: true once its send and return panels show below its face.
    bool FeedFXUnit(cUserInterfaceDialog* dialog);
    // The shown routing's 5.1 controls opened as a touch on the surround
    // square opens them, with a 5.1 main applied first: true once they
    // show. And closed again, and the mains layout before applied: true
    // once it is.
    bool OpenSurroundControls(cUserInterfaceDialog* dialog);
    bool CloseSurroundControls(cUserInterfaceDialog* dialog);
    // Puts back what the preparation changed that later views show.
    void RestoreView(cUserInterfaceDialog* dialog, int view);
    // What takes more than one step to put back: true once it is back.
    bool RestoreViewSteps(cUserInterfaceDialog* dialog, int view);
    void CheckViews();
    // True once every file of the other scales measured is there to be
    // read, or has been waited for too long (told).
    bool MeasuredFilesThere(qint64 now);
    // On each view looked at, at the scale written and at each measured,
    // no bubble shown there lies on a text or control of the view its tip
    // does not point at, box or tip: a fault, but as Judged tells.
    void CheckCovered();
    // On each view looked at, the bubbles shown there lie together on no
    // more than the share allowed of any graph its faces draw: a fault.
    void CheckGraphs();
    // What a box of the bubble of the view's row given, its tip there,
    // lies on at each scale, the written first; with the places its tip
    // alone crosses too, when asked.
    std::vector<std::pair<double, std::vector<sCovered>>> CoveredOnView(const sView& view, std::size_t row,
                                                                        const QRect& box, QPoint target,
                                                                        bool withTips = false) const;
    // Where the controls of the row's name draw their own texts on the
    // view, at the scale written and at each measured.
    std::vector<QRect> OwnTextsAtEveryScale(const sView& view, const HelpBubbleTable::sRow* row) const;
    // Where the controls lie at the other scales measured, each view's
    // (by its screen) each row's (by its place in the table): false, and
    // told, when a file cannot be read.
    bool ReadMeasured();
    // Each row's control taken where it lies at every scale measured (the
    // part it covers at all of them): its tip points there at each.
    void PointIntoEveryScale();
    bool WriteControls(const QString& path) const;
    void Finish();

    QString mFolder;
    bool mMeasureOnly = false;
    QStringList mMeasuredFiles;
    // Of each scale measured: the scale, and each view's rows' controls.
    struct sMeasured
    {
        double mScale = 0.0;
        std::vector<std::pair<std::pair<int, int>, std::vector<QRect>>> mControls;
        const std::vector<QRect>* Of(int screen, int row) const;
    };
    std::vector<sMeasured> mMeasured;
    // The rows whose control lies at that scale nowhere it lies where they
    // are laid out: their tips cannot point at it there.
    std::vector<std::pair<const HelpBubbleTable::sRow*, double>> mUnpointable;
    // When the files of the other scales were first waited for; -1 before.
    qint64 mMeasuredWaitStart = -1;
    QTimer mTimer;
    std::vector<int> mScreens;
    std::size_t mScreenIndex = 0;
    bool mScreenRequested = false;
    // Steps taken to open the current view's panel or page.
    int mOpenSteps = 0;
    bool mMenuOpened = false;
    bool mListOpened = false;
    // Steps taken to prepare the current view, and when the first was.
    int mPrepareSteps = 0;
    qint64 mPrepareStart = 0;
    // The view is in the state its bubbles are found in; what that took
    // settles before it is measured.
    bool mViewPrepared = false;
    qint64 mScreenStart = 0;
    qint64 mStart = 0;
    // Where the current view's controls were at the last look: its bubbles
    // are written once two looks in a row find them all in the same places.
    std::vector<QRect> mLastPlaces;
    // Where the touch screen's widgets and items were at the last look, and
    // the step (its mScreenStart) that look followed; -1 before any.
    std::vector<QRect> mRestPlaces;
    qint64 mRestMark = -1;
    QStringList mLines;
    // The bubbles laid out so far, each shown wherever its tag is on the
    // help path (those shown beside every screen laid out on the first).
    struct sLaid
    {
        const HelpBubbleTable::sRow* mRow;
        QRect mControl;
        QRect mBox;
        QPainterPath mOutline;
        QPoint mTarget;
        // The part of the control where it lies at every scale measured.
        QRect mPointInto;
    };
    std::vector<sLaid> mLaid;
    // A row's control found on the view it is laid out on, and where its
    // bubble lies for it.
    struct sFound
    {
        const HelpBubbleTable::sRow* mRow;
        QRect mControl;
        ePlace mPlace;
        // The part of it where it lies at every scale measured too, which
        // its tip points into; empty: the whole of it.
        QRect mPointInto;
    };
    // Each screen, panel and page as looked at: its help path, where the
    // shown controls of the name of every row of a tag on it were, the
    // controls of its own rows, those it keeps clear and its shown captions.
    struct sView
    {
        int mScreen;
        std::vector<std::pair<const HelpBubbleTable::sRow*, std::vector<QRect>>> mControls;
        QStringList mPath;
        std::vector<sFound> mFound;
        std::vector<QRect> mKeptClear;
        std::vector<QRect> mCaptions;
        // The titles the areas beside it draw across their panels' tops:
        // headings a bubble laid out on another view keeps off.
        std::vector<QRect> mTitles;
        // Its captions and headings named to be kept free.
        std::vector<QRect> mTextsKeptClear;
        // Every text it shows: the captions of its forms and corners, those
        // inside controls too, and the headings of all their panels.
        std::vector<QRect> mTexts;
        // The words of those a tip keeps off: a caption that paints only
        // its words where its letters lie (a tip across its empty part
        // crosses nothing to read), the other texts whole.
        std::vector<QRect> mWords;
        // The rows whose control is a tall list: see TallListRow.
        std::vector<const HelpBubbleTable::sRow*> mTallLists;
        // Where each row's controls (as mControls) draw their own texts.
        std::vector<std::vector<QRect>> mOwnTexts;
        // Where its shown tabs draw their names, on bars and side lists:
        // no bubble lies on one, box or tip.
        std::vector<QRect> mTabNames;
        // The graphs its effect faces draw.
        std::vector<QRect> mGraphs;
        bool mLaysEveryScreen = false;
    };
    // Where a bubble's tip crosses words of the view, it is laid out again
    // alone, the others where they are, its tip off them where it can (and
    // then, where that does not do, its box kept off the texts however far
    // that takes it), and then together with each other bubble in turn: the
    // new places are kept when their tips cross fewer and their boxes lie on
    // no more, each tip crossing no more controls and no bubble. The
    // function given lays out the bubbles of the order again, the others
    // where they are, their tips off the words (their boxes off the texts,
    // and the words looked for at any reach, when asked): false where a tip
    // then crosses a bubble.
    void KeepTipsOffWords(
        const sView& view, const std::vector<sFound>& found,
        const std::function<bool(const std::vector<std::size_t>&, bool, bool, std::vector<sPlacement>&)>& layOutAgain,
        std::vector<sPlacement>& boxes, const std::vector<sPlacement>& pinned) const;
    // On the views the table names, a tall list is an area a bubble may lie
    // on but for the rows a user reads to choose: its selected row and the rows beside it (its first
    // rows while none is selected), kept clear as a control is. Of the rest
    // only where its own tip points counts, as of an area that fills much
    // of the screen. Where the view's shown tall lists read, added to what
    // it keeps clear; and whether a row's control is one of them (or, by
    // its place at the scale written, a control is).
    static void KeepTallListsReadClear(QWidget* window, const std::vector<QWidget*>& forms, sView& view);
    static bool TallListRow(const sView& view, const HelpBubbleTable::sRow* row);
    static bool TallListAt(const sView& view, const QRect& place);
    std::vector<sView> mViews;
    bool mEveryScreenLaid = false;
    // Who was logged in on the user profile page before the permissions were
    // opened as another; -1 while they are not.
    int mLoggedInBefore = -1;
    // The soft key's function before Mute was chosen; -1 while it is not.
    int mSoftkeyFunctionBefore = -1;
    // The mains layout before the 5.1 main was applied; -1 while it is not.
    int mMainsLayoutBefore = -1;
    // Steps taken in the apply of a mains layout; and whether the view
    // looked at is being put back.
    int mApplySteps = 0;
    bool mRestoring = false;
    int mFaults = 0;
    // Where a bubble's box or tip lies on a text of its own control: no
    // place there kept it off.
    int mOnOwnTexts = 0;
    // Where a bubble's tip crosses a text or control of a view that it
    // does not point at, its box off it.
    int mTipCoveredPlaces = 0;
    // Where a tip points off its control at a scale measured, its control
    // lying there nowhere it lies where it is laid out.
    int mOffControlTips = 0;
};
