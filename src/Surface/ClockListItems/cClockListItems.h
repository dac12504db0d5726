#pragma once

// The rows of the setup forms' selection lists of the surface's AES sample
// rate, of the system's clock source and of the word-clock output: the
// value's text, translated, and the value itself for the form that lists it.

#include "DedodUri/Protocol/ClockProtocol.h"
#include "ZEMCommon/cWordClockOutSelector.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "Surface/Protocol/SurfaceOutputsProtocol.h"

class cAESSampleRateListItem : public cTextListItem
{
public:
    cAESSampleRateListItem(eAESSampleRate rate, QObject* parent);

    // Empty for a value outside the list.
    static QString CreateDescription(eAESSampleRate rate);

    eAESSampleRate GetAESSampleRate() const { return mRate; }

private:
    eAESSampleRate mRate;
};

class cClockSourcesListItem : public cTextListItem
{
public:
    cClockSourcesListItem(eClockSource source, QObject* parent);

    // Empty for a value outside the list.
    static QString CreateDescription(eClockSource source);

    eClockSource GetClockSource() const { return mSource; }

private:
    eClockSource mSource;
};

class cWordClockOutListItem : public cTextListItem
{
public:
    cWordClockOutListItem(eWordClockOut choice, QObject* parent);

    // Empty for a value outside the list.
    static QString CreateDescription(eWordClockOut choice);

    eWordClockOut GetWordClockOut() const { return mChoice; }

private:
    eWordClockOut mChoice;
};
