// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

// A change of an accessible object's description, told to screen readers on Linux as AT-SPI
// expects it. Qt 6.4's bridge sends the object itself where the new text belongs, and Orca
// drops that ("bad content"); so, while Qt's bridge is connected to the accessibility bus,
// the signal goes out on that connection from here, and elsewhere as Qt's own event.
namespace AtSpiNotice {

void descriptionChanged(QAccessibleInterface *object);

} // namespace AtSpiNotice
