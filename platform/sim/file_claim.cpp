// Claims live on the simulated desktop, keyed by the upper-cased path.
#include "platform/file_claim.h"

#include "platform/shell.h"
#include "platform/sim/sim.h"

namespace {

std::string ClaimKey(const std::string& path) { return UpperCaseAnsi(SimHostPath(path)); }

}  // namespace

void SimClaimFileElsewhere(const std::string& path) { Sim().claimedFiles.insert(ClaimKey(path)); }

bool ClaimFile(const std::string& path) {
  // Dropping the program's own claim first means claiming the same path again succeeds, and a
  // refused claim leaves the program holding none.
  ReleaseFileClaim();
  const std::string key = ClaimKey(path);
  // A key already in the set, such as one put there by SimClaimFileElsewhere, refuses the claim.
  if (!Sim().claimedFiles.insert(key).second) {
    SimRecord("ClaimFile refused");
    return false;
  }
  SimRecord("ClaimFile");
  Sim().programClaim = key;
  return true;
}

void ReleaseFileClaim() {
  if (Sim().programClaim.empty()) return;
  SimRecord("ReleaseFileClaim");
  Sim().claimedFiles.erase(Sim().programClaim);
  Sim().programClaim.clear();
}
