#pragma once

// What every fuzz program shares: a quiet log that still fails on a runaway message, the
// shipped resources, and a scratch data folder of this process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process: points the engine at the source tree's resources and a fresh data folder
// under /tmp, and installs the log sink.
void Setup();

// The scratch folder Setup made (holds the data folder and any file a program writes).
const std::filesystem::path& ScratchFolder();

// Writes `bytes` as `name` in the scratch folder, replacing what was there; returns its path.
std::filesystem::path WriteScratchFile(const std::string& name, std::string_view bytes);

// Empties the data folder, so that each input starts from a new player's state.
void ClearDataFolder();

std::string_view AsText(const uint8_t* data, size_t size);

// Stops the run (a finding) with `what` when `holds` is false.
void Require(bool holds, std::string_view what);

}  // namespace fuzz
