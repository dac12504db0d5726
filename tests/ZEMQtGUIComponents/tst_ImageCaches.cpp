/*
 * Checks the pictures the graphics layer loads and keeps: the image manager's tables, the rotary
 * sets, the fader skins and the resource files themselves. The resource tests read files straight
 * from ":/" and probe single pixels, while the cache tests go through cImageManager, cRotaryImages
 * or cFaderStyles and compare pointers, recorded requests or drawn knobs. The manager is one
 * shared instance, so the fixture deletes it after each test, and tests that depend on a fresh one
 * delete it first as well. Rotary tests put a recorder in gProjectGraphicsFactory before asking
 * for a set, so that what passes the cache can be counted. Several tests also save a sheet of
 * pictures to the gallery for viewing by eye.
 */
#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphics/FaderStyleNames.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cFaderStyles.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInIcons.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QDirIterator>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace ProjectGraphicsTest;

namespace
{
// How many pixels, at least half opaque, are of that colour.
int CountOf(const QImage& image, QColor colour)
{
    // An image without pixels gives 0, so a caller that expects more than 0 also fails on a
    // picture that did not load.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            // pixelColor gives the colour with its alpha divided out, and pixel.rgb() then drops
            // the alpha. A half-transparent edge pixel of the right colour therefore counts, as
            // Near compares it as if it were opaque; the alpha is judged by the separate test for
            // 128 or more.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() >= 128 && Near(QColor(pixel.rgb()), colour, 1))
                ++count;
        }
    return count;
}

// Fixture for tests that touch the shared image manager. It adds only the clean-up, so that no
// test inherits pictures or decoded textures from the one before it.
class ImageCaches : public cProjectPainterTest
{
protected:
    void TearDown() override
    {
        // Deleted before the base class tears down, while whatever the base fixture set up is
        // still in place. Deleting is also fine when the test made no manager, as a second delete
        // in a row is allowed.
        cImageManager::DeleteInstance();
        cProjectPainterTest::TearDown();
    }
};

// Follows one manager from creation to deletion and back: one instance for repeated calls, its own
// pictures ready at once, textures decoded one by one, and a new, filled instance after it has
// been deleted.
TEST_F(ImageCaches, ManagerLoadsEveryImageOnceAndAgainAfterDelete)
{
    // A manager of its own: earlier tests drew with textures.
    cImageManager::DeleteInstance();
    cImageManager* manager = cImageManager::Instance();
    // The same pointer on a second call shows that the first instance is kept, and not built again
    // for each caller.
    EXPECT_EQ(cImageManager::Instance(), manager);
    // Slots 0 and 16 are the first and last of the manager's 17 own pictures, so these two sizes
    // show that the table is filled from end to end.
    EXPECT_EQ(manager->mImages[0].size(), QSize(40, 40));
    EXPECT_EQ(manager->mImages[16].size(), QSize(200, 40));
    // A texture is decoded when first asked for, the others not.
    cTextureImages* textures = manager->mTextureImages;
    // Runs before the first Image() call, because that call is what changes the state. A texture
    // decoded while the manager is being built would show here.
    for (int i = 0; i < cTextureImages::cImageCount; ++i)
        EXPECT_FALSE(textures->IsDecoded(i)) << i;
    // The expected size is that of the picture in slot 8, which is 761 wide although its file name
    // says 760.
    EXPECT_EQ(textures->Image(8).size(), QSize(761, 235));
    // Both calls must return images that share one pixel buffer. If each call decoded the file
    // anew, both results would be alive in this expression and their addresses would differ.
    EXPECT_EQ(textures->Image(8).constBits(), textures->Image(8).constBits());
    // Asking for slot 8 must leave the other slots undecoded, so the flag is expected to be true
    // for that index alone.
    for (int i = 0; i < cTextureImages::cImageCount; ++i)
        EXPECT_EQ(textures->IsDecoded(i), i == 8) << i;
    {
        // The capture lives only in this block, so it sees just the message caused by the call
        // below.
        cTraceCapture trace;
        // cImageCount is the first index past the end. It gives a null image and a trace line with
        // the index in it, here 10, in place of a read outside the table.
        EXPECT_TRUE(textures->Image(cTextureImages::cImageCount).isNull());
        EXPECT_TRUE(trace.Contains("No texture 10"));
    }
    // Fader slot 9 holds the 21 x 30 knob, and slot 14 of the manager's own table the unlit
    // analyser lamp, whose middle pixel is at (2, 2). A table shifted by one entry would fail on
    // either line.
    EXPECT_EQ(manager->mFaderImages->mImages[9].size(), QSize(21, 30));
    EXPECT_TRUE(Near(manager->mImages[14].pixelColor(2, 2), ProjectStandIns::StandInColour(":/RTALED_Off_5x5.png")));
    cImageManager::DeleteInstance();
    // Deleting twice checks that the second call, with no instance left, does nothing. The next
    // Instance() must then build a manager whose slots are loaded again.
    cImageManager::DeleteInstance();
    EXPECT_FALSE(cImageManager::Instance()->mImages[3].isNull());
}

// Every picture loads at its size and shows its own colour, so that a probe
// tells the pictures apart.
TEST_F(ImageCaches, EveryPictureLoadsAtItsSizeShowingItsOwnColour)
{
    // Called before the first direct read of a ":/" path, since this test does not go through the
    // manager.
    InitProjectResources();
    for (int i = 0; i < ProjectStandIns::cImageCount; ++i)
    {
        const ProjectStandIns::sStandInImage& entry = ProjectStandIns::cImages[i];
        // Converted to ARGB32 so that the pixels are counted in one format, whatever format the
        // file was stored in.
        const QImage image =
            cPictureWork::Converted(QImage(QStringLiteral(":/") + QLatin1String(entry.mPath)), QImage::Format_ARGB32);
        // A wrong size ends the test here. A file that failed to load has size 0 x 0 and stops at
        // this line too, before its pixels are counted.
        ASSERT_EQ(image.size(), QSize(entry.mWidth, entry.mHeight)) << entry.mPath;
        EXPECT_GT(CountOf(image, ProjectStandIns::StandInColour(i)), 0) << entry.mPath;
        // Taking j below i compares each pair once: for three entries 1-0, 2-0 and 2-1. The
        // colours must differ in at least one channel.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(ProjectStandIns::StandInColour(i).rgb(), ProjectStandIns::StandInColour(j).rgb())
                << entry.mPath << " " << ProjectStandIns::cImages[j].mPath;
    }
}

