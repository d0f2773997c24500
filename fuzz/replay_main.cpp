// Replays a fuzz target's seed corpus without libFuzzer: every file of the folders (or the
// files) named on the command line is read and given to the target's LLVMFuzzerTestOneInput,
// one after another, in the order of their names. Built with any compiler, linked with one
// target's *_fuzz.cpp, it runs in ctest: a crash, a sanitizer report or a broken invariant on
// any kept input ends the process and fails the test; each input is named before it runs, so
// the last name printed is the one that did it.
//
//   fuzz_replay_design_run fuzz/corpus/design_run
//
// Fails, too, when a folder cannot be read, a file cannot be read or no input was found, so
// that a corpus lost from the tree is not taken for one that passes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The regular files of `path` (a folder, not searched further down), or `path` itself.
bool CollectInputs(const std::filesystem::path& path, std::vector<std::filesystem::path>& inputs) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) {
    inputs.push_back(path);
    return true;
  }
  std::filesystem::directory_iterator entry(path, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error)) inputs.push_back(entry->path());
  }
  if (error) {
    std::fprintf(stderr, "cannot read the folder %s: %s\n", path.string().c_str(),
                 error.message().c_str());
    return false;
  }
  return true;
}

bool ReadWhole(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
    return 2;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!CollectInputs(argv[i], inputs)) return 1;
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fputs("no inputs found\n", stderr);
    return 1;
  }

  std::string bytes;
  for (const std::filesystem::path& input : inputs) {
    if (!ReadWhole(input, bytes)) {
      std::fprintf(stderr, "cannot read %s\n", input.string().c_str());
      return 1;
    }
    std::printf("%s\n", input.filename().string().c_str());
    std::fflush(stdout);
    // A copy of its own, as libFuzzer gives: a read past the end is caught by AddressSanitizer
    // instead of landing in the string's spare capacity.
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  std::printf("%s inputs replayed\n", std::to_string(inputs.size()).c_str());
  return 0;
}
