// The labels and texts of every front panel the FX screen builds, as the
// panel stands at each screen scale the touch screen is tested at: every
// label of the panel's face and every text a widget draws on it lies inside
// the panel, no control, value box or name box placed on the panel covers
// a face label or a text drawn beneath it, and every text stands whole in
// its box, clear of the panel's other texts; every panel in each of its
// modes is saved to the gallery, and every face of the factory library's
// effects writes its texts readably.

#include "FXControlUnitTestSupport.h"
#include "FXPanelModes.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/iShownText.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/TQR1FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace FXPanelLabelsTest
{
using namespace FXPanelFaces;

// A label or text on the panel, in the panel's pixels.
struct sText
{
    std::string mWhat;
    QRect mBox;
    // The panel's child the text is drawn by (null: the face, beneath all).
    const QWidget* mOwner = nullptr;
    bool mOfAWidget = false;
    // A face's text: the lines it needs, and the place it is given.
    QRect mLines = {};
    QRect mPlace = {};
    // A widget's text: the lines it needs and its box, when they differ.
    std::string mCut = {};
};

// Where a text stands to be read: a face's lines, or what a widget draws.
QRect ReadAt(const sText& text)
{
    return text.mOfAWidget ? text.mBox : text.mLines;
}

// Whether a widget's text is cut by its box: a line wider than the box
// loses letters; one a little taller than its box still shows its ink.
bool Cut(const QRect& area, const QRect& needed)
{
    return needed.left() < area.left() || needed.right() > area.right() || needed.height() > area.height() * 3 / 2;
}

std::string Describe(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return std::string(widget->metaObject()->className()) + " \"" + widget->objectName().toStdString() + "\" (" +
           std::to_string(g.x()) + ", " + std::to_string(g.y()) + ", " + std::to_string(g.width()) + " x " +
           std::to_string(g.height()) + ")";
}

std::string Describe(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ")";
}

// A design rectangle of a face drawn at size design, on the panel.
QRect Stretched(const QRect& rect, const QSize& design, const QSize& panel)
{
    const double sx = panel.width() / double(design.width());
    const double sy = panel.height() / double(design.height());
    const int left = int(std::floor(rect.x() * sx));
    const int top = int(std::floor(rect.y() * sy));
    const int right = int(std::ceil((rect.x() + rect.width()) * sx));
    const int bottom = int(std::ceil((rect.y() + rect.height()) * sy));
    return QRect(left, top, right - left, bottom - top);
}

// The lines a text drawn on a face of size design needs, on the panel: as
// wide as its words, each as high as the font's lines (turned: across).
QRect Stretched(const QFont& font, const QRect& place, int alignment, const char* text, bool turned,
                const QSize& design, const QSize& panel)
{
    const QRect along = turned ? QRect(0, 0, place.height(), place.width()) : place;
    QRect lines = QFontMetrics(font).boundingRect(along, alignment, QString::fromLatin1(text));
    if (turned)
        lines =
            QRect(place.x() + lines.y(), place.y() + (along.right() - lines.right()), lines.height(), lines.width());
    return Stretched(lines, design, panel);
}

// Where a label or title drawn on the face stands on the panel: its ink in
// the face's picture (what stands out of the grain of its ground), stretched with the picture over the whole panel; on a
// face whose panel draws its labels at its controls' own pixels, the lines'
// box of the label there.
QRect InkOf(const QImage& picture, const QRect& place, const QSize& panel)
{
    const QColor ground = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    QRect ink;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (picture.rect().contains(x, y) && !ColourProbe::Near(picture.pixelColor(x, y), ground, 12))
                ink |= QRect(x, y, 1, 1);
    return Stretched(ink, picture.size(), panel);
}

// A face's picture as its file holds it, read once for the program's cases
// (the faces are the program's resources and do not change).
const QImage& PictureOf(const sFace& face)
{
    static std::map<const sFace*, QImage> pictures;
    auto read = pictures.find(&face);
    if (read == pictures.end())
        read = pictures.emplace(&face, QImage(QStringLiteral(":/") + QLatin1String(face.mBackground))).first;
    return read->second;
}

// The face whose picture the panel shows; null for a panel with none listed.
const sFace* FaceOf(const cFXControlUnitBase* panel)
{
    static std::map<const sFace*, QImage> converted;
    const QImage shown = cPictureWork::Converted(panel->GetBackgroundPixmap().toImage(), QImage::Format_ARGB32);
    for (const sFace& face : cFaces)
    {
        auto picture = converted.find(&face);
        if (picture == converted.end())
            picture = converted.emplace(&face, cPictureWork::Converted(PictureOf(face), QImage::Format_ARGB32)).first;
        if (!shown.isNull() && picture->second == shown)
            return &face;
    }
    return nullptr;
}

// What the widget's parents let show of it on the panel: a text that
// reaches past one of them is cut there, whatever its own box holds.
QRect ShownPart(const QWidget* panel, const QWidget* widget)
{
    QRect shown(widget->mapTo(panel, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != panel;
         parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(panel, QPoint(0, 0)), parent->size());
    return shown;
}

// The panel's child that a descendant belongs to.
const QWidget* ChildOf(const QWidget* panel, const QWidget* widget)
{
    while (widget != nullptr && widget->parentWidget() != panel)
        widget = widget->parentWidget();
    return widget;
}

// What the panel shows: its face's title and labels, and each text that a
// shown widget draws, where it draws it.
std::vector<sText> TextsOn(const cFXControlUnitBase* panel, const sFace* face)
{
    std::vector<sText> texts;
    if (face != nullptr)
    {
        const QImage& picture = PictureOf(*face);
        if (face->mTitle[0] != '\0')
            texts.push_back({std::string("title \"") + face->mTitle + "\"",
                             InkOf(picture, face->mTitleRect, panel->size()), nullptr, false,
                             Stretched(TitleFont(*face), face->mTitleRect, cTitleAlignment, face->mTitle, false,
                                       picture.size(), panel->size())});
        for (int i = 0; i < face->mControlCount; ++i)
        {
            const sControl& control = face->mControls[i];
            // A page's labels are the panel's own widgets, counted below.
            if (control.mLabel[0] == '\0' || control.mPage != cAllPages)
                continue;
            const QRect place = LabelRect(control);
            const QRect lines = Stretched(LabelFont(*face), place, LabelAlignment(control), control.mLabel,
                                          control.mLabelTurned, picture.size(), panel->size());
            texts.push_back({std::string("label \"") + control.mLabel + "\"", InkOf(picture, place, panel->size()),
                             nullptr, false, lines, Stretched(place, picture.size(), panel->size())});
        }
    }
    for (const QWidget* widget : panel->findChildren<QWidget*>())
    {
        const auto* shown = dynamic_cast<const iShownText*>(widget);
        QString text;
        QRect area, needed;
        if (shown == nullptr || !widget->isVisibleTo(panel) || !shown->ShownText(&text, &area, &needed) ||
            text.isEmpty())
            continue;
        // What is drawn of it: the text as far as its box and its parents
        // let it.
        const QPoint at = widget->mapTo(panel, QPoint(0, 0));
        const QRect drawn = needed.intersected(area).translated(at);
        const QRect visible = ShownPart(panel, widget);
        std::string cut = Cut(area, needed) ? "needs " + Describe(needed) + " in its box " + Describe(area) : "";
        if (cut.empty() && !drawn.isEmpty() && !visible.contains(drawn))
            cut = "needs " + Describe(drawn) + " where its parents show " + Describe(visible);
        texts.push_back({"text \"" + text.toStdString() + "\" of " + Describe(widget),
                         drawn.intersected(visible),
                         ChildOf(panel, widget),
                         true,
                         {},
                         {},
                         cut});
    }
    return texts;
}

// What a shown widget on the panel draws over what lies under it, and the
// panel's child it belongs to.
struct sCover
{
    QRect mBox;
    const QWidget* mChild;
    std::string mWhat;
    bool mText = false;
};

// A text box covers with its text only; a plain container, the library
// strip and a mouse-transparent overlay draw nothing of their own, only
// their children; a fade or shade (a picture that lets presses through) is
// meant to lie over the controls it veils; any other widget covers its whole
// rectangle.
// With veils, a fade or shade counts too.
void AddCovers(const QWidget* panel, const QWidget* widget, std::vector<sCover>& covers, bool veils = false)
{
    if (!widget->isVisibleTo(panel) || qobject_cast<const cBlockingWidget*>(widget) != nullptr)
        return;
    if (!veils && qobject_cast<const cImageWidget*>(widget) != nullptr &&
        widget->testAttribute(Qt::WA_TransparentForMouseEvents))
        return;
    const QRect box(widget->mapTo(panel, QPoint(0, 0)), widget->size());
    if (const auto* shown = dynamic_cast<const iShownText*>(widget))
    {
        QString text;
        QRect area, needed;
        if (shown->ShownText(&text, &area, &needed) && !text.isEmpty())
            covers.push_back({needed.intersected(area).translated(box.topLeft()), ChildOf(panel, widget),
                              "the text of " + Describe(widget), true});
        return;
    }
    if (widget->metaObject() == &QWidget::staticMetaObject || qobject_cast<const cFXLibraryScroller*>(widget) ||
        qobject_cast<const cTransparentMouseWidget*>(widget))
    {
        for (const QObject* object : widget->children())
            if (const auto* child = qobject_cast<const QWidget*>(object))
                AddCovers(panel, child, covers, veils);
        return;
    }
    covers.push_back({box, ChildOf(panel, widget), Describe(widget)});
}

// Each text stands whole in its box and clear of every other, so that each
// can be read (a face's label beside a widget's text is the covers' check).
void ExpectWholeAndApart(const std::vector<sText>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i].mCut, "") << texts[i].mWhat << " is cut";
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].mOfAWidget == texts[j].mOfAWidget && ReadAt(texts[i]).intersects(ReadAt(texts[j])))
                ADD_FAILURE() << texts[i].mWhat << " at " << Describe(ReadAt(texts[i])) << " overlaps "
                              << texts[j].mWhat << " at " << Describe(ReadAt(texts[j]));
    }
}

