// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls a function once, from the event loop, right after a shown window's first frame: work
// that must be done before the user acts, but should not delay what they see first.
class FirstFrameWatcher : public QObject
{
    Q_OBJECT

public:
    // The window must be shown (it has its native window then). The watcher is a child of the
    // window; the call is not made if the window goes first.
    static void callAfterFirstFrame(QWidget *window, std::function<void()> call);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstFrameWatcher(QWidget *window, std::function<void()> call);
    void callSoon();

    std::function<void()> m_call;
};
