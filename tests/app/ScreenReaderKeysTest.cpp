// Keys go by a screen reader's registry before they act: a stand-in registry
// on a private bus takes some keys, leaves others and answers some never.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <map>
#include <vector>

#include "app/ScreenReaderKeys.h"
#include "flow/Timings.h"

namespace rebus {
namespace {

// Never means no reply at all, not a refusal: the caller is left to its own time limit.
enum class Answer { Takes, Leaves, Never };

// The key symbols the stand-in registry knows, and what it answers for each.
constexpr quint32 kKeypadEnter = 0xff8d, kReturn = 0xff0d, kTab = 0xff09;
// A symbol missing from this map counts as Leaves in handleMessage, which is what the two Home
// symbols of NamesTheKeypadsKeysApart rely on.
const std::map<quint32, Answer> kAnswers{
    {kKeypadEnter, Answer::Takes}, {kReturn, Answer::Leaves}, {kTab, Answer::Never}};

// A virtual object receives whatever message is sent to its path, so the calls are told apart in
// handleMessage rather than by declared slots.
class StandInRegistry : public QDBusVirtualObject {
public:
    // Counted before the signature check, so a refused call counts too. The object serves a whole
    // suite, so tests compare with the count taken before their key.
    int asked = 0;
    QString lastText;

    QString introspect(const QString&) const override { return {}; }
    // Returning true tells Qt the call is dealt with, even where nothing was sent back; returning
    // false would let Qt answer with an error, which the Never case must not get.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("NotifyListenersSync")) return false;
        ++asked;
        // As the real registry, which takes no other form of a key.
        if (message.signature() != QLatin1String("(uinnisb)")) {
            // The error text is the signature received.
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, message.signature()));
            return true;
        }
        // The key is one structure argument. Its fields must be read in the signature's order and
        // with matching types: u, i, n, n, i, s, b, so both 16-bit fields need qint16.
        const QDBusArgument key = message.arguments().at(0).value<QDBusArgument>();
        uint type = 0;
        qint16 code = 0, modifiers = 0;
        int id = 0, timestamp = 0;
        bool isText = false;
        key.beginStructure();
        key >> type >> id >> code >> modifiers >> timestamp >> lastText >> isText;
        key.endStructure();
        // The symbol travels as a signed int; the cast brings it back to the type of the map's
        // keys.
        const auto it = kAnswers.find(quint32(id));
        const Answer answer = it == kAnswers.end() ? Answer::Leaves : it->second;
        if (answer != Answer::Never) connection.send(message.createReply(QVariant(answer == Answer::Takes)));
        return true;
    }
};

// What the quiz's window would have received.
class KeySink : public QObject {
public:
    std::vector<int> pressed;
    // Records the key code only, then passes the event on as usual.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) pressed.push_back(static_cast<QKeyEvent*>(e)->key());
        return QObject::event(e);
    }
};