// No picture of the resources is a stand-in: none is one flat colour inside
// a one-pixel edge, and no icon drawing is a square frame around a hole.
// The screens' grounds are plain by design: a screen's ground is one dark
// colour that its texts read on, and the screens are told apart by it.
TEST_F(ImageCaches, NoStandInIsLeftInTheResources)
{
    InitProjectResources();
    // These grounds are left out of the flatness check by their full path, so a renamed or added
    // plain ground must be entered here as well or it fails as flat.
    const QStringList plain = {":/Backgrounds/Background01.png", ":/Backgrounds/Background_Full.png",
                               ":/Backgrounds/Splash screen.png"};
    // The two counters are checked after the walk. Without them, a walk that found no files would
    // pass, because the checks inside the loop would never run.
    int pictures = 0;
    int drawings = 0;
    // Starts at the root of the resource system and goes through the subdirectories, so files that
    // are in no table are checked too.
    QDirIterator resources(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (resources.hasNext())
    {
        const QString path = resources.next();
        // The suffix test is case-sensitive, and files with other suffixes are passed over without
        // being counted.
        if (path.endsWith(QLatin1String(".png")) && !plain.contains(path))
        {
            ++pictures;
            const QImage image = cPictureWork::Converted(QImage(path), QImage::Format_ARGB32);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_FALSE(ColourProbe::IsFlatInAnEdge(image)) << path.toStdString() << ": a flat stand-in";
        }
        else if (path.endsWith(QLatin1String(".svg")))
        {
            ++drawings;
            // QImage reads an .svg through Qt's SVG image plugin, and without it the image is null
            // and the assertion below stops the test. Scaling to 32 x 32 ignores the aspect ratio,
            // which puts every drawing on the one grid the fixed probes are written for.
            const QImage icon = cPictureWork::Converted(QImage(path).scaled(32, 32), QImage::Format_ARGB32);
            ASSERT_FALSE(icon.isNull()) << path.toStdString();
            // A frame covers the middle of each side's band and leaves the
            // middle clear.
            const bool frame = icon.pixelColor(2, 16).alpha() > 200 && icon.pixelColor(29, 16).alpha() > 200 &&
                               icon.pixelColor(16, 2).alpha() > 200 && icon.pixelColor(16, 29).alpha() > 200 &&
                               icon.pixelColor(16, 16).alpha() == 0;
            // All five probes have to agree before a drawing counts as a frame. The probes at 2
            // and 29 mirror each other in a picture 32 wide (31 - 2 = 29), and one clear band or a
            // drawn middle is enough to pass.
            EXPECT_FALSE(frame) << path.toStdString() << ": a square frame";
        }
    }
    // The walk found the pictures and drawings the program loads.
    EXPECT_GE(pictures, ProjectStandIns::cImageCount - plain.size());
    // A lower bound, because the resources may hold more drawings than the table lists. Nothing is
    // subtracted here, as no .svg is exempt in the walk above.
    EXPECT_GE(drawings, ProjectStandIns::cIconDrawingCount);
}

// The screens' grounds are the skin's dark colour, on which white and the
// panels' light grey texts (209, 211, 212) read at 4.5 : 1 or more.
TEST_F(ImageCaches, TheScreensGroundsAreDarkEnoughForLightTexts)
{
    InitProjectResources();
    // Includes the "No Channel" ground, which is not exempt from the flatness check but still has
    // to be dark.
    for (const char* ground : {":/Backgrounds/Background01.png", ":/Backgrounds/Background_Full.png",
                               ":/Backgrounds/Splash screen.png", ":/Backgrounds/No Channel.png"})
    {
        const QImage image(QString::fromLatin1(ground));
        ASSERT_FALSE(image.isNull()) << ground;
        // One pixel stands for the whole ground, so this check suits pictures that are close to
        // one colour around their middle.
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_GE(ColourProbe::Contrast(middle, QColor(255, 255, 255)), 4.5) << ground;
        // The stricter of the two bounds: the grey is darker than white, so on the same dark
        // ground its contrast is the lower one.
        EXPECT_GE(ColourProbe::Contrast(middle, QColor(209, 211, 212)), 4.5) << ground;
    }
}

// The graphic EQ fader skins' scale labels (black or white by the skin)
// read at 4.5 : 1 or more on every pixel of the textures the skins lay
// under them.
TEST_F(ImageCaches, TheFaderSkinsLabelsReadOnTheirTextures)
{
    InitProjectResources();
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const struct
    {
        const char* mSkin;
        const char* mTexture;
        QColor mLabel;
    } pairs[] = {
        {"BRUSHED_ALU_FADER", ":/Textures/Brushed_Aluminium_800x410.png", black},
        {"MINORITY_REPORT_FADER", ":/Textures/Green_Vinyl_800x400.png", black},
        {"BAD_SCIENCE_FADER", ":/Textures/Blue_Brushed_Aluminium_800x410.png", white},
        {"PLASTIC_ALIEN_FADER", ":/Textures/Blue_Powder_Coat_760x235.png", white},
    };
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(pair.mSkin);
        const QImage texture(QString::fromLatin1(pair.mTexture));
        ASSERT_FALSE(texture.isNull());
        // 21 is the highest contrast there is, black against white, so the first sample can only
        // lower it. The assertion above rules out a null texture, which would leave this starting
        // value standing and pass.
        double worst = 21;
        // Every third pixel of every third row is sampled. For a texture of 800 x 410 that makes
        // 267 x 137 probes, about a ninth of its pixels.
        for (int y = 0; y < texture.height(); y += 3)
            for (int x = 0; x < texture.width(); x += 3)
                worst = std::min(worst, ColourProbe::Contrast(texture.pixelColor(x, y), pair.mLabel));
        // Checked once after the loops, so an unreadable texture gives one failure per skin and
        // not one per pixel.
        EXPECT_GE(worst, 4.5);
    }
}