// In the order the panel stacks its children, the lowest first.
std::vector<sCover> CoversOn(const cFXControlUnitBase* panel, bool veils = false)
{
    std::vector<sCover> covers;
    for (const QObject* object : panel->children())
        if (const auto* child = qobject_cast<const QWidget*>(object))
            AddCovers(panel, child, covers, veils);
    return covers;
}

// The first program of each effect type: one panel of each type.
std::vector<eIFXDSPProgType> OneProgramOfEachType()
{
    std::vector<eIFXDSPProgType> programs;
    std::set<int> types;
    for (int program = 0; program < IFX_NUM_PROG_TYPES; ++program)
        if (types.insert(int(cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mUnitType)).second)
            programs.push_back(eIFXDSPProgType(program));
    return programs;
}
} // namespace FXPanelLabelsTest

using namespace FXPanelLabelsTest;

class FXPanelLabels : public cFXControlUnitFixture, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    // The program's panel built and shown on the form, come to rest.
    cFXControlUnitBase* ShowPanel(eIFXDSPProgType program)
    {
        cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, program);
        mForm->show();
        panel->show();
        Pump();
        Settle();
        return panel;
    }
    // Into the panel gallery, named by the effect, what it shows and the scale.
    void SavePicture(cFXControlUnitBase* panel, const char* what)
    {
        QImage picture(panel->size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        panel->render(&picture);
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FXControlUnits"),
                                  QStringLiteral("%1%2_%3")
                                      .arg(QString::fromLatin1(panel->GetControlUnitName())
                                               .section(QLatin1Char(' '), 1)
                                               .remove(QLatin1Char(' ')))
                                      .arg(QLatin1String(what))
                                      .arg(Scale())));
    }
};

