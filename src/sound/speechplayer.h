// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "soundeffect.h"
#include "soundtheme.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

class SpeechHost;
class WordHeads;
class WordStream;

// Speaks the names of the pictures in the chosen language: every word, whatever its file's
// format, goes to a sound server stream that stays open, a WordStream, which comes from a
// module (SoundModules); without it the game is silent. A word that cannot be read or decoded
// is skipped with a line in the log. Once the stream exists, each word's head (its first
// samples) of the language loaded is made ahead on a thread of its own (WordHeads), so that a
// pick-up only writes it.
class SpeechPlayer : public QObject
{
    Q_OBJECT

public:
    // The host must outlive the player.
    explicit SpeechPlayer(SpeechHost *host, QObject *parent = nullptr);
    ~SpeechPlayer() override;

    void play(const QString &soundName);
    // Plays a sound of play, mixed with a word that is being spoken; nothing while the host
    // has effects switched off.
    void playEffect(SoundEffect effect);
    // Makes fileName the language spoken; a file that cannot be read changes nothing.
    bool loadLanguage(const QString &fileName);
    // The same with its file read already (SoundTheme::readFirst of the sounds folders).
    bool loadLanguage(const QString &fileName, std::optional<SoundTheme> theme);
    QString currentLanguage() const;
    // The language loaded (empty when none is).
    const SoundTheme &soundTheme() const { return m_soundTheme; }
    // Plays a sound file held in memory (a recording heard again), cutting off any word.
    void playRecording(const QByteArray &data);
    void stop();
    // A picture's name in the language loaded, as a label: the words its sound theme says
    // are spoken, begun with a capital as that language writes one. Empty when the theme
    // gives no words for the sound.
    QString pictureName(const QString &soundName) const;
    void registerLanguages();
    // The same with the sounds folders scanned already (Catalogue::scanAll, languageSuffix).
    void registerLanguages(const QList<Catalogue::Entry> &entries);
    // The language for a first start: of the registered ones that have their folder of sounds,
    // the first whose "lang" matches one of uiLanguages (taken in order), else the one whose
    // "lang" is English, else english.soundtheme. Empty when none of them is there.
    QString languageFor(const QStringList &uiLanguages) const;

    // Opens the stream for the words now, if it is not open yet: the game calls it right
    // after its first frame, so that the first word starts as fast as the rest.
    void prepare();
    // The stream for the words is open on a sound server: a word played now is heard at once.
    bool isReady() const;
    // A word is being spoken.
    bool isSpeaking() const;
    // The sounds that can be asked for now (the palette of the gameboard shown): their words'
    // heads are made, in every language loaded, and no others, whose memory would be spent
    // on words no picture speaks.
    void setWordsInPlay(const QStringList &soundNames);
    // The language loaded has this many words' heads made.
    int wordHeadCount() const;

    // Loading the sound server's and the decoders' libraries is a large part of start-up's
    // time and memory: the game opens its stream after its first frame (prepare) or at the
    // first word. Call before the first SpeechPlayer is made; without it (as in the tests)
    // the stream exists from construction.
    static void openStreamLater();

    // A word's file larger than this is skipped instead of being read.
    static constexpr qint64 maxWordFileSize = qint64(4) * 1024 * 1024;

signals:
    // A word's file was decoded and handed to the stream.
    void wordStarted(const QString &path);
    // An effect's file was handed to the stream.
    void effectStarted(const QString &path);
    // The heads of the language loaded are made (count of them); the rest has none.
    void wordHeadsMade(int count);

private:
    void warmUpDecoder() const;
    bool startWord(const QString &path, QString *error);
    void makeWordHeads();

    static bool s_openStreamLater;

    SpeechHost *m_host = nullptr;
    QString m_languageFile;
    QString m_lastWord; // the path of the word last started
    SoundTheme m_soundTheme;
    QList<Catalogue::Entry> m_choosable; // registered and with their folder of sounds
    bool m_streamTried = false; // its module was asked for: it stays null when it is missing
    std::unique_ptr<WordStream> m_stream; // owned: plays every word
    // Owned; declared after the stream, which its thread uses, so that it goes first.
    std::unique_ptr<WordHeads> m_heads;
    QStringList m_wordsInPlay; // sound names, see setWordsInPlay
    QHash<QString, QString> m_pathsInPlay; // their files, by sound name, in the language loaded
    QHash<int, QByteArray> m_effectFiles; // by SoundEffect: read once, each a few kilobytes
};
