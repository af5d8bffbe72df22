// GIO's headers use "signals" as a name, which Qt's keyword would rewrite.
#include <gio/gio.h>

#include "DoNotDisturb.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace horavox {

namespace {

// Also the interface name: askKde passes it to Get, and onNotificationsChanged compares against
// it.
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kXfconf = QStringLiteral("org.xfce.Xfconf");
const QString kXfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString kXfceChannel = QStringLiteral("xfce4-notifyd");
const QString kXfceProperty = QStringLiteral("/do-not-disturb");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr const char* kGnomeSchema = "org.gnome.desktop.notifications";
// Repeated inside the signal name "changed::show-banners" in startGnome, so a change here needs
// one there.
constexpr const char* kGnomeKey = "show-banners";

} // namespace

DoNotDisturbMonitor::DoNotDisturbMonitor(QObject* parent) : QObject(parent) {}

DoNotDisturbMonitor::~DoNotDisturbMonitor()
{
    // Without this GLib would keep calling onGnomeChanged with a pointer to a destroyed object.
    stop();
}

void DoNotDisturbMonitor::start()
{
    // Makes a second start() harmless: without it the handlers and the watcher would be set up
    // twice.
    if (started_)
        return;
    started_ = true;
    // Needs no D-Bus connection of Qt's, so it runs ahead of the check that may end the function.
    startGnome();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* watcher = new QDBusServiceWatcher(kNotifications, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    watcher->addWatchedService(kXfconf);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DoNotDisturbMonitor::onOwnerChanged);
    watcher_ = watcher;
    // The order matters: with the subscription in place first, a switch flipped between question
    // and answer still arrives as a signal.
    followSignals(bus, true);
    askKde();
    askXfce();
}

void DoNotDisturbMonitor::stop()
{
    if (!started_)
        return;
    // Set before the rest so that replies arriving later are ignored by the handler in ask().
    started_ = false;
    if (gnomeSettings_) {
        // Disconnected while the reference is still held; after the unref the pointer may no
        // longer be valid.
        g_signal_handler_disconnect(gnomeSettings_, gnomeHandler_);
        g_object_unref(gnomeSettings_);
        gnomeSettings_ = nullptr;
    }
    // Null when there was no session bus at the start, which delete accepts. The watcher's
    // connection to onOwnerChanged ends with it.
    delete watcher_;
    watcher_ = nullptr;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        followSignals(bus, false);
    // Taken before the flags are cleared; with two sources on, activeChanged(false) still goes out
    // once.
    const bool was = active();
    kde_ = gnome_ = xfce_ = false;
    if (was)
        emit activeChanged(false);
}

void DoNotDisturbMonitor::followSignals(QDBusConnection& bus, bool follow)
{
    struct BusSignal {
        // References are enough, as the strings are constants of this file that outlive the table.
        const QString& service;
        const QString& path;
        const QString& interface;
        const char* name;
        const char* slot;
    };
    const BusSignal busSignals[] = {
        {kNotifications, kNotificationsPath, kProperties, "PropertiesChanged",
         SLOT(onNotificationsChanged(QString, QVariantMap, QStringList))},
        {kXfconf, kXfconfPath, kXfconf, "PropertyChanged", SLOT(onXfconfChanged(QString, QString, QDBusVariant))},
        {kXfconf, kXfconfPath, kXfconf, "PropertyRemoved", SLOT(onXfconfRemoved(QString, QString))},
    };
    // Matching is by service, path, interface, name and slot, so disconnecting walks the same rows
    // as connecting.
    for (const BusSignal& b : busSignals) {
        const QString name = QString::fromLatin1(b.name);
        if (follow)
            bus.connect(b.service, b.path, b.interface, name, this, b.slot);
        else
            bus.disconnect(b.service, b.path, b.interface, name, this, b.slot);
    }
}

void DoNotDisturbMonitor::set(Source source, bool on)
{
    bool& flag = source == Source::Kde ? kde_ : source == Source::Gnome ? gnome_ : xfce_;
    // The state before and after decides on the signal: if xfce_ is on and kde_ goes on too,
    // active() stays true and nobody is told.
    const bool was = active();
    flag = on;
    if (active() != was)
        emit activeChanged(active());
}

void DoNotDisturbMonitor::askKde()
{
    QDBusMessage m =
        QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kProperties, QStringLiteral("Get"));
    m << kNotifications << QStringLiteral("Inhibited");
    ask(m, Source::Kde);
}

