/*
 * Edits the folders of three voices, their part in the voice change and the quiet times, and hands
 * them to the clock on Apply or OK. An edited folder goes through folderEdited, a delay and
 * requestCheck to startNextCheck, which runs one worker thread at a time; checkDone brings the
 * verdict back to the row. These steps share voices_ and checkWanted_, which the worker does not
 * touch. Before applying, folders new to the clock need a verdict, and the user is asked about
 * unfinished voices. The recorder is a separate process whose end starts a new check.
 */
#include "settingswindow/SettingsWindow.h"
#include "i18n/LanguageNames.h"
#include "speech/VoiceLanguage.h"
#include "widgets/ReportPage.h"
#include "widgets/UnfinishedVoice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace horavox {

namespace {

// A folder field waits for a pause in the typing before its check starts.
constexpr int kRecheckDelayMs = 600;

QPushButton* pushButton(const QString& text, const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    // A push button in a dialog is otherwise auto-default, and Enter could press it when the user
    // meant to confirm the dialog.
    b->setAutoDefault(false);
    return b;
}

// An empty text means that the state is no obstacle; folderEdited then announces a check instead
// of a problem.
QString folderStateText(FolderState state)
{
    switch (state) {
    case FolderState::Missing: return SettingsWindow::tr("This folder does not exist now; you can keep it anyway.");
    case FolderState::NotAFolder: return SettingsWindow::tr("This is a file, not a folder.");
    case FolderState::Unreadable: return SettingsWindow::tr("This folder cannot be read.");
    case FolderState::Installed:
    case FolderState::Found: break;
    }
    return {};
}

// A click leaves the cursor inside a section, where typed digits do not fit
// and change nothing. The section clicked is selected instead, as Tab
// selects the first, so that typing "01:30" sets 01:30.
class TimeField : public QTimeEdit {
public:
    // The line edit inside the field receives the mouse events, so they can be seen here only
    // through a filter on it.
    explicit TimeField(QWidget* parent) : QTimeEdit(parent) { lineEdit()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A selection made by dragging is left alone. The event is not swallowed: it goes on to
        // the base class after the section is selected.
        if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            setSelectedSection(currentSection());
        return QTimeEdit::eventFilter(watched, event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Once the hour is whole the field moves on to the minutes by itself;
        // the ':' typed next would land in them and spoil what follows.
        if (event->text() == QLatin1String(":") && currentSectionIndex() > 0
            && lineEdit()->selectedText() == sectionText(currentSection())) {
            // In "HH:mm", typing 0 and 1 fills the hour and selects the minutes; the ':' is
            // dropped here, and 3 and 0 then give 01:30. A ':' typed in the hours, or after a
            // first digit of the minutes, still goes to the base class.
            event->accept();
            return;
        }
        QTimeEdit::keyPressEvent(event);
    }
};

// Starts the program in a session of its own, so that a signal to the
// clock's terminal does not end a recording, with every signal as a new
// program has it (the clock ignores SIGXFSZ); 0 when it could not be started.
pid_t startProgram(const std::vector<std::string>& arguments)
{
    // The pointers refer to the strings in arguments, which must stay unchanged until the program
    // is started. posix_spawn finds the end of the list by the null pointer.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0)
        return 0;
    // A new program inherits the signal mask and the ignored signals. The empty mask unblocks
    // every signal, and the full default set undoes what the clock ignores.
    sigset_t none;
    sigset_t all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // argv[0] is used as a path and is not looked up in PATH. The error comes as the return value,
    // not in errno, and pid has a meaning only when that value is 0.
    const int error = ::posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    return error == 0 ? pid : 0;
}

} // namespace

// Builds the widgets without values; present() fills them in. The recorder is this same executable
// started with another option, so its path is kept. voicePage must have run for all three voices
// before the tab order is set, because that walks the widgets it stores in voices_.
SettingsWindow::SettingsWindow(SettingsClock& clock, VoiceChecker checker, QWidget* parent)
    : QDialog(parent),
      clock_(clock),
      checker_(std::move(checker)),
      recorderProgram_(QCoreApplication::applicationFilePath())
{
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(tr("Horavox Settings"));
    setModal(false);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("voices"));
    pages_->setAccessibleName(tr("Voices"));
    for (int n = 1; n <= 3; ++n)
        pages_->addTab(voicePage(n), tr("Voice &%1").arg(n));