// Panels, button faces, lamps, knobs and toggle switches are drawn as what they are:
// a panel and a face raised when up and sunk when down, a round red lamp bright when lit
// and dim when dark with a highlight up on the left, round knobs whose
// pointer turns about the middle, a toggle's lever up or down.
TEST_F(ImageCaches, PicturesOfAKnownKindAreDrawnAsWhatTheyAre)
{
    InitProjectResources();
    // Uses EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot stand in a function that returns an image. A missing file is reported with its path,
    // and the test goes on with a null image.
    const auto load = [](const char* path) {
        const QImage image = cPictureWork::Converted(QImage(QString::fromLatin1(path)), QImage::Format_ARGB32);
        EXPECT_FALSE(image.isNull()) << path;
        return image;
    };
    for (const char* family : {"Help", "Keyboard"})
    {
        SCOPED_TRACE(family);
        // For "Help" this gives ":/Buttons/HelpButton_40x40_", to which the state and the suffix
        // are added below.
        const QString base = QStringLiteral(":/Buttons/%1Button_40x40_").arg(QLatin1String(family));
        // The pointer from constData() belongs to a temporary byte array that lives until the end
        // of this statement. That is long enough, as load has turned the path into a QString by
        // then.
        const QImage up = load((base + QStringLiteral("Up.png")).toLatin1().constData());
        const QImage down = load((base + QStringLiteral("Down.png")).toLatin1().constData());
        // The bevel's top row against its bottom row, inside the dark edge.
        EXPECT_GT(up.pixelColor(20, 1).value(), up.pixelColor(20, 38).value() + 20) << "raised";
        // The reverse of the raised face: the light row is now at the bottom. The margin of 20 out
        // of 255 keeps a flat face from passing as either state.
        EXPECT_LT(down.pixelColor(20, 1).value() + 20, down.pixelColor(20, 38).value()) << "pressed";
        EXPECT_LT(down.pixelColor(20, 20).value(), up.pixelColor(20, 20).value());
        EXPECT_LT(up.pixelColor(0, 20).value(), 40) << "a dark edge";
    }

    // The panel's shading is weaker than a button's, so the margin here is 10. Rows 1 and 402 lie
    // near its top and bottom edges.
    const QImage panel = load(":/PreampModel/Background.png");
    EXPECT_GT(panel.pixelColor(140, 1).value(), panel.pixelColor(140, 402).value() + 10) << "a raised panel";

    const QImage lit = load(":/PreampModel/LED_on.png");
    const QImage dark = load(":/PreampModel/LED_off.png");
    for (const QImage& lamp : {lit, dark})
    {
        // Opposite corners of the lamp. Both must be fully clear, which a square lamp or one
        // pushed to a side would fail.
        EXPECT_EQ(lamp.pixelColor(1, 1).alpha(), 0) << "round";
        EXPECT_EQ(lamp.pixelColor(38, 38).alpha(), 0) << "round";
        const QColor middle = lamp.pixelColor(20, 20);
        // Red lies at both ends of the hue circle, so it takes two tests: 350 and 10 are both red,
        // though far apart as numbers.
        EXPECT_TRUE(middle.hue() < 20 || middle.hue() > 340) << ColourProbe::Describe(middle);
        EXPECT_GT(lamp.pixelColor(14, 12).lightness(), middle.lightness()) << "a highlight";
    }
    // The bounds leave a gap between 120 and 200, so lit and dark cannot pass with nearly the same
    // brightness.
    EXPECT_GT(lit.pixelColor(20, 20).value(), 200);
    EXPECT_LT(dark.pixelColor(20, 20).value(), 120);

    for (const char* knob : {":/PreampModel/Duck_rotary_base.png", ":/PreampModel/Rotary_big_selected.png",
                             ":/PreampModel/Rotary_small_base.png", ":/images/LumbraPotOff.png"})
    {
        const QImage image = load(knob);
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << knob;
        const int c = image.width() / 2;
        // The rows are given as shares of the height because the knobs differ in size: in a
        // picture 80 high they are rows 8 and 72.
        EXPECT_GT(image.pixelColor(c, image.height() * 10 / 100).lightness(),
                  image.pixelColor(c, image.height() * 90 / 100).lightness())
            << knob << ": lit from above";
    }
    for (const char* pointer : {":/PreampModel/Rotary_big_pointer.png", ":/images/LumbraPotDial.png"})
    {
        const QImage image = load(pointer);
        const int c = image.width() / 2;
        // Opaque a fifth of the way down, clear at the same distance from the bottom and from the
        // left. Together the three probes show a pointer that points straight up before it is
        // turned, and not a full disc or a bar across.
        EXPECT_EQ(image.pixelColor(c, image.height() * 20 / 100).alpha(), 255) << pointer << ": up from the middle";
        EXPECT_EQ(image.pixelColor(c, image.height() * 80 / 100).alpha(), 0) << pointer;
        EXPECT_EQ(image.pixelColor(image.width() * 20 / 100, image.height() / 2).alpha(), 0) << pointer;
    }
    const QImage leverUp = load(":/PreampModel/Toggle_switch_UP.png");
    const QImage leverDown = load(":/PreampModel/Toggle_switch_DOWN.png");
    // Two points in one column, one near each end. Each switch must cover exactly the one that the
    // other leaves clear, so swapped files fail.
    EXPECT_EQ(leverUp.pixelColor(16, 6).alpha(), 255);
    EXPECT_EQ(leverUp.pixelColor(16, 48).alpha(), 0);
    EXPECT_EQ(leverDown.pixelColor(16, 6).alpha(), 0);
    EXPECT_EQ(leverDown.pixelColor(16, 48).alpha(), 255);

    // Transport keys: the symbol over the middle of a dark face; a stop's
    // square fills the corner a play triangle leaves to the face.
    const QImage stop = load(":/Icons/Stop.png");
    const QImage play = load(":/Icons/Play_pause.png");
    const QImage recordOn = load(":/Icons/REC_on.png");
    for (const QImage& key : {stop, play, recordOn})
    {
        // (4, 22) lies on the face to the left of the symbol and (29, 22) inside the symbol. The
        // lines below reuse both as the reference colours for face and symbol.
        EXPECT_LT(key.pixelColor(4, 22).value(), 90) << "a dark face";
        EXPECT_NE(key.pixelColor(29, 22).rgb(), key.pixelColor(4, 22).rgb()) << "a symbol in the middle";
    }
    // (20, 14) is 9 left of and 8 above the middle, a distance of about 12. The stop square
    // reaches it, so the colour must match the middle exactly.
    EXPECT_EQ(stop.pixelColor(20, 14).rgb(), stop.pixelColor(29, 22).rgb());
    EXPECT_EQ(play.pixelColor(20, 14).rgb(), play.pixelColor(4, 22).rgb());
    // The same point lies outside the record disc and shows the face. The probe therefore tells a
    // disc from a square, which the middle alone could not.
    EXPECT_EQ(recordOn.pixelColor(20, 14).rgb(), recordOn.pixelColor(4, 22).rgb()) << "a round record symbol";

    // The drawn pictures side by side on the screens' ground.
    const char* shown[] = {":/Buttons/HelpButton_40x40_Up.png",
                           ":/Buttons/HelpButton_40x40_Down.png",
                           ":/Buttons/HelpButton_40x40_Disabled.png",
                           ":/PreampModel/LED_on.png",
                           ":/PreampModel/LED_off.png",
                           ":/PreampModel/Toggle_switch_UP.png",
                           ":/PreampModel/Toggle_switch_Mid.png",
                           ":/PreampModel/Toggle_switch_DOWN.png",
                           ":/PreampModel/Rotary_big_base.png",
                           ":/PreampModel/Rotary_big_selected.png",
                           ":/images/LumbraPotOn.png",
                           ":/Icons/Play_pause.png",
                           ":/Icons/Stop_on.png",
                           ":/Icons/REC.png",
                           ":/Icons/FF.png",
                           ":/Icons/Rewind_dis.png"};
    // 80 pixels for each of the 16 pictures in the list. The pictures are laid out by their real
    // widths with 10 between them, so a longer list or wider pictures need a wider sheet, or the
    // last ones are cut off.
    QImage sheet(80 * 16, 80, QImage::Format_ARGB32);
    sheet.fill(QColor(32, 36, 42));
    QPainter painter(&sheet);
    int x = 4;
    for (const char* path : shown)
    {
        const QImage image = load(path);
        painter.drawImage(x, 4, image);
        // The rotary bases have no pointer of their own, so the pointer picture is laid over them
        // at the same corner.
        if (QLatin1String(path).endsWith(QLatin1String("_base.png")) ||
            QLatin1String(path).endsWith(QLatin1String("_selected.png")))
            painter.drawImage(x, 4, load(":/PreampModel/Rotary_big_pointer.png"));
        if (QLatin1String(path).endsWith(QLatin1String("PotOn.png")))
            painter.drawImage(x, 4, load(":/images/LumbraPotDial.png"));
        x += image.width() + 10;
    }
    // Painting has to end before the sheet is used as an image.
    painter.end();
    EXPECT_TRUE(SaveToGallery(sheet, QStringLiteral("DrawnPictures")));
}

