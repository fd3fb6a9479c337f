// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The ring that fills while a grown-up holds the Child Lock's way out (Esc, or a finger in a
// corner): it tells the grown-up to hold on, and a child who pressed by chance sees it empty
// again. Takes no input.
class ChildLockRing : public QWidget
{
    Q_OBJECT

public:
    explicit ChildLockRing(QWidget *parent);

    // 0 to 1; shown centred on the parent while above 0.
    void setProgress(double progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_progress = 0;
};
