// Whether Wine runs the process, for workarounds that Windows never needs.
#pragma once

bool RunsUnderWine();