// Textures, sockets, fader caps, the analyser's lamps, badges, the scene
// safes, the glow and the tiles are drawn as what they are.
TEST_F(ImageCaches, SurfacesSocketsAndSketchesAreDrawnAsWhatTheyAre)
{
    InitProjectResources();
    const auto load = [](const char* path) {
        const QImage image = cPictureWork::Converted(QImage(QString::fromLatin1(path)), QImage::Format_ARGB32);
        EXPECT_FALSE(image.isNull()) << path;
        return image;
    };
    // Brightness as the largest of the three channels, from 0 to 255. Two colours with the same
    // peak channel therefore count as equally bright, whatever their hue.
    const auto value = [](const QImage& image, int x, int y) { return image.pixelColor(x, y).value(); };

    // Brushed metal is streaked along its rows: neighbours in a row are
    // closer than neighbours in a column.
    for (const char* brushed :
         {":/Textures/Brushed_Aluminium_800x410.png", ":/Textures/Blue_Brushed_Aluminium_800x410.png"})
    {
        const QImage metal = load(brushed);
        int alongRows = 0;
        int acrossRows = 0;
        for (int y = 100; y < 200; ++y)
            for (int x = 100; x < 200; ++x)
            {
                // Sums the steps to the right-hand and to the lower neighbour over a 100 x 100
                // window. The neighbours reach 200 at most, well inside the 800 x 410 picture, and
                // the sums stay under 10000 x 255, which fits an int.
                alongRows += std::abs(value(metal, x + 1, y) - value(metal, x, y));
                acrossRows += std::abs(value(metal, x, y + 1) - value(metal, x, y));
            }
        // A ratio and not a fixed difference, so the check works for a faint grain as well as for
        // a strong one.
        EXPECT_GT(acrossRows, 2 * alongRows) << brushed;
    }
    // Construction stripes: diagonal red and dark bands 14 wide.
    const QImage stripes = load(":/Textures/Red_Construction_Lines_Tilable_364x364.png");
    const QColor red = ProjectStandIns::StandInColour(":/Textures/Red_Construction_Lines_Tilable_364x364.png");
    // The bands follow x + y with a period of 28: red where the remainder is 0 to 13, dark from 14
    // to 27. (200, 54) gives 254, remainder 2, so red; (210, 56) gives 266, remainder 14, so dark.
    // The width of 364 is 13 periods, so (363, 1) starts a new red band just after the dark (363,
    // 0), and tiles join without a seam.
    for (const QPoint at : {QPoint(10, 0), QPoint(0, 30), QPoint(200, 54), QPoint(363, 1)})
        EXPECT_EQ(stripes.pixelColor(at), red) << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(20, 0), QPoint(0, 14), QPoint(210, 56), QPoint(363, 0)})
        EXPECT_LT(stripes.pixelColor(at).value(), 40) << at.x() << "," << at.y();
    // Glass is lit from above.
    const QImage glass = load(":/Textures/Dark_Reflective_Glass_800x250.png");
    EXPECT_GT(value(glass, 400, 100), value(glass, 400, 245) + 8);

    // Sockets: round XLRs with dark holes or light pins in a dark insert; a
    // phono socket's hole inside its coloured ring; the USB sockets' play
    // and record marks.
    const QImage female = load(":/Sockets/XLR Female.png");
    const QImage male = load(":/Sockets/XLR Male.png");
    for (const QImage& xlr : {female, male})
    {
        EXPECT_EQ(xlr.pixelColor(1, 1).alpha(), 0) << "round";
        EXPECT_LT(value(xlr, 20, 20), 60) << "the insert";
    }
    // Female and male are probed at the same point, off the middle, so the hole and the pin must
    // lie in the same place, and swapped files fail.
    EXPECT_LT(value(female, 13, 15), 30) << "a hole";
    EXPECT_GT(value(male, 13, 15), 180) << "a pin";
    const QImage phono = load(":/Sockets/Phono_red.png");
    EXPECT_LT(value(phono, 15, 15), 40);
    EXPECT_TRUE(phono.pixelColor(15, 8).hue() < 15 || phono.pixelColor(15, 8).hue() > 345)
        << Describe(phono.pixelColor(15, 8));
    EXPECT_EQ(phono.pixelColor(0, 0).alpha(), 0);
    // Both sockets are probed at one point, on the right at half the height of a 58 x 36 picture,
    // where the mark is. Green means play, red means record.
    const QColor play = load(":/Sockets/USB_Play.png").pixelColor(47, 18);
    const QColor record = load(":/Sockets/USB_Rec.png").pixelColor(47, 18);
    EXPECT_TRUE(play.hue() > 100 && play.hue() < 160) << Describe(play);
    EXPECT_TRUE(record.hue() < 15 || record.hue() > 345) << Describe(record);

    // A fader cap lit on its top edge, with a grip ridge a quarter down.
    const QImage cap = load(":/Faders/Fader_GEQ_BadScience_21x40.png");
    EXPECT_GT(value(cap, 10, 0), value(cap, 10, 39) + 20);
    // Row 10 of 40 is the dark line of the ridge. It must be darker than the plain cap at row 20,
    // and the next line asks for a lighter row directly below it, which a smooth shading would not
    // give.
    EXPECT_LT(value(cap, 10, 10), value(cap, 10, 20));
    EXPECT_GT(value(cap, 10, 11), value(cap, 10, 10));

    // The analyser's lamps: a darker rim, the lit one bright.
    const QImage on = load(":/RTALED_On_5x5.png");
    const QImage off = load(":/RTALED_Off_5x5.png");
    EXPECT_GT(value(on, 2, 2), value(off, 2, 2) + 60);
    // (0, 2) is the middle of the left edge of a 5 x 5 lamp, and (2, 2) its centre. The lit and
    // the unlit lamp both keep the darker rim.
    for (const QImage& lamp : {on, off})
        EXPECT_LT(value(lamp, 0, 2), value(lamp, 2, 2));

    // Badges carry their names in letters that read on the plate.
    for (const char* logo : {":/Logos/GEQConstQLogo.png", ":/Logos/GEQHybridLogo.png", ":/Logos/RTALogo_32x235.png",
                             ":/Logos/GateDuckerLogo.png"})
    {
        const QImage badge = load(logo);
        const QColor plate = ProjectStandIns::StandInColour(logo);
        // Counts the fully opaque pixels that stand out from the plate at 4.5 : 1 or more, so soft
        // letter edges with partial alpha are left out. More than 8 are asked for, a low bound
        // that suits even a badge 7 pixels high.
        int ink = 0;
        for (int y = 0; y < badge.height(); ++y)
            for (int x = 0; x < badge.width(); ++x)
                if (badge.pixelColor(x, y).alpha() == 255 &&
                    ColourProbe::Contrast(badge.pixelColor(x, y), plate) >= 4.5)
                    ++ink;
        EXPECT_GT(ink, 8) << logo;
    }

    // The scene safes: an on cell lit in its colour, a partial one in bands
    // of its colour on a dark cell, an off one dark; the grid's lines at the
    // cells' edges; the expand button's plus and minus.
    const QImage safeOn = load(":/Textures/GlobalSafeOn.png");
    EXPECT_EQ(safeOn.pixelColor(25, 25), ProjectStandIns::StandInColour(":/Textures/GlobalSafeOn.png"));
    EXPECT_GT(value(safeOn, 25, 6), value(safeOn, 25, 44));
    const QImage partial = load(":/Textures/RecallFilterPartial.png");
    const QColor band = ProjectStandIns::StandInColour(":/Textures/RecallFilterPartial.png");
    // 40 samples along one row through the middle. More than 5 must be in the band colour and more
    // than 5 dark, so a cell that is fully on or fully off fails.
    int inBand = 0;
    int dark = 0;
    for (int x = 5; x < 45; ++x)
    {
        inBand += Near(partial.pixelColor(x, 25), band, 3) ? 1 : 0;
        dark += partial.pixelColor(x, 25).value() < 70 ? 1 : 0;
    }
    EXPECT_GT(inBand, 5);
    EXPECT_GT(dark, 5);
    EXPECT_LT(value(load(":/Textures/Off.png"), 25, 25), 70);
    const QImage grid = load(":/Textures/Grid.png");
    EXPECT_EQ(grid.pixelColor(25, 25).alpha(), 0);
    EXPECT_EQ(grid.pixelColor(1, 25).alpha(), 255);
    // (51, 75) is 50 to the right of and 50 below the first probe, so the line must repeat at the
    // next cell and not only at the picture's border.
    EXPECT_EQ(grid.pixelColor(51, 75).alpha(), 255);
    // (25, 19) lies above the middle, on the plus's upright bar and off the minus. The last probe,
    // at (20, 25), lies on the level bar, so a blank button does not pass as a minus.
    EXPECT_GT(value(load(":/Textures/Expand plus.png"), 25, 19), 200);
    EXPECT_LT(value(load(":/Textures/Expand minus.png"), 25, 19), 150);
    EXPECT_GT(value(load(":/Textures/Expand minus.png"), 20, 25), 200);

    // The pan glow full in the middle and gone at the corners; the pull-out
    // tab rounded at the top, see-through unless opaque.
    const QImage glow = load(":/Buttons/PanGlow.png");
    EXPECT_EQ(glow.pixelColor(25, 20).alpha(), 255);
    EXPECT_EQ(glow.pixelColor(0, 0).alpha(), 0);
    const QImage tab = load(":/Buttons/Form_Popup_Drag_Button.png");
    EXPECT_EQ(tab.pixelColor(0, 0).alpha(), 0);
    // The see-through tab has an alpha of exactly 200 at the point where the opaque one has 255,
    // so the two files cannot be swapped unnoticed.
    EXPECT_EQ(tab.pixelColor(10, 18).alpha(), 200);
    EXPECT_EQ(load(":/Buttons/Form_Popup_Drag_Button_Opaque.png").pixelColor(10, 18).alpha(), 255);

    // The East page kinds and the strip view types are sketches each of its
    // own.
    const char* const tiles[] = {":/Images/East/None.png",       ":/Images/East/CompressorAndGate.png",
                                 ":/Images/East/Compressor.png", ":/Images/East/Gate.png",
                                 ":/Images/East/SendLevels.png", ":/Images/East/FX.png",
                                 ":/Images/East/Scenes.png",     ":/Images/Individual.png",
                                 ":/Images/Unified.png",         ":/Images/ValueOnly.png",
                                 ":/Images/Meters.png"};
    // Only tiles of equal size are compared pixel by pixel; a difference in size already sets two
    // tiles apart.
    for (const char* a : tiles)
        for (const char* b : tiles)
            if (a < b && load(a).size() == load(b).size())
            {
                // Apart from their colours, their drawings differ.
                QImage left = load(a);
                QImage right = load(b);
                // A pixel differs when its brightness is more than 40 apart. Two tiles with the
                // same sketch in other hues of like brightness thus count as alike, and more than
                // 50 such pixels are needed to pass.
                int differing = 0;
                for (int y = 0; y < left.height(); ++y)
                    for (int x = 0; x < left.width(); ++x)
                        if (std::abs(value(left, x, y) - value(right, x, y)) > 40)
                            ++differing;
                EXPECT_GT(differing, 50) << a << " looks like " << b;
            }

    // The new pictures side by side on the screens' ground.
    const char* shown[] = {":/Sockets/XLR Female.png",
                           ":/Sockets/XLR Male.png",
                           ":/Sockets/Phono_white.png",
                           ":/Sockets/Phono_red.png",
                           ":/Sockets/RJ45.png",
                           ":/Sockets/USB_Play.png",
                           ":/Faders/Fader_GEQ_DN360_21x40.png",
                           ":/Faders/Fader_GEQ_MinorityReport_21x30.png",
                           ":/Logos/GEQConstQLogo.png",
                           ":/Logos/GEQNonConstQLogo.png",
                           ":/Textures/GlobalSafeOn.png",
                           ":/Textures/RecallFilterPartial.png",
                           ":/Textures/Off.png",
                           ":/Textures/Expand plus.png",
                           ":/Textures/AllLabel.png",
                           ":/Images/Individual.png",
                           ":/Images/Meters.png",
                           ":/PreampModel/DualStageValve.png",
                           ":/Buttons/MainLRConfigFader.png"};
    QImage sheet(1800, 130, QImage::Format_ARGB32);
    sheet.fill(QColor(32, 36, 42));
    QPainter painter(&sheet);
    int x = 4;
    for (const char* path : shown)
    {
        const QImage image = load(path);
        painter.drawImage(x, 4, image);
        x += image.width() + 8;
    }
    // A second row of texture samples at y = 74, each 50 high, so it ends inside the sheet's 130.
    // The x positions leave 8 between samples: 4 + 300 + 8 = 312, then 312 + 120 + 8 = 440.
    painter.drawImage(4, 4 + 70, load(":/Textures/Brushed_Aluminium_800x410.png").copy(0, 0, 300, 50));
    painter.drawImage(312, 4 + 70, load(":/Textures/Red_Construction_Lines_Tilable_364x364.png").copy(0, 0, 120, 50));
    painter.drawImage(440, 4 + 70, load(":/Textures/Green_Vinyl_800x400.png").copy(0, 0, 120, 50));
    painter.drawImage(568, 4 + 70, load(":/Textures/Dark_Grey_Vinyl_Specular_800x600.png").copy(200, 100, 200, 50));
    painter.end();
    EXPECT_TRUE(SaveToGallery(sheet, QStringLiteral("DrawnSurfaces")));
}