TEST_P(FXPanelLabels, EveryPanelsLabelsAndTextsLieOnItsFace_AndNoControlOrOtherTextCoversThem)
{
    for (eIFXDSPProgType program : OneProgramOfEachType())
    {
        cFXControlUnitBase* panel = ShowPanel(program);
        SCOPED_TRACE(std::string(panel->GetControlUnitName()) + " at scale " + std::to_string(Scale()));
        const sFace* face = FaceOf(panel);
        const std::vector<sText> texts = TextsOn(panel, face);
        const std::vector<sCover> covers = CoversOn(panel);
        for (const sText& text : texts)
        {
            EXPECT_TRUE(panel->rect().contains(text.mBox)) << text.mWhat << " at " << Describe(text.mBox);
            // A face's text has room for its lines in its place and on the
            // face, so that none is cut by a neighbour or the face's edge.
            if (!text.mOfAWidget)
                EXPECT_TRUE(panel->rect().contains(text.mLines)) << text.mWhat << " needs " << Describe(text.mLines);
            if (!text.mPlace.isNull())
                EXPECT_TRUE(text.mPlace.contains(text.mLines))
                    << text.mWhat << " needs " << Describe(text.mLines) << " in " << Describe(text.mPlace);
            // A face's label lies beneath every child; a widget's text
            // beneath the children stacked above its own, and only their
            // controls and boxes count there (how texts stand beside each
            // other is the text-fit check's).
            bool above = text.mOwner == nullptr;
            for (const sCover& cover : covers)
            {
                if (cover.mChild == text.mOwner)
                {
                    above = true;
                    continue;
                }
                if (above && !(text.mOfAWidget && cover.mText) && cover.mBox.intersects(text.mBox))
                    ADD_FAILURE() << text.mWhat << " at " << Describe(text.mBox) << " is covered by " << cover.mWhat;
            }
        }
        ExpectWholeAndApart(texts);
        for (const sTextMisfit& misfit : cTextFitCheck::Check({panel}, {}))
            ADD_FAILURE() << misfit.Describe().toStdString();
        // The touch screen's own scale, which the panel gallery leaves out.
        if (Scale() < 1.0)
            SavePicture(panel, "");
    }
}

