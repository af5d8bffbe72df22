#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QSocketNotifier;

namespace horavox {

// One clock per user and display. The first start holds a lock (released by
// the system however the process ends, so a crash leaves nothing that stops
// the next start) and answers on a local socket in a folder only its user
// can enter; a later start sends it a command and ends.
//
// Commands are text lines; the clock answers each with "ok" or "unknown".
//   raise   bring the window to the front, restoring it if minimized
//   quiet   read the quiet hours and do-not-disturb setting from the file again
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
    // False when it could not be reached or did not answer within waitMs.
    bool send(const QString& command, int waitMs = 5000);

    const QString& socketPath() const { return socketPath_; }
    QString lockPath() const { return socketPath_ + QStringLiteral(".lock"); }

    // The socket for this user and session: a folder "horavox" (mode 0700)
    // in $XDG_RUNTIME_DIR, or /tmp/horavox-UID without one, and in it a name
    // made from the display. Empty when that folder is not safe to use: not
    // a folder of this user's that no one else may enter.
    static QString defaultSocketPath();
    // The pieces of it, for tests: the folder for a runtime dir (empty: none)
    // and user id, and the socket's name for a display name.
    static QString folderFor(const QString& runtimeDir, unsigned uid);
    static QString socketNameFor(const QString& display);
    // Creates the folder with mode 0700 if missing; true when it is a real
    // folder (no link) owned by uid that no one else can read or enter.
    static bool makePrivateFolder(const QString& folder, unsigned uid);

signals:
    void raiseRequested();
    void quietSettingsChanged();

private:
    void acceptClients();
    void serve(int fd, QSocketNotifier* notifier, QByteArray& pending);
    bool listen();

    QString socketPath_;
    int lockFd_ = -1;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
};

// The start-up's part: claims the instance; when another clock runs, asks it
// to come to the front and returns the exit status (0 once it answered).
// Nothing when this process is to go on as the clock.
std::optional<int> joinRunningClock(SingleInstance& instance);

} // namespace horavox
