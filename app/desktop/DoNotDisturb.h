#pragma once
#include <QObject>
#include <QVariantMap>

class QDBusConnection;
class QDBusMessage;
class QDBusVariant;

namespace horavox {

// Follows the desktop's do-not-disturb switch, wherever the desktop keeps it:
//  - KDE Plasma: the "Inhibited" property of org.freedesktop.Notifications;
//  - GNOME: "show-banners" of the GSettings schema
//    org.gnome.desktop.notifications (false means do not disturb), looked at
//    only when that schema is installed;
//  - Xfce: "/do-not-disturb" in the xfce4-notifyd channel of org.xfce.Xfconf.
// Any of them on means do not disturb; none there means not disturbed. The
// bus services are never started for this: only one that runs already, or
// starts later by itself, is asked. Works on the event loop of the thread it
// lives on (GSettings needs Qt's GLib event dispatcher, Qt's default here).
class DoNotDisturbMonitor : public QObject {
    Q_OBJECT
public:
    explicit DoNotDisturbMonitor(QObject* parent = nullptr);
    ~DoNotDisturbMonitor() override;

    // Reads every source and follows their changes from then on. Answers
    // arrive on the event loop; until then, and after stop(), active() is false.
    void start();
    void stop();
    bool active() const { return kde_ || gnome_ || xfce_; }

signals:
    void activeChanged(bool active);

private slots:
    void onNotificationsChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void onXfconfChanged(const QString& channel, const QString& property, const QDBusVariant& value);
    void onXfconfRemoved(const QString& channel, const QString& property);
    void onOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);

private:
    enum class Source { Kde, Gnome, Xfce };
    void set(Source source, bool on);
    void followSignals(QDBusConnection& bus, bool follow);
    void askKde();
    void askXfce();
    void ask(const QDBusMessage& message, Source source);
    void startGnome();
    static void onGnomeChanged(void* settings, const char* key, void* self);

    bool started_ = false;
    bool kde_ = false;
    bool gnome_ = false;
    bool xfce_ = false;
    void* gnomeSettings_ = nullptr; // GSettings*
    unsigned long gnomeHandler_ = 0;
    QObject* watcher_ = nullptr; // QDBusServiceWatcher
};

} // namespace horavox
