// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiledecoder.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace {

// More than any word: a header that claims gigabytes of silence stops here.
const qsizetype maximumDecodedBytes = qsizetype(16) * 1024 * 1024;

// What the stream does with a word: its first 30 ms decoded at once, then the word opened
// again, the head's frames skipped, and the rest decoded a piece at a time.
qsizetype decodeAfterHead(const QByteArray &word, qsizetype headFrames)
{
    const std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(word, nullptr);
    if (!decoder)
        return 0;
    decoder->skipFrames(headFrames);
    std::vector<char> piece(8192);
    qsizetype decoded = 0;
    while (!decoder->atEnd() && decoded < maximumDecodedBytes) {
        const qsizetype got = decoder->read(piece.data(), qsizetype(piece.size()));
        if (got <= 0)
            break;
        decoded += got;
    }
    return decoded;
}

} // namespace

// An input is a word's file, as the speech reads it whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray word(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::unique_ptr<SoundFileDecoder> decoder = SoundFileDecoder::open(word, &error);
    if (!decoder) {
        if (error.isEmpty())
            qFatal("a word refused without a reason");
        return 0;
    }
    const int frameBytes = decoder->channelCount() * SoundFileDecoder::bytesPerSample;
    std::vector<char> head(size_t(decoder->sampleRate()) * 30 / 1000 * size_t(frameBytes));
    const qsizetype got = decoder->read(head.data(), qsizetype(head.size()));
    if (got < 0 || got % frameBytes != 0)
        qFatal("a head of part of a frame");
    decodeAfterHead(word, got / frameBytes);
    return 0;
}