    automatic_ = new QCheckBox(tr("A&utomatic voice change: the next voice after each sentence"), this);
    automatic_->setObjectName(QStringLiteral("automatic"));
    automatic_->setAccessibleName(tr("Automatic voice change"));

    auto* quietGroup = new QGroupBox(tr("Quiet"), this);
    quiet_ = new QCheckBox(tr("&Quiet hours"), quietGroup);
    quiet_->setObjectName(QStringLiteral("quietHours"));
    quiet_->setAccessibleName(tr("Quiet hours"));
    from_ = new TimeField(quietGroup);
    from_->setObjectName(QStringLiteral("quietFrom"));
    from_->setDisplayFormat(QStringLiteral("HH:mm"));
    from_->setAccessibleName(tr("Quiet from"));
    to_ = new TimeField(quietGroup);
    to_->setObjectName(QStringLiteral("quietTo"));
    to_->setDisplayFormat(QStringLiteral("HH:mm"));
    to_->setAccessibleName(tr("Quiet to"));
    auto* fromLabel = new QLabel(tr("fro&m"), quietGroup);
    // The label's mnemonic passes the focus to its buddy, so Alt+M leads to the start time.
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(tr("&to"), quietGroup);
    toLabel->setBuddy(to_);
    doNotDisturb_ = new QCheckBox(tr("Keep quiet while the desktop's do-&not-disturb is on"), quietGroup);
    doNotDisturb_->setObjectName(QStringLiteral("doNotDisturb"));
    doNotDisturb_->setAccessibleName(tr("Keep quiet while do-not-disturb is on"));
    connect(quiet_, &QCheckBox::toggled, this, &SettingsWindow::quietToggled);

