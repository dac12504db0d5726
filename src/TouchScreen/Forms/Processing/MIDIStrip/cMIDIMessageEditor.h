#pragma once

// The editor of one control's MIDI message on the MIDI strip page, as the
// page uses it: the message's bytes (at most 15), set from the network on
// any thread and shown on the GUI thread, and FormControlsChanged when the
// user changes them. This stand-in shows the bytes in hex and records what
// it was given; the custom MIDI editor with its keypad replaces it.

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QMutex>
#include <QWidget>

class cTextDisplay;

class cMIDIMessageEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cMaximumLength = 15;

    explicit cMIDIMessageEditor(QWidget* parent);

    // The message as it stands (what the user edits goes out cut to 15 bytes).
    QByteArray GetMIDIString() const;
    // From any thread; shown on the GUI thread; no FormControlsChanged.
    void SetMIDIString(const QByteArray& bytes);
    // A change made by the user: stored and reported.
    void UserEdit(const QByteArray& bytes);
    void AllowVarKey(bool allow) { mVarKeyAllowed = allow; }
    bool VarKeyAllowed() const { return mVarKeyAllowed; }
    QString GetText() const;

signals:
    void FormControlsChanged();
    void ShowMIDIString();

private slots:
    void UpdateText();

private:
    mutable QMutex mMutex;
    QByteArray mBytes;
    bool mVarKeyAllowed = false;
    cTextDisplay* mText = nullptr;
};
