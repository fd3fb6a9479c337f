// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// The name a grown-up gives a board or a language of their own, which also names its files in
// the user's folder: it must stay a plain file name there.
namespace OwnName {

// The longest name taken: a menu entry, and far below any file system's limit.
constexpr int maxLength = 60;

// Whether name, trimmed, can name files in the user's folder: not empty or only spaces, no
// '/' or '\\', no "..", no control characters, not starting with '.' (a hidden file, which no
// listing shows), at most maxLength characters.
bool isAcceptable(const QString &name);

} // namespace OwnName