    auto* hours = new QHBoxLayout;
    hours->addWidget(quiet_);
    hours->addWidget(fromLabel);
    hours->addWidget(from_);
    hours->addWidget(toLabel);
    hours->addWidget(to_);
    hours->addStretch();
    auto* quietLayout = new QVBoxLayout(quietGroup);
    quietLayout->addLayout(hours);
    quietLayout->addWidget(doNotDisturb_);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    applyButton_ = buttons->button(QDialogButtonBox::Apply);
    // Every platform theme's own captions do not have mnemonics.
    const std::tuple<QDialogButtonBox::StandardButton, const char*, QString> standard[] = {
        {QDialogButtonBox::Ok, "ok", tr("&OK")},
        {QDialogButtonBox::Apply, "apply", tr("&Apply")},
        {QDialogButtonBox::Cancel, "cancel", tr("&Cancel")}};
    // "&OK" serves as the caption with its mnemonic, while the accessible name is the bare "OK",
    // without the marker.
    for (const auto& [which, name, text] : standard) {
        QPushButton* b = buttons->button(which);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);
    connect(applyButton_, &QPushButton::clicked, this, &SettingsWindow::apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(automatic_);
    layout->addWidget(quietGroup);
    layout->addWidget(buttons);

    // The keyboard goes through a voice's page, then what holds for all.
    QWidget* previous = pages_;
    // setTabOrder links one pair at a time, so previous carries the chain through both loops: from
    // the tabs through voices 1, 2 and 3 to the shared settings and the buttons.
    for (const VoiceRow& row : voices_) {
        for (QWidget* w : std::initializer_list<QWidget*>{row.folder, row.browse, row.takesPart, row.listen,
                                                          row.details, row.record}) {
            setTabOrder(previous, w);
            previous = w;
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{automatic_, quiet_, from_, to_, doNotDisturb_, buttons}) {
        setTabOrder(previous, w);
        previous = w;
    }
}

SettingsWindow::~SettingsWindow()
{
    // The check in hand ends at its next recording; its result goes nowhere.
    checkWanted_ = {};
    // The order matters. The flag asks the checker to stop early, the disconnect keeps the
    // finished handler from running on a dying window, and the thread must have ended before its
    // object is deleted.
    if (worker_) {
        cancelWorker_->store(true);
        worker_->disconnect(this);
        worker_->wait();
        delete worker_;
    }
    // This ends only the watching: deleting a notifier closes its descriptor through the handler
    // set in record(), and the recorder's process goes on.
    for (VoiceRow& row : voices_)
        delete std::exchange(row.recorder, nullptr);
}

QWidget* SettingsWindow::voicePage(int voice)
{
    // Voices count from 1 and rows from 0. The lambdas below capture the number and look up the
    // row when they run.
    VoiceRow& row = voices_[voice - 1];
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("voice%1").arg(voice));

    row.folder = new QLineEdit(page);
    row.folder->setObjectName(QStringLiteral("folder%1").arg(voice));
    row.folder->setAccessibleName(tr("Voice %1 folder").arg(voice));
    row.folder->setPlaceholderText(tr("the installed voice"));
    row.folder->setClearButtonEnabled(true);
    auto* folderLabel = new QLabel(tr("&Folder:"), page);
    folderLabel->setBuddy(row.folder);
    row.browse = pushButton(tr("&Browse..."), QStringLiteral("browse%1").arg(voice),
                            tr("Choose voice %1's folder").arg(voice), page);
    row.takesPart = new QCheckBox(tr("Takes &part in the voice change"), page);
    row.takesPart->setObjectName(QStringLiteral("takesPart%1").arg(voice));
    row.takesPart->setAccessibleName(tr("Voice %1 takes part").arg(voice));
    row.listen =
        pushButton(tr("&Listen"), QStringLiteral("listen%1").arg(voice), tr("Listen to voice %1").arg(voice), page);
    row.details = pushButton(tr("&Details..."), QStringLiteral("details%1").arg(voice),
                             tr("Voice %1 check details").arg(voice), page);
    row.record =
        pushButton(tr("&Record..."), QStringLiteral("record%1").arg(voice), tr("Record voice %1").arg(voice), page);
    row.verdict = new QLabel(page);
    row.verdict->setObjectName(QStringLiteral("verdict%1").arg(voice));
    row.verdict->setAccessibleName(tr("Voice %1 check").arg(voice));
    row.verdict->setWordWrap(true);
    row.verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row.language = new QLabel(page);
    row.language->setObjectName(QStringLiteral("language%1").arg(voice));
    row.language->setAccessibleName(tr("Voice %1 language").arg(voice));
    // Starting a running timer begins its delay again, so ten quick keystrokes lead to one check,
    // 600 ms after the last of them.
    row.recheck = new QTimer(this);
    row.recheck->setSingleShot(true);
    row.recheck->setInterval(kRecheckDelayMs);

    // textEdited comes from the user's editing and not from setText, so filling the row from the
    // settings does not tick the box.
    connect(row.folder, &QLineEdit::textEdited, this, [this, voice](const QString& text) {
        VoiceRow& r = voices_[voice - 1];
        // Once: a box unticked after the typing stays so while it goes on.
        if (!r.ticked && !text.isEmpty()) {
            r.ticked = true;
            r.takesPart->setChecked(true);
        }
        folderEdited(voice);
    });
    connect(row.recheck, &QTimer::timeout, this, [this, voice] { requestCheck(voice); });
    connect(row.browse, &QPushButton::clicked, this, [this, voice] { browse(voice); });
    // Takes the folder as the field shows it, applied or not.
    connect(row.listen, &QPushButton::clicked, this, [this, voice] { clock_.listen(folderOf(voice)); });
    connect(row.details, &QPushButton::clicked, this, [this, voice] { showDetails(voice); });
    connect(row.record, &QPushButton::clicked, this, [this, voice] { record(voice); });

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(row.folder, 1);
    folderRow->addWidget(row.browse);
    auto* actions = new QHBoxLayout;
    actions->addWidget(row.takesPart);
    actions->addStretch();
    actions->addWidget(row.listen);
    actions->addWidget(row.details);
    actions->addWidget(row.record);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(folderRow);
    layout->addWidget(row.language);
    layout->addWidget(row.verdict);
    layout->addStretch();
    layout->addLayout(actions);
    return page;
}

void SettingsWindow::present()
{
    // A window that is already open keeps its unsaved edits and is only brought forward. The
    // clock's settings are read again only when it was hidden.
    if (!isVisible()) {
        showSettings(clock_.userSettings());
        pages_->setCurrentIndex(0);
        show();
        voices_[0].folder->setFocus();
    }
    raise();
    activateWindow();
}

void SettingsWindow::showSettings(const UserSettings& settings)
{
    for (int n = 1; n <= 3; ++n)
        showVoiceRow(n, settings.folders[n - 1], settings.takesPart[n - 1]);
    automatic_->setChecked(settings.automatic);
    const QuietSettings& quiet = settings.quiet;
    quiet_->setChecked(quiet.hasQuietHours());
    // Without quiet hours the fields offer 22:00 to 07:00; shownSettings passes these on only if
    // the box is ticked.
    from_->setTime(quiet.hasQuietHours() ? quiet.from : QTime(22, 0));
    to_->setTime(quiet.hasQuietHours() ? quiet.to : QTime(7, 0));
    doNotDisturb_->setChecked(quiet.respectDoNotDisturb);
    // The box emits toggled only when its state changes, so the time fields are brought in line
    // with it here in any case.
    quietToggled();
}

// Puts one row back to what the clock has now, dropping unsaved edits in it; the other rows and
// the shared settings keep theirs.
void SettingsWindow::showVoice(int voice)
{
    const UserSettings now = clock_.userSettings();
    showVoiceRow(voice, now.folders[voice - 1], now.takesPart[voice - 1]);
}

void SettingsWindow::showVoiceRow(int voice, const std::string& folder, bool takesPart)
{
    VoiceRow& row = voices_[voice - 1];
    // Must be set before folderEdited and requestCheck run, since both call folderOf, which reads
    // the field's text together with the stored folder.
    row.stored = folder;
    row.folder->setText(folderField(folder));
    row.takesPart->setChecked(takesPart);
    row.ticked = false;
    folderEdited(voice);
    // folderEdited has started the typing delay. A folder that arrives whole needs no pause, and
    // the timer would only ask for the same check again.
    row.recheck->stop();
    requestCheck(voice);
}

std::string SettingsWindow::folderOf(int voice) const
{
    const VoiceRow& row = voices_[voice - 1];
    return folderFromField(row.folder->text(), row.stored, voice);
}

UserSettings SettingsWindow::shownSettings() const
{
    UserSettings s;
    for (int n = 1; n <= 3; ++n) {
        // A name the file cannot keep is not taken; the field says why.
        const std::string folder = folderOf(n);
        // If voice 2 has /a stored and an unacceptable name in its field, folders[1] stays /a,
        // while its box is still taken as shown.
        s.folders[n - 1] = folderNameProblem(folder).isEmpty() ? folder : voices_[n - 1].stored;
        s.takesPart[n - 1] = voices_[n - 1].takesPart->isChecked();
    }
    s.automatic = automatic_->isChecked();
    // With the box clear, from and to keep the values of a new UserSettings, so the times left in
    // the disabled fields are not passed on.
    if (quiet_->isChecked()) {
        s.quiet.from = from_->time();
        s.quiet.to = to_->time();
    }
    s.quiet.respectDoNotDisturb = doNotDisturb_->isChecked();
    return s;
}

// The folder's state shows at once; its check follows a pause in the typing.
void SettingsWindow::folderEdited(int voice)
{
    VoiceRow& row = voices_[voice - 1];
    const std::string folder = folderOf(voice);
    // A problem with the name comes first; the state of the folder is looked up only for an
    // acceptable name.
    QString problem = folderNameProblem(folder);
    if (problem.isEmpty())
        problem = folderStateText(folderState(folder));
    row.folder->setAccessibleDescription(problem);
    row.verdict->setText(problem.isEmpty() ? tr("Checking...") : problem);
    // The old result belongs to the previous folder or its previous contents, so it goes at once,
    // and Details is disabled until checkDone has a new one.
    row.result.reset();
    row.details->setEnabled(false);
    row.recheck->start();
}

void SettingsWindow::browse(int voice)
{
    VoiceRow& row = voices_[voice - 1];
    const QString start = QFile::decodeName(QByteArray::fromStdString(clock_.folderHeard(folderOf(voice))));
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Voice %1's folder").arg(voice), QFileInfo(start).absoluteFilePath(), QFileDialog::ShowDirsOnly);
    // An empty answer means Cancel, and the row stays as it was.
    if (chosen.isEmpty())
        return;
    row.folder->setText(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    // A folder chosen is meant to be heard, as with the recorder's "Use as voice n".
    row.takesPart->setChecked(true);
    // setText does not emit textEdited, so the box was ticked by hand. Setting this too keeps
    // later typing from ticking it again after the user has cleared it.
    row.ticked = true;
    folderEdited(voice);
    row.recheck->stop();
    requestCheck(voice);
}

bool SettingsWindow::checking() const
{
    // True while a check runs or waits for its turn, but not during the typing delay, when no
    // check has been requested yet.
    return worker_ || checkWanted_[0] || checkWanted_[1] || checkWanted_[2];
}

void SettingsWindow::requestCheck(int voice)
{
    VoiceRow& row = voices_[voice - 1];
    const std::string folder = folderOf(voice);
    const FolderState state = folderState(folder);
    // An earlier request that has not started yet is withdrawn as well, so nothing is checked for
    // a folder with a known problem.
    if ((state != FolderState::Found && state != FolderState::Installed) || !folderNameProblem(folder).isEmpty()) {
        // What stands in the way is shown already; no check can say more.
        checkWanted_[voice - 1] = false;
        return;
    }
    row.verdict->setText(tr("Checking..."));
    // A flag and not a queue: repeated requests for a voice become one. While a worker is busy the
    // flag just waits, as the end of that check calls startNextCheck again.
    checkWanted_[voice - 1] = true;
    startNextCheck();
}

// One check at a time: each speaks the 1,440 minutes of a day.
void SettingsWindow::startNextCheck()
{
    if (worker_)
        return;
    int voice = 0;
    // The lowest number goes first: with voices 2 and 3 waiting, 2 is checked now and 3 after it.
    for (int n = 1; n <= 3 && voice == 0; ++n)
        voice = checkWanted_[n - 1] ? n : 0;
    if (voice == 0)
        return;
    // Cleared before the start, so a flag found set at the end means a newer request, and
    // checkDone drops this result. The folder is read from the field now, not when the check was
    // requested.
    checkWanted_[voice - 1] = false;
    const std::string folder = clock_.folderHeard(folderOf(voice));
    // Shared by the worker, which writes it, and the finished handler, which reads it. The handler
    // waits for the thread first, so the two need no lock.
    auto result = std::make_shared<std::optional<VoiceVerdict>>();
    // Its voice.ini is read here too: the folder may be on a slow disk.
    auto language = std::make_shared<std::string>();
    cancelWorker_ = std::make_shared<std::atomic<bool>>(false);
    // The worker gets copies and shared pointers but not the window itself, so it uses no member
    // while the user goes on editing.
    worker_ = QThread::create([checker = checker_, folder, result, language, cancelled = cancelWorker_] {
        *result = checker(folder, *cancelled);
        if (*cancelled)
            return;
        *language = languageName(*readVoiceLanguage(folder).language).toStdString();
    });
    // With this as its context, the handler runs in the window's thread. worker_ must be null
    // again before startNextCheck is called, which otherwise returns at once and leaves the
    // waiting voices unchecked.
    connect(worker_, &QThread::finished, this, [this, voice, folder, result, language] {
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
        checkDone(voice, folder, *result, *language);
        startNextCheck();
    });
    worker_->start(QThread::LowPriority);
}

QString SettingsWindow::verdictText(const VoiceVerdict& verdict)
{
    using Kind = VoiceVerdict::Kind;
    const int count = static_cast<int>(verdict.count);
    const QString time = QString::fromStdString(verdict.time);
    // With kind Missing, count 3, time "14:05" and nothing heard, the line is "3 recordings
    // missing: nothing is heard at 14:05". Time and heard text go in by one arg call, so a "%2"
    // inside the first is not replaced by the second.
    const QString example = verdict.heard.empty()
                                ? tr("nothing is heard at %1").arg(time)
                                : tr("%1 is heard as \"%2\"").arg(time, QString::fromStdString(verdict.heard));
    switch (verdict.kind) {
    // Leaves the switch for the last line, which shows the verdict's own text unchanged.
    case Kind::Text: break;
    case Kind::Unreadable: return tr("The folder cannot be read");
    case Kind::Correct: return tr("Every minute of the day is spoken correctly");
    // One apart: English says no "%n" before a singular.
    case Kind::Missing:
        return count == 1 ? tr("1 recording missing: %1").arg(example)
                          : tr("%n recordings missing: %1", nullptr, count).arg(example);
    case Kind::Wrong:
        return count == 1 ? tr("1 minute spoken wrongly: %1").arg(example)
                          : tr("%n minutes spoken wrongly: %1", nullptr, count).arg(example);
    }
    return QString::fromStdString(verdict.line);
}

void SettingsWindow::checkDone(int voice, const std::string& folder, const std::optional<VoiceVerdict>& result,
                               const std::string& language)
{
    VoiceRow& row = voices_[voice - 1];
    // The folder changed meanwhile: its own check is on the way.
    if (checkWanted_[voice - 1] || clock_.folderHeard(folderOf(voice)) != folder)
        return;
    // Set together with the result: verdictOf reuses the result only for this folder, and
    // showDetails names it in the title.
    row.checkedFolder = folder;
    row.result = result;
    row.language->setText(tr("Language: %1").arg(QString::fromStdString(language)));
    // An empty result means that no check could be made. Details then stays disabled, as there is
    // no report to show.
    row.verdict->setText(result ? verdictText(*result)
                                : tr("The voice check is not available: the voice tools are not installed."));
    row.details->setEnabled(result.has_value());
    emit verdictShown(voice);
}

void SettingsWindow::showDetails(int voice)
{
    const VoiceRow& row = voices_[voice - 1];
    if (!row.result)
        return;
    // Built at the first use and then shared by the three voices; each call fills it with the
    // report of the voice asked for.
    if (!report_) {
        report_ = new QDialog(this);
        report_->setObjectName(QStringLiteral("voiceReport"));
        reportPage_ = new ReportPage(report_);
        auto* layout = new QVBoxLayout(report_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(reportPage_);
        report_->resize(760, 480);
        connect(reportPage_, &ReportPage::done, report_, &QDialog::accept);
    }
    const QString report = QString::fromStdString(row.result->report);
    // The report "A\n\nB\nC" gives the summary "A" and the body "B\nC": section 0 is the first
    // line, and section 1, the blank line, is left out.
    const QString summary = report.section(QLatin1Char('\n'), 0, 0);
    reportPage_->showReport(summary, report.section(QLatin1Char('\n'), 2), row.result->status);
    report_->setWindowTitle(
        tr("Voice check - %1")
            .arg(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(row.checkedFolder)))));
    report_->show();
    report_->raise();
    report_->activateWindow();
}

// The recorder runs as a program of its own: the clock does not load the
// sound libraries it needs and goes on speaking meanwhile, and closing the
// clock does not end a recording session.
void SettingsWindow::record(int voice)
{
    VoiceRow& row = voices_[voice - 1];
    // A notifier in the row stands for a session still going on, so a second call for the same
    // voice does nothing.
    if (row.recorder)
        return;
    // The folder's bytes go as they are (a name that is no text in the
    // locale would not survive a QString), after "--", so that a name
    // starting with "-" is never read as an option.
    std::vector<std::string> arguments{QFile::encodeName(recorderProgram_).toStdString(), "--record-voice"};
    // The folder in the field is used even before Apply, so a new voice can be recorded first and
    // taken into use later.
    const std::string folder = folderOf(voice);
    // The installed voice is not to be recorded over: the recorder asks for a folder.
    if (folderState(folder) != FolderState::Installed) {
        arguments.emplace_back("--");
        arguments.push_back(folder);
    }
    const pid_t pid = startProgram(arguments);
    if (pid <= 0)
        return;
    // Handles the end of a session. The files may have changed under the same folder name, so
    // folderEdited discards the old verdict and a new check is asked for without the typing delay.
    const auto ended = [this, voice, pid] {
        // Our child: its end is collected here.
        ::waitpid(pid, nullptr, WNOHANG);
        VoiceRow& r = voices_[voice - 1];
        // Maybe the notifier whose signal runs now.
        if (QSocketNotifier* done = std::exchange(r.recorder, nullptr)) {
            // The descriptor of an ended process stays readable, so the notifier would fire again
            // and again until it is deleted. Since it may be the sender of the running signal, the
            // deletion waits for the event loop.
            done->setEnabled(false);
            done->deleteLater();
        }
        r.record->setEnabled(true);
        folderEdited(voice);
        r.recheck->stop();
        requestCheck(voice);
    };
    // A descriptor for the process says when it has ended.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) {
        // The process is already gone and no notifier will report it, so its end is handled here.
        if (errno == ESRCH)
            ended();
        return;
    }
    row.recorder = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    // Stays disabled until ended() has run, which also clears row.recorder.
    row.record->setEnabled(false);
    connect(row.recorder, &QSocketNotifier::activated, this, ended);
    // The descriptor is closed only after its notifier is gone; closed earlier, its number could
    // be given to another file while still being watched. The handler needs only fd, so it also
    // works when the window's destructor deletes the notifier.
    connect(row.recorder, &QObject::destroyed, [fd] { ::close(fd); });
}

