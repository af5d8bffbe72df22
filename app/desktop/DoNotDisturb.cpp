// GIO's headers use "signals" as a name, which Qt's keyword would rewrite.
// Only their types are used: GIO itself is loaded on a GNOME desktop alone.
#include <gio/gio.h>

#include "desktop/DoNotDisturb.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <dlfcn.h>
#include <optional>

namespace horavox {

namespace {

// Serves both as the service name and as the interface name, in the Get call and in the check in
// onNotificationsChanged.
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kXfconf = QStringLiteral("org.xfce.Xfconf");
const QString kXfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString kXfceChannel = QStringLiteral("xfce4-notifyd");
const QString kXfceProperty = QStringLiteral("/do-not-disturb");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr const char* kGnomeSchema = "org.gnome.desktop.notifications";
// The signal name "changed::show-banners" in startGnome spells this key out again; the two must
// stay the same.
constexpr const char* kGnomeKey = "show-banners";

// The few GIO functions GNOME's switch needs, looked up in a library opened
// at run time: linking GIO would load it, GObject and their libraries into
// the clock on every desktop.
struct Gio {
    // decltype takes each signature from GIO's header without referring to the function itself, so
    // nothing here has to be linked.
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) settingsNewFull;
    decltype(&g_settings_get_boolean) getBoolean;
    decltype(&g_signal_connect_data) signalConnectData;
    decltype(&g_signal_handler_disconnect) signalHandlerDisconnect;
    decltype(&g_object_unref) objectUnref;
};

// F is deduced from the member passed in, so the cast always matches the pointer it fills.
template <typename F> bool resolve(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

// Nothing when GIO is not installed. Stays loaded: GLib's types cannot be
// unloaded once registered.
const Gio* gio()
{
    // Runs once, at the first call; a failed load is remembered as well and not tried again.
    static const std::optional<Gio> loaded = []() -> std::optional<Gio> {
        void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Gio g{};
        // One missing function rejects the whole table, so callers that get a non-null Gio can use
        // any member unchecked. The g_signal and g_object functions belong to GObject; dlsym finds
        // them because it also searches the libraries GIO depends on.
        if (resolve(library, "g_settings_schema_source_get_default", g.schemaSourceGetDefault)
            && resolve(library, "g_settings_schema_source_lookup", g.schemaSourceLookup)
            && resolve(library, "g_settings_schema_has_key", g.schemaHasKey)
            && resolve(library, "g_settings_schema_unref", g.schemaUnref)
            && resolve(library, "g_settings_new_full", g.settingsNewFull)
            && resolve(library, "g_settings_get_boolean", g.getBoolean)
            && resolve(library, "g_signal_connect_data", g.signalConnectData)
            && resolve(library, "g_signal_handler_disconnect", g.signalHandlerDisconnect)
            && resolve(library, "g_object_unref", g.objectUnref))
            return g;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace

DoNotDisturbMonitor::DoNotDisturbMonitor(QObject* parent) : QObject(parent) {}

DoNotDisturbMonitor::~DoNotDisturbMonitor()
{
    // GLib's handler holds a plain pointer to this object, and QObject's destructor knows nothing
    // of it, so it has to be disconnected here.
    stop();
}

void DoNotDisturbMonitor::start()
{
    if (started_)
        return;
    started_ = true;
    // Comes before the bus check, so GNOME's switch is followed even without a session bus. It
    // reads the setting at once and may emit activeChanged before start() returns.
    startGnome();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* watcher = new QDBusServiceWatcher(kNotifications, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    watcher->addWatchedService(kXfconf);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DoNotDisturbMonitor::onOwnerChanged);
    watcher_ = watcher;
    // Subscribed before asking, so a change made while the questions are under way is not missed.
    followSignals(bus, true);
    askKde();
    askXfce();
}

void DoNotDisturbMonitor::stop()
{
    if (!started_)
        return;
    // Cleared first: answers still on their way check it and are dropped.
    started_ = false;
    if (gnomeSettings_) {
        // gio() cannot be null here, since gnomeSettings_ is set only after it succeeded. The
        // handler goes before the reference, as the object might live on if something else holds
        // it.
        gio()->signalHandlerDisconnect(gnomeSettings_, gnomeHandler_);
        gio()->objectUnref(gnomeSettings_);
        gnomeSettings_ = nullptr;
    }
    delete watcher_;
    watcher_ = nullptr;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        followSignals(bus, false);
    const bool was = active();
    // Cleared together rather than through set(), so listeners hear one change at most, however
    // many sources were on.
    kde_ = gnome_ = xfce_ = false;
    if (was)
        emit activeChanged(false);
}

void DoNotDisturbMonitor::followSignals(QDBusConnection& bus, bool follow)
{
    struct BusSignal {
        const QString& service;
        const QString& path;
        const QString& interface;
        const char* name;
        const char* slot;
    };
    // One table serves both directions, because disconnect must be given exactly the arguments
    // that connect got.
    const BusSignal busSignals[] = {
        {kNotifications, kNotificationsPath, kProperties, "PropertiesChanged",
         SLOT(onNotificationsChanged(QString, QVariantMap, QStringList))},
        {kXfconf, kXfconfPath, kXfconf, "PropertyChanged", SLOT(onXfconfChanged(QString, QString, QDBusVariant))},
        {kXfconf, kXfconfPath, kXfconf, "PropertyRemoved", SLOT(onXfconfRemoved(QString, QString))},
    };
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
    // Listeners hear about the combined state, not the single source: with gnome_ already on,
    // turning kde_ on or off changes a flag but emits nothing.
    bool& flag = source == Source::Kde ? kde_ : source == Source::Gnome ? gnome_ : xfce_;
    const bool was = active();
    flag = on;
    if (active() != was)
        emit activeChanged(active());
}

void DoNotDisturbMonitor::askKde()
{
    QDBusMessage m =
        QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kProperties, QStringLiteral("Get"));
    // Properties.Get takes the interface name first, then the property.
    m << kNotifications << QStringLiteral("Inhibited");
    ask(m, Source::Kde);
}

void DoNotDisturbMonitor::askXfce()
{
    QDBusMessage m = QDBusMessage::createMethodCall(kXfconf, kXfconfPath, kXfconf, QStringLiteral("GetProperty"));
    m << kXfceChannel << kXfceProperty;
    ask(m, Source::Xfce);
}

// Both answers are one variant holding a boolean; an error (no such service,
// no such property) counts as off.
void DoNotDisturbMonitor::ask(const QDBusMessage& message, Source source)
{
    QDBusMessage m = message;
    // Asking must not start a notification daemon or a settings daemon.
    m.setAutoStartService(false);
    // Asynchronous, so a slow service does not hold up the event loop. As a child of the monitor,
    // a pending call is deleted along with it.
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, source](QDBusPendingCallWatcher* w) {
        // Deleting at once would destroy the object whose signal is being handled; deferred, it
        // can still be read on the next line.
        w->deleteLater();
        // An answer of another type than a variant turns into an error here, and so counts as off.
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (!started_)
            return;
        set(source, !reply.isError() && reply.value().variant().toBool());
    });
}

void DoNotDisturbMonitor::onNotificationsChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList& invalidated)
{
    // PropertiesChanged is sent for whichever interface of the object changed; the first argument
    // tells which.
    if (interface != kNotifications)
        return;
    // The service may send the new value or just name the property as invalidated; in the second
    // case the value has to be fetched.
    if (const auto it = changed.find(QStringLiteral("Inhibited")); it != changed.end())
        set(Source::Kde, it->toBool());
    else if (invalidated.contains(QStringLiteral("Inhibited")))
        askKde();
}

