/*
 * Drives a recording session over a list of steps, one sound at a time, and then shows the voice
 * check's report. Keys and buttons lead to the same methods: startTake() opens the input, a timer
 * runs poll() to feed samples to take_, finishTake() turns them into ready_, and keep() writes
 * that to the folder and moves on. At any moment take_ holds a running take, ready_ a finished but
 * unsaved one, or neither is filled. The controls and most key actions are decided from these two
 * and from state_. Passing the last step, Esc, Finish or closing the window leads to endSession(),
 * and resume() can lead back.
 */
#include "recorder/RecorderWindow.h"

#include "i18n/LanguageNames.h"
#include "recorder/VoiceHandOver.h"
#include "recorder/VoiceReportPage.h"
#include "speech/VoiceLanguage.h"
#include "voicetools/VoiceCheck.h"
#include "widgets/UnfinishedVoice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace horavox {

namespace {

// Reads the bytes as UTF-8, which suits sound names and messages. Paths go through
// QFile::decodeName instead, because a folder name need not be valid text.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Makes a button whose description tells a screen reader the key that does the same. The
// accessible name is the label without its mnemonic mark, so "Re&cord" is read as "Record".
QPushButton* button(const QString& text, const QString& name, const QString& description, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    b->setAccessibleDescription(description);
    // Enter presses the button that has the focus, as in a dialog.
    b->setAutoDefault(true);
    // A click leaves the focus where it was, so Space keeps recording.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

// The initializers build on one another: steps_ needs folder_, and step_ needs steps_. Members are
// initialized in the order the class declares them, so moving a declaration can make one of these
// read a member not yet set.
RecorderWindow::RecorderWindow(const std::string& folder, const std::vector<std::string>& only, AudioInput& input,
                               AudioOutput& output, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      only_(only),
      input_(input),
      output_(output),
      steps_(recordingSteps(folder_, only)),
      step_(firstStepToRecord(steps_, *readVoiceLanguage(folder_).language)),
      rate_(folderSampleRate(folder_)),
      pages_(new QStackedWidget(this)),
      report_(new VoiceReportPage),
      handedOver_(new QLabel)
{
    setWindowTitle(
        tr("Record a voice - %1").arg(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder)))));
    // In milliseconds: the input is emptied and the level bar redrawn about 33 times a second
    // while a take runs.
    poll_.setInterval(30);
    connect(&poll_, &QTimer::timeout, this, &RecorderWindow::poll);

