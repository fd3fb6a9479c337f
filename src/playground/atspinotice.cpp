// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspinotice.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace {

// The sending application, as AT-SPI events name it: (bus name, root object).
struct ApplicationReference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ApplicationReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ApplicationReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ApplicationReference)

namespace AtSpiNotice {

void descriptionChanged(QAccessibleInterface *object)
{
    if (!object || !object->isValid())
        return;
    // The connection Qt's bridge opened to the accessibility bus, by the name it gave it.
    QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected()) {
        QAccessibleEvent event(object, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    static const QMetaType registered = qDBusRegisterMetaType<ApplicationReference>();
    Q_UNUSED(registered);
    // The object's path as the bridge names it.
    const QString path
        = u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal
        = QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, u"PropertyChange"_s);
    const ApplicationReference application {
        bus.baseService(), QDBusObjectPath(u"/org/a11y/atspi/accessible/root"_s)
    };
    signal.setArguments({ u"accessible-description"_s, 0, 0,
                          QVariant::fromValue(QDBusVariant(object->text(QAccessible::Description))),
                          QVariant::fromValue(application) });
    bus.send(signal);
}

} // namespace AtSpiNotice
