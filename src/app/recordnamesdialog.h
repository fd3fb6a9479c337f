// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ownlanguage.h"
#include "soundtheme.h"

#include <QDialog>
#include <QMap>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSvgRenderer;
class QTimer;
class SpeechPlayer;
class WordRecorder;

// "Record Names...": a grown-up records each picture's name in their own voice, one picture
// at a time, for the board shown or for all boards; the recordings become a language of its
// own in the user's sounds folder (OwnLanguage) when it is saved. It owns its recorder (from
// the speech module; none without it) and the drawings it shows; widgets are its children.
class RecordNamesDialog : public QDialog
{
    Q_OBJECT

public:
    RecordNamesDialog(SpeechPlayer *speech, const QString &currentGameboard,
                      QWidget *parent = nullptr);
    ~RecordNamesDialog() override;

    // The sound theme file written, once saved.
    QString themeFile() const { return m_themeFile; }

    void accept() override;

private:
    struct Picture
    {
        int drawing; // index into m_drawings
        QString elementId;
        QString sound;
    };

    void choosePictures(int index);
    void showPicture(int index);
    void record();
    void stopRecording();
    void play();
    void again();
    void next();
    void poll();
    void keepTypedText();
    void updateButtons();
    QString faultText() const;

    SpeechPlayer *m_speech;
    QString m_currentGameboard;
    SoundTheme m_base; // the language recorded from
    std::unique_ptr<WordRecorder> m_recorder;
    std::vector<std::unique_ptr<QSvgRenderer>> m_drawings;
    QList<Picture> m_pictures;
    QMap<QString, OwnLanguage::Word> m_words; // by sound: what was recorded or typed
    int m_index = 0;
    bool m_recording = false;
    QString m_themeFile;

    QLineEdit *m_language = nullptr;
    QComboBox *m_which = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_counter = nullptr;
    QLineEdit *m_text = nullptr;
    QProgressBar *m_meter = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_again = nullptr;
    QPushButton *m_skip = nullptr;
    QTimer *m_poll = nullptr;
};
