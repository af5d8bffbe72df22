#pragma once
#include <string>
#include <string_view>

namespace horavox {

// Gives the file at path the content, atomically: a temporary file in the
// target's folder, flushed to disk, then renamed over the target (a symbolic
// link's target is replaced, the link kept; the old file's owner where
// allowed, permission bits and extended attributes, ACLs among them, are
// kept). Missing folders are created. If that fails, the old file is left
// untouched, and a reason goes to *error.
// Where that way cannot work or would lose something, the content is written
// over the file in place instead: when the file has other hard links, when no
// new file can be made in the folder, when the owner or an extended attribute
// cannot be given to the new file, or when the rename is refused (a file
// mounted on its own). Space is reserved first, so that only a crash half way
// can damage the file there.
// A file without any write permission bit counts as read-only even for root.
bool replaceFile(const std::string& path, std::string_view content, std::string* error = nullptr);

} // namespace horavox
