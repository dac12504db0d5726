/*
 * Fills a two-column table with version texts and carries a confirmed firmware update through to a
 * restart. The constructor makes the version source, then the widgets, then places them, and each
 * step relies on the one before. Releasing the button shows one of two confirmation popups, chosen
 * by the flag given at construction. The answer arrives in ActionPopupResult, which leaves the
 * request file before it asks the shell to restart. The label table, the value array and the
 * layout are tied together by row number alone, so a row added or moved must change in step in
 * them.
 */
#include "TouchScreen/Forms/Setup/Utility/cFirmwareUpdateForm.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUIFirmwareVersions.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace FirmwareUpdateFormDetail
{
// Touch-screen font styles of the unit headings and of every other row.
constexpr int cUnitHeadingFont = cTouchScreenFontManager::STYLE_HIGHLIGHT_TEXT;
constexpr int cComponentFont = 14;
// Index of the second unit heading in cRowTable, counted from 0. LayoutUI puts the extra gap above
// it, so it has to follow when a row is inserted or removed before it.
constexpr int cTarvexRow = 11;

struct sRow
{
    // Looked up with tr() at run time when mTranslated is set, otherwise shown as it stands.
    const char* mLabel;
    bool mTranslated;
    bool mUnitHeading;
};
// The order here is the order on screen and must match the value array in SetValues.
// QT_TRANSLATE_NOOP only marks the texts for the translation tools, because tr() later gets them
// through a variable. With too few entries the rest would be zero-filled and have a null label.
const sRow cRowTable[cFirmwareUpdateForm::cRows] = {
    {"Surface:", false, true},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Touchscreen Firmware:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Surface Firmware:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Surface Processing Board Driver:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Surface Digital Audio Board Driver:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Motor Fader Drivers:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Help Set:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Factory Shows:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Factory Libraries:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Bootloader:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Operating System:"), true, false},
    {"Tarvex:", false, true},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Tarvex Firmware:"), true, false},
    {QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "DSP Board Driver:"), true, false},
};

const char* const cConnectedWarningText =
    "Warning! Updating Qirvo firmware resets its parameters and preferences. If you \n"
    "want to keep your current settings then please save these as a User Show first.\n\n"
    "Updating firmware does not delete User Shows or User Profiles.\n\nContinue?";

// Turns a design measure into screen pixels. The cast drops the fraction: at a factor of 1.25, 30
// becomes 37.5 and then 37.
int Scaled(double design)
{
    return int(design * cScreenScaling::GetScalingFactor());
}
} // namespace FirmwareUpdateFormDetail

using namespace FirmwareUpdateFormDetail;

cFirmwareUpdateForm::cFirmwareUpdateForm(bool fullScreenWarning, bool disconnected, QWidget* parent)
    : cFormBase(parent)
    , mDisconnected(disconnected)
{
    mHelpKey = QStringLiteral("FirmwareUpdate");
    setObjectName(QStringLiteral("FirmwareUpdateForm"));
    mVersions = std::make_unique<cUIFirmwareVersions>(cTouchScreenServices::StylesFor(this));
    // Must come before CreateUI and LayoutUI, which place the panel and the button from width()
    // and height().
    setFixedSize(Scaled(770), Scaled(500));
    CreateUI(fullScreenWarning);
    LayoutUI();
}

cFirmwareUpdateForm::~cFirmwareUpdateForm()
{
    ConfigFormParts::DeletePopups({mConnectedWarning, mDisconnectedRestart, mRequestedPopup, mRequestFailedPopup});
}

QString cFirmwareUpdateForm::WithoutBuild(QString text)
{
    // The parameter is a copy, so the caller's text is untouched. "1.2 Build. 34" gives "1.2 34",
    // while a lower-case "build. " stays because the match respects case.
    return text.remove(QStringLiteral("Build. "), Qt::CaseSensitive);
}

QString cFirmwareUpdateForm::MotorFaderText(const QString& left, const QString& mid, const QString& right)
{
    // The left text opens the result even when it is empty. For example "1.0", "" and "1.2" give
    // "1.0 / 1.2".
    QString text = left;
    for (const QString* board : {&mid, &right})
        if (!board->isEmpty())
            text += QStringLiteral(" / ") + *board;
    return text;
}

