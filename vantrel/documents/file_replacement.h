// Gives a file new content, so that a full disk or a killed process leaves the old content or the new, whole.
#pragma once

#include <string_view>

#include "vantrel/foundation/files.h"

namespace vantrel {

// `target` is the file, opened for writing: it keeps other writers out until the new content is ready. The
// file is written in place only where its directory takes no new file or a reader prevents the swap.
void replaceFileContent(const std::wstring& path, FileHandle target, std::string_view bytes);

}  // namespace vantrel