class ScreenReaderKeysTest : public ::testing::Test {
protected:
    // Runs once for each suite, so the parameterized one gets a daemon of its own. The order
    // matters: the daemon must have printed its address before anything can connect to it.
    static void SetUpTestSuite() {
        bus = new QProcess;
        // With --nofork the daemon stays the child process that kill() reaches, and
        // --print-address=1 writes its address to standard output, where readLine finds it.
        bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1"),
                                                   QStringLiteral("--address=unix:tmpdir=/tmp")});
        if (bus->waitForStarted(10000) && bus->waitForReadyRead(10000))
            address = QString::fromUtf8(bus->readLine()).trimmed();
        // AT-SPI clients take the accessibility bus from this variable, so it is set before the
        // first press() creates a ScreenReaderKeys.
        qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
        registryBus = new QDBusConnection(QDBusConnection::connectToBus(address, QStringLiteral("stand-in")));
        registry = new StandInRegistry;
    }
    // The named connection is dropped before the daemon behind it is killed; waiting for the
    // process to finish avoids deleting a QProcess that still runs.
    static void TearDownTestSuite() {
        delete registry;
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
        delete registryBus;
        bus->kill();
        bus->waitForFinished();
        delete bus;
    }
    // A daemon that did not start shows up here, as a failure of each test, before any key is
    // sent.
    void SetUp() override { ASSERT_TRUE(registryBus->isConnected()) << "no private bus: " << address.toStdString(); }

    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. Switching off again at a test's end keeps the name off the bus for
    // WithoutARegistryKeysAct, whatever the order of the tests.
    static void listen(bool on) {
        const QString service = QStringLiteral("org.a11y.atspi.Registry");
        const QString path = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");
        if (on) {
            ASSERT_TRUE(registryBus->registerService(service));
            ASSERT_TRUE(registryBus->registerVirtualObject(path, registry));
        } else {
            registryBus->unregisterObject(path);
            registryBus->unregisterService(service);
        }
    }

    // Sends one key by the reader and lets the answers come (or the wait
    // for one run out); what reached the window.
    static std::vector<int> press(int key, quint32 symbol, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A new reader and a new window for each key, so nothing held from an earlier press can
        // reach this one.
        ScreenReaderKeys keys;
        KeySink window;
        const int before = registry->asked;
        // The key symbol goes in as the native virtual key; the scan code stays 36 for every key,
        // so only the Qt key, the symbol and the modifiers tell the presses apart.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, 36, symbol, 0);
        // The key is expected to be held in each case, even without a registry; acting means that
        // it is delivered to the window afterwards.
        EXPECT_TRUE(keys.hold(&window, event));
        QElapsedTimer waited;
        waited.start();
        // Ends at the first key delivered. A key that is taken or never answered runs the full
        // time, 500 ms beyond the reader's limit, so a key released when that limit passes would
        // still be seen.
        while (waited.elapsed() < timing::kReaderAnswerMs + 500 && window.pressed.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // One press may ask once or, with no registry, not at all.
        EXPECT_LE(registry->asked, before + 1);
        return window.pressed;
    }

    static inline QProcess* bus = nullptr;
    static inline QString address;
    static inline QDBusConnection* registryBus = nullptr;
    static inline StandInRegistry* registry = nullptr;
};

// acts says whether the key must reach the window.
struct KeyCase {
    const char* name;
    int key;
    quint32 symbol;
    bool acts;
};

// Lets GoogleTest print the case's name instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeysByTheReader : public ScreenReaderKeysTest, public ::testing::WithParamInterface<KeyCase> {};

// Keypad Enter is answered true and must not arrive; Return is answered false and must arrive
// once; Tab gets no answer and must not arrive even after the wait has run out.
TEST_P(KeysByTheReader, ActOnlyWhereTheReaderLeavesThem) {
    ASSERT_NO_FATAL_FAILURE(listen(true));
    const int before = registry->asked;
    const std::vector<int> reached = press(GetParam().key, GetParam().symbol, Qt::KeypadModifier);
    // Without this check, a key lost before it reached the registry would pass as taken.
    EXPECT_EQ(registry->asked, before + 1) << "the reader was not asked";
    EXPECT_EQ(reached, GetParam().acts ? std::vector<int>{GetParam().key} : std::vector<int>{});
    listen(false);
}

INSTANTIATE_TEST_SUITE_P(Reader, KeysByTheReader,
                         ::testing::Values(KeyCase{"Taken", Qt::Key_Enter, kKeypadEnter, false},
                                           KeyCase{"Left", Qt::Key_Return, kReturn, true},
                                           KeyCase{"NeverAnswered", Qt::Key_Tab, kTab, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reader knows the keypad's keys by their own names.
TEST_F(ScreenReaderKeysTest, NamesTheKeypadsKeysApart) {
    ASSERT_NO_FATAL_FAILURE(listen(true));
    // Both presses carry Qt::Key_Home, so the name has to come from the symbol or the keypad
    // modifier, the two things that differ.
    press(Qt::Key_Home, 0xff95, Qt::KeypadModifier);
    EXPECT_EQ(registry->lastText, QStringLiteral("KP_Home"));
    press(Qt::Key_Home, 0xff50);
    EXPECT_EQ(registry->lastText, QStringLiteral("Home"));
    listen(false);
}

// With no registry on the bus no reader can take a key: it acts at once.
TEST_F(ScreenReaderKeysTest, WithoutARegistryKeysAct) {
    // listen() is not called, so the service name has no owner on the bus.
    EXPECT_EQ(press(Qt::Key_Return, kReturn), std::vector<int>{Qt::Key_Return});
}

}  // namespace
}  // namespace rebus