// Every panel in each of its modes (the tap delays' BPM displays, at the
// fastest tempo, among them), each built once at a scale and checked there
// for all that a mode shows: every text the mode shows stands whole on the
// panel, clear of the others, as this test and the program's own text-fit
// report find them. At the gallery's scales (1 and 1.5) the panel also
// fills the FX screen's panel size and is saved to the gallery; and every
// face an effect of the factory library shows (the panels less the memory
// tests no library holds, and the factory's effects the modes leave out:
// the classic, hall and room reverbs on the plate's panel, and the echo)
// writes each of its texts whole, at least the readable size and clear of
// what lies under it, by the program's own check; the counts of each fault
// are printed.
TEST_P(FXPanelLabels, EveryPanelInEachMode_WritesEachTextWholeApartAndReadably_AndIsDrawnAndSaved)
{
    PaintedTexts::SwitchOn();
    const bool gallery = Scale() == 1.0 || Scale() == 1.5;
    std::vector<FXPanelModes::sPanel> panels = FXPanelModes::cPanels;
    // Read only, not saved, and not among the modes' rows.
    const std::size_t modeRows = panels.size();
    for (const auto& extra : {std::make_pair(2, "ClassicReverb"), std::make_pair(3, "HallReverb"),
                              std::make_pair(5, "RoomReverb"), std::make_pair(36, "Echo")})
        panels.push_back({extra.first, extra.second, {{"Plain", {}}}});
    std::vector<QStringList> faults(3);
    for (std::size_t r = 0; r < panels.size(); ++r)
    {
        const FXPanelModes::sPanel& row = panels[r];
        const bool ofTheModes = r < modeRows;
        const bool ofTheLibrary = !QByteArray(row.mName).startsWith("SDRAM");
        if (!ofTheModes && !gallery)
            continue;
        for (const FXPanelModes::sMode& mode : row.mModes)
        {
            cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, eIFXDSPProgType(row.mProgram));
            mForm->show();
            panel->show();
            Pump();
            QCoreApplication::processEvents();
            for (const auto& word : mode.mWords)
                FXPanelModes::Send(panel, FXControlUnitTest::cUnit, word.first, word.second);
            Pump();
            Settle();
            Settle();
            const QString where = QStringLiteral("%1%2").arg(QLatin1String(row.mName), QLatin1String(mode.mName));
            SCOPED_TRACE(where.toStdString() + " at scale " + std::to_string(Scale()));
            if (ofTheModes)
            {
                const std::vector<sText> texts = TextsOn(panel, FaceOf(panel));
                for (const sText& text : texts)
                    EXPECT_TRUE(panel->rect().contains(text.mBox)) << text.mWhat << " at " << Describe(text.mBox);
                ExpectWholeAndApart(texts);
                // And as the program's own text-fit report finds them.
                for (const sTextMisfit& misfit : cTextFitCheck::Check({panel}, {}))
                    ADD_FAILURE() << misfit.Describe().toStdString();
            }
            if (!gallery)
                continue;
            if (ofTheLibrary)
            {
                panel->repaint();
                for (const sTextMisfit& misfit : cTextFitCheck::Check({panel}, {}, eTextCheck::FitAndLegibility))
                    faults[std::size_t(misfit.mFault)] << QStringLiteral("%1: %2").arg(where, misfit.Describe());
            }
            if (ofTheModes)
            {
                EXPECT_EQ(cFXGUIIdentity::GetFXSize(), panel->size());
                QCoreApplication::processEvents();
                EXPECT_TRUE(Gallery::Save(
                    FXControlUnitTest::Rendered(panel), QStringLiteral("FXControlUnits"),
                    QStringLiteral("%1_%2").arg(where, Scale() == 1.0 ? QStringLiteral("1") : QStringLiteral("1.5"))));
            }
        }
    }
    if (!gallery)
        return;
    const char* counted[] = {"texts that do not fit", "texts too small", "texts too faint"};
    for (std::size_t f = 0; f < faults.size(); ++f)
    {
        std::cout << counted[f] << " at scale " << Scale() << ": " << faults[f].size() << std::endl;
        EXPECT_TRUE(faults[f].isEmpty()) << faults[f].join(QLatin1Char('\n')).toStdString();
    }
}

