// One bar per settings file: a running bar claims its settings file, and a
// start that finds the claim taken ends before it shows or writes anything.
#pragma once

#include <string>

// Claims the file for this process, keyed by its full path regardless of
// letter case, so that other files and other users never meet the claim.
// False when another process holds it. The claim lasts until
// ReleaseFileClaim or the end of the process.
bool ClaimFile(const std::string& path);

void ReleaseFileClaim();