// Two first calls of Instance() made as close together as possible must yield one manager. A race
// shows only on some runs, so a single pass is weaker evidence than a single failure.
TEST_F(ImageCaches, TwoThreadsBuildOneManager)
{
    // With a manager left over from earlier, both threads would simply be given that one, and the
    // creation would not be tested.
    cImageManager::DeleteInstance();
    std::atomic<cImageManager*> seen[2] = {{nullptr}, {nullptr}};
    std::atomic<bool> go{false};
    // Each thread spins on the flag and does not call straight away. Otherwise the first thread
    // could finish its call before the second one had even started.
    std::thread a([&] {
        while (!go)
        {
        }
        seen[0] = cImageManager::Instance();
    });
    std::thread b([&] {
        while (!go)
        {
        }
        seen[1] = cImageManager::Instance();
    });
    go = true;
    // Both threads are joined before the results are read, and before an expectation can end the
    // test with a thread still running.
    a.join();
    b.join();
    EXPECT_NE(seen[0].load(), nullptr);
    EXPECT_EQ(seen[0].load(), seen[1].load());
    EXPECT_EQ(seen[0].load(), cImageManager::Instance());
}

// Records the rotary requests behind the cache.
class cRotaryRecorder : public cProjectGraphicsFactory
{
public:
    // Base and dial requests go into one list, so the tests can check the order across both kinds.
    QPixmap GetRotary(QSize size, QString style) override { return Record(size, style); }
    QPixmap GetRotaryDial(QSize size, QString style) override { return Record(size, style); }
    std::vector<std::pair<QSize, QString>> mRequests;

private:
    // Notes the request and hands back a filled pixmap of the size asked for, so the caller gets a
    // usable picture and the size checks on the finished set hold.
    QPixmap Record(QSize size, const QString& style)
    {
        mRequests.emplace_back(size, style);
        QPixmap pixmap(size);
        pixmap.fill(Qt::red);
        return pixmap;
    }
};