void DoNotDisturbMonitor::onXfconfChanged(const QString& channel, const QString& property, const QDBusVariant& value)
{
    // Xfconf reports changes in all its channels through this signal, so both names have to match.
    if (channel == kXfceChannel && property == kXfceProperty)
        set(Source::Xfce, value.variant().toBool());
}

void DoNotDisturbMonitor::onXfconfRemoved(const QString& channel, const QString& property)
{
    if (channel == kXfceChannel && property == kXfceProperty)
        set(Source::Xfce, false);
}

void DoNotDisturbMonitor::onOwnerChanged(const QString& service, const QString&, const QString& newOwner)
{
    // The watcher knows two services, so whatever is not the notification service is Xfconf.
    const Source source = service == kNotifications ? Source::Kde : Source::Xfce;
    // An empty new owner means the service left the bus, and its switch with it. Otherwise it
    // started or was replaced, and the flag keeps its value until the new owner answers.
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
    // The variable is a colon-separated list: "ubuntu:GNOME" gives two entries, and the second one
    // matches.
    if (!desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
        return;
    const Gio* g = gio();
    if (!g)
        return;
    GSettingsSchemaSource* source = g->schemaSourceGetDefault();
    if (!source)
        return;
    // TRUE searches the parent sources too. The lookup also keeps the program alive: GSettings
    // aborts when asked for a schema that is not installed.
    GSettingsSchema* schema = g->schemaSourceLookup(source, kGnomeSchema, TRUE);
    if (!schema)
        return;
    // Reading a key the schema lacks would abort the program as well.
    if (g->schemaHasKey(schema, kGnomeKey)) {
        GSettings* settings = g->settingsNewFull(schema, nullptr, nullptr);
        gnomeSettings_ = settings;
        // Must be connected before the read below: GSettings reports changes of a key only once it
        // has been read with a handler in place.
        gnomeHandler_ =
            g->signalConnectData(settings, "changed::show-banners", reinterpret_cast<GCallback>(&onGnomeChanged), this,
                                 nullptr, GConnectFlags{});
        // Inverted, since banners shown means that the user may be disturbed.
        gnome_ = !g->getBoolean(settings, kGnomeKey);
    }
    // Balances the lookup; the settings object holds its own reference to the schema.
    g->schemaUnref(schema);
    // start() is the one caller, and the flags are all false at that point, so gnome_ being on is
    // always a change worth reporting.
    if (gnome_)
        emit activeChanged(true);
}

void DoNotDisturbMonitor::onGnomeChanged(void* settings, const char* key, void* self)
{
    // A static function, because GLib calls a plain C callback; the monitor travels as the user
    // data given at connection.
    auto* monitor = static_cast<DoNotDisturbMonitor*>(self);
    monitor->set(Source::Gnome, !gio()->getBoolean(static_cast<GSettings*>(settings), key));
}

} // namespace horavox
