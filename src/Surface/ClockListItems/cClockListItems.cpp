/*
 * Turns the values of three clock settings into translated list rows that keep the value they
 * stand for. Each constructor gets its text from the static CreateDescription, which finds the
 * English source text and passes it to Translated. A null source text gives an empty row text.
 */
#include "Surface/ClockListItems/cClockListItems.h"

#include <QCoreApplication>

namespace ClockListItems
{
constexpr const char* cContext = "cUICommonTr";
constexpr const char* cDisambiguation = "Audio source/destination";

struct sListText
{
    const char* mSource;
    const char* mComment;
};

// The position in the table is the enum value, so the order must follow eAESSampleRate. Context
// and comment are written out as literals because Qt's translation tools read them from the
// source; they must equal cContext and cDisambiguation or the lookup finds no translation.
constexpr sListText cAESSampleRateTexts[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "44.1kHz (SRC Enabled)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "48kHz (SRC Enabled)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "96kHz (SRC Bypass)", "Audio source/destination"),
};

constexpr sListText cWordClockOutTexts[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Off", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "44.1kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "48kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "96kHz", "Audio source/destination"),
};

QString Translated(const char* text)
{
    return text ? QCoreApplication::translate(cContext, text, cDisambiguation) : QString();
}
} // namespace ClockListItems

cAESSampleRateListItem::cAESSampleRateListItem(eAESSampleRate rate, QObject* parent)
    : cTextListItem(CreateDescription(rate), parent)
    , mRate(rate)
{
}

QString cAESSampleRateListItem::CreateDescription(eAESSampleRate rate)
{
    using namespace ClockListItems;
    // The cast turns a negative value into a very large one, so one comparison rejects both ends:
    // with three texts, 2 is listed and 3 or -1 is not.
    const bool listed = unsigned(rate) < sizeof cAESSampleRateTexts / sizeof cAESSampleRateTexts[0];
    return Translated(listed ? cAESSampleRateTexts[rate].mSource : nullptr);
}

cClockSourcesListItem::cClockSourcesListItem(eClockSource source, QObject* parent)
    : cTextListItem(CreateDescription(source), parent)
    , mSource(source)
{
}

QString cClockSourcesListItem::CreateDescription(eClockSource source)
{
    // The engine's clock protocol names the sources.
    return ClockListItems::Translated(ClockProtocol::ClockSourceName(source));
}

cWordClockOutListItem::cWordClockOutListItem(eWordClockOut choice, QObject* parent)
    : cTextListItem(CreateDescription(choice), parent)
    , mChoice(choice)
{
}

QString cWordClockOutListItem::CreateDescription(eWordClockOut choice)
{
    using namespace ClockListItems;
    const bool listed = unsigned(choice) < sizeof cWordClockOutTexts / sizeof cWordClockOutTexts[0];
    return Translated(listed ? cWordClockOutTexts[choice].mSource : nullptr);
}
