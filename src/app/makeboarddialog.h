// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boardmaker.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// "Make a Board...": a grown-up picks a picture, names the board and chooses its palette (the
// pictures of one shipped gameboard, or a mix of them); the board is written into the user's
// pics folder (BoardMaker) when the dialog is accepted. Its widgets are its children.
class MakeBoardDialog : public QDialog
{
    Q_OBJECT

public:
    // pictureName gives a palette picture's name (by its sound) in the language spoken.
    MakeBoardDialog(std::function<QString(const QString &)> pictureName, QWidget *parent = nullptr);
    ~MakeBoardDialog() override;

    // Starts with this picture, as if chosen (a picture dropped on the game).
    void setPicture(const QString &path);
    QString picturePath() const { return m_picturePath; }
    // Ticks the pictures of that shipped gameboard (the one shown, at first).
    void setWorld(const QString &themeFile);
    // The theme file written, once accepted.
    QString themeFile() const { return m_themeFile; }

    void accept() override;

private:
    void choosePicture();
    void chooseWorld(int index);
    void pictureToggled(QListWidgetItem *item);
    void addWorlds();
    void updateCount();
    QString faultText(BoardMaker::Fault fault) const;
    void warn(const QString &text);
    QList<QListWidgetItem *> checkedItems() const;

    std::function<QString(const QString &)> m_pictureName;
    QLabel *m_preview = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_world = nullptr;
    QListWidget *m_pictures = nullptr;
    QLabel *m_count = nullptr;
    QString m_picturePath;
    QImage m_picture; // as read, for the board
    QString m_themeFile;
    bool m_settingWorld = false; // the world's pictures being checked, not a mix being made
};
