#pragma once

// What the tests of the user interface's texts and lists share: a translator
// that records every lookup (context, text, comment) and translates nothing,
// and a stand-in for the engine's configuration.

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <string>
#include <vector>

class cRecordingTranslator : public QTranslator
{
public:
    struct sLookup
    {
        std::string mContext;
        std::string mText;
        std::string mComment;
        int mCount;
    };

    cRecordingTranslator() { QCoreApplication::installTranslator(this); }
    ~cRecordingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        mLookups.push_back(
            {context ? context : "", sourceText ? sourceText : "", disambiguation ? disambiguation : "", n});
        return QString();
    }

    // The last lookup of text, or an empty record (context "none").
    sLookup Find(const std::string& text) const
    {
        for (auto it = mLookups.rbegin(); it != mLookups.rend(); ++it)
            if (it->mText == text)
                return *it;
        return {"none", "", "", 0};
    }
    void Clear() { mLookups.clear(); }
    const std::vector<sLookup>& Lookups() const { return mLookups; }

private:
    mutable std::vector<sLookup> mLookups;
};

class cStandInConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return mKnown;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return mKnown;
    }

    bool mKnown = true;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
};