    auto* page = new QWidget;
    language_ = new QComboBox(page);
    language_->setObjectName(QStringLiteral("language"));
    language_->setAccessibleName(tr("Language"));
    // The keys of the session stay with the session unless the box is clicked.
    language_->setFocusPolicy(Qt::ClickFocus);
    // Each item carries the language code as its data, and findData() selects by that code, so the
    // order of the list and the translated names do not matter.
    for (const Language& language : languages()) {
        if (isSpoken(language))
            language_->addItem(languageName(language), qs(language.code));
    }
    language_->setCurrentIndex(language_->findData(qs(readVoiceLanguage(folder_).language->code)));
    // The activated signal comes from the user's choice, not from setCurrentIndex(). So
    // setLanguage() can put the box back to the old language without calling itself again.
    connect(language_, &QComboBox::activated, this,
            [this](int index) { setLanguage(language_->itemData(index).toString()); });
    auto* languageLabel = new QLabel(tr("&Language:"), page);
    languageLabel->setBuddy(language_);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language_);
    languageRow->addStretch();
    name_ = new QLabel(page);
    name_->setObjectName(QStringLiteral("name"));
    // The name holds the focus: a screen reader reads it, and its description
    // (the state) whenever that changes.
    name_->setFocusPolicy(Qt::StrongFocus);
    QFont big = name_->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    big.setBold(true);
    name_->setFont(big);
    say_ = new QLabel(page);
    say_->setObjectName(QStringLiteral("say"));
    say_->setWordWrap(true);
    QFont larger = say_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    say_->setFont(larger);
    note_ = new QLabel(page);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    required_ = new QLabel(page);
    required_->setObjectName(QStringLiteral("required"));
    progress_ = new QLabel(page);
    progress_->setObjectName(QStringLiteral("progress"));
    level_ = new QProgressBar(page);
    level_->setObjectName(QStringLiteral("level"));
    // poll() scales the take's level from 0.0-1.0 to this range.
    level_->setRange(0, 100);
    level_->setValue(0);
    level_->setTextVisible(false);
    level_->setAccessibleName(tr("Input level"));
    stateLabel_ = new QLabel(page);
    stateLabel_->setObjectName(QStringLiteral("state"));
    stateLabel_->setWordWrap(true);
    stateLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    record_ = button(tr("Re&cord"), QStringLiteral("record"), tr("Space"), page);
    keep_ = button(tr("&Keep"), QStringLiteral("keep"), tr("Enter"), page);
    redo_ = button(tr("&Redo"), QStringLiteral("redo"), tr("R"), page);
    play_ = button(tr("&Play"), QStringLiteral("play"), tr("P"), page);
    back_ = button(tr("&Back"), QStringLiteral("back"), tr("Left or B"), page);
    next_ = button(tr("&Next"), QStringLiteral("next"), tr("Right or N"), page);
    finish_ = button(tr("&Finish"), QStringLiteral("finish"), tr("Esc"), page);
    connect(record_, &QPushButton::clicked, this, &RecorderWindow::recordOrStop);
    connect(keep_, &QPushButton::clicked, this, &RecorderWindow::keep);
    connect(redo_, &QPushButton::clicked, this, &RecorderWindow::redo);
    connect(play_, &QPushButton::clicked, this, &RecorderWindow::play);
    connect(back_, &QPushButton::clicked, this, &RecorderWindow::back);
    connect(next_, &QPushButton::clicked, this, &RecorderWindow::next);
    connect(finish_, &QPushButton::clicked, this, &RecorderWindow::endSession);

    auto* takeButtons = new QHBoxLayout;
    for (QPushButton* b : {record_, keep_, redo_, play_})
        takeButtons->addWidget(b);
    auto* moveButtons = new QHBoxLayout;
    for (QPushButton* b : {back_, next_})
        moveButtons->addWidget(b);
    moveButtons->addStretch();
    moveButtons->addWidget(finish_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(languageRow);
    layout->addWidget(name_);
    layout->addWidget(say_);
    layout->addWidget(note_);
    layout->addWidget(required_);
    layout->addWidget(progress_);
    layout->addSpacing(8);
    layout->addWidget(level_);
    layout->addWidget(stateLabel_);
    layout->addStretch();
    layout->addLayout(takeButtons);
    layout->addLayout(moveButtons);
    // Chains the tab order from the name through the buttons as they are laid out. The language
    // box is left out, as it takes the focus by click only.
    QWidget* previous = name_;
    for (QPushButton* b : {record_, keep_, redo_, play_, back_, next_, finish_}) {
        setTabOrder(previous, b);
        previous = b;
    }

    // The end page: the report, and the voice handed over to the clock.
    handedOver_->setObjectName(QStringLiteral("handedOver"));
    handedOver_->setWordWrap(true);
    handedOver_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    handedOver_->hide();
    report_->addLine(handedOver_);
    // The button for voice n is at index n - 1 of useAs_, which useAsVoice() relies on. The lambda
    // copies n, since the loop variable is gone by the time of a click.
    for (int n = 1; n <= 3; ++n) {
        auto* use = new QPushButton(tr("Use as voice &%1").arg(n), report_);
        use->setObjectName(QStringLiteral("useAsVoice%1").arg(n));
        use->setAccessibleName(tr("Use as voice %1").arg(n));
        use->setAutoDefault(true);
        connect(use, &QPushButton::clicked, this, [this, n] { useAsVoice(n); });
        report_->addButton(use);
        useAs_.push_back(use);
    }
    // The stack becomes the parent of both pages, which were made without one, and so deletes
    // them. The order counts: resume() returns to the recording page by its index, 0.
    pages_->addWidget(page);
    pages_->addWidget(report_);
    connect(report_, &VoiceReportPage::done, this, &QWidget::close);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);
    resize(560, 400);

    // With no steps there is nothing for showStep() to index, so the window opens on the report,
    // already ended.
    if (steps_.empty()) {
        endSession();
        return;
    }
    showStep();
    setState(State::Ready);
    name_->setFocus();
}