// The manager's own pictures, the fader knobs and the textures, each in
// its slot of its table, loaded from its resource at its size.
TEST_F(ImageCaches, EveryImageOfTheThreeTablesIsInItsSlot)
{
    cImageManager::DeleteInstance();
    cImageManager* manager = cImageManager::Instance();
    const struct
    {
        const char* mResource;
        QSize mSize;
    } images[] =
        {
            {":/Sockets/XLR Female.png", QSize(40, 40)},    {":/Sockets/XLR Male.png", QSize(40, 40)},
            {":/Sockets/Phono_white.png", QSize(30, 30)},   {":/Sockets/Phono_red.png", QSize(30, 30)},
            {":/Sockets/Phono_black.png", QSize(30, 30)},   {":/Sockets/RJ45.png", QSize(23, 20)},
            {":/Sockets/USB.png", QSize(40, 17)},           {":/Sockets/USB_Play.png", QSize(58, 36)},
            {":/Sockets/USB_Rec.png", QSize(58, 36)},       {":/Logos/RTALogo_32x235.png", QSize(32, 235)},
            {":/Logos/GEQConstQLogo.png", QSize(67, 10)},   {":/Logos/GEQNonConstQLogo.png", QSize(89, 14)},
            {":/Logos/GEQDigiQLogo.png", QSize(57, 10)},    {":/Logos/GEQHybridLogo.png", QSize(65, 7)},
            {":/RTALED_Off_5x5.png", QSize(5, 5)},          {":/RTALED_On_5x5.png", QSize(5, 5)},
            {":/Logos/GateDuckerLogo.png", QSize(200, 40)},
        },
      faders[] =
          {
              {":/Faders/Fader_GEQ_Overview_9x4.png", QSize(9, 4)},
              {":/Faders/Fader_GEQ_FCS960_21x33.png", QSize(21, 33)},
              {":/Faders/Fader_GEQ_FCS960_7x12.png", QSize(7, 12)},
              {":/Faders/Fader_GEQ_dbx2231_21x40.png", QSize(21, 40)},
              {":/Faders/Fader_GEQ_dbx2231_14x27.png", QSize(14, 27)},
              {":/Faders/Fader_GEQ_dbx2231_9x16.png", QSize(9, 16)},
              {":/Faders/Fader_GEQ_DN360_21x40.png", QSize(21, 40)},
              {":/Faders/Fader_GEQ_DN360_14x27.png", QSize(14, 27)},
              {":/Faders/Fader_GEQ_DN360_9x16.png", QSize(9, 16)},
              {":/Faders/Fader_GEQ_MinorityReport_21x30.png", QSize(21, 30)},
              {":/Faders/Fader_GEQ_MinorityReport_14x20.png", QSize(14, 20)},
              {":/Faders/Fader_GEQ_MinorityReport_9x16.png", QSize(9, 16)},
              {":/Faders/Fader_GEQ_BadScience_21x40.png", QSize(21, 40)},
              {":/Faders/Fader_GEQ_BadScience_14x27.png", QSize(14, 27)},
              {":/Faders/Fader_GEQ_BadScience_9x16.png", QSize(9, 16)},
          },
      textures[] = {
          {":/Textures/Brushed_Aluminium_800x410.png", QSize(800, 410)},
          {":/Textures/Dark_Grey_Vinyl_800x600.png", QSize(800, 600)},
          {":/Textures/Dark_Grey_Vinyl_Specular_800x600.png", QSize(800, 600)},
          {":/Textures/Green_Vinyl_800x400.png", QSize(800, 400)},
          {":/Textures/Black_Foam_30x260.png", QSize(30, 260)},
          {":/Textures/Red_Construction_Lines_Tilable_364x364.png", QSize(364, 364)},
          {":/Textures/Dark_Reflective_Glass_800x250.png", QSize(800, 250)},
          {":/Textures/Dark_Reflective_Glass_130x60.png", QSize(130, 60)},
          {":/Textures/Blue_Powder_Coat_760x235.png", QSize(761, 235)},
          {":/Textures/Blue_Brushed_Aluminium_800x410.png", QSize(800, 410)},
      };
    // Loads the file anew and compares it with what the manager holds. The file's own size is
    // checked first, so a changed resource can be told from a wrong slot.
    const auto same = [](const QImage& held, const char* resource, QSize size) {
        const QImage file(QString::fromLatin1(resource));
        EXPECT_EQ(file.size(), size) << resource;
        EXPECT_EQ(held.size(), size) << resource;
        EXPECT_TRUE(held == file) << resource;
    };
    // The array index is the slot number, so the order of the rows above matters: a picture
    // inserted in the manager's table must be inserted at the same place here and the count
    // raised.
    for (int i = 0; i < 17; ++i)
        same(manager->mImages[i], images[i].mResource, images[i].mSize);
    for (int i = 0; i < 15; ++i)
        same(manager->mFaderImages->mImages[i], faders[i].mResource, faders[i].mSize);
    // Must hold before the loop, which reads ten rows of the expected table and ten slots of the
    // manager's.
    ASSERT_EQ(cTextureImages::cImageCount, 10);
    for (int i = 0; i < 10; ++i)
        same(manager->mTextureImages->Image(i), textures[i].mResource, textures[i].mSize);
}

// Each colour's rotaries ask for its three styles and the dial, at every
// size's knob pixels, with the size's pointer offset.
TEST_F(ImageCaches, EveryRotaryColourAndSizeAsTheTablesSay)
{
    cRotaryRecorder recorder;
    // Set before the first request, so that whatever the cache cannot answer itself arrives at the
    // recorder.
    gProjectGraphicsFactory = &recorder;
    cRotaryImages rotaries;
    using tGetter = sAffinePotImages* (cRotaryImages::*)(cRotaryWidget::eStandardRotarySizes);
    const struct
    {
        // A pointer to the getter lets one loop run through the eight colours, which have a method
        // each.
        tGetter mGetter;
        const char* mName;
    } colours[] = {
        {&cRotaryImages::GetYellowRotary, "YELLOW"},   {&cRotaryImages::GetRedRotary, "RED"},
        {&cRotaryImages::GetBlueRotary, "BLUE"},       {&cRotaryImages::GetGreenRotary, "GREEN"},
        {&cRotaryImages::GetMagentaRotary, "MAGENTA"}, {&cRotaryImages::GetCyanRotary, "CYAN"},
        {&cRotaryImages::GetGreyRotary, "GREY"},       {&cRotaryImages::GetWhiteRotary, "WHITE"},
    };
    // The index is the enum value of the size. Sizes 2 and 4 both have 35-pixel knobs and differ
    // only in the pointer offset.
    const struct
    {
        int mPixels;
        QPoint mOffset;
    } sizes[] = {{80, {0, 0}}, {40, {0, 0}}, {35, {0, 0}}, {24, {0, 0}}, {35, {3, 3}}};
    for (const auto& colour : colours)
        for (int z = 0; z < 5; ++z)
        {
            SCOPED_TRACE(std::string(colour.mName) + " size " + std::to_string(z));
            // The dial of one size is shared by the colours: ask the painter anew.
            cGraphicsFactory::Instance()->ClearCache();
            // Emptied for each set, so the list compared below holds the requests of this colour
            // and size alone.
            recorder.mRequests.clear();
            sAffinePotImages* set = (rotaries.*colour.mGetter)(static_cast<cRotaryWidget::eStandardRotarySizes>(z));
            ASSERT_NE(set, nullptr);
            const QSize knob(sizes[z].mPixels, sizes[z].mPixels);
            const QString name = QLatin1String(colour.mName);
            // The whole list is compared, so a missing, extra or reordered request fails. For
            // yellow at size 0 it is "YELLOW*OFF*", "YELLOW*ON*", "YELLOW*DISABLED*" and then
            // "DEFAULT" for the dial, each at 80 x 80.
            const std::vector<std::pair<QSize, QString>> expected = {
                {knob, name + "*OFF*"}, {knob, name + "*ON*"}, {knob, name + "*DISABLED*"}, {knob, "DEFAULT"}};
            EXPECT_EQ(recorder.mRequests, expected);
            EXPECT_EQ(set->mBaseImageOff.size(), knob);
            EXPECT_EQ(cRotaryImages::GetStandardSize(static_cast<cRotaryWidget::eStandardRotarySizes>(z)), knob);
            EXPECT_EQ(cRotaryImages::GetStandardOffset(static_cast<cRotaryWidget::eStandardRotarySizes>(z)),
                      sizes[z].mOffset);
        }
}

