#pragma once

// Told how far a long packing job has got.
class cArchiveProgressListener
{
public:
    virtual ~cArchiveProgressListener() = default;
    // Bytes of file data written so far, and in all.
    virtual void ProgressUpdate(long long done, long long total) = 0;
    virtual void Finished() = 0;
};
