#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QLineEdit>
#include <QMetaType>

#include <algorithm>

namespace CustomMIDIFormDetail
{
// The keypad's place: centred in the 790 x 640 area above the screen's foot.
constexpr int cAreaWidth = 790;
constexpr int cAreaHeight = 640;
// The touch-screen set's entry for text-edit buttons.
constexpr int cTextEditFont = 14;

QString NameOf(const QObject* object)
{
    return object ? object->objectName() : QStringLiteral("NULL");
}

} // namespace CustomMIDIFormDetail

using namespace CustomMIDIFormDetail;

cCustomMIDIForm::cCustomMIDIForm(cFormBase* hostForm, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mHostForm(hostForm)
{
    setObjectName(QStringLiteral("cCustomMIDIForm - %1 - %2").arg(NameOf(hostForm), NameOf(parent)));
    CreateUI();
    ConnectSignalSlots();
}

cCustomMIDIForm::cCustomMIDIForm(QWidget* parent)
    : cSquishableWidget(parent, true, false)
{
    setObjectName(QStringLiteral("cCustomMIDIForm - %1").arg(NameOf(parent)));
    CreateUI();
    ConnectSignalSlots();
}

// The keypad goes with the editor; the host form forgets layer widgets
// that are gone (and may itself be going, with the editor among its children).
cCustomMIDIForm::~cCustomMIDIForm() = default;

void cCustomMIDIForm::CreateUI()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cCustomMIDIForm"));
    resize(350, 35);
    mKeypad = new cHexKeyboardForm(QList<UBYTE>(), BUTTONS_APPLY_CANCEL, this);
    mKeypad->SetMaximumByteListLength(cMaximumLength);
    // Escape in the keypad's line leaves the edit, as Cancel does.
    mKeypad->GetTextEdit()->installEventFilter(mKeypad);
    mKeypad->hide();
    const int w = mKeypad->width();
    const int h = mKeypad->height();
    mPopupRect = cZEMScreenScaling::GetScaledGeometry((cAreaWidth - w) / 2, (cAreaHeight - h) / 2, w, h);

    mEditButton = new cSwitchWidget(this);
    mEditButton->setObjectName(QStringLiteral("TextDisplay"));
    mEditButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    mEditButton->SetNumberOfStates(1);
    const sFontStyle& font = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cTextEditFont);
    mEditButton->SetFonts(font, font, font);
    mEditButton->SetLabelText(mKeypad->GetText());
    mEditButton->setGeometry(rect());
}

void cCustomMIDIForm::ConnectSignalSlots()
{
    // A queued byte list needs its type known; the program registers it at
    // start, and whatever else builds an editor gets it here.
    static const int byteList = qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    Q_UNUSED(byteList);
    connect(mKeypad, &cHexKeyboardForm::KeyboardResult, this, &cCustomMIDIForm::KeyboardResult);
    connect(mKeypad, &cHexKeyboardForm::CloseRequest, this, &cCustomMIDIForm::ExternalCloseRequest);
    connect(mEditButton, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenEditPopup);
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString);
}

void cCustomMIDIForm::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    mEditButton->setGeometry(rect());
}

// The keypad's text parsed: while the popup is closed, the text shown.
void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maxLength) const
{
    const QList<UBYTE> list = mKeypad->GetByteList();
    bytes.assign(list.begin(), list.begin() + std::min<int>(list.size(), maxLength));
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE>& bytes)
{
    Q_EMIT EmitSetMIDIString(QList<UBYTE>(bytes.begin(), bytes.end()));
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> ByteList)
{
    mKeypad->SetByteList(ByteList);
    mEditButton->SetLabelText(mKeypad->GetText());
}

void cCustomMIDIForm::Reset()
{
    mKeypad->SetByteList(QList<UBYTE>());
    mEditButton->SetLabelText(QString());
}

void cCustomMIDIForm::AllowVarKey()
{
    mKeypad->ShowVarKey();
}

QString cCustomMIDIForm::GetText() const
{
    return mEditButton->GetLabelText();
}

void cCustomMIDIForm::OpenEditPopup()
{
    if (mHostForm)
        mHostForm->AddToLocalLayer(mKeypad, mPopupRect, UI_LAYER_12, true);
}

void cCustomMIDIForm::ClosePopup()
{
    if (mHostForm)
        mHostForm->RemoveFromLocalLayer(mKeypad);
}

void cCustomMIDIForm::KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeypad)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        mEditButton->SetLabelText(mKeypad->GetText());
        Q_EMIT FormControlsChanged();
        ClosePopup();
        return;
    }
    ClosePopup();
    mKeypad->SetText(mEditButton->GetLabelText());
}

void cCustomMIDIForm::ExternalCloseRequest(QPoint Point)
{
    if (!mPopupRect.contains(Point))
        ClosePopup();
}
