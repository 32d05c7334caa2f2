// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

namespace UICommonMdl {

/**
 * What became of the last change an INI file object tried to write (CIniFile,
 * Tarn::QIniFile). A change that fails leaves the file on disk exactly as it was, and reading
 * afterwards gives what the disk holds.
 * \since 1.1
 */
enum class IniWriteStatus {
    Ok, ///< No change failed: the last one reached the disk whole, or none was made yet.
    AccessError, ///< The file or its folder cannot be written (read-only file, folder or mount,
                 ///< missing folder).
    DiskError, ///< Writing, flushing or syncing failed part-way (a full disk, an I/O error).
    LockTimeout, ///< Another writer kept the file's lock for longer than the wait (3 s).
    Refused, ///< The file is not touched: it is larger than the size bound (16 MB), it is a
             ///< symbolic link to a file outside its own folder, or its name leaves the folder
             ///< it belongs to.
};

} // namespace UICommonMdl
