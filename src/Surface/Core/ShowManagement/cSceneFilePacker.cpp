/*
 * Packs one file into the two gzip members of a tar archive. Pack has Header build a 512-byte tar
 * block and Compress pack it, then takes the packed data from a short list of recent files, or
 * compresses it and adds it there. One zlib stream, set up in the constructor and reset before
 * each member, does all the compressing, so calls must not overlap. Failures travel up as an empty
 * header or false, and Pack traces them.
 */
#include "Surface/Core/ShowManagement/cSceneFilePacker.h"

#include "KVNet/Core/cTrace.h"

#include <QDateTime>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace SceneFilePacking
{
constexpr int cBlock = 512;
// The archive ends with two empty blocks.
constexpr int cEndBlocks = 2;
constexpr int cNameBytes = 100;
constexpr int cOwnerNameBytes = 32;
// zlib's window bits for a gzip wrapper around the deflate stream.
constexpr int cGzipWindowBits = 15 + 16;
constexpr int cMemoryLevel = 8;
constexpr unsigned cFileMode = 0644;
// The distinct files whose packed data is kept.
constexpr std::size_t cRecentData = 4;

// The field at offset, width bytes: value in octal, zero-padded, NUL last.
void PutOctal(char* field, int width, qint64 value)
{
    // The value must fit in width - 1 octal digits. Mode 0644 in a field of 8 becomes "0000644"
    // and the closing NUL.
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    std::memcpy(field, digits.constData(), size_t(width - 1));
    field[width - 1] = '\0';
}

void PutText(char* field, int width, const QByteArray& text)
{
    // Writes no NUL: shorter text relies on the block being zeroed beforehand, and text as long as
    // the field fills it completely.
    std::memcpy(field, text.constData(), size_t(qMin(width, text.size())));
}

QByteArray OwnerName()
{
    struct passwd entry = {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // The lookup also returns 0 when there is no such user, with found left null, so both are
    // tested. The name is copied out before buffer goes; without one, the header field stays zero.
    return ::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found ? QByteArray(found->pw_name)
                                                                                          : QByteArray();
}

QByteArray GroupName()
{
    struct group entry = {};
    struct group* found = nullptr;
    char buffer[4096];
    return ::getgrgid_r(::getegid(), &entry, buffer, sizeof buffer, &found) == 0 && found ? QByteArray(found->gr_name)
                                                                                          : QByteArray();
}
} // namespace SceneFilePacking

struct cSceneFilePacker::sStream
{
    // Zeroed because zlib reads the allocator pointers during its set-up; null ones select its own
    // allocator.
    z_stream mZ = {};
    // Set only when deflateInit2 succeeded. Compress refuses to run without it, and the destructor
    // then has nothing to end.
    bool mReady = false;
};

cSceneFilePacker::cSceneFilePacker()
    : mStream(new sStream)
    , mOwner(SceneFilePacking::OwnerName())
    , mGroup(SceneFilePacking::GroupName())
{
    using namespace SceneFilePacking;
    mStream->mReady = deflateInit2(&mStream->mZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, cGzipWindowBits, cMemoryLevel,
                                   Z_DEFAULT_STRATEGY) == Z_OK;
}

cSceneFilePacker::~cSceneFilePacker()
{
    if (mStream->mReady)
        deflateEnd(&mStream->mZ);
    delete mStream;
}

QByteArray cSceneFilePacker::Header(const QByteArray& name, qint64 size) const
{
    using namespace SceneFilePacking;
    // The limit is in encoded bytes, not characters: a name of exactly 100 bytes still fits.
    if (name.isEmpty() || name.size() > cNameBytes)
        return QByteArray();
    char h[cBlock] = {};
    PutText(h + 0, cNameBytes, name);
    PutOctal(h + 100, 8, cFileMode);
    PutOctal(h + 108, 8, qint64(::geteuid()));
    PutOctal(h + 116, 8, qint64(::getegid()));
    PutOctal(h + 124, 12, size);
    PutOctal(h + 136, 12, QDateTime::currentSecsSinceEpoch());
    h[156] = '0';
    std::memcpy(h + 257, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    PutText(h + 265, cOwnerNameBytes, mOwner);
    PutText(h + 297, cOwnerNameBytes, mGroup);
    // The checksum counts its own field as spaces.
    std::memset(h + 148, ' ', 8);
    // Bytes are added as unsigned, or a name byte above 127 would count as negative where char is
    // signed.
    unsigned sum = 0;
    for (int i = 0; i < cBlock; ++i)
        sum += static_cast<unsigned char>(h[i]);
    // Six digits, a NUL and the space below fill the eight bytes. The largest possible sum, 512 *
    // 255 = 130560, is 377000 in octal, so six digits are enough.
    PutOctal(h + 148, 7, sum);
    h[155] = ' ';
    return QByteArray(h, cBlock);
}

bool cSceneFilePacker::Compress(const QByteArray& plain, QByteArray& packed)
{
    z_stream& z = mStream->mZ;
    if (!mStream->mReady || deflateReset(&z) != Z_OK)
        return false;
    // With room for the worst case, a single deflate call can finish the member, so any result but
    // Z_STREAM_END below is a failure.
    packed.resize(int(deflateBound(&z, uLong(plain.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = uInt(packed.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        return false;
    packed.resize(int(z.total_out));
    // Packed files are held until the show's archive takes them: no room
    // beyond their bytes.
    packed.squeeze();
    return true;
}

bool cSceneFilePacker::Pack(const QString& entryName, const QByteArray& bytes, QByteArray& head, QByteArray& data)
{
    using namespace SceneFilePacking;
    // The header carries the real size, not the padded one; a reader needs it to tell the data
    // from the zeros after it.
    const QByteArray header = Header(QFile::encodeName(entryName), bytes.size());
    if (header.isEmpty() || !Compress(header, head))
    {
        KV_ERR("Could not pack scene file %s", qPrintable(entryName));
        return false;
    }
    auto known = std::find_if(mRecent.begin(), mRecent.end(),
                              [&bytes](const sPackedData& recent) { return recent.mData == bytes; });
    // A hit moves to the front and the others keep their order: with A, B, C kept, a hit on C
    // gives C, A, B.
    if (known != mRecent.end())
        std::rotate(mRecent.begin(), known, known + 1);
    else
    {
        // The data, filled to whole blocks, then the archive's end.
        const int padded = (bytes.size() + cBlock - 1) / cBlock * cBlock;
        // For 1000 bytes, padded is 1024, so 24 + 1024 zeros follow and 2048 bytes are compressed.
        // An empty file gives just the 1024 closing zeros.
        QByteArray filled = bytes;
        filled.append(QByteArray(padded - bytes.size() + cEndBlocks * cBlock, '\0'));
        sPackedData entry{bytes, QByteArray()};
        if (!Compress(filled, entry.mPacked))
        {
            KV_ERR("Could not pack scene file %s", qPrintable(entryName));
            return false;
        }
        // Kept only once compressed, so a failed attempt leaves no entry behind.
        mRecent.push_front(std::move(entry));
        if (mRecent.size() > cRecentData)
            mRecent.pop_back();
    }
    // Either branch has left the wanted entry at the front.
    data = mRecent.front().mPacked;
    return true;
}
