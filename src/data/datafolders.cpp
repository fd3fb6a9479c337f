// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafolders.h"

#include <QCoreApplication>

namespace DataFolders {

QString pics()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/pics/");
}

QString sounds()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/sounds/");
}

QString icons()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/icons/");
}

} // namespace DataFolders