RecorderWindow::~RecorderWindow()
{
    // The input belongs to the caller and outlives this window's take, so a take still running
    // must stop it here. Without a take it is already stopped.
    if (take_)
        input_.stop();
}

// Stays 1 until the session has ended, so a window that goes away earlier does not count as a
// success. It is 1 again after resume().
int RecorderWindow::status() const
{
    return state_ == State::Ended ? report_->status() : 1;
}

// Needs a valid step_ in the Ready state, where it reads the step. The detail goes in front of the
// usual text: after a save, the next unrecorded step shows "Saved" with the file name, then "Press
// Space, then say it."
QString RecorderWindow::message() const
{
    const auto withDetail = [this](const QString& text) {
        return detail_.isEmpty() ? text : detail_ + QLatin1Char(' ') + text;
    };
    switch (state_) {
    case State::Ready:
        return withDetail(steps_[step_].recorded ? tr("Saved. P plays it, Space records it again, N goes on.")
                                                 : tr("Press Space, then say it."));
    case State::Waiting: return tr("Waiting for speech: say it now.");
    case State::Recording: return tr("Recording...");
    case State::TakeReady: return withDetail(tr("Take ready: Enter keeps it, P plays it, R records it again."));
    case State::NothingHeard: return tr("Nothing heard. Press Space to try again.");
    case State::Failed: return detail_;
    //: The recording session in this window has ended (not a login session).
    case State::Ended: return tr("The session has ended.");
    }
    return {};
}

// Counts position over all steps but recordings over the required ones only. With 10 steps, 4 of
// them required and 3 of those recorded, the fifth step reads "Sound 5 of 10, 3 of 4 required
// recorded". The second part is dropped when no step is required.
QString RecorderWindow::progressText() const
{
    size_t required = 0;
    size_t recorded = 0;
    for (const RecordingStep& s : steps_) {
        required += s.required ? 1 : 0;
        recorded += s.required && s.recorded ? 1 : 0;
    }
    QString text = tr("Sound %1 of %2").arg(step_ + 1).arg(steps_.size());
    if (required > 0)
        text += tr(", %1 of %2 required recorded").arg(recorded).arg(required);
    return text;
}

// Fills the page from steps_[step_], so steps_ must not be empty and step_ must be in range. It
// leaves the state line alone; callers follow it with setState().
void RecorderWindow::showStep()
{
    const RecordingStep& s = steps_[step_];
    name_->setText(qs(s.name));
    say_->setText(tr("Say: \u201c%1\u201d").arg(qs(s.say)));
    note_->setText(qs(s.note));
    note_->setVisible(!s.note.empty());
    //: Said of the sound being recorded: the voice cannot speak every time without it.
    const QString required = tr("Required");
    //: Said of the sound being recorded: the voice speaks without it.
    const QString optional = tr("Optional");
    required_->setText(s.required ? required : optional);
    progress_->setText(progressText());
    //: For screen readers: %1 the sound's name, %2 "required" or "optional", %3 what to say.
    const QString spokenPattern = tr("%1, %2. Say: %3.");
    //: Said of the sound being recorded, within "%1, %2. Say: %3."
    const QString requiredWord = tr("required");
    //: Said of the sound being recorded, within "%1, %2. Say: %3."
    const QString optionalWord = tr("optional");
    // The three values go in with one call, which replaces all places in one pass. With chained
    // calls, a "%2" inside a sound's own text would be taken for a place to fill.
    QString spoken = spokenPattern.arg(qs(s.name), s.required ? requiredWord : optionalWord, qs(s.say));
    if (!s.note.empty())
        spoken += QLatin1Char(' ') + qs(s.note);
    name_->setAccessibleName(spoken);
}