// The reverb's parameter names, in each of its programs, stand on one line
// in their boxes at their style's own size, none written smaller to fit.
TEST_P(FXPanelLabels, TheReverbsParameterNamesStandWholeAtTheirStylesSize)
{
    const QFont& style = cFXGUIFontManager::Instance()->mTQRParameterLabelStyle.mFont->mFont;
    for (int program = 2; program <= 5; ++program)
    {
        auto* panel = qobject_cast<cTQR1FXControlUnit*>(BuildPanel(FXControlUnitTest::cUnit, eIFXDSPProgType(program)));
        ASSERT_NE(nullptr, panel);
        for (int cc = 0; cc < cTQR1FXControlUnit::cNumberOfFixed + cTQR1FXControlUnit::cNumberOfPaged; ++cc)
        {
            const cTextDisplay* label = panel->GetLabel(cc);
            QString text;
            QRect area, needed;
            label->ShownText(&text, &area, &needed);
            if (text.isEmpty())
                continue;
            SCOPED_TRACE(text.toStdString() + " of program " + std::to_string(program) + " at scale " +
                         std::to_string(Scale()));
            const QFontMetrics metrics(style, const_cast<cTextDisplay*>(label));
            EXPECT_EQ(metrics.boundingRect(area, Qt::AlignCenter | Qt::TextSingleLine, text).height(), needed.height());
            EXPECT_LE(metrics.horizontalAdvance(text), needed.width() + 1);
            EXPECT_TRUE(area.contains(needed)) << Describe(needed) << " in " << Describe(area);
        }
    }
}

// Names as long as a unit's get, arriving while the panel is shown: the
// input's source (an insert send of a channel) and a library's name of the
// longest that is stored (18 characters).
TEST_P(FXPanelLabels, LongNamesArrivingOnAShownPanelStandWholeAndApart)
{
    cChannel* input = Channel(eChannelStripInput, 5);
    for (eIFXDSPProgType program : OneProgramOfEachType())
    {
        cFXUnit* unit = Unit(FXControlUnitTest::cUnit);
        PatchInputs(unit, nullptr, nullptr);
        unit->UpdateProgramName(cFXUnit::cNoProgramName);
        cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, program);
        mForm->show();
        panel->show();
        Pump();
        Settle();
        PatchInputs(unit, input->GetInsertSendPoint(cChannel::INSERT_POINT_B),
                    input->GetInsertSendPoint(cChannel::INSERT_POINT_B));
        unit->UpdateProgramName("Wide Stereo Phaser");
        Pump();
        Settle();
        SCOPED_TRACE(std::string(panel->GetControlUnitName()) + " at scale " + std::to_string(Scale()) + " with \"" +
                     unit->GetFirstReceivePointName().toStdString() + "\"");
        ExpectWholeAndApart(TextsOn(panel, FaceOf(panel)));
        if (Scale() < 1.0)
            SavePicture(panel, "LongNames");
    }
}

