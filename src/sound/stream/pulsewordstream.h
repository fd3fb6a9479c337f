// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wordstream.h"

#include <memory>

class PulseOutput;

// Decodes each word with a SoundFileDecoder and writes it to a PulseOutput, which starts
// connecting to the sound server when this is made.
class PulseWordStream : public WordStream
{
public:
    PulseWordStream();
    ~PulseWordStream() override;

    bool play(const QByteArray &data, QString *error) override;
    bool playFromHead(const QByteArray &data, const WordHead &head, QString *error) override;
    WordHead decodeHead(const QByteArray &data, QString *error) const override;
    void warmUp(const QByteArray &data) override;
    void stop() override;
    bool isReady() const override;
    bool isPlaying() const override;

private:
    std::unique_ptr<PulseOutput> m_output; // owned
};
