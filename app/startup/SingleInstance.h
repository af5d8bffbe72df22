#pragma once
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace horavox {

// One clock per user and display. The first start holds a lock (released by
// the system however the process ends, so a crash leaves nothing that stops
// the next start) and answers on a local socket in a folder only its user
// can enter; a later start sends it a command and ends.
//
// Commands are text lines; the clock answers each with "ok" or "unknown".
//   raise   bring the window to the front, restoring it if minimized; at
//           most four a second, the last of a flood coming late
//   quiet   read the quiet hours and do-not-disturb setting from the file again
//   voice N HEX
//           use the folder whose name's bytes HEX spells (two hex digits a
//           byte, so any name survives the line) as voice N (1..3)
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,       // this process is the clock; it now answers on the socket
        Running,     // another clock holds the lock
        Unavailable, // no safe place for the lock and socket: run alone
    };

    // socketPath: where the socket lives; its lock file is beside it.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or finds that another clock holds it.
    Role claim();
    // Sends one command line to the running clock and waits for its answer.
    // False when it could not be reached or did not answer within waitMs, or
    // what answers at the socket path is a link or another user's.
    bool send(const QString& command, int waitMs = 5000);
    // Stops answering and gives the lock up: the next start becomes the clock.
    void release();

    const QString& socketPath() const { return socketPath_; }
    QString lockPath() const { return socketPath_ + QStringLiteral(".lock"); }

    // The socket for this user and session, in the folder chooseFolder()
    // gives, named after the display. Empty when no folder can be used;
    // what is wrong with the folders passed over goes to the log.
    static QString defaultSocketPath();
    // The first choice of folder: "horavox" in the runtime dir (empty: none),
    // or horavox-UID in the shared temporary folder.
    static QString folderFor(const QString& runtimeDir, unsigned uid, const QString& tmpDir = QStringLiteral("/tmp"));
    struct Folder {
        QString path;         // empty: none can be used
        QStringList problems; // one line for each folder passed over
    };
    // The first choice, or when another user holds it or it is not safe,
    // tmpDir/horavox-UID, then `ownFallback` (ownFallbackFolder()).
    static Folder chooseFolder(const QString& runtimeDir, unsigned uid, const QString& tmpDir = QStringLiteral("/tmp"),
                               const QString& ownFallback = QString());
    // The user's own folder for the socket where the shared ones are taken:
    // horavox-HOST in the cache dir (XDG_CACHE_HOME, else ~/.cache). Empty
    // without an absolute one.
    static QString ownFallbackFolder(const QString& cacheHome, const QString& home, const QString& host);
    static QString socketNameFor(const QString& display);
    // Creates the folder with mode 0700 if missing. Empty when it is a real
    // folder (no link) owned by uid that no one else can read or enter;
    // otherwise what is wrong with it.
    static QString privateFolderProblem(const QString& folder, unsigned uid);

    // The line that hands voice n the folder, and the line read back.
    static QString voiceCommand(int voice, const QByteArray& folder);
    struct VoiceHandOver {
        int voice = 0;
        QByteArray folder;
    };
    static std::optional<VoiceHandOver> parseVoiceCommand(const QByteArray& line);

    // Why claim() gave Unavailable.
    const QString& problem() const { return problem_; }

    // For tests: the most connections kept at once, and how long a client
    // may take to send its command.
    void setClientLimits(int maxClients, int silenceMs);
    // For tests: the least time between two raises passed on.
    void setRaiseGap(int ms);
    int clientCount() const { return static_cast<int>(clients_.size()); }
    int acceptCalls() const { return acceptCalls_; }

signals:
    void raiseRequested();
    void quietSettingsChanged();
    void voiceHandedOver(int voice, const QByteArray& folder);

private:
    struct Client {
        int fd;
        quint64 serial; // what the notifier's slot finds the client by
        QSocketNotifier* notifier;
        QByteArray pending;
        QDeadlineTimer deadline; // its command must be in by then
    };

    void acceptClients();
    void addClient(int fd);
    void serve(quint64 serial);
    static void closeClient(const Client& client);
    void dropClient(std::vector<Client>::iterator client);
    void dropLateClients();
    void pauseListening();
    void raise();
    bool listen();

    QString socketPath_;
    QString problem_;
    int lockFd_ = -1;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
    QTimer* resumeListening_ = nullptr;
    QTimer* lateClients_ = nullptr;
    QTimer* raiseGap_ = nullptr;
    bool raisePending_ = false;   // a raise came during the gap
    std::vector<Client> clients_; // oldest first
    quint64 nextSerial_ = 0;
    int maxClients_;
    int silenceMs_;
    int acceptCalls_ = 0;
};

// The start-up's part: claims the instance; when another clock runs, asks it
// to come to the front and returns the exit status (0 once it answered).
// Nothing when this process is to go on as the clock.
std::optional<int> joinRunningClock(SingleInstance& instance);

} // namespace horavox
