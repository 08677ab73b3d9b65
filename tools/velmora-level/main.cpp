/*
 * Forwards the command-line arguments to RunLevelTool and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/velmora-level/LevelTool.h"

int main(int argc, char** argv) {
  // Skips argv[0], so running without arguments gives an empty vector.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return velmora_level::RunLevelTool(arguments, std::cout, std::cerr);
}
