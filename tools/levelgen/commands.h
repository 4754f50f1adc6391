#pragma once
// The tool's commands; each takes the arguments after its name and returns
// the program's exit status: 0 done, 1 the content has faults, 2 bad input
// (a malformed file or command line; the message names the file and the fault).
#include <string>
#include <vector>

constexpr int EXIT_FAULTS = 1;
constexpr int EXIT_BAD_INPUT = 2;

int runGenerate(const std::vector<std::string>& args);
int runSolve(const std::vector<std::string>& args);
int runRate(const std::vector<std::string>& args);
int runCheck(const std::vector<std::string>& args);
int runReport(const std::vector<std::string>& args);
