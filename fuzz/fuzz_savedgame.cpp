// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PlayGround *playGround = fuzzPlayGround();
    const QString path = QDir::tempPath()
        + QStringLiteral("/blipbuddy-fuzz-%1.stickface").arg(QCoreApplication::applicationPid());
    writeInput(path, data, size);
    if (playGround->loadBoard(path) == LoadOk)
        playGround->saveBoard(path);
    QFile::remove(path);
    return 0;
}
