// Runs the fuzz target over every file of the folders and files named on the
// command line, in name order: the corpus as a test, and a crashing input
// read back. `--full` runs in full mode (the default is light), `--trace`
// writes each call and its outcome to stderr, `--report` ends with what the
// inputs reached.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The target linked in. The drawing surface's can also trace its calls, run
// in its full mode and report what it reached (SurfaceFuzz.h); for the
// others these stay null.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
void SetSurfaceFuzzTrace(bool On) __attribute__((weak));
void SetSurfaceFuzzMode(bool Full) __attribute__((weak));
void RepeatEverySurfaceFuzzInput() __attribute__((weak));
const char* SurfaceFuzzModeName() __attribute__((weak));
void PrintSurfaceFuzzReport() __attribute__((weak));

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  bool report = false;
  if (RepeatEverySurfaceFuzzInput != nullptr) RepeatEverySurfaceFuzzInput();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--trace") {
      if (SetSurfaceFuzzTrace == nullptr) {
        std::fprintf(stderr, "vorn-fuzz-replay: this target has no trace\n");
        return 2;
      }
      SetSurfaceFuzzTrace(true);
      continue;
    }
    if (arg == "--full" || arg == "--report") {
      if (SetSurfaceFuzzMode == nullptr) {
        std::fprintf(stderr, "vorn-fuzz-replay: this target has no %s\n",
                     arg == "--full" ? "full mode" : "report");
        return 2;
      }
      if (arg == "--full") SetSurfaceFuzzMode(true);
      if (arg == "--report") report = true;
      continue;
    }
    const fs::path path(arg);
    if (fs::is_directory(path)) {
      std::vector<fs::path> files;
      for (const fs::directory_entry& e : fs::directory_iterator(path))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(path)) {
      inputs.push_back(path);
    } else {
      std::fprintf(stderr, "vorn-fuzz-replay: no such file or folder: %s\n", arg.c_str());
      return 2;
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: vorn_fuzz_replay [--full] [--trace] [--report] FOLDER_OR_FILE...\n");
    return 2;
  }
  for (const fs::path& p : inputs) {
    const std::vector<std::uint8_t> bytes = ReadBytes(p);
    std::fprintf(stderr, "%s (%zu bytes)\n", p.string().c_str(), bytes.size());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  if (SurfaceFuzzModeName != nullptr)
    std::printf("replayed %zu inputs in %s mode\n", inputs.size(), SurfaceFuzzModeName());
  else
    std::printf("replayed %zu inputs\n", inputs.size());
  if (report) PrintSurfaceFuzzReport();
  return 0;
}