TEST_F(ImageCaches, RotarySetsOnePerKeyAtScale)
{
    cRotaryRecorder recorder;
    gProjectGraphicsFactory = &recorder;
    cRotaryImages rotaries;
    sAffinePotImages* yellow = rotaries.GetYellowRotary(cRotaryWidget::ROTARY_SIZE_80);
    ASSERT_NE(yellow, nullptr);
    // The second call must return the same set. The count of four requests below covers both
    // calls, so it also shows that the repeat asked the painter for nothing.
    EXPECT_EQ(rotaries.GetYellowRotary(cRotaryWidget::ROTARY_SIZE_80), yellow);
    ASSERT_EQ(recorder.mRequests.size(), 4u);
    EXPECT_EQ(recorder.mRequests[0].first, QSize(80, 80));
    EXPECT_EQ(recorder.mRequests[0].second, "YELLOW*OFF*");
    EXPECT_EQ(recorder.mRequests[1].second, "YELLOW*ON*");
    EXPECT_EQ(recorder.mRequests[2].second, "YELLOW*DISABLED*");
    EXPECT_EQ(recorder.mRequests[3].second, "DEFAULT");
    EXPECT_EQ(yellow->mBaseImageOff.size(), QSize(80, 80));
    // Another colour at the same size must have a set of its own; a key made of the size alone
    // would return the yellow one.
    EXPECT_NE(rotaries.GetRedRotary(cRotaryWidget::ROTARY_SIZE_80), yellow);
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::ROTARY_SIZE_FIFTH), QPoint(3, 3));

    SetScale(1.5);
    // 24 x 1.5 = 36. The offset below is 3 x 1.5 = 4.5, which is rounded up to 5.
    EXPECT_EQ(cRotaryImages::GetStandardSize(cRotaryWidget::ROTARY_SIZE_20), QSize(36, 36));
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::ROTARY_SIZE_FIFTH), QPoint(5, 5));

    // A size outside the five slots of a colour is refused.
    cTraceCapture trace;
    EXPECT_EQ(rotaries.GetYellowRotary(static_cast<cRotaryWidget::eStandardRotarySizes>(5)), nullptr);
    // 7 is refused for another colour too. Without the range check, an index past a colour's five
    // slots could land in a neighbouring colour's.
    EXPECT_EQ(rotaries.GetWhiteRotary(static_cast<cRotaryWidget::eStandardRotarySizes>(7)), nullptr);
    EXPECT_TRUE(trace.Contains("no standard rotary size 5"));
    // The static size lookup does not refuse an unknown size but falls back to the 40-pixel knob,
    // here 40 x 1.5 = 60.
    EXPECT_EQ(cRotaryImages::GetStandardSize(static_cast<cRotaryWidget::eStandardRotarySizes>(6)), QSize(60, 60));
}

// Adds nothing to the fixture; it gives the fader tests a suite name of their own and keeps the
// deletion of the manager after each test.
class FaderStyles : public ImageCaches
{
};

TEST_F(FaderStyles, ImageSkinsOnARealFaderAtBothScales)
{
    const struct
    {
        double scale;
        QSize knob;
        // The line is centred on the 40-wide fader by truncation. At scale 1, 20 - 10.5 = 9.5
        // gives x = 9, and 20 - 2 gives y = 18. At 1.5 the width 31.5 becomes 31, 20 - 15.5 gives
        // x = 4, and 30 - 3 gives y = 27.
        QRect line;
    } cases[] = {{1.0, QSize(40, 40), QRect(9, 18, 21, 4)}, {1.5, QSize(40, 60), QRect(4, 27, 31, 6)}};
    for (const auto& c : cases)
    {
        SetScale(c.scale);
        SCOPED_TRACE(c.scale);
        cFaderWidget fader(nullptr);
        fader.resize(40, 300);
        cFaderStyles::SetFaderStyle(&fader, BACK_IN_BLACK_FADER);
        auto* styles = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
        ASSERT_NE(styles, nullptr);
        EXPECT_EQ(fader.GetFaderKnobHeight(), c.knob.height());
        // Called directly because the test reads mKnob without a paint event. The knob is a stored
        // picture, so it has to be made again after each change of state before it is probed.
        styles->CreateFader();
        ASSERT_EQ(styles->mKnob.size(), c.knob);
        const QColor image = ProjectStandIns::StandInColour(":/Faders/Fader_GEQ_dbx2231_21x40.png");
        // Where the knob image starts: 20 - 21 / 2 = 10 at scale 1. At 1.5 the width is rounded to
        // 32, so it starts at 20 - 16 = 4.
        const int imageLeft = 20 - qRound(21 * c.scale) / 2;
        EXPECT_PIXEL(styles->mKnob, imageLeft + 2, 3, image);
        // Row 3 is well above the line. At scale 1 the line starts one pixel left of the image, so
        // on the line's own rows this column would not be clear.
        EXPECT_EQ(Pixel(styles->mKnob, imageLeft - 1, 3).alpha(), 0);
        // The amber line over the image.
        const QColor amber = Pixel(styles->mKnob, c.line.x() + 1, c.line.y());
        // The line's alpha is 200 of 255, so the image shows through a little. Red is at least 255
        // x 200 / 255 = 200 and green at least 200 x 200 / 255, about 157, whatever colour lies
        // beneath, and the bounds sit just under that.
        EXPECT_GE(amber.red(), 195);
        EXPECT_GT(amber.green(), 150);
        EXPECT_EQ(Pixel(styles->mKnob, c.line.x() - 1, c.line.y()).alpha(), 0);
        EXPECT_NE(Pixel(styles->mKnob, c.line.x() + 1, c.line.bottom() + 2), amber);
        // A bypassed fader shows no line (it would while being dragged).
        fader.SetBypassed(true);
        styles->CreateFader();
        // Where the line was, the bare image colour must show again.
        EXPECT_PIXEL(styles->mKnob, c.line.x() + 3, c.line.y(), image);
        fader.SetBypassed(false);

        // A change to the same name is nothing; to another name, applied.
        styles->ChangeStyle(BACK_IN_BLACK_FADER);
        EXPECT_EQ(fader.GetFaderImageData(), styles);
        cFaderStyles::SetFaderStyle(&fader, MINORITY_REPORT_FADER);
        // A fader that already has a cFaderStyles keeps that object when the style changes, so the
        // styles pointer taken above stays valid.
        EXPECT_EQ(fader.GetFaderImageData(), styles);
        EXPECT_EQ(styles->GetStyle(), MINORITY_REPORT_FADER);
        EXPECT_EQ(fader.GetFaderKnobHeight(), qRound(30 * c.scale));
    }
    // The scale is still 1.5 from the last case: 21 x 1.5 = 31.5 is rounded to 32, and 30 x 1.5 =
    // 45.
    EXPECT_EQ(cFaderStyles::GetFaderImage(MINORITY_REPORT_FADER).size(), QSize(32, 45));
}

