// Faults that tests can ask of the simulated file layer.
#pragma once

// While on, ReadWholeFile fails as it would on a disk error.
void SimulateFileReadFailures(bool on);
