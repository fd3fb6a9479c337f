// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulefile.h"

#include <QFileInfo>
#include <QHash>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// Decides whether a module may be loaded, working on one open descriptor so that what is checked
// is what gets loaded. The constructor resolves the path and hands it to check(), which judges the
// folder, opens the file, then judges its owner, mode and ELF layout; the object ends with either
// an open m_fd or a reason in m_why. After a successful load keepOpen() moves the descriptor into
// a table shared by the whole process, which loadName() consults first.
bool readAt(int fd, void *buffer, size_t size, qint64 offset)
{
    // A short read, as at the end of the file, counts as a failure.
    return pread(fd, buffer, size, off_t(offset)) == ssize_t(size);
}

bool fits(quint64 offset, quint64 size, qint64 fileSize)
{
    // Subtracting instead of adding keeps a huge offset from wrapping round. In a file of 100
    // bytes, offset 90 with size 10 fits and size 11 does not.
    return offset <= quint64(fileSize) && size <= quint64(fileSize) - offset;
}

// Owned by root or the user, and writable by nobody else.
QString unsafeOwnerOrMode(const struct stat &info, const char *what)
{
    if (info.st_uid != 0 && info.st_uid != geteuid())
        return QStringLiteral("its %1 belongs to another user (uid %2)")
            .arg(QLatin1String(what))
            .arg(info.st_uid);
    // Mode 0755 passes, 0775 is refused for its group bit.
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("its %1 is writable by others").arg(QLatin1String(what));
    return QString();
}

} // namespace

ModuleFile::ModuleFile(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        m_why = QStringLiteral("there is no such file");
        return;
    }
    // check() can fail after opening, and isOpen() looks only at m_fd, so a refused file must be
    // closed here.
    if (!check(canonical) && m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

ModuleFile::~ModuleFile()
{
    if (m_fd >= 0)
        close(m_fd);
}

namespace {

// The descriptors of the modules loaded, by device and inode; never closed.
QHash<QPair<quint64, quint64>, int> &keptDescriptors()
{
    static QHash<QPair<quint64, quint64>, int> kept;
    return kept;
}

} // namespace

QString ModuleFile::loadName() const
{
    // Falls back to this object's own descriptor when the file was not loaded before.
    return QStringLiteral("/proc/self/fd/%1").arg(keptDescriptors().value(m_identity, m_fd));
}

void ModuleFile::keepOpen()
{
    if (keptDescriptors().contains(m_identity))
        return; // loaded before by that descriptor's name; this one is closed
    keptDescriptors().insert(m_identity, m_fd);
    // The table owns the descriptor now, so the destructor must not close it; isOpen() is false
    // from here on.
    m_fd = -1;
}

// Opened without following a link (the path is canonical) and without blocking on a FIFO;
// everything is checked on what was opened.
bool ModuleFile::check(const QString &canonicalPath)
{
    const QByteArray native = QFileInfo(canonicalPath).absolutePath().toLocal8Bit();
    struct stat folder = {};
    if (stat(native.constData(), &folder) != 0) {
        m_why = QStringLiteral("its folder cannot be read");
        return false;
    }
    m_why = unsafeOwnerOrMode(folder, "folder");
    if (!m_why.isEmpty())
        return false;
    m_fd = open(canonicalPath.toLocal8Bit().constData(),
                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat file = {};
    // fstat runs only on a valid descriptor, and errno belongs to whichever call failed.
    if (m_fd < 0 || fstat(m_fd, &file) != 0) {
        m_why = QStringLiteral("it cannot be opened: %1")
                    .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    m_identity = { quint64(file.st_dev), quint64(file.st_ino) };
    if (!S_ISREG(file.st_mode)) {
        m_why = QStringLiteral("it is not a regular file");
        return false;
    }
    m_why = unsafeOwnerOrMode(file, "file");
    return m_why.isEmpty() && isWholeElf(m_fd, qint64(file.st_size), &m_why);
}

bool ModuleFile::isWholeElf(int fd, qint64 size, QString *why)
{
    Elf64_Ehdr header;
    // The read comes first, since the other tests use what it filled in. The entry size must match
    // because the loop below steps by sizeof(Elf64_Phdr).
    if (!readAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB
        || header.e_phentsize != sizeof(Elf64_Phdr)) {
        *why = QStringLiteral("it is not a 64-bit ELF library");
        return false;
    }
    // Ten entries of 56 bytes make a table of 560.
    const quint64 tables = quint64(header.e_phnum) * sizeof(Elf64_Phdr);
    if (!fits(header.e_phoff, tables, size)
        || !fits(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize, size)) {
        *why = QStringLiteral("it is cut short (%1 bytes, its headers lie beyond)").arg(size);
        return false;
    }
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        const quint64 at = header.e_phoff + i * sizeof segment;
        // Only p_filesz must lie in the file; p_memsz may be larger, the rest being zero-filled
        // memory.
        if (!readAt(fd, &segment, sizeof segment, qint64(at))
            || !fits(segment.p_offset, segment.p_filesz, size)) {
            *why = QStringLiteral("it is cut short (%1 bytes, part %2 lies beyond)")
                       .arg(size)
                       .arg(i);
            return false;
        }
    }
    return true;
}
