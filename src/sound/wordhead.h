// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A word's first samples from its first audible one, decoded ahead of its pick-up
// (WordStream::decodeHead), so that the pick-up can write them at once and leave the opening
// of the word's decoder to the stream's thread.
struct WordHead
{
    int rate = 0;
    int channels = 0;
    QByteArray samples; // interleaved 32-bit float, whole frames
    qsizetype leadFrames = 0; // the quiet frames of the file before the samples, not played
    bool wholeWord = false; // the word ends within the head

    bool isValid() const { return rate > 0 && channels > 0; }
    qsizetype frames() const
    {
        return channels > 0 ? samples.size() / (qsizetype(4) * channels) : 0;
    }
};
