'''python3-dbusmock template: the desktop portals' Screenshot, RemoteDesktop,
ScreenCast and Inhibit interfaces, answering each request with a Response signal on its
request object, as xdg-desktop-portal does.

Parameters (JSON):
  sender           the caller's unique name as it appears in request paths ("1_42")
  interfaces       which of "Screenshot", "RemoteDesktop", "ScreenCast", "Inhibit" exist (default all)
  devices          RemoteDesktop.AvailableDeviceTypes (default 3: keyboard and pointer)
  screenshots      Response code of each Screenshot call in turn; -1: no answer
  pictures         files copied to `picture_target` before each answer, in turn
  picture_target   where the "portal" writes its picture (a fixed name, as some backends do)
  answer_delay_ms  time between the call and its Response
  consent          Response code of RemoteDesktop.Start (0 allowed, 1 refused)
'''
import os
import shutil

import dbus
from dbusmock import mockobject
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.Screenshot'
SYSTEM_BUS = False

REQUEST = 'org.freedesktop.portal.Request'
SESSION = 'org.freedesktop.portal.Session'
TEST = 'org.zentor.PortalTest'
STREAM_NODE = 44


def _request(self, options, code, results, delay_ms=None):
    path = '/org/freedesktop/portal/desktop/request/%s/%s' % (self.p_sender, options['handle_token'])
    if path not in mockobject.objects:
        self.AddObject(path, REQUEST, {}, [('Close', '', '', '')])
    self.p_last_request = path
    if code < 0:
        return dbus.ObjectPath(path)

    def answer():
        mockobject.objects[path].EmitSignal(REQUEST, 'Response', 'ua{sv}',
                                            [dbus.UInt32(code), dbus.Dictionary(results, signature='sv')])
        return False
    GLib.timeout_add(self.p_delay if delay_ms is None else delay_ms, answer)
    return dbus.ObjectPath(path)


def screenshot(self, parent, options):
    code = self.p_screenshots[min(self.p_shot, len(self.p_screenshots) - 1)]
    results = {}
    if code == 0 and self.p_pictures:
        shutil.copyfile(self.p_pictures[self.p_shot % len(self.p_pictures)], self.p_target)
        results['uri'] = 'file://' + self.p_target
    self.p_shot += 1
    return _request(self, options, code, results)


def create_session(self, options):
    path = '/org/freedesktop/portal/desktop/session/%s/%s' % (self.p_sender, options['session_handle_token'])
    if path not in mockobject.objects:
        self.AddObject(path, SESSION, {}, [('Close', '', '', '')])
    self.p_session = path
    return _request(self, options, 0, {'session_handle': path}, 0)


def select_devices(self, session, options):
    self.p_types = int(options.get('types', 0))
    return _request(self, options, 0, {}, 0)


def select_sources(self, session, options):
    return _request(self, options, 0, {}, 0)


def start(self, session, parent, options):
    results = {}
    if self.p_consent == 0:
        results['devices'] = dbus.UInt32(self.p_types)
        results['streams'] = dbus.Array(
            [dbus.Struct((dbus.UInt32(STREAM_NODE),
                          dbus.Dictionary({'position': dbus.Struct((dbus.Int32(0), dbus.Int32(0)), signature=None),
                                           'size': dbus.Struct((dbus.Int32(1280), dbus.Int32(800)), signature=None)},
                                          signature='sv')), signature=None)],
            signature='(ua{sv})')
    return _request(self, options, self.p_consent, results, 0)


def close_session(self):
    '''The desktop ends the session (the screen was locked).'''
    mockobject.objects[self.p_session].EmitSignal(SESSION, 'Closed', 'a{sv}', [dbus.Dictionary({}, signature='sv')])


def load(mock, parameters):
    mock.p_sender = parameters.get('sender', '')
    mock.p_screenshots = parameters.get('screenshots', [0])
    mock.p_pictures = parameters.get('pictures', [])
    mock.p_target = parameters.get('picture_target', '')
    mock.p_delay = int(parameters.get('answer_delay_ms', 0))
    mock.p_consent = int(parameters.get('consent', 0))
    mock.p_shot = 0
    mock.p_types = 0
    mock.p_session = ''
    mock.p_last_request = ''
    interfaces = parameters.get('interfaces', ['Screenshot', 'RemoteDesktop', 'ScreenCast', 'Inhibit'])

    if 'Screenshot' in interfaces:
        mock.AddProperties('org.freedesktop.portal.Screenshot', {'version': dbus.UInt32(2)})
        mock.AddMethods('org.freedesktop.portal.Screenshot', [('Screenshot', 'sa{sv}', 'o', screenshot)])
    if 'RemoteDesktop' in interfaces:
        rd = 'org.freedesktop.portal.RemoteDesktop'
        mock.AddProperties(rd, {'version': dbus.UInt32(1),
                                'AvailableDeviceTypes': dbus.UInt32(parameters.get('devices', 3))})
        mock.AddMethods(rd, [
            ('CreateSession', 'a{sv}', 'o', create_session),
            ('SelectDevices', 'oa{sv}', 'o', select_devices),
            ('Start', 'osa{sv}', 'o', start),
            ('NotifyKeyboardKeysym', 'oa{sv}iu', '', ''),
            ('NotifyPointerButton', 'oa{sv}iu', '', ''),
            ('NotifyPointerMotionAbsolute', 'oa{sv}udd', '', ''),
        ])
    if 'ScreenCast' in interfaces:
        sc = 'org.freedesktop.portal.ScreenCast'
        mock.AddProperties(sc, {'version': dbus.UInt32(4), 'AvailableSourceTypes': dbus.UInt32(1)})
        mock.AddMethods(sc, [('SelectSources', 'oa{sv}', 'o', select_sources)])
    if 'Inhibit' in interfaces:
        mock.AddProperties('org.freedesktop.portal.Inhibit', {'version': dbus.UInt32(3)})
        mock.AddMethods('org.freedesktop.portal.Inhibit',
                        [('Inhibit', 'sua{sv}', 'o', lambda self, window, flags, options: _request(self, options, -1, {}))])
    mock.AddMethods(TEST, [
        ('CloseSession', '', '', close_session),
        ('LastRequest', '', 's', lambda self: self.p_last_request),
    ])
