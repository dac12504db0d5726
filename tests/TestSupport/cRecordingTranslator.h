#pragma once

// A translator that records every lookup (context, text, comment) and
// translates nothing: for the tests of which context a text is looked up in.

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
