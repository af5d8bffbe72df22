#!/usr/bin/env python3
"""A desktop's do-not-disturb switch on the session bus, for tests.

    fake_desktop.py notifications|xfconf true|false READY_FILE

notifications: org.freedesktop.Notifications with the property "Inhibited"
(as KDE Plasma has it); xfconf: org.xfce.Xfconf with /do-not-disturb in the
channel xfce4-notifyd (as Xfce has it). SIGUSR1 flips the switch and sends
the change signal. READY_FILE is written once the name is owned.
"""
import signal
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PROPS = "org.freedesktop.DBus.Properties"
NOTIFICATIONS = "org.freedesktop.Notifications"
XFCONF = "org.xfce.Xfconf"


class Notifications(dbus.service.Object):
    def __init__(self, bus, on):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.on = on

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == NOTIFICATIONS and name == "Inhibited":
            return dbus.Boolean(self.on)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"Inhibited": dbus.Boolean(self.on)} if interface == NOTIFICATIONS else {}

    @dbus.service.signal(PROPS, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    def flip(self):
        self.on = not self.on
        self.PropertiesChanged(NOTIFICATIONS, {"Inhibited": dbus.Boolean(self.on)}, dbus.Array([], signature="s"))


class Xfconf(dbus.service.Object):
    def __init__(self, bus, on):
        super().__init__(bus, "/org/xfce/Xfconf")
        self.on = on

    @dbus.service.method(XFCONF, in_signature="ss", out_signature="v")
    def GetProperty(self, channel, prop):
        if channel == "xfce4-notifyd" and prop == "/do-not-disturb":
            return dbus.Boolean(self.on, variant_level=1)
        raise dbus.exceptions.DBusException("no such property", name="org.xfce.Xfconf.Error.PropertyNotFound")

    @dbus.service.signal(XFCONF, signature="ssv")
    def PropertyChanged(self, channel, prop, value):
        pass

    def flip(self):
        self.on = not self.on
        self.PropertyChanged("xfce4-notifyd", "/do-not-disturb", dbus.Boolean(self.on, variant_level=1))


def main():
    kind, value, ready = sys.argv[1], sys.argv[2] == "true", sys.argv[3]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = (Notifications if kind == "notifications" else Xfconf)(bus, value)
    name = dbus.service.BusName(NOTIFICATIONS if kind == "notifications" else XFCONF, bus)
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, lambda: service.flip() or True)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: loop.quit() or False)
    with open(ready, "w") as f:
        f.write(name.get_name() + "\n")
    loop.run()


if __name__ == "__main__":
    main()
