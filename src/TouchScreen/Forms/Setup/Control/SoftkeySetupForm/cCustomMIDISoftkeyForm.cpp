/*
 * Stacks two labelled MIDI editors, one for press and one for release, and forwards to them. The
 * form keeps no copy of the bytes: the getters, setters and Reset go straight to the editors,
 * whose change signals are passed on as the form's own.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cCustomMIDISoftkeyForm.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

cCustomMIDISoftkeyForm::cCustomMIDISoftkeyForm(const iUIStyles& styles, cFormBase* hostForm, QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cCustomMIDISoftkeyForm"));
    resize(350, 147);
    setWindowTitle(tr("Form"));
    // Builds one label and editor pair and stores both pointers through the reference parameters,
    // so the two members are set by the time the call returns. The label takes 20 pixels and the
    // editor the next 30: the release row starts at 87 and ends at 137, inside the height of 147.
    const auto row = [this, &styles, hostForm](const char* labelName, const QString& text, int top, const char* boxName,
                                               cTextDisplay*& label, cCustomMIDIForm*& box) {
        label = new cTextDisplay(text, SoftkeySubFormParts::LabelFont(styles), this);
        label->setObjectName(QLatin1String(labelName));
        label->setGeometry(0, top, 350, 20);
        box = new cCustomMIDIForm(this);
        box->setObjectName(QLatin1String(boxName));
        box->setGeometry(0, top + 20, 350, 30);
        box->SetFormBase(hostForm);
        connect(box, &cCustomMIDIForm::FormControlsChanged, this, &cCustomMIDISoftkeyForm::FormControlsChanged);
    };
    row("mPressLabel", tr("Press"), 0, "mPressMIDIBox", mPressLabel, mPressMIDIBox);
    row("mReleaseLabel", tr("Release"), 87, "mReleaseMIDIBox", mReleaseLabel, mReleaseMIDIBox);
}

// The labels and editors are children of this widget, so Qt deletes them with it.
cCustomMIDISoftkeyForm::~cCustomMIDISoftkeyForm() = default;

// The limit is passed on to the editor as it is; being a UBYTE, it cannot exceed 255.
void cCustomMIDISoftkeyForm::GetPressMIDIString(std::vector<UBYTE>& bytes, UBYTE maxLength) const
{
    mPressMIDIBox->GetMIDIString(bytes, maxLength);
}

void cCustomMIDISoftkeyForm::GetReleaseMIDIString(std::vector<UBYTE>& bytes, UBYTE maxLength) const
{
    mReleaseMIDIBox->GetMIDIString(bytes, maxLength);
}

void cCustomMIDISoftkeyForm::SetPressMIDIString(const std::vector<UBYTE>& bytes)
{
    mPressMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::SetReleaseMIDIString(const std::vector<UBYTE>& bytes)
{
    mReleaseMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::Reset()
{
    mPressMIDIBox->Reset();
    mReleaseMIDIBox->Reset();
}
