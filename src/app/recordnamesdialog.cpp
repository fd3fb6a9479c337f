// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordnamesdialog.h"

#include "catalogue.h"
#include "datafolders.h"
#include "elementrender.h"
#include "gameboard.h"
#include "ownname.h"
#include "soundmodules.h"
#include "speechplayer.h"
#include "wordrecorder.h"
#include "wordshaping.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Side of the picture in pixels. The label is fixed at this size and the drawing is rendered at
// it, so the picture needs no scaling.
constexpr int pictureSide = 240;

QPixmap pictureOf(QSvgRenderer &renderer, const QString &elementId)
{
    return QPixmap::fromImage(renderElementInSquare(renderer, elementId, pictureSide));
}

// The dialog passed as parent owns the button; the layout just places it.
QPushButton *button(const QString &text, QWidget *parent, QLayout *layout)
{
    auto made = new QPushButton(text, parent);
    layout->addWidget(made);
    return made;
}

} // namespace

// The speech player is read while the members are initialised, so it must not be null, and it has
// to outlive the dialog, which later plays and stops through it. The theme is held as a copy, so
// the words offered stay those of the language in use when the dialog opened. The recorder may be
// null; the dialog then still shows the pictures but cannot record.
RecordNamesDialog::RecordNamesDialog(SpeechPlayer *speech, const QString &currentGameboard,
                                     QWidget *parent)
    : QDialog(parent)
    , m_speech(speech)
    , m_currentGameboard(currentGameboard)
    , m_base(speech->soundTheme())
    , m_recorder(SoundModules::createWordRecorder())
{
    setWindowTitle(tr("Record Names"));
    m_language = new QLineEdit(this);
    m_language->setMaxLength(OwnName::maxLength);
    m_language->setPlaceholderText(tr("Grandma"));
    // A language of the user's own is recorded further under its name.
    if (QFile::exists(DataFolders::userSounds() + speech->currentLanguage()))
        m_language->setText(m_base.displayName);
    m_which = new QComboBox(this);
    m_which->addItem(tr("This board"));
    m_which->addItem(tr("All boards"));
    m_picture = new QLabel(this);
    m_picture->setFixedSize(pictureSide, pictureSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_counter = new QLabel(this);
    m_counter->setAlignment(Qt::AlignCenter);
    m_text = new QLineEdit(this);
    m_meter = new QProgressBar(this);
    m_meter->setRange(0, 100);
    m_meter->setTextVisible(false);
    m_meter->setAccessibleName(tr("Sound level"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);

    auto buttons = new QHBoxLayout;
    m_record = button(tr("&Record"), this, buttons);
    m_stop = button(tr("S&top"), this, buttons);
    m_play = button(tr("&Play"), this, buttons);
    m_again = button(tr("A&gain"), this, buttons);
    m_skip = button(tr("S&kip"), this, buttons);
    connect(m_record, &QPushButton::clicked, this, &RecordNamesDialog::record);
    connect(m_stop, &QPushButton::clicked, this, &RecordNamesDialog::stopRecording);
    connect(m_play, &QPushButton::clicked, this, &RecordNamesDialog::play);
    connect(m_again, &QPushButton::clicked, this, &RecordNamesDialog::again);
    connect(m_skip, &QPushButton::clicked, this, &RecordNamesDialog::next);

    auto form = new QFormLayout;
    form->addRow(tr("&Language name:"), m_language);
    form->addRow(tr("P&ictures of:"), m_which);
    auto words = new QFormLayout;
    words->addRow(tr("&Words:"), m_text);
    words->addRow(tr("Level:"), m_meter);
    auto box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, this);
    // Only the text changes: the button keeps its accept role, which is what makes the box emit
    // accepted().
    box->button(QDialogButtonBox::Save)->setText(tr("&Save the Language"));
    connect(box, &QDialogButtonBox::accepted, this, &RecordNamesDialog::accept);
    // Takes and typed words live in m_words until accept() writes them, so closing this way
    // discards them.
    connect(box, &QDialogButtonBox::rejected, this, &RecordNamesDialog::reject);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(m_counter);
    layout->addLayout(words);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    layout->addWidget(box);

    m_poll = new QTimer(this);
    // Each tick moves the level meter and looks for a failed recorder, so a failure is noticed
    // about 30 ms after it happens.
    m_poll->setInterval(30);
    connect(m_poll, &QTimer::timeout, this, &RecordNamesDialog::poll);
    // Connected after the items were added: the first addItem() changes the index from -1 to 0,
    // which would have called choosePictures() before the labels and buttons existed. The first
    // choice is therefore made by hand below.
    connect(m_which, &QComboBox::currentIndexChanged, this, &RecordNamesDialog::choosePictures);
    // textEdited, unlike textChanged, is silent when showPicture() sets the text, so merely
    // looking at a picture does not store its default word as typed.
    connect(m_text, &QLineEdit::textEdited, this, &RecordNamesDialog::keepTypedText);
    choosePictures(0);
    // Comes after choosePictures(), which ends in showPicture() and clears the status line.
    if (!m_recorder)
        m_status->setText(tr("Recording needs the game's sound module, which is missing."));
}

// Defined here because the header only declares WordRecorder and QSvgRenderer, and unique_ptr
// needs the complete types to delete them.
RecordNamesDialog::~RecordNamesDialog() = default;

// The pictures of the board shown, or of every board (each sound once).
void RecordNamesDialog::choosePictures(int index)
{
    // m_words is left as it is: it is keyed by sound, so names already recorded are found again
    // when the choice changes between one board and all.
    m_pictures.clear();
    m_drawings.clear();
    QStringList themes { m_currentGameboard };
    // Index 1 is "All boards", by the order in which the items were added.
    if (index == 1) {
        themes.clear();
        const auto entries
            = Catalogue::scanAll(DataFolders::picsFolders(), QStringLiteral(".theme"));
        for (const Catalogue::Entry &entry : entries)
            themes.append(entry.fileName);
    }
    QSet<QString> sounds;
    for (const QString &theme : std::as_const(themes)) {
        const std::optional<Gameboard> board
            = Gameboard::readFirst(DataFolders::picsFolders(), theme);
        if (!board)
            continue;
        // Added before the board's objects are looked at, so back() and size() - 1 below both mean
        // this drawing. Boards that could not be read add nothing: if the first of three is
        // unreadable, the second gets index 0 and the third index 1.
        m_drawings.push_back(std::make_unique<QSvgRenderer>(board->drawing));
        for (const PaletteObject &object : board->objects) {
            if (object.sound.isEmpty() || sounds.contains(object.sound)
                || !m_drawings.back()->elementExists(object.elementId))
                continue;
            // Noted only once the element is known to exist, so a sound whose picture is missing
            // from one drawing can still be shown by a later object or board.
            sounds.insert(object.sound);
            m_pictures.append({ int(m_drawings.size()) - 1, object.elementId, object.sound });
        }
    }
    showPicture(0);
}

void RecordNamesDialog::showPicture(int index)
{
    if (m_recording)
        stopRecording();
    // The index must lie within m_pictures unless the list is empty, which is handled next.
    m_index = index;
    m_status->clear();
    if (m_pictures.isEmpty()) {
        m_picture->clear();
        m_counter->clear();
        m_text->clear();
        updateButtons();
        return;
    }
    const Picture &picture = m_pictures.at(index);
    m_picture->setPixmap(pictureOf(*m_drawings.at(size_t(picture.drawing)), picture.elementId));
    m_counter->setText(tr("%1 of %2").arg(index + 1).arg(m_pictures.size()));
    // What was typed wins over the base language's word. The test is for an entry, not for text,
    // so a field the user emptied stays empty when the picture comes back.
    const auto typed = m_words.constFind(picture.sound);
    m_text->setText(typed != m_words.constEnd() ? typed->text : m_base.textFor(picture.sound));
    m_picture->setAccessibleName(m_text->text());
    updateButtons();
}

void RecordNamesDialog::keepTypedText()
{
    if (m_pictures.isEmpty())
        return;
    const QString sound = m_pictures.at(m_index).sound;
    // Makes the entry if there is none, and leaves a recording already in it untouched. An entry
    // can thus hold a text without a recording.
    OwnLanguage::Word &word = m_words[sound];
    word.sound = sound;
    word.text = m_text->text().trimmed();
}

void RecordNamesDialog::record()
{
    if (!m_recorder || m_pictures.isEmpty())
        return;
    // Silenced first, so that a word still being spoken does not end up in the take.
    m_speech->stop();
    // The result of starting is not looked at here: if it fails, poll() finds the Failed state and
    // ends the recording with a message.
    m_recorder->start();
    m_recording = true;
    m_status->setText(tr("Recording... Say the name, then press Stop."));
    m_poll->start();
    updateButtons();
}

// The take is trimmed and made as loud as the shipped words, then kept for the picture.
void RecordNamesDialog::stopRecording()
{
    if (!m_recording)
        return;
    // Cleared first, because updateButtons(), called on every way out below, reads it.
    m_recording = false;
    m_poll->stop();
    m_meter->setValue(0);
    // Asked before stop(), so that the answer does not depend on what stopping does to the state.
    const bool failed = m_recorder->state() == WordRecorder::State::Failed;
    m_recorder->stop();
    if (failed) {
        m_status->setText(faultText());
        updateButtons();
        return;
    }
    const int rate = m_recorder->rate();
    const QList<float> word = WordShaping::trimmed(m_recorder->samples(), rate);
    // Nothing left after trimming means the take held no speech; no entry is made for it.
    if (word.isEmpty()) {
        m_status->setText(tr("Nothing was heard. Is the microphone switched on and not muted?"));
        updateButtons();
        return;
    }
    QString error;
    const QByteArray flac = m_recorder->encode(WordShaping::normalised(word, rate), rate, &error);
    if (flac.isEmpty()) {
        qWarning("Recording: not encoded: %s", qUtf8Printable(error));
        m_status->setText(tr("The recording could not be kept."));
        updateButtons();
        return;
    }
    // Fills in the sound and the text even if the field was never edited. Without it the entry
    // made by the next line could have an empty sound, and accept() leaves such entries out.
    keepTypedText();
    m_words[m_pictures.at(m_index).sound].recording = flac;
    m_status->setText(tr("Recorded. Press Play to hear it, Again to record it anew."));
    updateButtons();
}

void RecordNamesDialog::poll()
{
    // The recorder is not null here, since the timer is started by record() after its check.
    // stopRecording() reads the same state again and shows the reason.
    if (m_recorder->state() == WordRecorder::State::Failed) {
        stopRecording();
        return;
    }
    // The meter runs from 0 to 100, so a level of 0.42 shows as 42. QProgressBar ignores values
    // outside its range.
    m_meter->setValue(qRound(100 * m_recorder->level()));
}

void RecordNamesDialog::play()
{
    if (m_pictures.isEmpty())
        return;
    // constFind() rather than [], which would add an empty entry for a picture without a
    // recording.
    const auto word = m_words.constFind(m_pictures.at(m_index).sound);
    if (word != m_words.constEnd() && !word->recording.isEmpty())
        m_speech->playRecording(word->recording);
}

void RecordNamesDialog::again()
{
    // The old take goes before the new one starts. If the new one fails or is silent, the picture
    // has no recording and Record is enabled again instead of Again.
    if (!m_pictures.isEmpty())
        m_words[m_pictures.at(m_index).sound].recording.clear();
    record();
}

void RecordNamesDialog::next()
{
    // Wraps round: with 12 pictures, index 11 is followed by 0. Typed and recorded words stay in
    // m_words, so nothing is lost by moving on.
    if (!m_pictures.isEmpty())
        showPicture((m_index + 1) % int(m_pictures.size()));
}

void RecordNamesDialog::updateButtons()
{
    // False without a recorder too, which leaves Skip as the one button that can be enabled. It
    // also guards the lookup by m_index below, which needs a picture.
    const bool any = !m_pictures.isEmpty() && m_recorder;
    const auto word = any ? m_words.constFind(m_pictures.at(m_index).sound) : m_words.constEnd();
    const bool recorded = word != m_words.constEnd() && !word->recording.isEmpty();
    // While idle, a picture offers either Record or Play and Again, depending on whether it has a
    // take.
    m_record->setEnabled(any && !m_recording && !recorded);
    m_stop->setEnabled(m_recording);
    m_play->setEnabled(!m_recording && recorded);
    m_again->setEnabled(!m_recording && recorded);
    m_skip->setEnabled(!m_pictures.isEmpty() && !m_recording);
}

// Called after the recorder was stopped, so fault() and detail() must still hold the reason then.
// The detail goes to the log, the returned sentence to the user.
QString RecordNamesDialog::faultText() const
{
    qWarning("Recording: %s", qUtf8Printable(m_recorder->detail()));
    switch (m_recorder->fault()) {
    case WordRecorder::Fault::NoServer:
        return tr("The sound server cannot be reached, so nothing can be recorded.");
    case WordRecorder::Fault::NoMicrophone:
        return tr("No microphone was found. Please plug one in and try again.");
    case WordRecorder::Fault::Muted:
        return tr("The microphone is muted. Please switch it on and try again.");
    case WordRecorder::Fault::TakenAway:
    // A failure without a stated reason gets the same message as a microphone taken away.
    case WordRecorder::Fault::None:
        break;
    }
    return tr("The microphone went away while recording. Please try again.");
}

void RecordNamesDialog::accept()
{
    // Ends a take still running, so that it is among the words gathered below.
    if (m_recording)
        stopRecording();
    keepTypedText();
    const QString name = m_language->text();
    // Checked before anything is written. This and the other early returns leave the dialog open
    // with its takes, so the user can put things right and save again.
    if (!OwnName::isAcceptable(name)) {
        m_status->setText(tr("Please give the language a name without \"/\", \"..\" or control "
                             "characters, not only spaces."));
        return;
    }
    QList<OwnLanguage::Word> words;
    bool recorded = false;
    for (const OwnLanguage::Word &word : std::as_const(m_words)) {
        if (!word.sound.isEmpty())
            words.append(word);
        recorded = recorded || !word.recording.isEmpty();
    }
    // Changed texts alone are not enough for a language; with one recording, the words that have
    // just a text are written along with it.
    if (!recorded) {
        m_status->setText(tr("Please record at least one name first."));
        return;
    }
    if (OwnLanguage::write(DataFolders::userSounds(), name, m_base, words)
        != OwnLanguage::Fault::None) {
        m_status->setText(tr("The language could not be written into %1. Is the disk full?")
                              .arg(DataFolders::userSounds()));
        return;
    }
    // Set before QDialog::accept(), whose signals may lead a caller to read themeFile(). It stays
    // empty unless the write succeeded.
    m_themeFile = OwnLanguage::themeFileFor(name);
    QDialog::accept();
}
