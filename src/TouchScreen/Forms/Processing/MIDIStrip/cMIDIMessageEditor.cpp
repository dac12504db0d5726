/*
 * Keeps a MIDI message behind a mutex and shows it as hex text. The network setter and the user
 * edit both write the bytes under the lock; the text is then rebuilt from a fresh locked read,
 * through a queued signal or directly.
 */
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIMessageEditor.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QHBoxLayout>
#include <QMutexLocker>

cMIDIMessageEditor::cMIDIMessageEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mText = new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->Style(32), this);
    mText->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(mText);
    connect(this, &cMIDIMessageEditor::ShowMIDIString, this, &cMIDIMessageEditor::UpdateText, Qt::QueuedConnection);
}

QByteArray cMIDIMessageEditor::GetMIDIString() const
{
    QMutexLocker lock(&mMutex);
    return mBytes;
}

void cMIDIMessageEditor::SetMIDIString(const QByteArray& bytes)
{
    {
        QMutexLocker lock(&mMutex);
        mBytes = bytes.left(cMaximumLength);
    }
    emit ShowMIDIString();
}

void cMIDIMessageEditor::UserEdit(const QByteArray& bytes)
{
    {
        QMutexLocker lock(&mMutex);
        mBytes = bytes;
    }
    UpdateText();
    emit FormControlsChanged();
}

QString cMIDIMessageEditor::GetText() const
{
    return mText->GetText();
}

void cMIDIMessageEditor::UpdateText()
{
    // GetMIDIString takes the mutex itself, so callers must have released it before coming here: a
    // QMutex is not recursive. Bytes 0x90, 0x3C, 0x7F show as "90 3C 7F".
    mText->SetText(QString::fromLatin1(GetMIDIString().toHex(' ').toUpper()));
}
