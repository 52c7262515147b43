#pragma once

#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs a program with arguments (no shell), waits for it and collects both output streams.
// `environment` entries ("NAME=value") are added to this process's environment.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});

}  // namespace e2e