void SettingsWindow::quietToggled()
{
    // The times can be edited only while the box is ticked, but their values stay in the fields,
    // so ticking it again brings them back.
    from_->setEnabled(quiet_->isChecked());
    to_->setEnabled(quiet_->isChecked());
}

// Every folder chosen here that the clock does not have yet, checked as its
// verdict line says; the check runs now for one whose verdict is still to come.
bool SettingsWindow::unfinishedVoicesAccepted()
{
    const UserSettings now = clock_.userSettings();
    for (int n = 1; n <= 3; ++n) {
        if (folderOf(n) == now.folders[n - 1])
            continue;
        // May take as long as a whole check, during which the window does not respond. A voice
        // with no verdict, or with a status other than 1, passes without a question.
        const std::optional<VoiceVerdict> verdict = verdictOf(n);
        if (!verdict || verdict->status != 1)
            continue;
        switch (askAboutUnfinishedVoice(this, n, verdictText(*verdict))) {
        // Leaves only the switch, so the loop goes on to the next voice. Either of the other
        // answers stops the whole Apply, even for voices accepted before it.
        case UnfinishedAnswer::UseAnyway: break;
        case UnfinishedAnswer::KeepRecording:
            // The voice's page comes to the front before its recorder starts, so the user sees
            // which voice the session is for.
            pages_->setCurrentIndex(n - 1);
            record(n);
            return false;
        case UnfinishedAnswer::Cancel: return false;
        }
    }
    return true;
}