// Callers change step_, take_ and ready_ first, since the message and the controls are worked out
// from them here. Leaving out the detail clears the one before, so an old error does not linger.
void RecorderWindow::setState(State state, const QString& detail)
{
    state_ = state;
    detail_ = detail;
    const QString text = message();
    stateLabel_->setText(text);
    name_->setAccessibleDescription(text);
    updateControls();
}

// Goes by take_, ready_ and the step rather than by state_. After a failed save the state is
// Failed but ready_ is still filled, so Keep, Redo and Play stay enabled for another try.
void RecorderWindow::updateControls()
{
    const bool running = take_.has_value();
    // The range check covers an empty steps_, for which there is no step to look at.
    const bool recorded = step_ < steps_.size() && steps_[step_].recorded;
    record_->setText(running ? tr("&Stop") : tr("Re&cord"));
    record_->setAccessibleName(running ? tr("Stop") : tr("Record"));
    keep_->setEnabled(!running && !ready_.empty());
    redo_->setEnabled(running || !ready_.empty());
    play_->setEnabled(!running && (!ready_.empty() || recorded));
    back_->setEnabled(step_ > 0);
    // A take belongs to the language it was said in.
    language_->setEnabled(!running && ready_.empty());
}

// Writes the choice first and changes the session only if that worked. A refused choice or a
// failed write sets the box back to the language the folder still has.
void RecorderWindow::setLanguage(const QString& code)
{
    const Language* language = findLanguage(code.toStdString());
    const Language& current = *readVoiceLanguage(folder_).language;
    // Comparing addresses is enough to see that nothing changes only as long as both lookups
    // return entries of the same language table.
    if (!language || !isSpoken(*language) || take_ || !ready_.empty() || language == &current) {
        language_->setCurrentIndex(language_->findData(qs(current.code)));
        return;
    }
    std::string error;
    if (!writeVoiceLanguage(folder_, *language, error)) {
        language_->setCurrentIndex(language_->findData(qs(current.code)));
        setState(State::Failed, qs(error));
        return;
    }
    language_->setCurrentIndex(language_->findData(code));
    // The steps depend on the folder's language, so they are read again after the write. The old
    // step_ may not fit the new list and is chosen afresh below.
    steps_ = recordingSteps(folder_, only_);
    if (steps_.empty()) {
        endSession();
        return;
    }
    step_ = firstStepToRecord(steps_, *language);
    rate_ = folderSampleRate(folder_);
    showStep();
    setState(State::Ready, tr("The voice is now in %1.").arg(translatedLanguageName(*language)));
    name_->setFocus();
}

