#pragma once

namespace app {

// Process exit codes of both binaries.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;       // the work itself failed
inline constexpr int kExitBadArguments = 2;  // the command line asked for something impossible
inline constexpr int kExitHung = 3;          // the sim's board never came to rest
inline constexpr int kExitSaveLost = 4;      // the run played, but a save of the player's data failed

}  // namespace app
