// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the shipped data lives: beside the executable.
namespace DataFolders {

QString pics(); // application directory + "/pics/"
QString sounds(); // application directory + "/sounds/"
QString icons(); // application directory + "/icons/"

} // namespace DataFolders
