/*
 * Describes each small category as a constant record and turns it into header trees with one
 * shared template. A concrete model binds a record to its column and row enums; the template's
 * CreateColumns and CreateRows then make the headers from that record through Nodes(). The MIDI
 * model keeps the shared columns but replaces CreateRows, since its rows come from the channel
 * proxies. The models refer to their record rather than copy it.
 */
#pragma once

// The small categories: a few fixed columns over numbered rows (the
// dynamics units, the FX units, the IP controllers, the soft keys), or over
// the MIDI strips in blocks of twelve.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

#include <array>

// The name, the columns and the numbered rows ("format" filled with the
// number from 1) of a small category.
struct sSmallSafesCategory
{
    // Both the constructor's name and the static ModelName() are taken from here, so the two
    // agree.
    const char* mName;
    // Indexed by column type. Four names fit and unfilled entries are null, so a record needs a
    // name for each type of its column enum.
    std::array<const char*, 4> mColumns;
    const char* mRowFormat;
    // Must not exceed 128: the 0-based row number goes into the header's key, and numbers from 128
    // on are refused.
    int mNumberOfRows;
};

template<class tColumn, class tRow>
class cSmallSafesModel : public cSafesModelImpl<tColumn, tRow>
{
    using tBase = cSafesModelImpl<tColumn, tRow>;

public:
    using typename tBase::tNodeList;
    static bool StaticExists(tColumn, tRow) { return true; }

protected:
    // The record is held by reference and must outlive the model; the constexpr records below have
    // static storage.
    cSmallSafesModel(const sSmallSafesCategory& category, cUISceneSafeManager* manager, QObject* parent)
        : tBase(QString::fromUtf8(category.mName), manager, parent)
        , mCategory(category)
    {
    }
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        tNodeList columns;
        // Columns differ by type and share number 0: "Unit" is type 0 with key 1, "FX PEQ" is type
        // 1 with key 129. Nodes() needs this-> because the base class depends on the template
        // arguments.
        for (int type = 0; type < cSafeTypes<tColumn>::GetNumberOfTypes(); ++type)
            columns.append(this->Nodes().GetColumnHeader(QString::fromUtf8(mCategory.mColumns[type]), type, 0));
        return this->Nodes().GetColumnGroup(QStringLiteral("All Columns"), columns);
    }
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        tNodeList rows;
        // Rows share type 0 and differ by number, which counts from 0 while the label counts from
        // 1: "Skarn 64" is number 63, with key 64.
        for (int row = 0; row < mCategory.mNumberOfRows; ++row)
            rows.append(this->Nodes().GetRowHeader(QString::fromUtf8(mCategory.mRowFormat).arg(row + 1), 0,
                                                   static_cast<unsigned char>(row)));
        return this->Nodes().GetRowGroup(QStringLiteral("All Rows"), rows);
    }

private:
    const sSmallSafesCategory& mCategory;
};

namespace SmallSafesCategories
{
constexpr sSmallSafesCategory cDynamics{"Skarn", {{"Dynamics"}}, "Skarn %1", 64};
constexpr sSmallSafesCategory cFXUnits{"FX Units", {{"Unit", "FX PEQ"}}, "FX %1", 16};
constexpr sSmallSafesCategory cIPControllers{
    "Lumbra&Fennix", {{"Tarvex Lumbra", "Tarvex Fennix", "Surface Lumbra", "Surface Fennix"}}, "%1", 16};
// The row count of 0 is not read, as cMIDISafesModel overrides CreateRows.
constexpr sSmallSafesCategory cMIDI{"MIDI", {{"MIDI", "Name & Colour"}}, "", 0};
constexpr sSmallSafesCategory cSoftKeys{"SoftKeys", {{"SoftKeys"}}, "Soft %1", 26};
} // namespace SmallSafesCategories

class cDynamicsSafesModel
    : public cSmallSafesModel<SafesTypes::eDynamicsSafeColumnType, SafesTypes::eDynamicsSafeRowType>
{
public:
    cDynamicsSafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSmallSafesModel(SmallSafesCategories::cDynamics, manager, parent)
    {
    }
    static QString ModelName() { return QString::fromUtf8(SmallSafesCategories::cDynamics.mName); }
};

class cFXUnitSafesModel : public cSmallSafesModel<SafesTypes::eFXUnitSafeColumnType, SafesTypes::eFXUnitSafeRowType>
{
public:
    cFXUnitSafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSmallSafesModel(SmallSafesCategories::cFXUnits, manager, parent)
    {
    }
    static QString ModelName() { return QString::fromUtf8(SmallSafesCategories::cFXUnits.mName); }
};

class cIPControllerSafesModel
    : public cSmallSafesModel<SafesTypes::eIPControllerSafeColumnType, SafesTypes::eIPControllerSafeRowType>
{
public:
    cIPControllerSafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSmallSafesModel(SmallSafesCategories::cIPControllers, manager, parent)
    {
    }
    static QString ModelName() { return QString::fromUtf8(SmallSafesCategories::cIPControllers.mName); }
};

class cSoftKeySafesModel : public cSmallSafesModel<SafesTypes::eSoftKeySafeColumnType, SafesTypes::eSoftKeySafeRowType>
{
public:
    cSoftKeySafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSmallSafesModel(SmallSafesCategories::cSoftKeys, manager, parent)
    {
    }
    static QString ModelName() { return QString::fromUtf8(SmallSafesCategories::cSoftKeys.mName); }
};

// The rows are the MIDI strips, named as the strips are.
class cMIDISafesModel : public cSmallSafesModel<SafesTypes::eMIDISafeColumnType, SafesTypes::eMIDISafeRowType>
{
public:
    using cMIDIStripRow = SafesHeaders::cChannelRow<tNodes, int(SafesTypes::eMIDISafeRowType::MIDIStrip)>;

    cMIDISafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSmallSafesModel(SmallSafesCategories::cMIDI, manager, parent)
    {
    }
    static QString ModelName() { return QString::fromUtf8(SmallSafesCategories::cMIDI.mName); }

protected:
    // Takes the strips from the proxies passed to each rebuild, so the rows follow the current
    // configuration and not the record.
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies, const cSurfaceHardwareDiscoveryBase&) override
    {
        return Nodes().GetRowGroup(
            QStringLiteral("All Rows"),
            ConstructRowGroups<cMIDIStripRow>(proxies.GetProxies(eChannelStripMIDI), QStringLiteral("MIDI")));
    }
};
