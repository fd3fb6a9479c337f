// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;
class SoundFileDecoder;
struct WordHead;

// A playback stream on the PulseAudio server that stays open between words, so that a word is
// heard as soon as its first samples are written; the rest of it is decoded on the stream's
// own thread as the server asks for more. A new word cuts off the one playing.
//
// The stream takes the word's own rate and channels; the server converts them to its
// device's. A word of another format than the last one waits for a new stream:
// prepareFormat opens that stream ahead, when a language is chosen.
//
// It keeps a connection of its own rather than a QAudioSink: Qt 6.4's PulseAudio engine, one
// for the whole process, connects again only once, three seconds after it lost the server,
// and stays silent for good when the server comes back later. This one tries again every
// second while the server is gone.
class PulseOutput : public QObject
{
    Q_OBJECT

public:
    // Starts connecting at once; isReady() tells when a word would be heard.
    explicit PulseOutput(QObject *parent = nullptr);
    ~PulseOutput() override;

    // Connected, with its stream ready to play.
    bool isReady() const { return m_ready.load(); }
    // A word is playing, or waits for a stream in its format.
    bool isPlaying() const { return m_playing; }
    // Plays the decoder's samples from now on, cutting off the word playing; a word played
    // while the connection is being made starts once it is. Without a server the word is
    // dropped and false returned.
    bool play(std::unique_ptr<SoundFileDecoder> decoder);
    // Writes the head at once, cutting off the word playing, and has the opener's thread ask
    // bytes for the word's file, open it and go on after the head (nothing from bytes: the
    // head was all). False, with nothing changed, when the stream is not ready in the head's
    // format.
    bool playFromHead(const std::function<QByteArray()> &bytes, const WordHead &head);
    // Plays a short sound over whatever is playing: mixed into the word's samples still to
    // come, never cutting the word off; alone, written whole at once. Converted to the
    // stream's format. Without a ready stream it is dropped.
    void playEffect(const std::vector<float> &samples, int rate, int channels);
    // Cuts off the word playing.
    void stop();
    // Opens the stream in this format for the words to come, unless a word is playing.
    void prepareFormat(int rate, int channels);

    // What a word's start writes at once; the rest is written as the server asks for it.
    static constexpr int firstWriteMs = 30;
    static size_t bytesFor(int rate, int channels, int ms);

    static constexpr int retryIntervalMs = 1000;
    // The stream is corked after this long without a word, so that the server can let its
    // device sleep; the next word uncorks it.
    static constexpr int idleMs = 10000;

private:
    struct StreamFormat
    {
        int rate = 0;
        int channels = 0;

        bool operator==(const StreamFormat &other) const
        {
            return rate == other.rate && channels == other.channels;
        }
    };

    // A word whose head is written, waiting for the stream's thread to open it.
    struct Tail
    {
        std::function<QByteArray()> bytes; // the word's file, asked on the opener's thread
        qsizetype headFrames = 0; // with the quiet lead before the head: what the tail skips
        bool waiting = false;
        int word = 0; // m_word when its head was written
    };

    bool queueWord(std::unique_ptr<SoundFileDecoder> decoder);
    bool wordUnderWay() const;
    void beginWord();
    void startHead(const std::function<QByteArray()> &bytes, const WordHead &head);
    void openTail(const Tail &tail);
    void closeLater(std::unique_ptr<SoundFileDecoder> decoder);
    void connectToServer();
    void serverLost(int connection);
    void dropConnection();
    void openStream(StreamFormat format);
    void dropStream();
    void startWord(std::unique_ptr<SoundFileDecoder> decoder);
    void cutOff();
    void feed(size_t wanted);
    void endWord();
    bool startEffect(const std::vector<float> &samples, int rate, int channels);
    void mixEffect(float *samples, size_t count);
    void writeEffect();
    void wordFinished(int word);
    void reportLoss();
    void corkWhenIdle();
    void askToBeToldWhenSent();
    void waitUntilSent();

    static void dispatchedOnce(pa_mainloop_api *api, void *self);
    static void sentToServer(pa_mainloop_api *api, void *self);

    static void contextStateChanged(pa_context *context, void *self);
    static void streamStateChanged(pa_stream *stream, void *self);
    static void streamWantsData(pa_stream *stream, size_t bytes, void *self);
    static void streamDrained(pa_stream *stream, int success, void *self);

    // Owned; its thread runs the callbacks, and everything below that the callbacks touch is
    // used only while holding its lock. Stopped and freed by the destructor, after the rest.
    pa_threaded_mainloop *m_mainLoop = nullptr;
    pa_context *m_context = nullptr; // owned (one reference)
    pa_stream *m_stream = nullptr; // owned (one reference)
    StreamFormat m_format;
    std::unique_ptr<SoundFileDecoder> m_decoder; // the word being written
    std::unique_ptr<SoundFileDecoder> m_pending; // a word waiting for a stream in its format
    Tail m_tail; // the word whose head is written, until its decoder is m_decoder
    pa_operation *m_drain = nullptr; // owned (one reference): the wait for a word's end
    std::atomic<int> m_word { 0 }; // counts the words started, to tell an older one's end
    std::atomic<int> m_connection { 0 }; // counts the connections made, to tell a stale loss
    bool m_corked = false;
    std::vector<float> m_effect; // an effect in the stream's format, interleaved
    size_t m_effectAt = 0; // of it written so far

    // A pick-up waits (briefly) until the stream's thread has sent what it wrote: see play.
    int m_sendsAsked = 0; // GUI thread only
    std::atomic<int> m_sendsDone { 0 };
    std::mutex m_sentMutex;
    std::condition_variable m_sent;

    std::atomic<bool> m_ready { false };
    bool m_playing = false; // GUI thread only
    QTimer m_retry;
    QTimer m_idle;
    // One thread that opens the words whose heads are written, without the stream's lock:
    // a pick-up then never waits for an open. Emptied before the stream's thread stops.
    QThreadPool m_opener;
};