std::optional<VoiceVerdict> SettingsWindow::verdictOf(int voice)
{
    VoiceRow& row = voices_[voice - 1];
    const std::string folder = folderOf(voice);
    const FolderState state = folderState(folder);
    if (state != FolderState::Found && state != FolderState::Installed)
        return std::nullopt;
    const std::string heard = clock_.folderHeard(folder);
    // The shown result counts only if it was made for this same folder and no newer check is
    // waiting. Otherwise the checker runs right here on the window's thread, and its answer goes
    // to the caller without changing the row.
    if (row.result && row.checkedFolder == heard && !checkWanted_[voice - 1])
        return row.result;
    // Asked for by OK or Apply, which wait for the answer.
    const std::atomic<bool> notCancelled{false};
    return checker_(heard, notCancelled);
}

bool SettingsWindow::apply()
{
    // The questions come before any change, so a refusal leaves the clock's settings as they were.
    if (!unfinishedVoicesAccepted())
        return false;
    const UserSettings wanted = shownSettings();
    // With nothing changed, OK and Apply do not call on the clock to take settings it already has.
    if (changesBetween(clock_.userSettings(), wanted).any())
        clock_.applyUserSettings(wanted);
    // What the clock made of it (voice 1 always takes part).
    const UserSettings now = clock_.userSettings();
    // Later edits start from what the clock now has. The folder texts are not rewritten, so a name
    // that was not taken stays in its field for correction. Clearing ticked lets the next typing
    // tick the box once more.
    for (int n = 1; n <= 3; ++n) {
        VoiceRow& row = voices_[n - 1];
        row.stored = now.folders[n - 1];
        row.takesPart->setChecked(now.takesPart[n - 1]);
        row.ticked = false;
    }
    return true;
}

void SettingsWindow::accept()
{
    // If the user turned an unfinished voice down, the window stays open with the edits in place.
    if (apply())
        QDialog::accept();
}

} // namespace horavox
