#include "station/ScreenReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace oribel {

namespace {

// A bus that does not answer at once must not hold up the screen that comes to the front.
constexpr int AnswerMilliseconds = 300;

} // namespace

bool screenReaderRunning() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask =
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    ask << QString("org.a11y.Status") << QString("ScreenReaderEnabled");
    ask.setAutoStartService(false);
    const QDBusMessage answer = bus.call(ask, QDBus::Block, AnswerMilliseconds);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    return answer.arguments().front().value<QDBusVariant>().variant().toBool();
}

} // namespace oribel
