// Shell links (.lnk files).
#pragma once

#include <string>

// The file-system path of the link's target in the ANSI code page, through
// the shell link object without any dialog (SLR_NO_UI). The empty text when
// the target has no file-system path; the link's own path when the link cannot
// be loaded or resolved, so that an entry made from it still opens it.
std::string ResolveShortcut(const std::string& linkPath);