void cFirmwareUpdateForm::CreateUI(bool fullScreenWarning)
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    // At a factor of 1 the form is 770 by 500 and the panel 756 by 488, which leaves 7 at the
    // left, top and right and 5 at the bottom.
    mPanel->setGeometry(Scaled(7), Scaled(7), width() - Scaled(14), height() - Scaled(12));

    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    for (const sRow& row : cRowTable)
    {
        const sFontStyle& style = fonts->Style(row.mUnitHeading ? cUnitHeadingFont : cComponentFont);
        const QString label = row.mTranslated ? tr(row.mLabel) : QLatin1String(row.mLabel);
        // Both columns grow in step, so one row number finds the label, the value and the table
        // entry. The value stays empty until SetValues.
        mLabels.push_back(new cTextDisplay(label, style, mPanel));
        mValues.push_back(new cTextDisplay(QString(), style, mPanel));
    }
    for (int row = 0; row < cRows; ++row)
    {
        mLabels[size_t(row)]->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mValues[size_t(row)]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Needs the value widgets made above, since it indexes mValues up to cRows.
    SetValues();

    mUpdateButton = new cSwitchWidget(this);
    mUpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    SetSwitchWidgetStyleAndFonts(mUpdateButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUpdateButton->SetLabelText(tr("Update"));
    connect(mUpdateButton, &cSwitchWidget::Released, this, &cFirmwareUpdateForm::UpdateButtonClicked);

    // Updating the firmware belongs to "Utility", whether or not a surface
    // has been found when the form is built.
    mPermissionBlocking = new cPermissionBlockingWidget(mUpdateButton, this, eUserPermissionUtility);

    // ActionPopupResult tells the popups apart by pointer, so each question and message has its
    // own object, made once and shown again when needed.
    mConnectedWarning = new cPopupMessage(this, tr("Firmware Update"), QLatin1String(cConnectedWarningText), PM_YES_NO,
                                          POWER_ICON, true, true, nullptr, false);
    mConnectedWarning->setObjectName(QStringLiteral("ConnectedWarning"));
    // The question is looked up under the "Common Popup Messages" context, not this class's own,
    // so its translation must be kept there.
    mDisconnectedRestart = new cPopupMessage(
        this, tr("Firmware Update"),
        QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?"), PM_YES_NO,
        POWER_ICON, true, true, nullptr, false);
    mDisconnectedRestart->setObjectName(QStringLiteral("DisconnectedRestart"));
    if (fullScreenWarning)
        mConnectedWarning->SetScreenDimensions(Scaled(1024), Scaled(768));

    mRequestedPopup =
        new cPopupMessage(this, tr("Firmware Update"), tr("The firmware update is requested.\nThe desk restarts now."),
                          PM_NO_BUTTONS, INFORMATION_ICON, true, true, nullptr, false);
    mRequestedPopup->setObjectName(QStringLiteral("UpdateRequested"));
    mRequestFailedPopup = new cPopupMessage(
        this, tr("Firmware Update"), tr("The firmware update could not be requested.\nThe desk was not restarted."),
        PM_OK_ONLY, ERROR_ICON, true, true, nullptr, false);
    mRequestFailedPopup->setObjectName(QStringLiteral("UpdateRequestFailed"));
}

void cFirmwareUpdateForm::SetValues()
{
    const cUIFirmwareVersions& v = *mVersions;
    // Entry n belongs to label n of cRowTable. Rows 0 and 11 are the unit headings and carry the
    // model names. A missing entry would compile and leave the last rows blank, with later values
    // shifted up.
    const QString values[cRows] = {
        v.GetSurfaceModel(),
        WithoutBuild(v.GetProgramVersion()),
        WithoutBuild(v.GetSurfaceFirmwareVersion()),
        v.GetSurfaceProcessingBoardVersion(),
        v.GetSurfaceDigitalAudioBoardVersion(),
        MotorFaderText(v.GetSurfaceMotorFaderLeftVersion(), v.GetSurfaceMotorFaderMidVersion(),
                       v.GetSurfaceMotorFaderRightVersion()),
        v.GetHelpFileVersion(),
        v.GetFactoryShowsVersion(),
        v.GetFactoryLibrariesVersion(),
        v.GetBootloaderVersion(),
        v.GetOperatingSystemVersion(),
        v.GetTarvexModel(),
        WithoutBuild(v.GetTarvexFirmwareVersion()),
        v.GetTarvexDSPBoardVersion(),
    };
    for (int row = 0; row < cRows; ++row)
        mValues[size_t(row)]->SetText(values[row]);
}

void cFirmwareUpdateForm::LayoutUI()
{
    const int buttonWidth = Scaled(80);
    // Rounded to the nearest pixel, unlike Scaled: at a factor of 1.25, 37.5 becomes 38 here and
    // 37 there.
    const int buttonHeight = int(std::lround(30 * cScreenScaling::GetScalingFactor()));
    mUpdateButton->setGeometry((width() - buttonWidth) / 2, height() - Scaled(50), buttonWidth, buttonHeight);
    // Kept in design units and scaled at each use, so rounding does not add up down the table. Row
    // 0 lies at 10, row 10 at 300, row 11 at 334 with its gap, and row 13 at 392.
    int y = 10;
    for (int row = 0; row < cRows; ++row)
    {
        if (row == cTarvexRow)
            y += 5;
        mLabels[size_t(row)]->setGeometry(Scaled(62), Scaled(y), Scaled(300), Scaled(24));
        mValues[size_t(row)]->setGeometry(Scaled(377), Scaled(y), Scaled(450), Scaled(24));
        y += 29;
    }
}

void cFirmwareUpdateForm::AboutToShowForm()
{
    // Repeated at each showing, so that a permission changed since the last one takes effect on
    // the button.
    mPermissionBlocking->UpdateBlockingEnabled();
    cFormBase::AboutToShowForm();
}

// Only asks the question; nothing is written or restarted until ActionPopupResult gets a positive
// answer.
void cFirmwareUpdateForm::UpdateButtonClicked()
{
    (mDisconnected ? mDisconnectedRestart : mConnectedWarning)->Display();
}

bool cFirmwareUpdateForm::WriteRequestFile() const
{
    // Opening for writing with Truncate creates the file or empties an old one, so asking twice
    // leaves the same state. QFile does not create folders, so the file's folder must exist
    // already.
    QFile file(cFileLocations::FirmwareUpdateRequestFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return false;
    }
    file.close();
    return true;
}

void cFirmwareUpdateForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Results of the two message popups end here as well, so acknowledging the failure message
    // cannot start another update.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || (popup != mConnectedWarning && popup != mDisconnectedRestart))
        return;
    // Without the request file a restart would update nothing: say so and stay.
    if (!WriteRequestFile())
    {
        mRequestFailedPopup->Display();
        return;
    }
    mRequestedPopup->Display();
    // qobject_cast gives null for a null object or one of another class, so both cases end at the
    // error line below instead of a call through a null pointer.
    auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(this));
    iTouchScreenShell* shell = services ? services->GetShell() : nullptr;
    if (shell)
        shell->RestartApplication();
    else
        KV_ERR("No shell to restart the application");
}
