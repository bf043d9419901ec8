/*
 * Sends each held key to the accessibility registry over D-Bus and posts it back to its window if
 * the answer leaves it free. The first key looks up the readers' bus and connects to it; the
 * outcome is kept in bus_ and decides for all later keys whether they are held. From then on hold
 * describes the key, sends it without blocking and returns, and the answer's handler either posts
 * a copy or lets the key drop.
 */
#include "app/ScreenReaderKeys.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QKeyEvent>
#include <QPointer>
#include <memory>

#include "flow/Timings.h"

namespace {

// A key as the reader's registry takes it: AT-SPI's device event, (uinnisb).
struct ReaderKey {
    uint type = 0;  // 0 pressed, 1 released
    int id = 0;     // the key symbol
    qint16 hardwareCode = 0;
    qint16 modifiers = 0;
    int timestamp = 0;
    QString text;
    bool isText = false;
};

// The order of the fields is the wire format: the D-Bus type registration works out the signature
// from what is streamed here, so a field moved or retyped changes the message the registry
// receives.
QDBusArgument& operator<<(QDBusArgument& out, const ReaderKey& k) {
    out.beginStructure();
    out << k.type << k.id << k.hardwareCode << k.modifiers << k.timestamp << k.text << k.isText;
    out.endStructure();
    return out;
}

// Must read in the order the other operator writes. The type registration needs both directions,
// though here a ReaderKey is only ever sent.
const QDBusArgument& operator>>(const QDBusArgument& in, ReaderKey& k) {
    in.beginStructure();
    in >> k.type >> k.id >> k.hardwareCode >> k.modifiers >> k.timestamp >> k.text >> k.isText;
    in.endStructure();
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(ReaderKey)

namespace rebus {

namespace {

// The names readers know the keys by that type no text; the keypad's keys
// apart from the others.
struct KeyName {
    int key;
    const char* name;
    const char* onKeypad;
};
constexpr KeyName kKeyNames[] = {
    {Qt::Key_Tab, "Tab", "Tab"},
    {Qt::Key_Backtab, "Backtab", "Backtab"},
    {Qt::Key_Control, "Control_L", "Control_L"},
    {Qt::Key_Left, "Left", "KP_Left"},
    {Qt::Key_Right, "Right", "KP_Right"},
    {Qt::Key_Up, "Up", "KP_Up"},
    {Qt::Key_Down, "Down", "KP_Down"},
    {Qt::Key_Return, "Return", "Return"},
    {Qt::Key_Enter, "Return", "Return"},
    {Qt::Key_Backspace, "BackSpace", "BackSpace"},
    {Qt::Key_Delete, "Delete", "Delete"},
    {Qt::Key_PageUp, "Page_Up", "KP_Page_Up"},
    {Qt::Key_PageDown, "Page_Down", "KP_Page_Down"},
    {Qt::Key_Home, "Home", "KP_Home"},
    {Qt::Key_End, "End", "KP_End"},
    {Qt::Key_Clear, "Clear", "KP_Begin"},
    {Qt::Key_Escape, "Escape", "Escape"},
    {Qt::Key_Space, "space", "space"},
    {Qt::Key_CapsLock, "Caps_Lock", "Caps_Lock"},
    {Qt::Key_NumLock, "Num_Lock", "Num_Lock"},
    {Qt::Key_Insert, "Insert", "KP_Insert"},
};

// Bits of AT-SPI's modifier mask.
constexpr qint16 kShift = 1 << 0, kControl = 1 << 2, kAlt = 1 << 3, kMeta = 1 << 4;

ReaderKey describe(const QKeyEvent& key) {
    ReaderKey k;
    k.type = key.type() == QEvent::KeyPress ? 0 : 1;
    k.id = int(key.nativeVirtualKey());
    k.hardwareCode = qint16(key.nativeScanCode());
    // Readers take the time apart, not as a date: the low 32 bits do.
    k.timestamp = int(quint32(QDateTime::currentMSecsSinceEpoch()));
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    k.text = key.text();
    // A name from the table replaces the key's own text: Tab is sent as "Tab", not as a tab
    // character, and Left on the keypad as "KP_Left". A key not listed, such as a letter, keeps
    // the text it types.
    for (const KeyName& n : kKeyNames)
        if (n.key == key.key()) k.text = QString::fromLatin1(keypad ? n.onKeypad : n.name);
    k.isText = !k.text.isEmpty();
    const Qt::KeyboardModifiers m = key.modifiers();
    if (m & Qt::ShiftModifier) k.modifiers |= kShift;
    // A modifier's own key does not count itself as held: Control alone sends no Control bit,
    // while Control+Alt+Left sends 4 + 8 = 12.
    if ((m & Qt::ControlModifier) && key.key() != Qt::Key_Control) k.modifiers |= kControl;
    if ((m & Qt::AltModifier) && key.key() != Qt::Key_Alt) k.modifiers |= kAlt;
    if ((m & Qt::MetaModifier) && key.key() != Qt::Key_Meta) k.modifiers |= kMeta;
    return k;
}

// Where the readers' bus is: given outright, or by the session's bus.
QString readersBusAddress() {
    const QString given = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!given.isEmpty()) return given;
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // Blocks the user interface for up to 500 ms, but just once, since connected() remembers the
    // outcome. Any failure gives an empty address, and no connection is then tried.
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 500);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return {};
    return answer.arguments().constFirst().toString();
}

const QString kConnectionName = QStringLiteral("rebus-reader-keys");

}  // namespace

ScreenReaderKeys::~ScreenReaderKeys() {
    // Qt keeps a named connection open until it is disconnected by name; letting go of connection_
    // would not close it.
    if (bus_ == Bus::Connected) QDBusConnection::disconnectFromBus(kConnectionName);
}

bool ScreenReaderKeys::connected() {
    // Settled at the first key and not tried again: after Missing, keys go straight on for as long
    // as this object lives, even if a readers' bus appears later. The type has to be registered
    // before the first ReaderKey is sent.
    if (bus_ == Bus::Unknown) {
        qDBusRegisterMetaType<ReaderKey>();
        const QString address = readersBusAddress();
        if (!address.isEmpty()) connection_ = QDBusConnection::connectToBus(address, kConnectionName);
        bus_ = connection_.isConnected() ? Bus::Connected : Bus::Missing;
    }
    return bus_ == Bus::Connected;
}

bool ScreenReaderKeys::hold(QObject* receiver, const QKeyEvent& key) {
    if (!connected()) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    ask.setArguments({QVariant::fromValue(describe(key))});
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(ask, timing::kReaderAnswerMs), this);
    // Handed on as the window system gave it; no longer spontaneous, so that
    // it goes by no reader again.
    std::shared_ptr<QEvent> copy(key.clone());
    // The answer comes after hold has returned, when the caller's event may be gone and the window
    // too: hence the cloned key and the guarded pointer, which turns null if the receiver is
    // destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [to = QPointer<QObject>(receiver), copy](QDBusPendingCallWatcher* answered) {
                const QDBusPendingReply<bool> reply = *answered;
                const QDBusError::ErrorType error = reply.isError() ? reply.error().type() : QDBusError::NoError;
                // No answer in time: the reader may have taken it.
                const bool late = error == QDBusError::NoReply || error == QDBusError::Timeout ||
                                  error == QDBusError::TimedOut;
                // Any other failure: no reader is there to take it.
                const bool taken = error == QDBusError::NoError && reply.value();
                // An answer of false posts the key, true drops it; an error such as an unknown
                // service posts it as well, while a timeout drops it. postEvent takes ownership of
                // its event, so it is given a clone of its own.
                if (!late && !taken && to) QCoreApplication::postEvent(to, copy->clone());
                answered->deleteLater();
            });
    return true;
}

}  // namespace rebus
