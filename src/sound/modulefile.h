// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QString>

// A module file the game may load: the exact file named (no other name or folder is tried),
// a regular file owned by root or the user, in a folder owned by one of them, neither of
// them writable by group or others, and whole: a library cut short is mapped beyond its end
// and crashes at its first use (SIGBUS), so every part the loader maps must be in the file.
class ModuleFile
{
public:
    // Opens and checks path (its links followed, the checks made on what was opened); see
    // isOpen() and why().
    explicit ModuleFile(const QString &path);
    ~ModuleFile();
    ModuleFile(const ModuleFile &) = delete;
    ModuleFile &operator=(const ModuleFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Why the file was refused.
    QString why() const { return m_why; }
    // A name of the very file checked, for dlopen (a descriptor's, /proc/self/fd/N): the
    // file at path may be replaced after the checks, this one cannot. The same file loaded
    // before keeps the name it was loaded by.
    QString loadName() const;
    // Once loaded: one descriptor of the file stays open for the rest of the run, so that no
    // later module gets its name, which the loader would take for this one.
    void keepOpen();

    // Whether the ELF file of this descriptor and size holds every part its headers name.
    static bool isWholeElf(int fd, qint64 size, QString *why);

private:
    bool check(const QString &canonicalPath);

    int m_fd = -1; // owned
    QString m_why;
    QPair<quint64, quint64> m_identity; // device and inode of what was opened
};