// Every image skin of the fader style table: its knob file at its size,
// its indicator line's size and colour over the file's centre, and whether
// a disabled fader still shows the knob.
TEST_F(FaderStyles, EveryImageSkinHasItsFileLineAndDisabledKnob)
{
    const QColor amberA(255, 200, 0, 200);
    const QColor amberB(255, 200, 0, 255);
    // An invalid colour marks a skin without an indicator line; isValid() below then skips the
    // drawing of it.
    const QColor none;
    const struct
    {
        const char* style;
        const char* file;
        QSize image;
        QSize line;
        QColor colour;
        bool showsWhenDisabled;
    } rows[] = {
        {"SIMPLE_OVERVIEW_FADER", ":/Faders/Fader_GEQ_Overview_9x4.png", {9, 4}, {0, 0}, none, true},
        {"PLASTIC_ALIEN_FADER", ":/Faders/Fader_GEQ_FCS960_21x33.png", {21, 33}, {0, 0}, none, false},
        {"PLASTIC_ALIEN_OVERVIEW_FADER", ":/Faders/Fader_GEQ_FCS960_7x12.png", {7, 12}, {0, 0}, none, true},
        {"BACK_IN_BLACK_FADER", ":/Faders/Fader_GEQ_dbx2231_21x40.png", {21, 40}, {21, 4}, amberA, false},
        {"BACK_IN_BLACK_EDITOR_FADER", ":/Faders/Fader_GEQ_dbx2231_14x27.png", {14, 27}, {14, 3}, amberA, false},
        {"BACK_IN_BLACK_OVERVIEW_FADER", ":/Faders/Fader_GEQ_dbx2231_9x16.png", {9, 16}, {9, 2}, amberA, true},
        {"BRUSHED_ALU_FADER", ":/Faders/Fader_GEQ_DN360_21x40.png", {21, 40}, {10, 4}, amberA, false},
        {"BRUSHED_ALU_EDITOR_FADER", ":/Faders/Fader_GEQ_DN360_14x27.png", {14, 27}, {6, 3}, amberA, false},
        {"BRUSHED_ALU_OVERVIEW_FADER", ":/Faders/Fader_GEQ_DN360_9x16.png", {9, 16}, {5, 2}, amberA, true},
        {"MINORITY_REPORT_FADER", ":/Faders/Fader_GEQ_MinorityReport_21x30.png", {21, 30}, {15, 2}, amberB, false},
        {"MINORITY_REPORT_EDITOR_FADER",
         ":/Faders/Fader_GEQ_MinorityReport_14x20.png",
         {14, 20},
         {12, 2},
         amberB,
         false},
        {"MINORITY_REPORT_OVERVIEW_FADER", ":/Faders/Fader_GEQ_MinorityReport_9x16.png", {9, 16}, {5, 2}, amberB, true},
        {"BAD_SCIENCE_FADER", ":/Faders/Fader_GEQ_BadScience_21x40.png", {21, 40}, {19, 4}, amberA, false},
        {"BAD_SCIENCE_EDITOR_FADER", ":/Faders/Fader_GEQ_BadScience_14x27.png", {14, 27}, {15, 3}, amberA, false},
        {"BAD_SCIENCE_OVERVIEW_FADER", ":/Faders/Fader_GEQ_BadScience_9x16.png", {9, 16}, {7, 2}, amberA, true},
    };
    const int width = 30;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.style);
        const QPixmap file(QString::fromLatin1(row.file));
        ASSERT_EQ(file.size(), row.image);
        cFaderWidget fader(nullptr);
        fader.resize(width, 200);
        // Halfway, so that the whole knob lies inside the 200-high widget when it is rendered and
        // its pixels are counted.
        fader.SetCurrentPos(0.5f);
        cFaderStyles::SetFaderStyle(&fader, QString::fromLatin1(row.style));
        auto* styles = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
        ASSERT_NE(styles, nullptr);
        EXPECT_EQ(fader.GetFaderKnobHeight(), row.image.height());
        styles->CreateFader();

        // The expected knob is put together here from the file and the row's numbers, without the
        // skin code, so an error in that code cannot cancel itself out.
        QPixmap expected(width, row.image.height());
        expected.fill(Qt::transparent);
        {
            // The block ends the painter before the pixmap is read for the comparison.
            QPainter painter(&expected);
            // Integer division puts an image 21 wide at 15 - 10 = 5, while its line, 21 wide too,
            // starts at int(15 - 10.5) = 4. The two roundings differ, so they must not be merged
            // into one position.
            painter.drawPixmap(width / 2 - row.image.width() / 2, 0, file);
            if (row.colour.isValid())
                painter.fillRect(int(width * 0.5 - row.line.width() * 0.5),
                                 int(row.image.height() * 0.5 - row.line.height() * 0.5), row.line.width(),
                                 row.line.height(), row.colour);
        }
        EXPECT_EQ(cPictureWork::Converted(styles->mKnob.toImage(), QImage::Format_ARGB32),
                  cPictureWork::Converted(expected.toImage(), QImage::Format_ARGB32));

        // Disabled, only the overview skins still draw the knob: count the
        // pixels of the knob's centre colour shown enabled and disabled.
        styles->CreateBackground();
        // Taken from the finished knob, so it includes the line's colour where the skin has a line
        // over the centre.
        const QColor centre = Pixel(styles->mKnob, width / 2, row.image.height() / 2);
        // Renders the widget as it stands when called, because the fader is captured by reference,
        // while the colour stays fixed. The same lambda thus serves for both states.
        const auto shownOfCentre = [&fader, centre]() {
            QImage shown(fader.size(), QImage::Format_ARGB32);
            shown.fill(Qt::transparent);
            fader.render(&shown);
            int count = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    count += Near(shown.pixelColor(x, y), centre, 2) ? 1 : 0;
            return count;
        };
        const int enabled = shownOfCentre();
        // Without at least one pixel while enabled, the comparison of 0 with 0 would pass for the
        // skins that keep their knob.
        ASSERT_GT(enabled, 0);
        fader.setEnabled(false);
        const int disabled = shownOfCentre();
        // Fewer and not none, since the background may contain pixels of the same colour, and
        // these remain when the knob is gone.
        if (row.showsWhenDisabled)
            EXPECT_EQ(disabled, enabled);
        else
            EXPECT_LT(disabled, enabled);
    }
}

TEST_F(FaderStyles, DefaultAndEditorKnobsComeFromThePainter)
{
    cFaderWidget fader(nullptr);
    fader.resize(40, 300);
    fader.SetFaderKnobHeight(60);
    auto* styles = new cFaderStyles(&fader, FADER_STYLE_DEFAULT);
    styles->CreateFader();
    // The knob takes the width from the widget and the height from SetFaderKnobHeight, not from an
    // image file.
    EXPECT_EQ(styles->mKnob.size(), QSize(40, 60));
    EXPECT_PIXEL(styles->mKnob, 20, 30, QColor(209, 211, 212));
    // Bypassed, the default knob is asked for in its inactive state.
    fader.SetBypassed(true);
    styles->CreateFader();
    // The picture is compared with what the factory returns for the style name followed by "
    // INACTIVE", so both the drawing and the name asked for are covered.
    EXPECT_EQ(styles->mKnob.toImage(),
              cGraphicsFactory::Instance()
                  ->GetFaderKnob(QSize(40, 60), FADER_STYLE_DEFAULT + QStringLiteral(" INACTIVE"))
                  .toImage());
    fader.SetBypassed(false);
    styles->CreateBackground();
    EXPECT_EQ(styles->mBackground.size(), QSize(40, 300));
    // The middle of the 40 x 300 background, where the fader's track runs in black.
    EXPECT_PIXEL(styles->mBackground, 20, 150, QColor(0, 0, 0));

    cTraceCapture trace;
    // Style names are case-sensitive: the default name in lower case is reported as unhandled.
    styles->SetStyle(QStringLiteral("fader_style_default"));
    EXPECT_TRUE(trace.Contains("Unhandled skin: fader_style_default"));
    styles->SetStyle(FADER_STYLE_EDITOR_FADER + QStringLiteral("_WIDE"));
    EXPECT_FALSE(trace.Contains("Unhandled skin: FADER_STYLE_EDITOR_FADER_WIDE"));
}

TEST_F(FaderStyles, OverviewSkinKeepsTheKnobWhenDisabled)
{
    cFaderWidget fader(nullptr);
    fader.resize(20, 200);
    fader.SetCurrentPos(0.5f);
    cFaderStyles::SetFaderStyle(&fader, BRUSHED_ALU_OVERVIEW_FADER);
    // The order matters: the overview skin comes first and a full-size skin replaces it on the
    // same object. The knob then stays visible when disabled, unlike on a fader given
    // BRUSHED_ALU_FADER from the start, so the overview's setting outlives the change of skin.
    cFaderStyles::SetFaderStyle(&fader, BRUSHED_ALU_FADER);
    fader.setEnabled(false);
    auto* styles = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
    styles->CreateFader();
    styles->CreateBackground();
    QImage shown(fader.size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    fader.render(&shown);
    const QColor knob = ProjectStandIns::StandInColour(":/Faders/Fader_GEQ_DN360_21x40.png");
    bool found = false;
    // Walks down column 10, the middle of the 20-wide fader, and stops at the first match, so the
    // knob's position does not matter.
    for (int y = 0; y < shown.height() && !found; ++y)
        found = Near(shown.pixelColor(10, y), knob, 3);
    EXPECT_TRUE(found);
}
} // namespace
