// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wordstream.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <vector>

class PulseOutput;

// Decodes each word with a SoundFileDecoder and writes it to a PulseOutput, which starts
// connecting to the sound server when this is made.
class PulseWordStream : public WordStream
{
public:
    PulseWordStream();
    ~PulseWordStream() override;

    bool play(const QByteArray &data, QString *error) override;
    bool playFromHead(const WordHead &head, const std::function<QByteArray()> &bytes,
                      QString *error) override;
    WordHead decodeHead(const QByteArray &data, QString *error) const override;
    void warmUp(const QByteArray &data) override;
    bool playEffect(const QByteArray &data, QString *error) override;
    void stop() override;
    bool isReady() const override;
    bool isPlaying() const override;

private:
    struct Effect
    {
        std::vector<float> samples; // interleaved
        int rate = 0;
        int channels = 0;
    };

    std::unique_ptr<PulseOutput> m_output; // owned
    QHash<QByteArray, Effect> m_effects; // decoded once, by their files' bytes
};