// A program's name too wide for the scroller even at the smallest size the
// touch screen writes a text in (its 6-point style, scaled) is written at
// that size, in its letters' own width, and cut short at its end; the
// program's own short name keeps the scroller's size.
TEST_P(FXPanelLabels, AProgramNameTooWideForTheScrollerStaysReadableAndIsCutShort)
{
    const int readable = QFontInfo(cFontManager::Instance()->mScaledFont6.mFont).pixelSize();
    cFXUnit* unit = Unit(FXControlUnitTest::cUnit);
    for (eIFXDSPProgType program : OneProgramOfEachType())
    {
        cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, program);
        auto* scroller = panel->findChild<cFXLibraryScroller*>();
        if (scroller == nullptr)
            continue;
        mForm->show();
        panel->show();
        cTextDisplay* display = scroller->GetTextDisplay();
        SCOPED_TRACE(std::string(panel->GetControlUnitName()) + " at scale " + std::to_string(Scale()));
        // The short name first: the size the scroller writes it in is its own.
        int own = 0;
        for (const char* name : {"Echo", "WWWWWWWWWWWWWWWWWW", "Echo"})
        {
            SCOPED_TRACE(name);
            unit->UpdateProgramName(name);
            Pump();
            Settle();
            QString shown;
            QRect area, needed;
            ASSERT_TRUE(display->ShownText(&shown, &area, &needed));
            EXPECT_FALSE(Cut(area, needed)) << Describe(needed) << " in " << Describe(area);
            const QFont drawn = display->FontStyle().mFont->mFont;
            if (shown == QLatin1String("Echo"))
            {
                if (own == 0)
                    own = QFontInfo(drawn).pixelSize();
                EXPECT_EQ(own, QFontInfo(drawn).pixelSize());
                continue;
            }
            EXPECT_GE(QFontInfo(drawn).pixelSize(), std::min(readable, own));
            EXPECT_TRUE(drawn.stretch() == QFont::AnyStretch || drawn.stretch() == QFont::Unstretched)
                << drawn.stretch();
            // Whole where a wide box holds it, else cut short at its end.
            if (shown != QLatin1String(name))
            {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026)) || shown.endsWith(QLatin1String("...")))
                    << shown.toStdString();
                EXPECT_TRUE(shown.startsWith(QLatin1String("WW"))) << shown.toStdString();
            }
            if (Scale() == 1.5)
                SavePicture(panel, "WideName");
        }
    }
}

// Each effect's title lies on the open face, where no control, graph or veil
// stands over it, and reads on its ground at 4.5 : 1 or more.
TEST_P(FXPanelLabels, EveryTitleStandsClearOfEveryWidgetAndReads)
{
    for (eIFXDSPProgType program : OneProgramOfEachType())
    {
        cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, program);
        mForm->show();
        panel->show();
        Pump();
        Settle();
        const sFace* face = FaceOf(panel);
        if (face == nullptr || face->mTitle[0] == '\0')
            continue;
        SCOPED_TRACE(std::string(face->mTitle) + " at scale " + std::to_string(Scale()));
        const QImage& design = PictureOf(*face);
        const QRect lines = Stretched(TitleFont(*face), face->mTitleRect, cTitleAlignment, face->mTitle, false,
                                      design.size(), panel->size());
        for (const sCover& cover : CoversOn(panel, true))
            EXPECT_FALSE(cover.mBox.intersects(lines)) << Describe(lines) << " lies under " << cover.mWhat;
        QImage picture(panel->size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        panel->render(&picture);
        EXPECT_GE(ColourProbe::ReadsAt(picture, lines), 4.5) << Describe(lines);
    }
}

