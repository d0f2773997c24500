#pragma once

// The built zelvar-cli as the process tests meet it: run it, describe the call, read its JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "process.h"

namespace zelvar::testing {

inline const std::string kCli = ZELVAR_CLI_PATH;

inline ProcessResult Cli(const std::vector<std::string>& args) { return RunProcess(kCli, args); }

// The call as a shell line, for failure messages.
inline std::string Describe(const std::vector<std::string>& args) {
  std::string text = "zelvar-cli";
  for (const std::string& arg : args) text += " '" + arg + "'";
  return text;
}

// Runs with --json and parses standard output; fails the test when the exit status is not
// `expected_status`, something went to standard error, or the output is not one object.
inline nlohmann::json CliJson(std::vector<std::string> args, int expected_status) {
  args.push_back("--json");
  const ProcessResult result = Cli(args);
  EXPECT_EQ(result.status, expected_status) << Describe(args) << "\n" << result.err;
  EXPECT_EQ(result.err, "") << Describe(args);
  nlohmann::json object = nlohmann::json::parse(result.out, nullptr, /*allow_exceptions=*/false);
  EXPECT_TRUE(object.is_object()) << Describe(args) << "\n" << result.out;
  return object;
}

}  // namespace zelvar::testing
