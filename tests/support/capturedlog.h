// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// While it lives, turns the program's blipbuddy.* categories on and collects their lines
// ("category: message"); every other message goes on to the handler that was there before.
// One at a time.
class CapturedLog
{
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    QStringList lines() const { return m_lines; }
    // The lines that contain text (a file's path, say).
    QStringList linesWith(const QString &text) const;

private:
    QStringList m_lines;
};