// The phaser writes its input's and library's names in thin red segments
// (the font and colour its styles give): they stand on a dark window of the
// face, where they read at 4.5 : 1 or more, short names and long alike.
TEST_P(FXPanelLabels, ThePhasersSegmentNamesReadOnTheirWindow)
{
    cFXUnit* unit = Unit(FXControlUnitTest::cUnit);
    for (const char* library : {"Phaser", "Wide Stereo Phaser"})
    {
        cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, IFX_PHASER_PROG);
        mForm->show();
        panel->show();
        unit->UpdateProgramName(library);
        Pump();
        Settle();
        SCOPED_TRACE(std::string(library) + " at scale " + std::to_string(Scale()));
        QImage picture(panel->size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        panel->render(&picture);
        int names = 0;
        for (const sText& text : TextsOn(panel, FaceOf(panel)))
            if (text.mOfAWidget && !text.mBox.isEmpty())
            {
                ++names;
                EXPECT_GE(ColourProbe::ReadsAt(picture, text.mBox), 4.5) << text.mWhat;
            }
        EXPECT_GE(names, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FXPanelLabels, ::testing::Values(0.94, 1.0, 1.5));

// The tap delays' faces at a laptop's scale and at the design's.
class FXTapPanelLabels : public FXPanelLabels
{
};

// The tap delays' labels are written, not drawn into pictures stretched to
// their small places: in the millisecond mode "L TAP" and "R TAP" (and the
// bucket brigade's "ms"), in the BPM mode "L", "R" and "TAP" (and the
// bucket brigade's "BPM"); each a text the program's check reads, at least
// the readable size, whole, apart and clear of what lies under it, where the
// design's place is too small for its letters.
TEST_P(FXTapPanelLabels, TheTapLabelsAreTextsThatReadAtTheReadableSize)
{
    PaintedTexts::SwitchOn();
    const struct
    {
        eIFXDSPProgType mProgram;
        const char* mMode;
        std::vector<std::pair<int, UWORD>> mWords;
        std::vector<const char*> mWritten;
    } cases[] = {
        {IFX_STEREO_BEAT_DELAY_PROG, "Ms", {}, {"L TAP", "R TAP"}},
        {IFX_STEREO_BEAT_DELAY_PROG, "BPM", {{13, FXPanelModes::cOn}}, {"L", "R", "TAP"}},
        {IFX_BUCKET_BRIGADE_PROG, "Ms", {}, {"L TAP", "R TAP", "ms"}},
        {IFX_BUCKET_BRIGADE_PROG, "BPM", {{13, FXPanelModes::cOn}}, {"L", "R", "TAP", "BPM"}},
    };
    for (const auto& row : cases)
    {
        cFXControlUnitBase* panel = ShowPanel(row.mProgram);
        for (const auto& word : row.mWords)
            FXPanelModes::Send(panel, FXControlUnitTest::cUnit, word.first, word.second);
        Pump();
        Settle();
        SCOPED_TRACE(std::string(panel->GetControlUnitName()) + " " + row.mMode + " at scale " +
                     std::to_string(Scale()));
        QStringList written;
        for (const char* words : row.mWritten)
        {
            const cTextDisplay* label = nullptr;
            for (const cTextDisplay* display : panel->findChildren<cTextDisplay*>())
                if (display->GetText() == QLatin1String(words) && display->isVisible())
                    label = display;
            ASSERT_NE(label, nullptr) << words;
            EXPECT_GE(QFontInfo(label->ShownFont()).pixelSize(), 8) << words;
            written << QString::fromLatin1(words);
        }
        panel->repaint();
        for (const sTextMisfit& misfit : cTextFitCheck::Check({panel}, {}, eTextCheck::FitAndLegibility))
            if (written.contains(misfit.mText))
                ADD_FAILURE() << misfit.Describe().toStdString();
        SavePicture(panel, row.mWords.empty() ? "TapLabels" : "TapLabelsBPM");
    }
}
INSTANTIATE_TEST_SUITE_P(Scales, FXTapPanelLabels, ::testing::Values(0.66, 1.0));