// Gets the keys that the focused widget did not use; the name label passes them on, while a
// focused button takes Space and Enter for itself.
void RecorderWindow::keyPressEvent(QKeyEvent* event)
{
    // Shift and the keypad flag are let through, so a capital R and the keypad's Enter work. With
    // Ctrl, Alt or Meta held, the key is left to the default handling.
    if (state_ == State::Ended || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats; only moving through the names may repeat.
    const bool moves = event->key() == Qt::Key_N || event->key() == Qt::Key_B || event->key() == Qt::Key_Left
                       || event->key() == Qt::Key_Right;
    // Accepted and dropped: otherwise holding Space would start and stop takes in turn.
    if (event->isAutoRepeat() && !moves) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space: recordOrStop(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: keep(); break;
    case Qt::Key_R: redo(); break;
    case Qt::Key_P: play(); break;
    case Qt::Key_N:
    case Qt::Key_Right: next(); break;
    case Qt::Key_B:
    case Qt::Key_Left: back(); break;
    case Qt::Key_Escape: escape(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// The first close request is refused and shows the report; the next one, also from the report
// page's own done signal, finds the state Ended and goes through.
void RecorderWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the session as Esc does: the report comes first.
    if (state_ != State::Ended) {
        event->ignore();
        endSession();
        return;
    }
    event->accept();
}

void RecorderWindow::recordOrStop()
{
    if (state_ == State::Ended)
        return;
    if (take_)
        finishTake();
    else
        startTake();
}

// Also serves redo(), so a take may be running or waiting. It is discarded first, which stops the
// input before it is started again.
void RecorderWindow::startTake()
{
    discardTake();
    std::string error;
    if (!input_.start(rate_, error)) {
        setState(State::Failed, tr("Cannot record: %1").arg(qs(error)));
        return;
    }
    // Filled only after the input has started, so a take_ with a value means an open input and a
    // running timer. finishTake() and discardTake() undo all three together.
    take_.emplace(rate_);
    poll_.start();
    setState(State::Waiting);
}

void RecorderWindow::poll()
{
    if (!take_)
        return;
    std::vector<float> block;
    // False means the input failed and ends the take, losing what was heard so far. True with an
    // empty block just means nothing new has arrived.
    if (!input_.take(block)) {
        discardTake();
        setState(State::Failed, tr("Recording stopped: the sound input failed. "
                                   "Is a microphone there and the sound server running?"));
        return;
    }
    if (!block.empty())
        take_->add(block);
    level_->setValue(static_cast<int>(std::lround(std::clamp(take_->level(), 0.0, 1.0) * 100)));
    // finishTake() empties take_, so nothing after it in this call may use the take. The state
    // changes to Recording once, at the first speech, not at every poll.
    if (take_->over())
        finishTake();
    else if (take_->state() == TakeRecorder::State::Speaking && state_ != State::Recording)
        setState(State::Recording);
}

// Needs a running take. Reached from poll() when the take is over by itself, or from
// recordOrStop() when the user stops it.
void RecorderWindow::finishTake()
{
    // What came in since the last poll belongs to the take as well.
    std::vector<float> rest;
    // A take that ended by itself gets no more samples; only one stopped by hand still has a
    // remainder to collect.
    if (take_->state() == TakeRecorder::State::Waiting || take_->state() == TakeRecorder::State::Speaking) {
        if (input_.take(rest) && !rest.empty())
            take_->add(rest);
    }
    // Both this and the samples must be read before take_ is reset below.
    const bool tooLong = take_->state() == TakeRecorder::State::TooLong;
    ready_ = processTake(take_->samples(), rate_);
    poll_.stop();
    input_.stop();
    take_.reset();
    level_->setValue(0);
    if (ready_.empty())
        setState(State::NothingHeard);
    else
        setState(State::TakeReady,
                 tooLong ? tr("The take went on too long; listen to it before you keep it.") : QString());
}

// Drops a running take as well as a finished one that was not kept. It does not touch state_ or
// the buttons, so callers set the state afterwards.
void RecorderWindow::discardTake()
{
    if (take_) {
        poll_.stop();
        input_.stop();
        take_.reset();
    }
    ready_ = {};
    level_->setValue(0);
}

// Does nothing during a take: it must be stopped first. With no new take the Keep button is
// disabled, but Enter still gets here and moves past a name already recorded.
void RecorderWindow::keep()
{
    if (state_ == State::Ended || take_)
        return;
    if (ready_.empty()) {
        // Nothing new: a name recorded before is kept as it is.
        if (steps_[step_].recorded)
            next();
        return;
    }
    std::string error;
    const std::optional<std::string> path = writeRecording(folder_, steps_[step_].name, ready_, error);
    if (!path) {
        // The take stays, so Enter can try again.
        setState(State::Failed, tr("Cannot save: %1").arg(qs(error)));
        return;
    }
    // Set before moving on, so that the progress text drawn for the next step already counts this
    // one.
    steps_[step_].recorded = true;
    ready_ = {};
    moveOn(tr("Saved %1.").arg(QFileInfo(QFile::decodeName(path->c_str())).fileName()));
}

void RecorderWindow::redo()
{
    if (state_ == State::Ended)
        return;
    startTake();
}

// A take not yet kept goes before the saved recording, so after a redo the new attempt is heard,
// not the file it may replace.
void RecorderWindow::play()
{
    if (state_ == State::Ended || take_)
        return;
    if (!ready_.empty()) {
        output_.playSamples(ready_.samples.data(), ready_.samples.size(), ready_.rate, 1);
        return;
    }
    if (steps_[step_].recorded) {
        if (const auto path = findRecording(folder_, steps_[step_].name))
            output_.play(*path);
    }
}

// Skipping drops a take that was not kept, without asking.
void RecorderWindow::next()
{
    if (state_ == State::Ended)
        return;
    discardTake();
    moveOn();
}

void RecorderWindow::moveOn(const QString& detail)
{
    // With 3 steps, index 1 goes on to 2, while index 2 gives 3 < 3, which is false, and ends the
    // session.
    if (step_ + 1 < steps_.size())
        goTo(step_ + 1, detail);
    else
        endSession(); // past the last name
}

void RecorderWindow::back()
{
    if (state_ == State::Ended)
        return;
    discardTake();
    // The index is unsigned, so 0 - 1 would wrap to a huge number. At the first step the same step
    // is shown again.
    goTo(step_ > 0 ? step_ - 1 : 0);
}

// Works in two stages: the first Esc drops a running or unsaved take and stays on the step; with
// nothing to drop, it ends the session.
void RecorderWindow::escape()
{
    if (state_ == State::Ended)
        return;
    if (take_ || !ready_.empty()) {
        discardTake();
        setState(State::Ready);
        return;
    }
    endSession();
}

void RecorderWindow::goTo(size_t step, const QString& detail)
{
    step_ = step;
    showStep();
    setState(State::Ready, detail);
}

// May be called from any state and does nothing the second time. An unsaved take is lost. The
// state is set directly, leaving the hidden page's labels and buttons as they were; resume()
// refreshes them.
void RecorderWindow::endSession()
{
    if (state_ == State::Ended)
        return;
    discardTake();
    state_ = State::Ended;
    detail_.clear();
    const VoiceCheck check = checkVoice(folder_);
    report_->showCheck(check);
    // Empty when the check's status is 0; otherwise this text makes useAsVoice() ask before
    // handing the voice over.
    verdict_ = report_->status() == 0 ? QString() : voiceCheckSummary(check);
    // A folder with nothing to play is no voice to offer.
    const bool playable = std::any_of(check.sounds.begin(), check.sounds.end(),
                                      [](const SoundCheck& s) { return s.state == SoundState::Playable; });
    for (QPushButton* use : useAs_)
        use->setVisible(playable);
    // Hides the message of an earlier hand-over, which may be left from before resume().
    handedOver_->hide();
    pages_->setCurrentWidget(report_);
    report_->report()->setFocus();
}

// Back from the end page to the first name still to record.
void RecorderWindow::resume()
{
    // The folder has changed since the session began, so the steps are read again. If none are
    // left, the report stays up and the state stays Ended.
    steps_ = recordingSteps(folder_, only_);
    if (steps_.empty())
        return;
    step_ = firstStepToRecord(steps_, *readVoiceLanguage(folder_).language);
    pages_->setCurrentIndex(0);
    showStep();
    setState(State::Ready);
    name_->setFocus();
}

// Takes 1 to 3, and voice 2 looks at useAs_[1]. Asking isHidden() tests whether endSession() hid
// the button itself, whereas isVisible() would also be false while the window is not shown.
void RecorderWindow::useAsVoice(int voice)
{
    if (state_ != State::Ended || useAs_[static_cast<size_t>(voice - 1)]->isHidden())
        return;
    if (!verdict_.isEmpty()) {
        switch (askAboutUnfinishedVoice(this, voice, verdict_)) {
        case UnfinishedAnswer::UseAnyway: break;
        case UnfinishedAnswer::KeepRecording: resume(); return;
        case UnfinishedAnswer::Cancel: return;
        }
    }
    const QString told = handOverVoice(voice, folder_);
    handedOver_->setText(told);
    handedOver_->show();
    // Heard at once by a screen reader, where the focus is.
    report_->report()->setAccessibleDescription(told);
}

} // namespace horavox