void DoNotDisturbMonitor::askXfce()
{
    QDBusMessage m = QDBusMessage::createMethodCall(kXfconf, kXfconfPath, kXfconf, QStringLiteral("GetProperty"));
    // GetProperty wants the channel first, then the property's path within it.
    m << kXfceChannel << kXfceProperty;
    ask(m, Source::Xfce);
}

// Both answers are one variant holding a boolean; an error (no such service,
// no such property) counts as off.
void DoNotDisturbMonitor::ask(const QDBusMessage& message, Source source)
{
    // Copied because the flag below has to be changed and the caller's message is const.
    QDBusMessage m = message;
    // Asking must not start a notification daemon or a settings daemon.
    m.setAutoStartService(false);
    // The call returns at once, and the answer is handled on the event loop; the parent deletes a
    // watcher still waiting when the monitor goes.
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, source](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // stop() may have run since the question was sent, and its cleared flags must stay
        // cleared.
        if (!started_)
            return;
        set(source, !reply.isError() && reply.value().variant().toBool());
    });
}

void DoNotDisturbMonitor::onNotificationsChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList& invalidated)
{
    if (interface != kNotifications)
        return;
    // A value sent along is used directly. If the property is only listed as invalidated, its
    // value is unknown and must be asked for.
    if (const auto it = changed.find(QStringLiteral("Inhibited")); it != changed.end())
        set(Source::Kde, it->toBool());
    else if (invalidated.contains(QStringLiteral("Inhibited")))
        askKde();
}

void DoNotDisturbMonitor::onXfconfChanged(const QString& channel, const QString& property, const QDBusVariant& value)
{
    if (channel == kXfceChannel && property == kXfceProperty)
        set(Source::Xfce, value.variant().toBool());
}

void DoNotDisturbMonitor::onXfconfRemoved(const QString& channel, const QString& property)
{
    // A removed property is treated like one that was never set, which ask() also takes as off.
    if (channel == kXfceChannel && property == kXfceProperty)
        set(Source::Xfce, false);
}

void DoNotDisturbMonitor::onOwnerChanged(const QString& service, const QString&, const QString& newOwner)
{
    const Source source = service == kNotifications ? Source::Kde : Source::Xfce;
    // No owner means that nothing holds the switch any more. With a new owner the old state may
    // not apply, so it is asked afresh.
    if (newOwner.isEmpty())
        set(source, false);
    else if (source == Source::Kde)
        askKde();
    else
        askXfce();
}

void DoNotDisturbMonitor::startGnome()
{
    // GNOME's switch means something only where GNOME Shell shows the
    // notifications; elsewhere reading it would start GLib's settings
    // threads for nothing.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    // Compares whole entries of the list, so a name that merely contains the word does not count.
    if (!desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
        return;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return;
    // Looked up rather than opened by name, because g_settings_new ends the program if the schema
    // is not installed. The reference gained here is given back below.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kGnomeSchema, TRUE);
    if (!schema)
        return;
    // GSettings treats reading an unknown key as a fatal error, so an installed schema without
    // this key has to be skipped.
    if (g_settings_schema_has_key(schema, kGnomeKey)) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        gnomeSettings_ = settings;
        // Connected ahead of the first read, because GSettings starts reporting a key after it was
        // read with a handler attached. The detail after "::" limits the calls to this key.
        gnomeHandler_ =
            g_signal_connect_data(settings, "changed::show-banners", reinterpret_cast<GCallback>(&onGnomeChanged), this,
                                  nullptr, GConnectFlags{});
        // show-banners false means do not disturb, hence the negation.
        gnome_ = !g_settings_get_boolean(settings, kGnomeKey);
    }
    g_settings_schema_unref(schema);
    // The flags were all false when start() called this, so no comparison with an earlier state is
    // needed as in set().
    if (gnome_)
        emit activeChanged(true);
}

void DoNotDisturbMonitor::onGnomeChanged(void* settings, const char* key, void* self)
{
    auto* monitor = static_cast<DoNotDisturbMonitor*>(self);
    // Reads the setting again, as the signal carries just the key, and goes through set() so that
    // the other sources are taken into account.
    monitor->set(Source::Gnome, !g_settings_get_boolean(static_cast<GSettings*>(settings), key));
}

} // namespace horavox
